/*
 * Turns the text of a class configuration into key and value items and picks out the module name.
 * ParseClassConfig checks the line ends, then walks the lines once and stops at the first bad one,
 * so on failure the output holds the items read up to there. NameRefusal is the gate a module name
 * must pass, and the scenario reader puts class names through it too.
 */
#include "sim/formats/class_config.h"

#include <string>
#include <string_view>

#include "sim/text/device_names.h"
#include "sim/text/text_lines.h"

namespace sim {
const char* NameRefusal(std::string_view name) {
    static constexpr const char* kCharacters = "only letters, digits, '_' and '-' are allowed";
    if (name.empty()) return kCharacters;
    for (char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return kCharacters;
    }
    if (IsWindowsDeviceName(name)) {
        // Static, so that the pointer returned stays valid after the call.
        static const std::string kDevice = std::string("a device name of Windows (") + kWindowsDeviceNames + ")";
        return kDevice.c_str();
    }
    return nullptr;
}

bool ParseClassConfig(std::string_view text, const std::string& file, ClassConfig& out, std::string& error) {
    out.file = file;
    out.items.clear();
    out.module.clear();
    if (!CheckLineEnds(text, file, error)) return false;
    int module_line = 0;
    const std::vector<std::string_view> lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        std::string_view line = lines[i];
        line = Trim(line.substr(0, line.find(';')));
        if (line.empty()) continue;
        // The first '=' splits the line: "A = b=c" gives key "A" and value "b=c".
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            error = Where(file, number, "expected \"key = value\"");
            return false;
        }
        const std::string key(Trim(line.substr(0, eq)));
        const std::string value(Trim(line.substr(eq + 1)));
        if (key.empty()) {
            error = Where(file, number, "item without a key");
            return false;
        }
        out.items.emplace_back(key, value);
        if (EqualsIgnoringCase(key, "Module")) {
            if (const char* refusal = NameRefusal(value)) {
                error = Where(file, number, "module name " + Quoted(value) + " refused: " + refusal);
                return false;
            }
            // A later Module line replaces an earlier one, though both stay in items. An empty
            // value has already been refused, so the name is never empty on success.
            out.module = value;
            module_line = number;
        }
    }
    if (module_line == 0) {
        error = file + ": no \"Module = NAME\" line: the class names no module";
        return false;
    }
    return true;
}

}  // namespace sim
