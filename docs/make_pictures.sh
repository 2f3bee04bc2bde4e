#!/usr/bin/env bash
# Makes the README's pictures: flies docs/pictures.txt on
# Scenarios/Vantrel/SolarOrbit in vantrel-sim and in the 64-bit host simulator
# with its graphics client, as the suite's drawing case does (the reference
# first flies the frames the simulator takes to make the vessel's visual),
# checks that each pair shows the vessel alike, and puts them into docs/ as
# demo-NAME and realhost-NAME. Needs the default build and the sdk64 build,
# and what the real-host suite needs (docs/realhost.md).
#
#   bash docs/make_pictures.sh [HOST]   (HOST: the simulator, default ../shared/realhost)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
host=$(realpath "${1:-$here/../shared/realhost}")
build=$here/build sdk=$here/build-sdk64
for tool in "$build/tools/vantrel-sim" "$build/tests/realhost/compare-pictures" "$sdk/root/Modules/Vantrel.dll"; do
  [[ -e $tool ]] || { echo "make_pictures.sh: no $tool: build first (cmake --workflow --preset default; cmake --preset sdk64 && cmake --build --preset sdk64)" >&2; exit 1; }
done
flights=$(mktemp -d)
trap 'rm -rf -- "$flights"' EXIT
TMPDIR=$flights VANTREL_KEEP=1 VANTREL_DRAWING=1 VANTREL_SIM=$build/tools/vantrel-sim \
  COMPARE_FLIGHTS=$build/tests/realhost/compare-flights COMPARE_PICTURES=$build/tests/realhost/compare-pictures \
  VANTREL_DATA_ROOT=$build/root VANTREL_SDK_BUILD=$sdk VANTREL_REALHOST=$host \
  VANTREL_WINEPREFIX=$build/realhost-wine64/prefix \
  bash "$here/tests/realhost/fly_case.sh" 64 SolarOrbit "$here/docs/pictures.txt"
for name in $(awk '{ sub(/#.*/, "") } $1 == "picture" { print $2 }' "$here/docs/pictures.txt"); do
  cp "$flights"/vantrel-case.*/"$name" "$here/docs/demo-$name"
  cp "$flights"/vantrel-realhost.*/Images/"$name" "$here/docs/realhost-$name"
  echo "$name: $("$build/tests/realhost/compare-pictures" "$here/docs/demo-$name" "$here/docs/realhost-$name")"
done
