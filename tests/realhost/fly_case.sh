#!/usr/bin/env bash
# One case of the differential suite: flies SCRIPT on SCENARIO in the reference
# host and, through the test pilot, in the host simulator, and compares what
# the two printed.
#
#   fly_case.sh ARCH SCENARIO SCRIPT
#
# ARCH: 32 or 64. SCENARIO: a name under Scenarios/Vantrel/, or a test's own
# scenario file (NAME.scn), flown as Scenarios/Vantrel/NAME. The environment
# names the tools (set by the test's registration): VANTREL_SIM, COMPARE_FLIGHTS,
# VANTREL_DATA_ROOT (the staged add-on tree), VANTREL_SDK_BUILD (the module and
# pilot built against the host's SDK), VANTREL_REALHOST (the host: root/),
# VANTREL_WINEPREFIX (made here on first use) and, for a script's pictures,
# COMPARE_PICTURES; VANTREL_HOST_OPTIONS (Orbiter.cfg lines) turns on the
# launchpad's options in both hosts, and VANTREL_ATMOSPHERES (BODY=MODULE
# words) selects atmosphere models in both. With VANTREL_DRAWING=1 the host simulator draws through
# its graphics client: the script's hud, pose, picture and view are flown in
# both hosts, the poses compared as the vertices the client draws, the
# pictures as the vessel's silhouettes in them, and the drawing itself
# checked (the visuals made, the mesh they show, the host's log).
set -euo pipefail
arch=$1 scenario=$2 script=$3
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-case.XXXXXX")
run=
keep=${VANTREL_KEEP:-}  # VANTREL_KEEP=1 keeps both flights of a case that passes too

# Both flights go when the script ends, however it ends, unless a failed case
# keeps them for a look.
cleanup() {
  if [[ -z $keep ]]; then rm -rf -- "$work" ${run:+"$run"}; fi
}
trap cleanup EXIT
fail() {
  keep=1
  echo "fly_case.sh: $*" >&2
  echo "fly_case.sh: kept $work${run:+ and $run}" >&2
  exit 1
}
drawing=${VANTREL_DRAWING:-}
client=$VANTREL_REALHOST/root/Modules/Plugin/D3D7Client.dll
if [[ $drawing == 1 && ! -f $client ]]; then
  echo "fly_case.sh: skipped: the host simulator has no graphics client ($client), and this case draws"
  exit 77
