/*
 * Reads yes-or-no physics options out of a configuration text. ParseHostOptions starts from the
 * defaults and lets ReadOption overwrite each one, which looks its line up through ConfigItem; the
 * text is scanned afresh for each option, so their order in it does not matter.
 */
#include "sim/formats/host_options.h"

#include <cctype>

#include "sim/text/text_lines.h"

namespace sim {
namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes above 127 may have as plain char.
bool StartsWithNoCase(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The option's value as the simulator reads it: unchanged when the line is
// missing or its value is neither true nor false.
void ReadOption(std::string_view cfg, std::string_view name, bool& value) {
    std::string_view v;
    if (!ConfigItem(cfg, name, v)) return;
    if (StartsWithNoCase(v, "true")) value = true;
    if (StartsWithNoCase(v, "false")) value = false;
}

}  // namespace

bool ConfigItem(std::string_view cfg, std::string_view name, std::string_view& value, bool any_case) {
    for (std::string_view line : SplitLines(cfg)) {
        // Only the beginning is compared, so a line with a longer key that starts with the name
        // matches too.
        if (any_case ? !StartsWithNoCase(line, name) : line.substr(0, name.size()) != name) continue;
        line = line.substr(0, line.find(';'));
        const std::size_t eq = line.find('=');
        // The first matching line decides: without '=' before any ';' the search ends here, even
        // if a later line would have a value.
        if (eq == std::string_view::npos) return false;
        std::string_view v = line.substr(eq + 1);
        while (!v.empty() && Blank(v.front())) v.remove_prefix(1);
        while (!v.empty() && Blank(v.back())) v.remove_suffix(1);
        // A view into cfg, valid no longer than the text behind it.
        value = v;
        return true;
    }
    return false;
}

HostOptions ParseHostOptions(std::string_view cfg) {
    HostOptions o;
    ReadOption(cfg, "DistributedVesselMass", o.distributed_mass);
    ReadOption(cfg, "NonsphericalGravitySources", o.nonspherical_gravity);
    ReadOption(cfg, "RadiationPressure", o.radiation_pressure);
    return o;
}

}  // namespace sim
