#!/usr/bin/env bash
# Cache lines a vessel-step brings in, counted by cachegrind: a deterministic
# figure beside the benchmark's timing. The fleet is flown for two numbers of
# steps and the difference in last-level data misses is divided by the
# vessel-steps between them, so that loading the fleet drops out. The
# simulated caches are fixed (32 KiB first level, 256 KiB last level, 64-byte
# lines), far smaller than the fleet's records: every line a vessel-step reads
# or writes that is not shared with the other vessels (the code, the virtual
# tables, the host's own state) comes from memory in every pass that touches it.
#
#   bench/step_lines.sh [BUILD_DIR] [VESSELS]     (defaults: build, 10000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
vessels=${2:-10000}
program=$build/bench/vantrel_step_lines
[[ -x $program ]] || { echo "step_lines.sh: $program is not built (cmake --build --preset default)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "step_lines.sh: valgrind is not installed" >&2; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# misses STEPS: last-level data misses (reads and writes) of a run.
misses() {
  valgrind --tool=cachegrind --cache-sim=yes --I1=32768,8,64 --D1=32768,8,64 --LL=262144,8,64 \
    --cachegrind-out-file=/dev/null "$program" "$vessels" "$1" 2>"$log" >/dev/null
  sed -n 's/.*LLd misses: *\([0-9,]*\).*/\1/p' "$log" | tr -d ,
}
few=2
many=12
low=$(misses $few)
high=$(misses $many)
awk -v d=$((high - low)) -v n="$vessels" -v s=$((many - few)) \
  'BEGIN { printf "cache lines per vessel-step: %.2f (%d vessels, %d steps)\n", d / (n * s), n, s }'
