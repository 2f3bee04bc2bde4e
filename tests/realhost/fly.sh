#!/usr/bin/env bash
# Flies one scenario in the host simulator, headless under Wine, and prints
# where it left its saved scenario and the test pilot's output.
#
#   fly.sh HOST_ROOT ADDON_ROOT PILOT_DLL SCENARIO STEP FRAMES [SCRIPT]
#
# HOST_ROOT: the simulator's root (read-only; the run flies in a symlink overlay
# of it). ADDON_ROOT: the add-on's tree (Modules/, Config/, Meshes/, Scenarios/).
# SCENARIO: a path under Scenarios/ without ".scn". STEP: the fixed frame length
# [s]. FRAMES: frames to fly. SCRIPT: a vantrel-sim script for the test pilot.
# WINEPREFIX must name a prefix of the host's architecture, made beforehand.
# With VANTREL_DRAWING=1 the host draws, through its D3D7 graphics client on
# Mesa's software renderer (the prefix's crash dialog must be off, or a crash
# leaves the run waiting on it). Prints the run folder; it holds
# "Scenarios/(Current state).scn" and, with a script, pilot.out (and, drawing,
# pilot.drawing and the pictures in Images/). Exit status: the host's.
set -euo pipefail
host_root=$1 addon_root=$2 pilot_dll=$3 scenario=$4 step=$5 frames=$6 script=${7:-}

run=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-realhost.XXXXXX")
# Until it is handed over (printed), the run folder is this script's to remove.
trap 'rm -rf -- "$run"' EXIT
# The host writes its log, its configuration and its saved scenario into the
# root: everything else is a link into the read-only original.
cp -rs "$(realpath "$host_root")/." "$run/"
for cfg in Orbiter.cfg keymap.cfg; do
  rm -f "$run/$cfg"
  cp "$host_root/$cfg" "$run/$cfg"
  chmod u+w "$run/$cfg"
done
# The launchpad's options a case turns on (VANTREL_HOST_OPTIONS: lines such
# as "DistributedVesselMass = TRUE", one a line), in the run's copy only.
if [[ -n ${VANTREL_HOST_OPTIONS:-} ]]; then printf '%s\n' "$VANTREL_HOST_OPTIONS" >>"$run/Orbiter.cfg"; fi
# The atmosphere models a case selects, as the launchpad selects them
# (VANTREL_ATMOSPHERES: words BODY=MODULE, an empty MODULE for none), in
# each body's Config/BODY/Atmosphere.cfg of the run (its link replaced).
for pick in ${VANTREL_ATMOSPHERES:-}; do
  mkdir -p "$run/Config/${pick%%=*}"
  rm -f "$run/Config/${pick%%=*}/Atmosphere.cfg"
  printf 'MODULE_ATM = %s\n' "${pick#*=}" >"$run/Config/${pick%%=*}/Atmosphere.cfg"
done
chmod -R u+w "$run"
# A file the add-on's tree shares with the root replaces the link to the
# original, never writes through it.
cp -r --remove-destination "$addon_root/." "$run/"
mkdir -p "$run/Modules/Plugin"
cp "$pilot_dll" "$run/Modules/Plugin/VantrelPilot.dll"

plugin=()
if [[ -n $script ]]; then
  cp "$script" "$run/pilot.script"
  plugin=(--plugin=VantrelPilot)
  export VANTREL_PILOT_SCRIPT=pilot.script VANTREL_PILOT_OUTPUT=pilot.out
fi
server="-screen 0 1024x768x24"
if [[ ${VANTREL_DRAWING:-} == 1 ]]; then
  plugin+=(--plugin=D3D7Client)
  server+=" +extension GLX"
  export LIBGL_ALWAYS_SOFTWARE=1 VANTREL_PILOT_DRAWING_LOG=pilot.drawing
  # A Wine process left from before, with no display, would leave the client
  # without OpenGL.
  wineserver -w
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;zlib1=n,b"
# A run that hangs (a fault whose handler never returns) ends, and so does its case.
export VANTREL_HOST_TIMEOUT=${VANTREL_HOST_TIMEOUT:-540} VANTREL_HOST_END=true
# A drawing run has its prefix to itself: whatever the run left there ends with it.
[[ ${VANTREL_DRAWING:-} == 1 ]] && VANTREL_HOST_END="wineserver -k"
rc=0
(cd "$run" && xvfb-run -a -s "$server" sh -c \
  'timeout -k 10 "$VANTREL_HOST_TIMEOUT" wine Orbiter.exe "$@"; rc=$?; $VANTREL_HOST_END; wineserver -w; exit $rc' sh \
  "--scenariox=$scenario" "--fixedstep=$step" "--maxframes=$frames" "${plugin[@]}") \
  >"$run/host.out" 2>&1 || rc=$?
trap - EXIT
echo "$run"
exit "$rc"
