#!/usr/bin/env bash
# Line and branch coverage of the vessel's code by the whole test suite:
# builds the coverage preset (g++ --coverage), runs every test, prints the
# gcovr summary. Needs gcovr (Debian: apt-get install gcovr).
# Extra arguments go to gcovr, e.g. `tools/coverage.sh --html-details out/coverage.html`.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v gcovr >/dev/null || { echo "coverage.sh: gcovr is not installed (apt-get install gcovr)" >&2; exit 1; }
jobs=$(nproc)
cmake --preset coverage >/dev/null
cmake --build --preset coverage -j "$jobs" >/dev/null
# Counts from an earlier run would add to this one.
find build-coverage -name '*.gcda' -delete
ctest --preset coverage -j "$jobs" >/dev/null || { ctest --preset coverage --rerun-failed; exit 1; }
# Module code only; the reference host and the tests are not measured. Throw
# branches (the standard library's exceptions, which the module never
# catches) and branches the compiler proves unreachable are left out.
gcovr --root . --object-directory build-coverage --gcov-exclude '.*CompilerId.*' \
  --filter '(module|config|mechanisms|attitude|scenario|crew)/' \
  --exclude-throw-branches --exclude-unreachable-branches \
  --txt --branches --print-summary "$@"
