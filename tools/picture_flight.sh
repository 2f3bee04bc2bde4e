#!/usr/bin/env bash
# Flies a scenario under a script with vantrel-sim, taking a picture of the
# focus vessel every N steps, and joins the pictures into an animated GIF
# (ImageMagick), so that a flight can be watched.
#
#   tools/picture_flight.sh [options] SCENARIO SCRIPT OUTPUT.gif
#
#   --every N       a picture every N steps (default 10), and one before the first step
#   --size WxH      picture size in pixels (default 640x480)
#   --view "AZ EL [DIST]"  the camera, as the script command `view` takes it
#                   (default: the script's own views)
#   --delay CS      time between pictures in the animation, in 1/100 s (default 10)
#   --frames DIR    keep the pictures there (frame-000000.png, ...); default: a temporary folder
#   --sim PATH      vantrel-sim (default: build/tools/vantrel-sim of this tree)
#   --root DIR      passed to vantrel-sim
#
# SCENARIO is what vantrel-sim takes (a file, or a name such as
# Vantrel/SolarOrbit). What the flight prints goes to standard output. The
# animation is written beside OUTPUT.gif and renamed into place, so that a
# failed run leaves no half a file. Needs vantrel-sim built with pictures, and
# ImageMagick (Debian: apt-get install imagemagick).
set -euo pipefail

# usage STATUS: the header above, on standard error unless asked for.
usage() {
  if (($1 == 0)); then
    awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"
  else
    awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0" >&2
  fi
  exit "$1"
}
fail() {
  echo "picture_flight.sh: $*" >&2
  exit 2
}

here=$(cd "$(dirname "$0")/.." && pwd)
every=10 size=640x480 view="" delay=10 frames="" sim="$here/build/tools/vantrel-sim" root=""
args=()
while (($#)); do
  case $1 in
    --every | --size | --view | --delay | --frames | --sim | --root)
      (($# >= 2)) || fail "$1 needs a value"
      case $1 in
        --every) every=$2 ;;
        --size) size=$2 ;;
        --view) view=$2 ;;
        --delay) delay=$2 ;;
        --frames) frames=$2 ;;
        --sim) sim=$2 ;;
        --root) root=$2 ;;
      esac
      shift 2
      ;;
    -h | --help) usage 0 ;;
    --) shift; args+=("$@"); break ;;
    -*) fail "unknown option $1" ;;
    *) args+=("$1"); shift ;;
  esac
