#!/usr/bin/env bash
# Makes the Wine prefix WINEPREFIX names for the host simulator, once, however
# many runs ask at the same time: made by wineboot, and set so that a crash
# ends a run (no debugger is started for it: winedbg, even without its dialog
# on the hidden screen, was seen to hang on the D3D7 client's exit).
# WINEARCH=win32 makes a 32-bit prefix; a 64-bit one has the setting in both
# of its registry views.
#
#   bash tests/realhost/wine_prefix.sh
set -euo pipefail
: "${WINEPREFIX:?names the prefix}"
mkdir -p "$(dirname "$WINEPREFIX")"
flock "$WINEPREFIX.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] ||
  WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init >/dev/null 2>&1
  [ -f "$WINEPREFIX/vantrel-debugger-off" ] || { WINEDEBUG=-all wine reg add "HKCU\\Software\\Wine\\WineDbg" \
    /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 &&
    WINEDEBUG=-all wine reg add "HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\AeDebug" \
    /v Debugger /t REG_SZ /d "" /f >/dev/null 2>&1 &&
    { [ "${WINEARCH:-}" = win32 ] || WINEDEBUG=-all wine reg add "HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\AeDebug" \
      /v Debugger /t REG_SZ /d "" /f /reg:64 >/dev/null 2>&1; } &&
    wineserver -w && touch "$WINEPREFIX/vantrel-debugger-off"; }'
