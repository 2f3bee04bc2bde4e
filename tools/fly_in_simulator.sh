#!/usr/bin/env bash
# Flies a scenario under a vantrel-sim script in the host simulator itself,
# headless under Wine: the module built against the simulator's SDK, installed
# into a copy of its root, the test pilot flying the script. Prints the
# pilot's output (the script's lines, as vantrel-sim prints them) and where
# the run's folder, its log and pictures are.
#
#   bash tools/fly_in_simulator.sh [--arch 64|32] [--drawing] SCENARIO SCRIPT
#
# SCENARIO: a .scn file, or a name under the data tree's Scenarios/
# (Vantrel/SolarOrbit). --drawing: through the simulator's graphics client,
# which draws the HUD and takes pictures (at 1018 x 743 pixels). The script is
# checked before Wine starts, naming its file and line. The simulator is
# ../shared/realhost (32: ../shared/realhost32), or VANTREL_REALHOST64 or
# VANTREL_REALHOST32; the builds are build/ and build-sdk64 (build-sdk32).
set -euo pipefail
here=$(dirname "$(realpath "$0")")
source_dir=$(dirname "$here")
arch=64 drawing=
usage="usage: fly_in_simulator.sh [--arch 64|32] [--drawing] SCENARIO SCRIPT"
while [[ $# -gt 0 ]]; do
  case $1 in
    --arch) arch=${2:-}; shift 2 ;;
    --drawing) drawing=1; shift ;;
    -h | --help) sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) break ;;
  esac
done
(($# == 2)) || { echo "$usage" >&2; exit 2; }
[[ $arch == 64 || $arch == 32 ]] || { echo "fly_in_simulator.sh: --arch is 64 or 32" >&2; exit 2; }
scenario=$1 script=$2
say() { echo "fly_in_simulator.sh: $*" >&2; }
die() { say "$*"; exit 1; }

# What the flight needs, each named with how to get it.
if [[ $arch == 64 ]]; then realhost=${VANTREL_REALHOST64:-$source_dir/../shared/realhost}; else
  realhost=${VANTREL_REALHOST32:-$source_dir/../shared/realhost32}
fi
realhost=$(realpath -m "$realhost")
build=$source_dir/build sdk_build=$source_dir/build-sdk$arch
[[ -f $realhost/root/Orbiter.exe ]] || die "no simulator in $realhost (root/Orbiter.exe); set VANTREL_REALHOST$arch"
for tool in wine xvfb-run flock; do
  command -v "$tool" >/dev/null || die "$tool is not installed (apt-get install wine xvfb xauth util-linux)"
done
[[ -x $build/tools/check-flight-plan && -d $build/root/Config ]] ||
  die "no Linux build in $build: cmake --preset default && cmake --build --preset default"
[[ -f $sdk_build/root/Modules/Vantrel.dll && -f $sdk_build/root/Modules/Plugin/VantrelPilot.dll ]] ||
  die "no module built against the simulator's SDK in $sdk_build: cmake --preset sdk$arch -DVANTREL_ORBITER_SDK=$realhost/sdk && cmake --build --preset sdk$arch"
[[ -f $script ]] || die "$script: no such script"
if [[ -f $scenario ]]; then scn=$(realpath "$scenario"); else scn=$build/root/Scenarios/${scenario%.scn}.scn; fi
[[ -f $scn ]] || die "$scenario: no such scenario (looked for it as a file and as $scn)"

# The script as the pilot will read it, checked here: the HUD and pictures at
# the size the simulator draws on fly.sh's 1024 x 768 screen.
check=("$build/tools/check-flight-plan")
[[ $drawing == 1 ]] && check+=(--drawing 1018x743)
read -r step frames < <("${check[@]}" "$script") || exit 2
((frames > 0)) || die "$script: it flies no frame: the simulator needs at least one step"

work=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-fly.XXXXXX")
name=$(basename "$scn" .scn)
addon=$work/addon
mkdir -p "$addon/Modules" "$addon/Scenarios/Vantrel"
cp "$sdk_build/root/Modules/Vantrel.dll" "$addon/Modules/"
cp -r "$build/root/Config" "$build/root/Meshes" "$addon/"
cp "$scn" "$addon/Scenarios/Vantrel/$name.scn"

# One Wine prefix per architecture (drawing runs their own, one at a time),
# made the first time; the differential suite's, when the build made it.
export WINEPREFIX=$build/realhost-wine$arch/prefix
[[ $drawing == 1 ]] && WINEPREFIX+=-drawing
[[ $arch == 32 ]] && export WINEARCH=win32
mkdir -p "$(dirname "$WINEPREFIX")"
say "preparing Wine ($WINEPREFIX)"
bash "$source_dir/tests/realhost/wine_prefix.sh"
serial=()
[[ $drawing == 1 ]] && serial=(flock "$WINEPREFIX.lock")
say "flying $name in the $arch-bit simulator: $frames frames of $step s$([[ $drawing == 1 ]] && echo ', drawing')"
spare=2
[[ $drawing == 1 ]] && spare=102  # a drawing run first waits for the vessel's visual
status=0
run=$(VANTREL_DRAWING=$drawing "${serial[@]}" bash "$source_dir/tests/realhost/fly.sh" "$realhost/root" "$addon" \
  "$sdk_build/root/Modules/Plugin/VantrelPilot.dll" "Vantrel/$name" "$step" $((frames + spare)) "$script") || status=$?
rm -rf -- "$work"
[[ -n $run && -d $run ]] || die "the simulator did not run (status $status)"
if [[ -f $run/pilot.out ]]; then
  cat "$run/pilot.out"
  if grep -q '^error: ' "$run/pilot.out"; then status=1; fi
else
  tail -n 20 "$run/host.out" "$run/Orbiter.log" >&2 2>/dev/null || true
  say "the simulator ended without the pilot's output (status $status)"
  status=1
fi
say "the run's folder: $run"
say "  the simulator's log: $run/Orbiter.log; its saved scenario: $run/Scenarios/(Current state).scn"
[[ -d $run/Images ]] && say "  the pictures: $run/Images/"
exit "$status"
