#!/usr/bin/env bash
# Configures, builds and runs every test suite: Linux, Linux under the
# sanitizers and, where the cross compilers and Wine are installed, 32-bit and
# 64-bit Windows.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
summary=()

# run_suite PRESET [COMMAND...]: configure, build, then (after COMMAND, if any) run the tests.
run_suite() {
  local preset=$1
  shift
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if (($#)); then "$@"; fi
  local log
  log=$(mktemp)
  if ! ctest --preset "$preset" -j "$jobs" 2>&1 | tee "$log"; then rm -f "$log"; exit 1; fi
  if ! grep -q '100% tests passed' "$log"; then rm -f "$log"; echo "suite $preset failed"; exit 1; fi
  summary+=("$preset $(grep -o "[0-9]* tests failed out of [0-9]*" "$log" | sed "s/.*out of //")")
  rm -f "$log"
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
  trap stop_wine EXIT
  wineserver -p </dev/null >/dev/null 2>&1 || true  # fails when one serves the prefix already
  "$loader" cmd /c exit </dev/null >/dev/null 2>&1
}
stop_wine() {
  if [[ -n ${WINEPREFIX:-} ]]; then wineserver -k >/dev/null 2>&1 || true; fi
}

for preset in default asan; do run_suite "$preset"; done
# Fuzzing and valgrind memcheck, each skipped with a note where its tool is missing.
hardening=$(bash tests/hardening/ci.sh | tee /dev/stderr | tail -n 1)
summary+=("${hardening#ci.sh: }")

# windows_suite PRESET TRIPLE LOADER: one Windows suite, or a note that it was skipped.
windows_suite() {
  if have_windows_tools "$2" "$3"; then
    run_suite "$1" start_wine "build-$1"
  else
    summary+=("$1 SKIPPED")
    echo "test.sh: SKIPPED the $1 suite: $2-g++-posix or Wine ($3, wineserver) is not installed" >&2
  fi
}
windows_suite windows i686-w64-mingw32 wine
windows_suite windows64 x86_64-w64-mingw32 /usr/lib/wine/wine64

echo "test.sh: all suites passed ($(IFS=,; echo "${summary[*]}" | sed 's/,/, /g'))"
