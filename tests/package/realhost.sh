#!/usr/bin/env bash
# The package against the real host's root folder.
#
#   realhost.sh check HOST PACKAGE WORK
#     No file of the package is one that the host's root ships (names compared
#     regardless of case, as Windows compares them), and every folder that the
#     package shares with the host is spelt as the host spells it.
#   realhost.sh fly HOST PACKAGE WORK BITS SCENARIO...
#     The check, then the package unpacked over a copy of the host's root (a
#     symlink overlay) and each scenario (Vantrel/SolarOrbit, ...) flown
#     headless under Wine: the host must exit with status 0, name the module
#     in its log and save every ship of the scenario as a Vantrel whose block
#     starts with the vessel's own lines, at a later date.
#
# HOST is a folder with root/ (../shared/realhost or realhost32). Prints
# "SKIPPED: ..." and succeeds when the host, or for a flight Wine, is missing.
set -euo pipefail
mode=$1 host=$2 package=$3 work=$4
shift 4

skip() {
  echo "SKIPPED: $*"
  exit 0
}
fail() {
  echo "realhost.sh: $*" >&2
  exit 1
}

[[ -d $host/root ]] || skip "no real host at $host (configure with -DVANTREL_REALHOST64=... or -DVANTREL_REALHOST32=...)"
[[ -f $package ]] || fail "no package $package (the Package.Zip test makes it)"
host=$(cd "$host" && pwd)

check() {
  local entries host_files clashes dir matches
  entries=$(cmake -E tar tf "$package" | grep -v '/$' | sort)
  host_files=$(cd "$host/root" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
  clashes=$(comm -12 <(tr '[:upper:]' '[:lower:]' <<<"$entries" | sort) \
    <(tr '[:upper:]' '[:lower:]' <<<"$host_files" | sort))
  [[ -z $clashes ]] || fail "$(basename "$package") would overwrite files of the host: $clashes"
  local host_dirs
  host_dirs=$(cd "$host/root" && find . -mindepth 1 -type d | sed 's|^\./||')
  while read -r dir; do
    matches=$(grep -ixF -- "$dir" <<<"$host_dirs" || true)
    if [[ -n $matches ]] && ! grep -qxF -- "$dir" <<<"$matches"; then
      fail "the package's folder $dir is the host's $matches, spelt otherwise"
    fi
  done < <(awk -F/ '{ p = $1; for (i = 2; i <= NF; i++) { print p; p = p "/" $i } }' <<<"$entries" | sort -u)
  echo "checked: none of the $(wc -l <<<"$entries") files of $(basename "$package") is one of the $(wc -l <<<"$host_files") files of $host/root"
}

# fly BITS SCENARIO...
fly() {
  local bits=$1 tool
  shift
  for tool in wine wineboot wineserver xvfb-run; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed: the real host cannot run"
  done
  check
  rm -rf "$work"
  local run=$work/root
  mkdir -p "$run"
  # The host writes its settings and its saved state into its root: real
  # copies of the two settings files, links to everything else. Nothing of
  # the package replaces a link (checked above), so nothing writes through one.
  cp -rs "$host/root/." "$run/"
  rm "$run/Orbiter.cfg" "$run/keymap.cfg"
  cp "$host/root/Orbiter.cfg" "$host/root/keymap.cfg" "$run/"
  chmod u+w "$run/Orbiter.cfg" "$run/keymap.cfg"
  (cd "$run" && cmake -E tar xf "$package")

  export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;zlib1=n,b"
  if [[ $bits == 32 ]]; then export WINEARCH=win32; fi
  trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
  wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot failed: $work/wineboot.log"
  wineserver -w

  local scenario name saved log ship start end
  for scenario; do
    name=${scenario//\//.}
    saved="$run/Scenarios/(Current state).scn"
    log=$work/$name.log
    rm -f "$saved" "$run/Orbiter.log"
    (cd "$run" && xvfb-run -a -s "-screen 0 1024x768x24" sh -c \
      'wine Orbiter.exe --scenariox="$1" --fixedstep=0.02 --maxframes=50; rc=$?; wineserver -w; exit $rc' \
      sh "$scenario") >"$log" 2>&1 || fail "$scenario: the host exited with status $? (output: $log)"
    cp "$run/Orbiter.log" "$work/$name.Orbiter.log" 2>/dev/null || true
    grep -q "Module Vantrel.dll" "$run/Orbiter.log" || fail "$scenario: the host did not load Modules/Vantrel.dll (log: $work/$name.Orbiter.log)"
    [[ -f $saved ]] || fail "$scenario: the host saved no state"
    # The host ends its lines with CR LF.
    tr -d '\r' <"$saved" >"$work/$name.saved.scn"
    saved=$work/$name.saved.scn
    while read -r ship; do
      grep -A1 -xF -- "$ship" "$saved" | sed -n 2p | grep -q '^  Magnet ' \
        || fail "$scenario: the saved state has no Vantrel block for $ship (saved: $saved)"
    done < <(sed -n '/^BEGIN_SHIPS/,/^END_SHIPS/p' "$run/Scenarios/$scenario.scn" | grep -E '^[^ ]+:Vantrel$')
    start=$(sed -n 's/^ *Date MJD //p' "$run/Scenarios/$scenario.scn")
    end=$(sed -n 's/^ *Date MJD //p' "$saved")
    awk -v a="$start" -v b="$end" 'BEGIN { exit !(b > a) }' \
      || fail "$scenario: the saved date $end is not after the scenario's $start: nothing flew"
    echo "flew $scenario: saved at MJD $end"
  done
}

case $mode in
  check) check ;;
  fly) fly "$@" ;;
  *) fail "unknown mode $mode" ;;
esac
