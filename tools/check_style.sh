#!/usr/bin/env bash
# The code's layout and its static analysis, over the module, the vessel's
# folders and the reference host: exit 1 on a formatting difference
# (.clang-format) or a tidy finding (.clang-tidy), each printed.
#
#   bash tools/check_style.sh [BUILD_DIR]   (default build-tidy; configured here)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-tidy}
dirs="module attitude config crew mechanisms scenario sim host portable_math"
status=0

mapfile -t files < <(git ls-files -- $(for d in $dirs; do printf '%s/*.cpp %s/*.h ' "$d" "$d"; done))
echo "check_style.sh: clang-format over ${#files[@]} files"
if ! clang-format --dry-run --Werror "${files[@]}"; then
  status=1
  echo "check_style.sh: the layout above differs from .clang-format: 'clang-format -i FILE' mends a file, in place"
fi

# tidy reads the build's compile commands; the build itself is not needed.
cmake -S . -B "$build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
# A GCC-only option (one definition of each inline variable across modules)
# that clang does not know.
sed -i 's/ -fno-gnu-unique//g' "$build/compile_commands.json"
echo "check_style.sh: clang-tidy over the sources in $dirs"
regex="^$PWD/($(echo "$dirs" | tr ' ' '|'))/"
if ! run-clang-tidy -p "$build" -quiet -j "$(nproc)" "$regex" >"$build/tidy.log" 2>&1 ||
  grep -qE '(warning|error): ' "$build/tidy.log"; then
  grep -E -A3 '(warning|error): ' "$build/tidy.log" | head -n 200
  status=1
fi
# Who writes the vessel's state (module/vantrel.h): each member pattern, and
# the files whose code may assign it directly. The constructor sets every
# default (module/vantrel.cpp); the saved block's lines are read into their
# members through the table of scenario/state_block.cpp, and the mechanisms'
# through the pointers of mechanisms/mechanism_table.h: neither shows here.
owners=(
  "(hf|magnet|panel1|panelext|panelend|vhf)_(status|pos)|solar_status|last_simdt=mechanisms/sequencer.cpp mechanisms/sequencer.h mechanisms/mechanism_commands.h"
  "track_mode|track_pos=mechanisms/sun_tracking.cpp"
  "killrot_active=attitude/damping.cpp"
  "eng_conf|thg_main|engine_config_applied=config/engine_config.cpp"
  "th_rcs|th_group|th_main=config/propulsion.cpp"
  "anim_[a-z0-9_]+=mechanisms/animations.cpp"
  "solar_aux_pos=scenario/state_block.cpp"
)
echo "check_style.sh: who writes the vessel's state"
for rule in "${owners[@]}"; do
  members=${rule%%=*} allowed=" ${rule#*=} module/vantrel.cpp "
  while IFS=: read -r file line text; do
    if [[ $allowed != *" $file "* ]]; then
      echo "$file:$line: assigns one of $members, which only ${rule#*=} and the constructor may: $text"
      status=1
    fi
  done < <(git ls-files -- module attitude config crew mechanisms scenario |
    xargs grep -nE "(^|[^a-z_&:])($members)\b(\[[^]]*\])?\s*([-+*/]?=[^=]|\+\+|--)|(\+\+|--)([a-z_]+(\.|->))?($members)\b" || true)
done
if [[ $status == 0 ]]; then echo "check_style.sh: passed"; else echo "check_style.sh: failed"; fi
exit "$status"
