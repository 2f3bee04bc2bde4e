/*
 * Matches a name against two fixed lists in any letter case; the file name form first cuts at the
 * first '.' and drops trailing blanks, then asks the plain form.
 */
#include "sim/text/device_names.h"

#include "sim/text/text_lines.h"

namespace sim {
namespace {

constexpr std::string_view kDevices[] = {"CON", "PRN", "AUX", "NUL"};
constexpr std::string_view kNumberedDevices[] = {"COM", "LPT"};  // with one digit, 0 to 9

}  // namespace

bool IsWindowsDeviceName(std::string_view name) {
    for (std::string_view device : kDevices)
        if (EqualsIgnoringCase(name, device)) return true;
    for (std::string_view device : kNumberedDevices)
        if (name.size() == 4 && EqualsIgnoringCase(name.substr(0, 3), device) && name[3] >= '0' && name[3] <= '9')
            return true;
    return false;
}

bool IsWindowsDeviceFileName(std::string_view file_name) {
    // Without a '.' the whole name is the stem; "nul .tar.gz" gives "nul ", then "nul".
    std::string_view stem = file_name.substr(0, file_name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    return IsWindowsDeviceName(stem);
}

}  // namespace sim
