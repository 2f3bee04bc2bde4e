#!/usr/bin/env bash
# Builds the module and the reference host (the demo workflow preset), then
# flies the demo: a new Vantrel in solar orbit
# (data/Scenarios/Vantrel/SolarOrbit.scn) under the demo script
# (data/Scripts/Vantrel/Demo.txt). Extra arguments go to vantrel-sim.
set -euo pipefail
cd "$(dirname "$0")"
CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) cmake --workflow --preset demo >/dev/null
exec build/tools/vantrel-sim "$@"
