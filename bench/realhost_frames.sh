#!/usr/bin/env bash
# The cost of a vessel-frame in both hosts, side by side in one run: a fleet
# of copies of ArraysTracking's probe spread round the orbit at 1 AU, flown
# for a second of 50 Hz frames to settle, then timed over FRAMES frames by the
# script's `clock` lines, in vantrel-sim and, through the test pilot, in the
# host simulator (headless under Wine).
#
#   bash bench/realhost_frames.sh [--arch 64|32] [--vessels N] [--frames F]
#
# Needs the default build and the sdk64 (or sdk32) build, as the
# differential suite does.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
source_dir=$(dirname "$here")
arch=64 vessels=1000 frames=500
while [[ $# -gt 0 ]]; do
  case $1 in
    --arch) arch=$2; shift 2 ;;
    --vessels) vessels=$2; shift 2 ;;
    --frames) frames=$2; shift 2 ;;
    *) echo "usage: realhost_frames.sh [--arch 64|32] [--vessels N] [--frames F]" >&2; exit 2 ;;
  esac
done
build=$source_dir/build
realhost=$source_dir/../shared/realhost$([[ $arch == 32 ]] && echo 32 || true)
sdk_build=$source_dir/build-sdk$arch
for need in "$build/tools/vantrel-sim" "$sdk_build/root/Modules/Vantrel.dll" "$realhost/root/Orbiter.exe"; do
  [[ -e $need ]] || { echo "realhost_frames.sh: missing $need (build the default and sdk$arch presets)" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-frames.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

addon=$work/addon
mkdir -p "$addon/Modules" "$addon/Scenarios/Vantrel"
cp "$sdk_build/root/Modules/Vantrel.dll" "$addon/Modules/"
cp -r "$build/root/Config" "$build/root/Meshes" "$addon/"
awk -v n="$vessels" 'BEGIN {
  pi = 3.14159265358979; r = 1.496e11; v = 29784.48
  print "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 60000.0\nEND_ENVIRONMENT\n"
  print "BEGIN_FOCUS\n  Ship V1\nEND_FOCUS\n\nBEGIN_SHIPS"
  for (i = 1; i <= n; ++i) {
    a = 2 * pi * (i - 0.5) / n
    printf "V%d:Vantrel\n  Magnet 0 0.0000\n  PANEL1 1 0.0000\n  SOLP 0 0.2500 1 0.5000\n", i
    printf "  PANELEXT 1 1.0000\n  PANELEND 1 0.0000\n  VHF 1 1.0000\n  HF 1 1.0000\n"
    printf "  STATUS Orbiting Sun\n  RPOS %.3f 0 %.3f\n  RVEL %.4f 0 %.4f\n", r * cos(a), r * sin(a), -v * sin(a), v * cos(a)
    printf "  AROT 0 30 0\n  PRPLEVEL 0:0.95\nEND\n"
  }
  print "END_SHIPS" }' >"$addon/Scenarios/Vantrel/Frames.scn"
seconds=$(awk -v f="$frames" 'BEGIN { printf "%.2f", f * 0.02 }')
printf 'run 1 0.02\nclock\nrun %s 0.02\nclock\n' "$seconds" >"$work/script.txt"

per_frame() {  # the mean wall time of a vessel-frame [ns] from two clock lines
  awk -v n="$vessels" -v f="$frames" '$1 == "clock" { c[++k] = $2 } END { printf "%.0f", (c[2] - c[1]) / (n * f) * 1e9 }' "$1"
}
"$build/tools/vantrel-sim" "$addon/Scenarios/Vantrel/Frames.scn" --root "$build/root" --script "$work/script.txt" \
  >"$work/reference.out"
export WINEPREFIX=$build/realhost-wine$arch/prefix
[[ $arch == 32 ]] && export WINEARCH=win32
mkdir -p "$(dirname "$WINEPREFIX")"
flock "$WINEPREFIX.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] ||
  WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init >/dev/null 2>&1'
run=$("$source_dir/tests/realhost/fly.sh" "$realhost/root" "$addon" "$sdk_build/root/Modules/Plugin/VantrelPilot.dll" \
  Vantrel/Frames 0.02 $((50 + frames + 2)) "$work/script.txt") || true
[[ -f $run/pilot.out ]] || { echo "realhost_frames.sh: the host simulator gave no output (see $run)" >&2; exit 1; }
ours=$(per_frame "$work/reference.out") theirs=$(per_frame "$run/pilot.out")
rm -rf -- "$run"
echo "$vessels vessels in solar orbit, $frames frames of 0.02 s, $arch-bit simulator"
echo "  vantrel-sim          $ours ns a vessel-frame"
echo "  the host simulator   $theirs ns a vessel-frame"
awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "  ratio                %.1f\n", b / a }'
