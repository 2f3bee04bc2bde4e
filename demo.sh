#!/usr/bin/env bash
# Builds the module and the reference host, then flies the demo.
set -euo pipefail
cd "$(dirname "$0")"
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" >/dev/null
echo "The headless flight program is not built yet; the module and its tests are." >&2
