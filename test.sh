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

# starting NAME WHAT: a line when a suite starts, with the time so far.
starting() {
  local minutes=$(((SECONDS - started) / 60)) seconds=$(((SECONDS - started) % 60))
  printf 'test.sh: [%d:%02d] %s: %s\n' "$minutes" "$seconds" "$1" "$2" >&2
}

# tested PRESET: runs a suite's tests; a failing one is noted and the run goes on.
tested() {
  ctest --preset "$1" || failed+=("$1")
}

# counted PRESET BUILD_DIR [RESULTS]: the suite's passed, failed and skipped
# tests, from the JUnit file its test preset writes in the build folder, with
# each reason for a skip (the line after GoogleTest's "Skipped") and how many
# it skipped, in the summary.
counted() {
  local results=$2/${3:-test-results.xml} tests failures skips reasons line
  tests=$(grep -o 'tests="[0-9]*"' "$results" | head -n 1 | tr -dc 0-9)
  failures=$(grep -o 'failures="[0-9]*"' "$results" | head -n 1 | tr -dc 0-9)
  skips=$(grep -o 'skipped="[0-9]*"' "$results" | head -n 1 | tr -dc 0-9)
  line="$1 $((tests - failures - skips)) passed"
  ((failures == 0)) || line+=", $failures failed"
  if ((skips)); then
    reasons=$(awk '/status="notrun"/ { skip = 1 } skip && /: Skipped$/ { getline; print; skip = 0 }' "$results" |
      sed 's/&quot;/"/g; s/&apos;/'"'"'/g; s/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g' | sort | uniq -c |
      awk '{ n = $1; $1 = ""; sub(/^ /, ""); printf "%s%d: %s", (NR > 1 ? "; " : ""), n, $0 }')
    line+=", $skips skipped${reasons:+ ($reasons)}"
  fi
  summary+=("$line")
}

# run_suite PRESET [COMMAND...]: configure, build, then (after COMMAND, if any)
# run the tests. A build that fails stops the script; failing tests are noted.
run_suite() {
  local preset=$1
  shift
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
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
  starting style "clang-format and clang-tidy over the module, the vessel's folders and the reference host (about 1 min on 2 cores)"
  if bash tools/check_style.sh >&2; then summary+=("style passed"); else
    failed+=(style)
    summary+=("style FAILED (tools/check_style.sh)")
  fi
else
  summary+=("style SKIPPED (clang-format or clang-tidy is not installed)")
fi

# The Linux suites, each its workflow preset: configured, built and run.
starting default "the Linux build and its tests (about 2.5 min on 2 cores)"
cmake --workflow --preset default || failed+=(default)
counted default build
starting asan "the address and undefined-behaviour sanitizer build and its tests (about 3 min on 2 cores)"
cmake --workflow --preset asan || failed+=(asan)
counted asan build-asan
# Fuzzing and valgrind memcheck, each skipped with a note where its tool is missing.
starting "fuzz, valgrind" "each fuzz target's corpus and ${FUZZ_SECONDS:-30} s of fuzzing, then the Linux tests under valgrind (about 6 min on 2 cores)"
# (tee writes to the stream it is given: reopening /dev/stderr would truncate
# a log file that both streams go to.)
hardening_out=$(mktemp)
bash tests/hardening/ci.sh | tee "$hardening_out" >&2 || failed+=("fuzz, valgrind")
hardening=$(tail -n 1 "$hardening_out")
rm -f "$hardening_out"
summary+=("${hardening#ci.sh: }")

# windows_suite PRESET TRIPLE LOADER: one Windows suite, or a note that it was skipped.
windows_suite() {
  if have_windows_tools "$2" "$3"; then
    starting "$1" "the $2 build and its tests under Wine (about 5 min on 2 cores)"
    run_suite "$1" start_wine "build-$1"
    counted "$1" "build-$1"
  else
    summary+=("$1 SKIPPED ($2-g++-posix or Wine is not installed)")
    echo "test.sh: SKIPPED the $1 suite: $2-g++-posix or Wine ($3, wineserver) is not installed" >&2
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
  starting realhost "the module against the simulator's SDKs, then every case flown in both hosts, 64-bit and 32-bit, the drawing cases with the simulator's graphics client (about 18 min on 2 cores)"
  cmake --preset sdk64 -DVANTREL_ORBITER_SDK="$realhost64/sdk" >/dev/null
  cmake --build --preset sdk64
  cmake --preset sdk32 -DVANTREL_ORBITER_SDK="$realhost32/sdk" >/dev/null
  cmake --build --preset sdk32
  cmake --preset default -DVANTREL_REALHOST64="$realhost64" -DVANTREL_REALHOST32="$realhost32" >/dev/null
  cmake --build --preset default
  tested realhost
  counted realhost build test-results-realhost.xml
  # Each SDK build's package: installed, packed, and flown in its host.
  starting "sdk64, sdk32" "each package installed, packed and flown in its simulator (about 2.5 min on 2 cores)"
  tested sdk64
  counted sdk64 build-sdk64
  tested sdk32
  counted sdk32 build-sdk32
else
  summary+=("realhost SKIPPED (no host simulator, mingw-w64, Wine, xvfb-run or flock)")
  echo "test.sh: SKIPPED the real-host suite: it needs the host simulator in $realhost64 and $realhost32 (root/Orbiter.exe), both mingw-w64 -posix compilers, wine, xvfb-run and flock" >&2
fi

took=$(printf '%d:%02d' $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60)))
listed=$(IFS='|'; echo "${summary[*]}" | sed 's/|/; /g')
if ((${#failed[@]})); then
  echo "test.sh: FAILED: ${failed[*]} (in $took: $listed)"
  exit 1
fi
echo "test.sh: all suites passed (in $took: $listed)"
