#!/usr/bin/env bash
# Flies docs/realhost-pictures.txt on Scenarios/Vantrel/SolarOrbit in the
# 64-bit host simulator with its graphics client, and puts the pictures it
# took into docs/. Needs the default build and the sdk64 build, and what the
# real-host suite needs (README, "Flying in the simulator").
#
#   bash docs/realhost_pictures.sh [HOST]   (HOST: the simulator, default ../shared/realhost)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
host=$(realpath "${1:-$here/../shared/realhost}")
data=$here/build/root sdk=$here/build-sdk64
[[ -f $sdk/root/Modules/Vantrel.dll ]] || { echo "realhost_pictures.sh: build the module first: cmake --build --preset sdk64" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
mkdir -p "$work/addon/Modules"
cp "$sdk/root/Modules/Vantrel.dll" "$work/addon/Modules/"
cp -r "$data/Config" "$data/Meshes" "$data/Scenarios" "$work/addon/"
export WINEPREFIX=$here/build/realhost-wine64/prefix-drawing
bash "$here/tests/realhost/wine_prefix.sh"
script=$here/docs/realhost-pictures.txt
# The script's frames, the pilot's wait for the visual (up to 100 frames) and two to spare.
read -r step frames < <(bash "$here/tests/realhost/script_frames.sh" "$script")
run=$(VANTREL_DRAWING=1 flock "$WINEPREFIX.lock" bash "$here/tests/realhost/fly.sh" "$host/root" "$work/addon" \
  "$sdk/root/Modules/Plugin/VantrelPilot.dll" Vantrel/SolarOrbit "$step" $((frames + 102)) "$script") || true
trap 'rm -rf -- "$work" ${run:+"$run"}' EXIT
if grep -q '^error: ' "$run/pilot.out" 2>/dev/null || [[ ! -f $run/pilot.out ]]; then
  echo "realhost_pictures.sh: the flight failed: $(cat "$run/pilot.out" 2>/dev/null || tail -n 5 "$run/Orbiter.log")" >&2
  exit 1
fi
cp "$run"/Images/realhost-*.png "$here/docs/"
ls "$here"/docs/realhost-*.png
