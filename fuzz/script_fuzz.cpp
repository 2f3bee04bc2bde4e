// Flight scripts under arbitrary text. A script the reader refuses gets an
// error naming the file and one of its lines, and nothing runs; one it
// accepts holds only values its commands allow, and (unless it saves files or
// would fly for long) flies the stand-in vessel to the end without a fault, or
// to the step that leaves its state not finite, which stops the flight.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "sim/script/script.h"
#include "sim/script/script_runner.h"
#include "sim/world/world.h"

namespace {

// Values the reader lets through.
void CheckCommand(const sim::ScriptCommand& c, int previous_line) {
    fuzz::Require(c.line > previous_line, "commands in the order of their lines");
    switch (c.op) {
        case sim::ScriptOp::Step:
            fuzz::Require(std::isfinite(c.dt) && c.dt >= 0 && c.steps >= 0, "step DT >= 0, N >= 0");
            break;
        case sim::ScriptOp::Run:
            fuzz::Require(std::isfinite(c.dt) && c.dt > 0 && c.steps >= 0 && c.steps <= 1000000000LL,
                          "run: DT > 0, at most 1e9 steps");
            break;
        case sim::ScriptOp::Press: fuzz::Require(c.keys.size() == 1, "press: one key"); break;
        case sim::ScriptOp::Hold:
        case sim::ScriptOp::Release: fuzz::Require(!c.keys.empty(), "hold, release: keys"); break;
        case sim::ScriptOp::Thrust:
            fuzz::Require(c.level >= 0 && c.level <= 1 && int(c.group) >= 0 && int(c.group) < sim::kGroupTypes,
                          "thrust: a group and a level from 0 to 1");
            break;
        case sim::ScriptOp::Hud:
            fuzz::Require(c.width >= 0 && c.height >= 0 && c.width <= 100000 && c.height <= 100000, "hud size");
            break;
        case sim::ScriptOp::Picture:
            fuzz::Require(c.width >= 1 && c.height >= 1 && c.width <= 4096 && c.height <= 4096 && c.text.size() >= 4,
                          "picture: a .png file of 1 to 4096 pixels a side");
            break;
        case sim::ScriptOp::View:
            fuzz::Require(std::isfinite(c.view.azimuth_deg) && c.view.elevation_deg >= -90 &&
                              c.view.elevation_deg <= 90 && std::isfinite(c.view.distance_m) && c.view.distance_m >= 0,
                          "view: a finite azimuth, an elevation from -90 to 90, a distance of 0 or more");
            break;
        default: break;
    }
    for (const sim::KeyChord& k : c.keys) fuzz::Require(k.key < 256, "key codes index the key-state array");
}

// Scripts that the fuzzer can fly: no files written (no saves, no pictures), a
// few thousand steps at most.
bool Flyable(const sim::Script& script) {
    long long steps = 0;
    for (const sim::ScriptCommand& c : script.commands) {
        if (c.op == sim::ScriptOp::Save || c.op == sim::ScriptOp::Picture) return false;
        if (c.op == sim::ScriptOp::Step || c.op == sim::ScriptOp::Run) steps += c.steps;
        if (steps > 2000) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string file = "fuzz-script.txt";
    sim::Script script;
    std::string error;
    if (!sim::ParseScript(text, file, script, error)) {
        fuzz::RequireWhere(error, file, fuzz::LineCount(text));
        return 0;
    }
    int line = 0;
    for (const sim::ScriptCommand& c : script.commands) {
        CheckCommand(c, line);
        line = c.line;
    }
    fuzz::Require(line <= int(fuzz::LineCount(text)), "command lines within the text");
    if (!Flyable(script)) return 0;

    fuzz::FreshWorld();
    sim::World& world = sim::World::get();
    world.fleet().focus().set(fuzz::NewVessel("Probe"));
    world.fleet().find("Probe")->set_pos({1.496e11, 0, 0});
    if (!sim::CheckScript(world, script, error)) {
        fuzz::RequireWhere(error, file, fuzz::LineCount(text));
    } else {
        std::ostringstream out;
        const bool flown = sim::RunScript(world, script, out, error);
        fuzz::Require(flown || error.find(" not finite at simulated time ") != std::string::npos,
                      "a script without saves runs to its end, or stops at a state that is not finite");
        if (!flown) fuzz::RequireWhere(error, file, fuzz::LineCount(text));
    }
    world.reset();
    return 0;
}
