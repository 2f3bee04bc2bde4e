#!/usr/bin/env bash
# Prints "STEP FRAMES" for a vantrel-sim script: the length of its steps [s]
# (0.02, run's default, when it takes none) and the frames it flies in all, a
# frame a step, as the host simulator flies it (the test pilot checks that
# every step has the one length).
#
#   bash tests/realhost/script_frames.sh SCRIPT
set -euo pipefail
awk '
  { sub(/#.*/, "") }
  $1 == "step" { n = NF >= 3 ? $3 : 1; if (!dt) dt = $2; f += n }
  $1 == "run" { d = NF >= 3 ? $3 : 0.02; if (!dt) dt = d; f += int($2 / d + 0.5) }
  END { print (dt ? dt : 0.02), f }' "${1:?usage: script_frames.sh SCRIPT}"
