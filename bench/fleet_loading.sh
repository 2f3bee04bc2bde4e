#!/usr/bin/env bash
# How long vantrel-sim takes to load a fleet, in each build given: N new
# probes in solar orbit, loaded and not flown (a `clock` script), timed whole
# with /usr/bin/time (seconds, peak memory). A Windows build runs under its
# own Wine prefix, as its tests do. Loading should grow linearly with N.
#
#   bash bench/fleet_loading.sh [--vessels "5000 20000 100000"] [BUILD_DIR...]
#
# BUILD_DIR defaults to build/ (and build-windows64/ when it is there).
set -euo pipefail
here=$(dirname "$(realpath "$0")")
source_dir=$(dirname "$here")
counts="5000 20000"
builds=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --vessels) counts=$2; shift 2 ;;
    -*) echo "usage: fleet_loading.sh [--vessels \"N...\"] [BUILD_DIR...]" >&2; exit 2 ;;
    *) builds+=("$(realpath "$1")"); shift ;;
  esac
done
if ((${#builds[@]} == 0)); then
  builds=("$source_dir/build")
  [[ -d $source_dir/build-windows64 ]] && builds+=("$source_dir/build-windows64")
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-fleet.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
for n in $counts; do
  awk -v n="$n" 'BEGIN {
    print "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 60000\nEND_ENVIRONMENT\nBEGIN_SHIPS"
    for (i = 0; i < n; i++)
      printf "V%d:Vantrel\n  STATUS Orbiting Sun\n  RPOS %.1f 0 0\n  RVEL 0 0 29780\nEND\n", i, 1.5e11 + i * 100
    print "END_SHIPS" }' >"$work/fleet$n.scn"
done
for build in "${builds[@]}"; do
  run=()
  if [[ -x $build/tools/vantrel-sim ]]; then
    run=("$build/tools/vantrel-sim")
  elif [[ -f $build/bin/vantrel-sim.exe ]]; then
    export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    WINEPREFIX=$(sed -n 's/^VANTREL_WINEPREFIX:PATH=//p' "$build/CMakeCache.txt")
    run=("$(sed -n 's/^VANTREL_WINE:FILEPATH=//p' "$build/CMakeCache.txt")" "$build/bin/vantrel-sim.exe")
  else
    echo "fleet_loading.sh: $build has no vantrel-sim" >&2
    exit 1
  fi
  for n in $counts; do
    /usr/bin/time -f "$(basename "$build") $n vessels: %e s, %M KiB" "${run[@]}" "$work/fleet$n.scn" \
      --root "$build/root" --script - <<<'clock' 2>&1 >/dev/null | tail -n 1
  done
done