done
((${#args[@]} == 3)) || usage 2
scenario=${args[0]} script=${args[1]} output=${args[2]}

[[ $every =~ ^[1-9][0-9]{0,8}$ ]] || fail "--every takes a whole number of steps from 1"
[[ $size =~ ^([1-9][0-9]{0,3})x([1-9][0-9]{0,3})$ ]] || fail "--size takes WxH in pixels, such as 640x480"
width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]}
[[ $delay =~ ^[0-9]{1,5}$ ]] || fail "--delay takes hundredths of a second"
[[ -f $script && -r $script ]] || fail "cannot read the script $script"
[[ -x $sim ]] || fail "no vantrel-sim at $sim: build the default preset first, or give --sim"
[[ $output == *.gif ]] || fail "the animation is a GIF file: its name ends in .gif"
[[ -d $(dirname -- "$output") ]] || fail "no folder $(dirname -- "$output") for $output"

# ImageMagick 7 is `magick`; Debian's ImageMagick 6 also installs its
# versioned names, which no other program of the same name can shadow.
magick=""
for tool in magick convert-im6.q16 convert-im6 convert; do
  if command -v "$tool" >/dev/null 2>&1; then magick=$tool; break; fi
done
[[ -n $magick ]] || fail "ImageMagick is not installed (Debian: apt-get install imagemagick)"

work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
if [[ -z $frames ]]; then frames=$work/frames; fi
mkdir -p -- "$frames"
frames=$(cd -- "$frames" && pwd)
# The script language splits words at blanks and comments at '#'.
[[ $frames != *[[:space:]#]* ]] || fail "the frames folder's path may hold no blank and no '#': $frames"
rm -f -- "$frames"/frame-[0-9][0-9][0-9][0-9][0-9][0-9].png

# The flight, with every step and run cut into pieces of at most N steps and
# a picture after each N; map.txt pairs each line written with the script's
# own line, for messages.
flight=$work/flight.txt
# Paths go through the environment: awk would read escapes in -v values.
FRAMES=$frames VIEW=$view MAP=$work/map.txt awk -v every="$every" -v size="$width $height" '
  function emit(text) { print text; print ++out, NR > ENVIRON["MAP"] }
  function picture() { emit(sprintf("picture %s/frame-%06d.png %s", ENVIRON["FRAMES"], shot++, size)); since = 0 }
  function number(s) { return s ~ /^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$/ }
  function steps(dt, n,   take) {
    while (n > 0) {
      take = n < every - since ? n : every - since
      emit("step " dt " " take)
      n -= take; since += take
      if (since == every) picture()
    }
  }
  BEGIN { if (ENVIRON["VIEW"] != "") { print "view " ENVIRON["VIEW"]; print ++out, 0 > ENVIRON["MAP"] } }
  NR == 1 { picture() }
  {
    line = $0; sub(/#.*/, "", line); n = split(line, w, " ")
    if (w[1] == "step" && (n == 2 || n == 3) && number(w[2]) && w[2] + 0 >= 0 && (n == 2 || w[3] ~ /^[0-9]+$/)) {
      steps(w[2], n == 3 ? w[3] + 0 : 1)
    } else if (w[1] == "run" && (n == 2 || n == 3) && number(w[2]) && (n == 2 || number(w[3]))) {
      dt = n == 3 ? w[3] : "0.02"
      if (w[2] + 0 >= 0 && dt + 0 > 0 && w[2] / dt < 1e9) steps(dt, int(w[2] / dt + 0.5)); else emit($0)
    } else {
      emit($0)
    }
  }
  END { if (NR == 0) picture(); else if (since > 0) picture() }
' "$script" >"$flight"

sim_args=("$scenario" --script "$flight")
[[ -z $root ]] || sim_args+=(--root "$root")
status=0
"$sim" "${sim_args[@]}" 2>"$work/stderr.txt" || status=$?
if ((status != 0)); then
  # Messages name the script's own file and line, not the rewritten flight's.
  GEN=$flight: ORIG=$script MAP=$work/map.txt awk '
    BEGIN { gen = ENVIRON["GEN"]; while ((getline l < ENVIRON["MAP"]) > 0) { split(l, p, " "); line[p[1]] = p[2] } }
    {
      at = index($0, gen)
      if (at > 0) {
        rest = substr($0, at + length(gen)); n = rest + 0; sub(/^[0-9]+/, "", rest)
        $0 = substr($0, 1, at - 1) (line[n] > 0 ? ENVIRON["ORIG"] ":" line[n] : "--view") rest
      }
      print
    }' "$work/stderr.txt" >&2
  exit "$status"
fi
cat "$work/stderr.txt" >&2

shopt -s nullglob
pictures=("$frames"/frame-[0-9][0-9][0-9][0-9][0-9][0-9].png)
((${#pictures[@]} > 0)) || fail "the flight took no pictures"
# Explicit format prefixes: ImageMagick reads no format or frame choice from the names.
"$magick" -delay "$delay" -loop 0 "${pictures[@]/#/png:}" -layers Optimize "gif:$work/animation.gif"
staged=$(mktemp -- "$(dirname -- "$output")/.picture_flight.XXXXXX")
trap 'rm -rf -- "$work" "$staged"' EXIT
cp -- "$work/animation.gif" "$staged"
chmod "$(printf '%o' $((0666 & ~$(umask))))" "$staged"  # mktemp's file is private; a new file is not
mv -f -- "$staged" "$output"
echo "picture_flight.sh: ${#pictures[@]} pictures in $output" >&2
