// Running a flight script against the world, printing what a pilot would see:
//
//   press          key KEY consumed | key KEY passed
//   hud W H        hud W H, then text X Y 0xCOLOR "TEXT" per Text call
//   anim           anim INDEX STATE per animation, in creation order
//   angvel         angvel X Y Z (rad/s, vessel frame)
//   groups         group TYPE N: i ... per thruster group, thruster indices
//   pose G         pose G, then the 3x4 transform of mesh group G, row by row
//   state          the focus vessel's scenario block
//   summary        summary NAME t T mass M speed S rate R
//   echo TEXT      TEXT
//   picture, view  nothing: a PNG file, drawn by the program's picture taker
//
// Doubles print as printf's "%.17g" would, through std::to_chars, so that the
// text is the same on every platform.
#pragma once

#include <ostream>
#include <functional>
#include <string>

#include "host/api_export.h"
#include "sim/script/picture_taker.h"
#include "sim/script/script.h"
#include "sim/world/world.h"

namespace sim {

// Checks what reading alone cannot: that the vessels the script names exist,
// that a command needing a focus vessel has one and that there is a picture
// taker for its pictures. False with error "file:line: message"; nothing has
// run then.
OAPIFUNC bool CheckScript(const World& world, const Script& script, std::string& error,
                          const PictureTaker* pictures = nullptr);

// Runs a checked script (checked with the same picture taker). False with
// error "file:line: message" when a save or a picture fails, a step leaves a
// state that is not finite or the output cannot be written (the run stops
// there).
// `progress`, when given, is told now and then (every 1000 steps) the
// simulated time flown and the script's whole [s].
using FlightProgress = std::function<void(double flown, double total)>;
OAPIFUNC bool RunScript(World& world, const Script& script, std::ostream& out, std::string& error,
                        PictureTaker* pictures = nullptr, const FlightProgress& progress = nullptr);

}  // namespace sim
