#include "sim/files/scenario_load.h"

#include <cmath>

#include <new>
#include <set>
#include <tuple>

#include "sim/formats/scenario_block.h"
#include "sim/files/host_state.h"
#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"
#include "sim/world/world.h"

namespace sim {
namespace {

// The ship made, given its class capabilities and its block; false with error.
bool LoadShip(World& world, const ScenarioText& scenario, const ScenarioShip& ship, std::string& error) {
    Module* module = world.classes().module_for(ship.class_name, error);
    if (module == nullptr) {
        error = Where(scenario.file, ship.line, error);
        return false;
    }
    Vessel* v = world.fleet().create(*module, ship.name, ship.class_name);
    if (v == nullptr) {
        error = Where(scenario.file, ship.line, "the module of class " + Quoted(ship.class_name) + " made no vessel");
        return false;
    }
    v->clbk()->clbkSetClassCaps(const_cast<ClassConfig*>(world.classes().config(ship.class_name)));
    // A scenario lists the tanks that hold propellant; the others are empty.
    for (const auto& tank : v->tanks) v->set_propellant(*tank, 0.0);
    ScenarioBlock block;
    block.lines = ship.lines;
    block.line_numbers = ship.line_numbers;
    block.file = scenario.file;
    LoadStatus status;
    status.block = &block;
    v->clbk()->clbkLoadStateEx(block.handle(), &status);
    if (!status.errors.empty()) {
        error = status.errors.front();
        return false;
    }
    // A block without RPOS or RVEL places the vessel at its body's centre,
    // as the simulator does (a place it cannot take is the block's then).
    if (status.place_line == 0) status.place_line = ship.line;
    if (!PlaceLoadedVessel(*v, status, error)) return false;
    return true;
}

}  // namespace

bool LoadScenario(World& world, const ScenarioText& scenario, std::string& error) {
    world.environment().system = scenario.system;
    world.environment().description = scenario.description;
    world.clock().start(scenario.mjd);
    // A date at which some body's theory gives no finite place: no vessel
    // could be flown or saved among the bodies then. (The Moon's is the
    // narrowest range: its precession's root turns imaginary outside about
    // MJD -2.563e7 to 2.876e7.)
    for (std::size_t i = 0; i < kBodyCount; ++i) {
        const int body = static_cast<int>(i);
        if (!SolarSystem::Built(body)) continue;
        const BodyState& b = world.body_now(body);
        if (std::isfinite(b.pos.x + b.pos.y + b.pos.z + b.vel.x + b.vel.y + b.vel.z)) continue;
        error = Where(scenario.file, scenario.date_line,
                      "MJD " + FormatG17(scenario.mjd) + ": " + kBodies[i].name +
                          "'s theory gives it no finite place then; this host flies the dates where every body has one "
                          "(about MJD -2.56e7 to 2.87e7)");
        return false;
    }
    Fleet& fleet = world.fleet();
    std::set<std::string> names;
    for (const auto& v : fleet.vessels()) names.insert(v->name);
    const std::size_t first_new = fleet.vessels().size();
    for (const ScenarioShip& ship : scenario.ships) {
        if (!names.insert(ship.name).second) {
            error = Where(scenario.file, ship.line, "a vessel named " + Quoted(ship.name) + " exists already");
            return false;
        }
        if (!LoadShip(world, scenario, ship, error)) return false;
    }
    // Each vessel of this scenario once; vessels already there were created before.
    for (std::size_t i = first_new; i < fleet.vessels().size(); ++i) {
        Vessel& v = *fleet.vessels()[i];
        // The records keep the room they grew with: given back (about 0.9
        // KiB a vessel), the freed blocks were no room saved on Linux and,
        // under 64-bit Wine, lengthened the heap's free list that every
        // later vessel searches (20,000 vessels loaded in 16 s, not 1.5 s).
        v.clbk()->clbkPostCreation();
    }
    Vessel* wanted = scenario.focus.empty() ? (fleet.vessels().empty() ? nullptr : fleet.vessels().front().get())
                                            : fleet.find(scenario.focus);
    fleet.focus().set(wanted);
    if (first_new == 0) world.draw_first_revisions();
    return true;
}

bool LoadScenarioFile(World& world, const std::string& path, std::string& error) try {
    std::string text;
    ScenarioText scenario;
    return ReadTextFile(path, text, error) && ParseScenario(text, path, scenario, error) &&
        LoadScenario(world, scenario, error);
} catch (const std::bad_alloc&) {  // caught here: no exception leaves the host library
    error = OutOfMemoryReading(path);
    return false;
}

}  // namespace sim
