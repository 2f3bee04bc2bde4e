/*
 * Builds a scenario's text in memory from the world, then hands it to the atomic writer in one
 * piece. Each vessel fills a temporary block through its own callback, and the lines collected
 * there go between its header and END.
 */
#include "sim/files/scenario_save.h"

#include "sim/formats/file_writer.h"
#include "sim/formats/scenario_block.h"
#include "sim/formats/scenario_file.h"
#include "sim/world/finite_state.h"
#include "sim/world/world.h"

namespace sim {

std::string VesselBlockText(const Vessel& v) {
    ScenarioBlock block;
    v.clbk()->clbkSaveState(block.handle());
    std::string out = v.name + ":" + v.class_name + "\n";
    for (const std::string& line : block.written) out += line + "\n";
    return out + "END\n";
}

std::string ScenarioFileText(const World& world) {
    const Environment& environment = world.environment();
    std::string out;
    if (!environment.description.empty()) {
        out += "BEGIN_DESC\n";
        for (const std::string& line : environment.description) out += line + "\n";
        out += "END_DESC\n\n";
    }
    out += "BEGIN_ENVIRONMENT\n  System " + environment.system + "\n  Date MJD " + FormatDate(world.clock().mjd) +
        "\nEND_ENVIRONMENT\n\n";
    // Without a focus vessel the whole section is left out.
    if (const Vessel* focus = world.fleet().focus().vessel())
        out += "BEGIN_FOCUS\n  Ship " + focus->name + "\nEND_FOCUS\n\n";
    out += "BEGIN_SHIPS\n";
    for (const auto& v : world.fleet().vessels()) out += VesselBlockText(*v);
    out += "END_SHIPS\n";
    return out;
}

bool SaveScenarioFile(const World& world, const std::string& path, std::string& error) {
    // Tested before any text is built or file touched, so a refused save leaves the previous file
    // as it was.
    const std::string fault = NonFiniteState(world);
    if (!fault.empty()) {
        error = path + ": not saved: " + fault;
        return false;
    }
    return WriteFileAtomically(path, ScenarioFileText(world), error);
}

}  // namespace sim
