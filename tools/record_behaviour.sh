#!/usr/bin/env bash
# Records what the vessel does in the reference host, so that a change of the
# code's shape can be held to it byte for byte: every scenario (the add-on's
# and the drawing cases') under every script (the add-on's, the suite's, the
# drawing cases' and the hour), its output, messages, exit status and saved
# scenario; and the full host-call trace of the demo on the fleet and of an
# hour about the sun. Needs the default build.
#
#   bash tools/record_behaviour.sh OUT_DIR     then: diff -r BEFORE AFTER
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: record_behaviour.sh OUT_DIR}
sim=build/tools/vantrel-sim trace=build/tests/trace-flight root=build/root
mkdir -p "$out"
scenarios=(data/Scenarios/Vantrel/*.scn tests/realhost/drawing/*.scn)
scripts=(data/Scripts/Vantrel/*.txt tests/realhost/scripts/*.txt tests/realhost/drawing/*.txt tests/realhost/long/hour.txt)
for scn in "${scenarios[@]}"; do
  for script in "${scripts[@]}"; do
    name=$(basename "$scn" .scn).$(basename "$script" .txt)
    rc=0
    "$sim" "$scn" --root "$root" --script "$script" --save "$out/$name.scn" >"$out/$name.out" 2>"$out/$name.err" || rc=$?
    echo "$rc" >"$out/$name.rc"
  done
done
"$trace" "$root" data/Scenarios/Vantrel/Fleet.scn data/Scripts/Vantrel/Demo.txt >"$out/trace.Fleet.Demo"
"$trace" "$root" data/Scenarios/Vantrel/SolarOrbit.scn tests/realhost/long/hour.txt >"$out/trace.SolarOrbit.hour"
echo "record_behaviour.sh: $(ls "$out" | wc -l) files in $out"