fi
# The pictures the script takes, compared where the reference can draw them.
pictures=()
[[ $drawing == 1 ]] && mapfile -t pictures < <(awk '{ sub(/#.*/, "") } $1 == "picture" { print $2 }' "$script")
if ((${#pictures[@]})) && [[ -z ${COMPARE_PICTURES:-} ]]; then
  echo "fly_case.sh: skipped: the script takes pictures, and this build cannot compare them (no cairo or OSMesa)"
  exit 77
fi
# A build without the simulator's module skips: the real-host suite builds it
# first (test.sh), a plain build has not.
if [[ ! -f $VANTREL_SDK_BUILD/root/Modules/Vantrel.dll ]]; then
  echo "fly_case.sh: skipped: no module built against the simulator's SDK in $VANTREL_SDK_BUILD; build it with" \
    "cmake --preset sdk$arch -DVANTREL_ORBITER_SDK=$VANTREL_REALHOST/sdk && cmake --build --preset sdk$arch"
  exit 77
fi

# The host saves only its own scenario and, without its graphics client, cannot
# draw the HUD or pictures and has no mesh group transforms: those commands
# leave both flights. Then every ship's state, animations and summary, so that
# the whole fleet is compared.
unflown='hud|pose|save|picture|view'
[[ $drawing == 1 ]] && unflown=save
grep -vE "^[[:space:]]*($unflown)([[:space:]]|\$)" "$script" >"$work/script.txt" || true
scn="$VANTREL_DATA_ROOT/Scenarios/Vantrel/$scenario.scn"
if [[ $scenario == *.scn ]]; then
  scn=$(realpath "$scenario")
  scenario=$(basename "$scn" .scn)
fi
sed -n '/^BEGIN_SHIPS/,/^END_SHIPS/{s/^\([^ :]*\):.*/\1/p}' "$scn" | while read -r ship; do
  printf 'echo == %s\nfocus %s\nstate\nanim\nsummary\n' "$ship" "$ship"
done >>"$work/script.txt"

# One frame a step; the script's steps share one length (the pilot checks).
read -r step frames < <(bash "$here/script_frames.sh" "$work/script.txt")

# The add-on as a user installs it, with the module built against the SDK.
addon=$work/addon
mkdir -p "$addon/Modules"
cp "$VANTREL_SDK_BUILD/root/Modules/Vantrel.dll" "$addon/Modules/"
cp -r "$VANTREL_DATA_ROOT/Config" "$VANTREL_DATA_ROOT/Meshes" "$VANTREL_DATA_ROOT/Scenarios" "$addon/"
cp "$scn" "$addon/Scenarios/Vantrel/$scenario.scn"

export WINEPREFIX=$VANTREL_WINEPREFIX
# Drawing runs have a prefix of their own, one run at a time: a run that
# joins another's Wine server draws on that run's display, or faults.
[[ $drawing == 1 ]] && WINEPREFIX=$VANTREL_WINEPREFIX-drawing
[[ $arch == 32 ]] && export WINEARCH=win32
bash "$here/wine_prefix.sh"

# Two frames to spare: the pilot's last commands run before a frame. A drawing
# run waits for the focus vessel's visual first, up to the pilot's 100 frames.
spare=2
[[ $drawing == 1 ]] && spare=102
serial=()
[[ $drawing == 1 ]] && serial=(flock "$WINEPREFIX.lock")
run=$("${serial[@]}" "$here/fly.sh" "$VANTREL_REALHOST/root" "$addon" "$VANTREL_SDK_BUILD/root/Modules/Plugin/VantrelPilot.dll" \
  "Vantrel/$scenario" "$step" $((frames + spare)) "$work/script.txt") || true
echo "$run" >"$work/run"
if [[ ! -f $run/pilot.out ]]; then
  tail -n 20 "$run/host.out" "$run/Orbiter.log" >&2 || true
  fail "the host simulator ended without the pilot's output"
fi
if grep -q '^error: ' "$run/pilot.out"; then fail "$(cat "$run/pilot.out")"; fi
waited=
if [[ $drawing == 1 ]]; then
  waited=$(sed -n 's/^waited \([0-9]*\) frames$/\1/p' "$run/pilot.drawing")
  [[ -n $waited ]] || fail "the drawing run's log names no wait for the visual: $(cat "$run/pilot.drawing")"
fi

# The host simulator flies one frame more before its own save (the pilot's
# pause takes hold only after the frame it is asked in): so does the reference.
# A drawing run first flies the frames the client takes to make the focus
# vessel's visual: so does the reference.
{
  if [[ -n $waited ]]; then echo "step $step $waited"; fi
  cat "$work/script.txt"
  echo "step $step"
} >"$work/reference-script.txt"
# (in the case's folder, where the script's pictures land)
# With the launchpad's options of VANTREL_HOST_OPTIONS or the atmospheres of
# VANTREL_ATMOSPHERES, the reference flies on a root of its own whose
# Orbiter.cfg and Config/BODY/Atmosphere.cfg hold them, the rest linked.
reference_root=$VANTREL_DATA_ROOT
if [[ -n ${VANTREL_HOST_OPTIONS:-}${VANTREL_ATMOSPHERES:-} ]]; then
  reference_root=$work/root
  mkdir -p "$reference_root/Config"
  for entry in "$VANTREL_DATA_ROOT"/*; do
    [[ $(basename "$entry") == Config ]] || ln -s "$(realpath "$entry")" "$reference_root/"
  done
  for entry in "$VANTREL_DATA_ROOT"/Config/*; do ln -s "$(realpath "$entry")" "$reference_root/Config/"; done
  # The bodies' gravity models, which the simulator's option reads from its root.
  if [[ -d $VANTREL_REALHOST/root/GravityModels && ! -e $reference_root/GravityModels ]]; then
    ln -s "$(realpath "$VANTREL_REALHOST/root/GravityModels")" "$reference_root/GravityModels"
  fi
  printf '%s\n' "${VANTREL_HOST_OPTIONS:-}" >"$reference_root/Orbiter.cfg"
  for pick in ${VANTREL_ATMOSPHERES:-}; do
    mkdir -p "$reference_root/Config/${pick%%=*}"
    printf 'MODULE_ATM = %s\n' "${pick#*=}" >"$reference_root/Config/${pick%%=*}/Atmosphere.cfg"
  done
fi
(cd "$work" && "$VANTREL_SIM" "$scn" --root "$reference_root" --script "$work/reference-script.txt" \
  --save "$work/reference.scn" >"$work/reference.out")

# The flight's length, which the tolerances of position and velocity grow
# with, and its frames, which the drawn vertices' grow with (the reference
# flies one frame more).
seconds=$(awk -v n="$((frames + ${waited:-0}))" -v dt="$step" 'BEGIN { printf "%.6f", (n + 1) * dt }')
# How far from the global origin the fleet flies, which sets the last place
# of its coordinates: its first ship's reference body's distance, or the
# ship's own about the sun.
body=$(sed -n 's/^ *STATUS Orbiting \(.*\)$/\1/p' "$work/reference.scn" | head -n 1)
if [[ -z $body || $body == Sun ]]; then
  reach=$(awk '$1 == "RPOS" { printf "%.6e", sqrt($2 * $2 + $3 * $3 + $4 * $4); exit }' "$work/reference.scn")
else
  reach=$(printf 'body %s\n' "$body" | "$VANTREL_SIM" "$scn" --root "$reference_root" --script - 2>/dev/null |
    awk '$1 == "body" { printf "%.6e", sqrt($3 * $3 + $4 * $4 + $5 * $5) }')
fi
compare=("$COMPARE_FLIGHTS" --seconds "$seconds" --frames $((frames + ${waited:-0} + 1)) ${reach:+--reach "$reach"})
mesh=$VANTREL_DATA_ROOT/Meshes/Vantrel4.msh
if [[ -n ${VANTREL_MARGINS:-} ]]; then compare+=(--margins "$VANTREL_MARGINS"); fi
"${compare[@]}" ${drawing:+--mesh "$mesh"} "$work/reference.out" "$run/pilot.out" || fail "the hosts disagree"
# And the ships as each host saved them when the run ended.
ships() { sed -n '/^BEGIN_SHIPS/,/^END_SHIPS/p' "$1"; }
ships "$work/reference.scn" >"$work/reference-ships.txt"
ships "$run/Scenarios/(Current state).scn" >"$work/real-ships.txt"
"${compare[@]}" "$work/reference-ships.txt" "$work/real-ships.txt" || fail "the hosts' saved ships disagree"

if [[ $drawing == 1 ]]; then
  # Every visual the client made shows the add-on's mesh, whole.
  want=$(awk '$1 == "GROUPS" { g = $2 } $1 == "GEOM" { v += $2 } END { print g " groups, " v " vertices" }' "$mesh")
  if grep ' visual made, ' "$run/pilot.drawing" | grep -v "mesh $want\$"; then
    fail "a visual shows another mesh than the add-on's ($want)"
  fi
  grep -q ' visual made, ' "$run/pilot.drawing" || fail "the client made no visual"
  # The host's log has no error of the flight's (the snapshot lacks the Earth's
  # large gravity model, which the host says at start).
  if grep -iE 'error|exception|fail|could not|not found' "$run/Orbiter.log" | grep -v 'GRAVITY MODEL ERROR: COEFFICIENT FILE'; then
    fail "the host logged an error"
  fi
  # Each picture shows the vessel from the same side, as large, in both hosts:
  # their silhouettes overlap (compare-pictures, COMPARE_PICTURES).
  for name in "${pictures[@]}"; do
    [[ -f $run/Images/$name ]] || fail "the host simulator saved no $name"
    "$COMPARE_PICTURES" --overlay "$work/overlap-$name" "$work/$name" "$run/Images/$name" ||
      fail "$name: the two hosts' pictures differ (the silhouettes, both: $work/overlap-$name)"
  done
fi
