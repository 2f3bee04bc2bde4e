#!/usr/bin/env bash
# Generated flights of the differential suite: for each seed, a scenario and a
# script from generate-flight, flown in both hosts and compared (fly_case.sh).
#
#   fly_generated.sh [--arch 64|32] [--jobs N] [--build DIR] --seeds SEEDS
#
# SEEDS: numbers and ranges, "7", "1-200", "3,9,20-25". --build names the
# Linux build (default build/) and takes the SDK builds beside the source
# (build-sdk64, build-sdk32); the environment of fly_case.sh, when set (as the
# suite's registration sets it), wins. Prints one line a seed and, at the end,
# the passed and failed counts and each quantity's closest approach to its
# tolerance over all flights. A failed case keeps its folders (fly_case.sh
# says where). Exit status 1 when any case failed.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
source_dir=$(realpath "$here/../..")
arch=64 jobs=$(nproc) build=$source_dir/build seeds=
while (($#)); do
  case $1 in
    --arch) arch=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --build) build=$(realpath "$2"); shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    *) echo "usage: fly_generated.sh [--arch 64|32] [--jobs N] [--build DIR] --seeds SEEDS" >&2; exit 2 ;;
  esac
done
[[ $arch == 64 || $arch == 32 ]] || { echo "fly_generated.sh: --arch is 64 or 32" >&2; exit 2; }
[[ -n $seeds ]] || { echo "fly_generated.sh: --seeds names no seed" >&2; exit 2; }
host64=$source_dir/../shared/realhost host32=$source_dir/../shared/realhost32
host=host$arch
export VANTREL_SIM=${VANTREL_SIM:-$build/tools/vantrel-sim}
export COMPARE_FLIGHTS=${COMPARE_FLIGHTS:-$build/tests/realhost/compare-flights}
export GENERATE_FLIGHT=${GENERATE_FLIGHT:-$build/tests/realhost/generate-flight}
export VANTREL_DATA_ROOT=${VANTREL_DATA_ROOT:-$build/root}
export VANTREL_SDK_BUILD=${VANTREL_SDK_BUILD:-$source_dir/build-sdk$arch}
export VANTREL_REALHOST=${VANTREL_REALHOST:-${!host}}
export VANTREL_WINEPREFIX=${VANTREL_WINEPREFIX:-$build/realhost-wine$arch/prefix}

list=()
IFS=, read -ra parts <<<"$seeds"
for part in "${parts[@]}"; do
  if [[ $part =~ ^([0-9]+)-([0-9]+)$ ]]; then
    for ((s = BASH_REMATCH[1]; s <= BASH_REMATCH[2]; ++s)); do list+=("$s"); done
  elif [[ $part =~ ^[0-9]+$ ]]; then
    list+=("$part")
  else
    echo "fly_generated.sh: \"$part\" is not a seed or a range of seeds" >&2
    exit 2
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-generated.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
# fly_one SEED: the data tree with the seed's scenario added, then the case.
fly_one() {
  local seed=$1 root=$work/root-$1
  mkdir -p "$root"
  cp -rs "$(realpath "$VANTREL_DATA_ROOT")/." "$root/"
  "$GENERATE_FLIGHT" "$seed" "$root/Scenarios/Vantrel"
  local status=0
  VANTREL_DATA_ROOT=$root VANTREL_MARGINS=$work/margins-$seed \
    bash "$here/fly_case.sh" "$arch" "Generated-$seed" "$root/Scenarios/Vantrel/generated-$seed.txt" \
    >"$work/log-$seed" 2>&1 || status=$?
  if ((status == 0)); then
    echo "seed $seed: passed"
  elif ((status == 77)); then
    echo "seed $seed: skipped ($(tail -n 1 "$work/log-$seed"))"
  else
    echo "seed $seed: FAILED"
    sed 's/^/  /' "$work/log-$seed" | head -n 40
  fi
  rm -rf -- "$root"
}
export -f fly_one
export work here arch
printf '%s\n' "${list[@]}" | xargs -P "$jobs" -I{} bash -c 'fly_one {}' | tee "$work/results"
passed=$(grep -c ': passed$' "$work/results" || true)
failed=$(grep -c ': FAILED$' "$work/results" || true)
echo "fly_generated.sh: $arch-bit, ${#list[@]} flights: $passed passed, $failed failed"
# Each quantity's worst difference (beyond the printed digits) and its share of the tolerance.
{ cat "$work"/margins-* 2>/dev/null || true; } | awk '
  { q = $3; for (i = 4; i <= NF; ++i) q = q " " $i
    if (!(q in share) || $1 > share[q]) { share[q] = $1; worst[q] = $2 } }
  END { for (q in share) printf "  %-16s worst %-12.4g %.3g of its tolerance\n", q, worst[q], share[q] }' | sort
skipped=$(grep -c ': skipped (' "$work/results" || true)
((skipped == 0 || passed + failed > 0)) || exit 77  # nothing could be flown here
((failed == 0 && passed + skipped == ${#list[@]}))
