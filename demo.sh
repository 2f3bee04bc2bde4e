#!/usr/bin/env bash
# Builds the module and the reference host, then flies the demo: a new Vantrel
# in solar orbit (data/Scenarios/Vantrel/SolarOrbit.scn) under the demo script
# (data/Scripts/Vantrel/Demo.txt). Extra arguments go to vantrel-sim.
set -euo pipefail
cd "$(dirname "$0")"
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" >/dev/null
exec build/tools/vantrel-sim "$@"
