#!/usr/bin/env bash
# The CI steps that go beyond the test suites: fuzzing and valgrind.
#
#   fuzz      builds the fuzz preset (clang, libFuzzer, address and undefined-
#             behaviour sanitizers), replays every target's seed corpus, then
#             fuzzes each target for FUZZ_SECONDS (default 30) on a scratch
#             copy of its corpus. Any crash, leak, sanitizer report or broken
#             invariant fails; the input that did it is kept in
#             build-fuzz/artifacts/.
#   valgrind  runs the default build's tests under valgrind memcheck
#             (tests/hardening/memcheck.cmake).
#
# Usage: tests/hardening/ci.sh [fuzz] [valgrind]   (both when none is named)
# A step whose tools are missing is skipped with a note; CI installs them.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=$(nproc)
seconds=${FUZZ_SECONDS:-30}
steps=("$@")
((${#steps[@]})) || steps=(fuzz valgrind)

skipped=()
skip() { echo "ci.sh: SKIPPED $1" >&2; skipped+=("${1%%:*}"); }

# fuzz_one TARGET: fuzzes one target on a scratch copy of its corpus.
fuzz_one() {
  local target=$1 name=${1##*/fuzz_}
  local work=build-fuzz/work/$name artifacts=build-fuzz/artifacts/$name-
  rm -rf "$work"
  mkdir -p "$work" build-fuzz/artifacts
  cp fuzz/corpus/"$name"/* "$work"/
  # The target's own stderr is closed (the host's warnings would slow it
  # down); libFuzzer and the sanitizers still report on theirs.
  if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -close_fd_mask=2 -artifact_prefix="$artifacts" "$work" >build-fuzz/work/"$name".log 2>&1; then
    echo "fuzz $name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' build-fuzz/work/"$name".log), corpus $(ls "$work" | wc -l) inputs"
  else
    tail -n 60 build-fuzz/work/"$name".log
    echo "fuzz $name: FAILED; the input is in build-fuzz/artifacts/" >&2
    return 1
  fi
}

run_fuzz() {
  if ! command -v clang++ >/dev/null; then skip "fuzzing: clang++ is not installed"; return; fi
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs" --target fuzz_targets
  local targets=(build-fuzz/fuzz/fuzz_*) target
  for target in "${targets[@]}"; do
    local name=${target##*/fuzz_}
    "$target" fuzz/corpus/"$name"/* >build-fuzz/replay-"$name".log 2>&1 ||
      { tail -n 60 build-fuzz/replay-"$name".log; echo "fuzz $name: the seed corpus fails" >&2; return 1; }
  done
  echo "fuzz: ${#targets[@]} seed corpora replayed clean"
  # As many targets at once as there are cores.
  local pids=() failed=0 pid
  for target in "${targets[@]}"; do
    if ((${#pids[@]} >= jobs)); then wait "${pids[0]}" || failed=1; pids=("${pids[@]:1}"); fi
    fuzz_one "$target" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  return "$failed"
}

run_valgrind() {
  if ! command -v valgrind >/dev/null; then skip "valgrind memcheck: valgrind is not installed"; return; fi
  if [[ ! -f build/CMakeCache.txt ]]; then cmake --preset default >/dev/null; fi
  cmake --build --preset default -j "$jobs"
  ctest -S tests/hardening/memcheck.cmake -DBUILD=build -DJOBS="$jobs"
}

for step in "${steps[@]}"; do
  case $step in
    fuzz) run_fuzz ;;
    valgrind) run_valgrind ;;
    *) echo "ci.sh: unknown step '$step' (fuzz, valgrind)" >&2; exit 2 ;;
  esac
done
if ((${#skipped[@]})); then
  echo "ci.sh: ${steps[*]} done; skipped: ${skipped[*]}"
else
  echo "ci.sh: ${steps[*]} passed"
fi
