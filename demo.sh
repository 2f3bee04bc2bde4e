#!/usr/bin/env bash
# Builds the module and the reference host (the demo workflow preset), then
# flies the demo: a new Vantrel in solar orbit
# (data/Scenarios/Vantrel/SolarOrbit.scn) under the demo script
# (data/Scripts/Vantrel/Demo.txt), printed as a pilot's log (--log). Extra
# arguments go to vantrel-sim.
set -euo pipefail
cd "$(dirname "$0")"
# The build's progress goes to standard error, the demo's flight to standard
# output; an up-to-date build takes a second or two.
if [[ ! -x build/tools/vantrel-sim ]]; then
  echo "demo.sh: building the module and vantrel-sim first (one to two minutes on two cores)" >&2
fi
CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) cmake --workflow --preset demo >&2
exec build/tools/vantrel-sim --log "$@"
