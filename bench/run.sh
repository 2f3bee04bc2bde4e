#!/usr/bin/env bash
# Builds the default preset and runs the benchmarks: five repetitions of each,
# medians reported, then the summary of ratios and targets. Extra arguments go
# to the benchmark program (for instance --benchmark_filter=clbkPostStep).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target vantrel_bench
exec build/bench/vantrel_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
