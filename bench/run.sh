#!/usr/bin/env bash
# Builds the default preset and runs the benchmarks: five repetitions of each,
# their medians reported, then the summary of ratios and targets (the fleet's
# target checked in every repetition); then, where valgrind is installed, the
# cache lines a vessel-step brings in (bench/step_lines.sh). Extra arguments go
# to the benchmark program (for instance --benchmark_filter=clbkPostStep).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target vantrel_bench vantrel_step_lines
build/bench/vantrel_bench --benchmark_repetitions=5 "$@"
if command -v valgrind >/dev/null; then
  bash bench/step_lines.sh build
else
  echo "run.sh: SKIPPED the cache-line count: valgrind is not installed" >&2
fi
