/*
 * Prepares the shared world for runs with many vessels and builds the scenario they start from.
 * HostWithRoot resets the world, then looks up the module and the mesh; FleetScenario reads one
 * scenario file, takes its first ship as the template and gives each copy its own name, position
 * and velocity.
 */
#include "bench/fleet.h"

#include <cmath>
#include <utility>

#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"
#include "sim/world/world.h"

namespace bench {

bool HostWithRoot(std::string& error) {
    sim::World& w = sim::World::get();
    w.reset();
    w.log().enable(false);
    w.set_root(VANTREL_ROOT_DIR);
    if (w.classes().module_for("Vantrel", error) == nullptr) return false;
    if (w.meshes().load_global("Vantrel4") == nullptr) {
        error = "the stand-in mesh Vantrel4 is not in the build's root folder";
        return false;
    }
    return true;
}

std::string ScenarioPath(const std::string& name) {
    return std::string(VANTREL_ROOT_DIR) + "/Scenarios/Vantrel/" + name;
}

bool FleetScenario(std::size_t n, sim::ScenarioText& fleet, std::string& error) {
    std::string text;
    const std::string path = ScenarioPath("ArraysTracking.scn");
    if (!sim::ReadTextFile(path, text, error) || !sim::ParseScenario(text, path, fleet, error)) return false;
    if (fleet.ships.empty()) {
        error = path + ": no ship";
        return false;
    }
    // A copy, not a reference, because the list it comes from is cleared next.
    const sim::ScenarioShip probe = fleet.ships.front();
    fleet.ships.clear();
    fleet.focus.clear();
    for (std::size_t i = 0; i < n; ++i) {
        sim::ScenarioShip ship = probe;
        ship.name = "Probe-" + sim::FormatInt(static_cast<long long>(i));
        // With n = 4, copy 1 has a phase of a quarter turn: it sits at z = r and moves at v along
        // negative x, at right angles to its radius. With n = 0 the loop and this division are
        // skipped and the fleet is empty.
        const double phase = 6.283185307179586 * static_cast<double>(i) / static_cast<double>(n);
        const double r = 1.496e11, v = 29784.48;  // [m, m/s]
        for (std::string& line : ship.lines) {
            // Only lines that start with RPOS or RVEL once trimmed are replaced; the rest of the
            // ship's state is the template's.
            if (sim::Trim(line).rfind("RPOS", 0) == 0)
                line = "  RPOS " + sim::FormatShortest(r * std::cos(phase)) + " 0 " +
                    sim::FormatShortest(r * std::sin(phase));
            else if (sim::Trim(line).rfind("RVEL", 0) == 0)
                line = "  RVEL " + sim::FormatShortest(-v * std::sin(phase)) + " 0 " +
                    sim::FormatShortest(v * std::cos(phase));
        }
        fleet.ships.push_back(std::move(ship));
    }
    return true;
}

}  // namespace bench
