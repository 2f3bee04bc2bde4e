/*
 * Reads a class's "key = value" text and decides which names may be used for modules and files.
 * The parser passes each Module value through NameRefusal, which shares its device-name test with
 * the check for whole file names.
 */
#include "sim/formats/class_config.h"

#include <string_view>

#include "sim/text/text_lines.h"

namespace sim {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds only A to Z, so the result does not depend on the locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Windows opens these devices whatever the extension: "AUX.cfg" is AUX.
constexpr std::string_view kDeviceNames[] = {"CON", "PRN", "AUX", "NUL"};
constexpr std::string_view kNumberedDevices[] = {"COM", "LPT"};  // with one digit, 0 to 9

// Expects a name without extension and matches it whole: "com1" is a device, "COM" and "COM10" are
// not.
bool IsDeviceName(std::string_view name) {
    for (std::string_view device : kDeviceNames)
        if (EqualsIgnoringCase(name, device)) return true;
    for (std::string_view device : kNumberedDevices)
        if (name.size() == 4 && EqualsIgnoringCase(name.substr(0, 3), device) && name[3] >= '0' && name[3] <= '9')
            return true;
    return false;
}

}  // namespace

bool IsWindowsDeviceFileName(std::string_view file_name) {
    // Cuts at the first dot, so "aux.tar.gz" is tested as "aux"; without a dot the whole name is
    // kept.
    std::string_view stem = file_name.substr(0, file_name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);  // Windows drops them
    return IsDeviceName(stem);
}

const char* NameRefusal(std::string_view name) {
    static constexpr const char* kCharacters = "only letters, digits, '_' and '-' are allowed";
    if (name.empty()) return kCharacters;
    for (char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return kCharacters;
    }
    // No extension needs cutting here, because the loop has already refused dots.
    if (IsDeviceName(name)) return "a device name of Windows (CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9)";
    return nullptr;
}

// On failure out keeps the items read so far, so use it only after true. class_name is not set
// here.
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
        // Without a ';' find gives npos and the whole line is kept.
        line = Trim(line.substr(0, line.find(';')));
        if (line.empty()) continue;
        // Splits at the first '=', so "a = b=c" has the value "b=c".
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
        // Repeated keys are all kept, in order.
        out.items.emplace_back(key, value);
        if (EqualsIgnoringCase(key, "Module")) {
            if (const char* refusal = NameRefusal(value)) {
                error = Where(file, number, "module name " + Quoted(value) + " refused: " + refusal);
                return false;
            }
            // A later Module line replaces an earlier one, though each must pass the name check.
            // An empty value is refused there.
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
