#include "sim/formats/host_options.h"

#include <cctype>

#include "sim/text/text_lines.h"

namespace sim {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
}

// The option's value as the simulator reads it: unchanged when the line is
// missing or its value is neither true nor false.
void ReadOption(std::string_view cfg, std::string_view name, bool& value) {
    for (std::string_view line : SplitLines(cfg)) {
        if (line.substr(0, name.size()) != name) continue;
        line = line.substr(0, line.find(';'));
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return;
        std::string_view v = line.substr(eq + 1);
        while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
        if (StartsWithNoCase(v, "true")) value = true;
        if (StartsWithNoCase(v, "false")) value = false;
        return;
    }
}

}  // namespace

HostOptions ParseHostOptions(std::string_view cfg) {
    HostOptions o;
    ReadOption(cfg, "DistributedVesselMass", o.distributed_mass);
    ReadOption(cfg, "NonsphericalGravitySources", o.nonspherical_gravity);
    ReadOption(cfg, "RadiationPressure", o.radiation_pressure);
    return o;
}

}  // namespace sim
