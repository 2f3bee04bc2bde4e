#!/usr/bin/env bash
# Configures, builds and runs every test suite: Linux, Linux under the
# sanitizers and, where the cross compilers and Wine are installed, 32-bit and
# 64-bit Windows; then, where the host simulator is there too, the differential
# suite that flies the same scripts in it.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
# Every build and test run below uses every core (the workflow presets take no -j).
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs
summary=()
failed=()
started=$SECONDS
# Each suite's build and test output goes to a log of its own; the terminal
# gets a line as each suite starts and ends, and the summary.
logs=$PWD/build-logs
mkdir -p "$logs"
current="" current_log="" current_stamp=""

clock() { printf '%d:%02d' $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60)); }

# starting NAME LOG WHAT: a line when a suite starts, with the time so far.
# Its output from here on goes to build-logs/LOG.log.
starting() {
  current=$1 current_log=$logs/$2.log current_stamp=$logs/.$2.started
  : >"$current_log"
  touch "$current_stamp"
  suite_began=$SECONDS
  printf 'test.sh: [%s] %s: %s; log: %s\n' "$(clock)" "$1" "$3" "${current_log#"$PWD/"}" >&2
}

# logged COMMAND...: runs it with its output in the current suite's log.
logged() { "$@" >>"$current_log" 2>&1; }

# ended LINE: the suite's line, when it ends, with its time; kept for the summary.
ended() {
  local took=$((SECONDS - suite_began))
  printf 'test.sh: [%s] %s (%d:%02d)\n' "$(clock)" "$1" $((took / 60)) $((took % 60)) >&2
  summary+=("$1")
  current=""
}

