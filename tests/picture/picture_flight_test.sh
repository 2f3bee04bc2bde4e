#!/usr/bin/env bash
# tools/picture_flight.sh end to end: a picture every N steps joined into an
# animation, and a bad script line reported as the script's own.
#
#   picture_flight_test.sh VANTREL_SIM ROOT
#
# Exits 77 (skipped) without pictures in vantrel-sim or without ImageMagick.
set -euo pipefail
sim=$1 root=$2
tool=$(cd "$(dirname "$0")/../.." && pwd)/tools/picture_flight.sh
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
scenario=$root/Scenarios/Vantrel/SolarOrbit.scn

probe=$("$sim" "$scenario" --root "$root" --script - <<<"picture $work/probe.png 8 8" 2>&1 || true)
if [[ $probe == *"without pictures"* ]]; then
  echo "SKIPPED: vantrel-sim was built without pictures"
  exit 77
fi
identify=""
for name in magick identify-im6.q16 identify-im6; do
  if command -v "$name" >/dev/null 2>&1; then identify=$name; break; fi
done
if [[ -z $identify ]]; then
  echo "SKIPPED: ImageMagick is not installed (apt-get install imagemagick)"
  exit 77
fi
[[ $identify != magick ]] || identify="magick identify"

expect() {  # expect WHAT GOT WANT
  if [[ $2 != "$3" ]]; then
    echo "FAILED: $1: got [$2], want [$3]"
    exit 1
  fi
}

# 5 + 10 steps, a picture every 4: before the first, after 4, 8, 12, and at the end.
printf 'step 0.1 5  # five\nrun 1 0.1\nhud 64 48\n' >"$work/flight.txt"
"$tool" --sim "$sim" --root "$root" --every 4 --size 80x60 --frames "$work/frames" \
  "$scenario" "$work/flight.txt" "$work/flight.gif" >"$work/out.txt"
expect "the flight's own output" "$(head -n 1 "$work/out.txt")" "hud 64 48"
expect "pictures kept" "$(cd "$work/frames" && echo *.png)" \
  "frame-000000.png frame-000001.png frame-000002.png frame-000003.png frame-000004.png"
expect "frames of the animation" "$($identify -format '%n\n' "$work/flight.gif" | head -n 1)" 5
expect "picture size" "$($identify -format '%wx%h' "$work/frames/frame-000000.png")" 80x60

# A bad command: the message names the script and its own line; no animation.
printf 'step 0.1 9\n\njump 3\n' >"$work/bad.txt"
status=0
"$tool" --sim "$sim" --root "$root" --every 2 "$scenario" "$work/bad.txt" "$work/bad.gif" 2>"$work/err.txt" || status=$?
expect "exit status of a bad script" "$status" 2
expect "message" "$(cat "$work/err.txt")" "vantrel-sim: $work/bad.txt:3: unknown command \"jump\""
[[ ! -e $work/bad.gif ]] || { echo "FAILED: an animation of a failed flight"; exit 1; }
echo "picture_flight.sh: OK"