# On Ctrl-C: which suite was cut short and what had finished.
interrupted() {
  trap - INT
  echo >&2
  echo "test.sh: interrupted${current:+ during the $current suite (log: ${current_log#"$PWD/"})}" >&2
  if ((${#summary[@]})); then
    echo "test.sh: finished before it:" >&2
    printf '  %s\n' "${summary[@]}" >&2
  else
    echo "test.sh: no suite had finished" >&2
  fi
  exit 130
}
trap interrupted INT

# tested PRESET: runs a suite's tests; a failing one is noted and the run goes on.
tested() {
  logged ctest --preset "$1" || failed+=("$1")
}

# counted NAME BUILD_DIR [RESULTS]: the suite's line: its passed, failed and
# skipped tests, from the JUnit file its test preset writes in the build
# folder, the failing tests by name and each reason for a skip (the line
# after GoogleTest's "Skipped") with how many it skipped.
counted() {
  local results=$2/${3:-test-results.xml} tests failures skips reasons names line
  if [[ ! $results -nt $current_stamp ]]; then  # none, or an earlier run's
    ended "$1 FAILED: no test results (the build failed; see ${current_log#"$PWD/"})"
    return
  fi
  tests=$(grep -o 'tests="[0-9]*"' "$results" | head -n 1 | tr -dc 0-9)
  failures=$(grep -o 'failures="[0-9]*"' "$results" | head -n 1 | tr -dc 0-9)
  skips=$(grep -o 'skipped="[0-9]*"' "$results" | head -n 1 | tr -dc 0-9)
  line="$1: $((tests - failures - skips)) passed"
  if ((failures)); then
    names=$(awk '/<testcase / { match($0, /name="[^"]*"/); name = substr($0, RSTART + 6, RLENGTH - 7) }
      /<failure/ && name != "" { printf "%s%s", (n++ ? ", " : ""), name; name = "" }' "$results")
    line+=", $failures FAILED (${names:-see the log}; log: ${current_log#"$PWD/"})"
  fi
  if ((skips)); then
    reasons=$(awk '/status="notrun"/ { skip = 1 } skip && /: Skipped$/ { getline; print; skip = 0 }' "$results" |
      sed 's/&quot;/"/g; s/&apos;/'"'"'/g; s/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g' | sort | uniq -c |
      awk '{ n = $1; $1 = ""; sub(/^ /, ""); printf "%s%d: %s", (NR > 1 ? "; " : ""), n, $0 }')
    line+=", $skips skipped${reasons:+ ($reasons)}"
  fi
  ended "$line"
}

# run_suite PRESET [COMMAND...]: configure, build, then (after COMMAND, if any)
# run the tests. A build that fails is the suite's failure; the run goes on.
run_suite() {
  local preset=$1
  shift
  if ! logged cmake --preset "$preset" || ! logged cmake --build --preset "$preset"; then
    failed+=("$preset")
    return
  fi
  if (($#)); then "$@"; fi
  tested "$preset"
}

# have_windows_tools TRIPLE LOADER: the cross compiler for TRIPLE and Wine with that loader.
have_windows_tools() {
  local tool
  for tool in "$1-g++-posix" "$2" wineserver; do
    command -v "$tool" >/dev/null 2>&1 || return 1
  done
}

# start_wine BUILD_DIR: the Windows tests run in the build's own Wine prefix,
# under the loader the build chose (both made by the build). One persistent
# Wine server serves the whole suite, and Wine's background services start
# here, before the tests: started under ctest, they would keep its output pipes
# open and every test would wait for the server to time out.
start_wine() {
  stop_wine
  WINEPREFIX=$(sed -n 's/^VANTREL_WINEPREFIX:PATH=//p' "$1/CMakeCache.txt")
  local loader
  loader=$(sed -n 's/^VANTREL_WINE:FILEPATH=//p' "$1/CMakeCache.txt")
  export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  trap stop_wine EXIT  # the server stops however the script ends
  wineserver -p </dev/null >/dev/null 2>&1 || true  # fails when one serves the prefix already
  "$loader" cmd /c exit </dev/null >/dev/null 2>&1
}
stop_wine() {
  if [[ -n ${WINEPREFIX:-} ]]; then wineserver -k >/dev/null 2>&1 || true; fi
}

# The code's layout and static analysis, where clang-format and clang-tidy are.
if command -v clang-format >/dev/null && command -v run-clang-tidy >/dev/null; then
  starting style style "clang-format and clang-tidy over the module, the vessel's folders and the reference host (about 1 min on 2 cores)"
  if logged bash tools/check_style.sh; then ended "style: passed"; else
    failed+=(style)
    ended "style: FAILED ($(grep -m 1 -E 'error|check_style.sh: [a-z]' "$current_log" | cut -c1-160); log: ${current_log#"$PWD/"}; 'clang-format -i FILE' mends the layout)"
  fi
else
  summary+=("style: SKIPPED (install clang-format and clang-tidy to check the layout: apt-get install clang-format clang-tidy)")
fi

# The Linux suites, each its workflow preset: configured, built and run.
starting default default "the Linux build and its tests (about 2.5 min on 2 cores)"
logged cmake --workflow --preset default || failed+=(default)
counted default build
starting asan asan "the address and undefined-behaviour sanitizer build and its tests (about 3 min on 2 cores)"
logged cmake --workflow --preset asan || failed+=(asan)
counted asan build-asan
# Fuzzing and valgrind memcheck, each skipped with a note where its tool is missing.
starting "fuzz, valgrind" hardening "each fuzz target's corpus and ${FUZZ_SECONDS:-30} s of fuzzing, then the Linux tests under valgrind (about 6 min on 2 cores)"
logged bash tests/hardening/ci.sh || failed+=("fuzz, valgrind")
hardening=$(tail -n 1 "$current_log")
ended "fuzz, valgrind: ${hardening#ci.sh: }"

# windows_suite PRESET TRIPLE LOADER: one Windows suite, or a note that it was skipped.
windows_suite() {
  if have_windows_tools "$2" "$3"; then
    starting "$1" "$1" "the $2 build and its tests under Wine (about 5 min on 2 cores)"
    run_suite "$1" start_wine "build-$1"
    counted "$1" "build-$1"
  else
    summary+=("$1: SKIPPED (needs the $2-g++-posix cross compiler and Wine ($3): apt-get install g++-mingw-w64 wine)")
  fi
}
windows_suite windows i686-w64-mingw32 wine
windows_suite windows64 x86_64-w64-mingw32 /usr/lib/wine/wine64

# The host simulator, 64-bit and 32-bit: folders with root/ and sdk/, beside
# the project (../shared) or given in VANTREL_REALHOST64 and VANTREL_REALHOST32.
realhost64=$(realpath -m "${VANTREL_REALHOST64:-../shared/realhost}")
realhost32=$(realpath -m "${VANTREL_REALHOST32:-../shared/realhost32}")
have_realhost_tools() {
  local tool
  for tool in x86_64-w64-mingw32-g++-posix i686-w64-mingw32-g++-posix wine wineboot wineserver xvfb-run flock; do
    command -v "$tool" >/dev/null 2>&1 || return 1
  done
  [[ -f $realhost64/root/Orbiter.exe && -f $realhost32/root/Orbiter.exe ]]
}
if have_realhost_tools; then
  # The module and the test pilot against each host's own SDK, then every case
  # flown in both hosts (the Linux build flies the reference side).
  starting realhost realhost "the module against the simulator's SDKs, then every case flown in both hosts, 64-bit and 32-bit, the drawing cases with the simulator's graphics client (about 18 min on 2 cores)"
  if logged cmake --preset sdk64 -DVANTREL_ORBITER_SDK="$realhost64/sdk" && logged cmake --build --preset sdk64 &&
    logged cmake --preset sdk32 -DVANTREL_ORBITER_SDK="$realhost32/sdk" && logged cmake --build --preset sdk32 &&
    logged cmake --preset default -DVANTREL_REALHOST64="$realhost64" -DVANTREL_REALHOST32="$realhost32" &&
    logged cmake --build --preset default; then
    tested realhost
  else
    failed+=(realhost)
  fi
  counted realhost build test-results-realhost.xml
  # Each SDK build's package: installed, packed, and flown in its host.
  starting sdk64 sdk64 "the 64-bit package installed, packed and flown in its simulator (about 1.5 min on 2 cores)"
  tested sdk64
  counted sdk64 build-sdk64
  starting sdk32 sdk32 "the 32-bit package installed, packed and flown in its simulator (about 1.5 min on 2 cores)"
  tested sdk32
  counted sdk32 build-sdk32
else
  summary+=("realhost: SKIPPED (needs the host simulator in $realhost64 and $realhost32 (root/Orbiter.exe), both mingw-w64 -posix compilers, wine, xvfb-run and flock)")
fi

# The summary: one suite a line, then the whole run's in one.
echo "test.sh: the suites, in $(clock):" >&2
printf '  %s\n' "${summary[@]}" >&2
if ((${#failed[@]})); then
  echo "test.sh: FAILED: ${failed[*]} (in $(clock); logs in build-logs/)"
  exit 1
fi
echo "test.sh: all suites passed in $(clock) (${#summary[@]} suites; logs in build-logs/)"
