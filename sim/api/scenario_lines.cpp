// The host functions that hand a vessel its scenario lines and take the lines it writes.
#include <string>
#include <string_view>

#include "host/oapi.h"
#include "sim/world/log_call.h"
#include "sim/formats/scenario_block.h"

// Hands out the next line without its leading blanks, in a buffer of the block that the next
// successful call overwrites, so a caller must finish with one line before asking for another.
// When it returns false, line is left untouched.
bool oapiReadScenario_nextline(FILEHANDLE scn, char*& line) {
    sim::ScenarioBlock& b = *sim::ScenarioBlock::from_handle(scn);
    bool more = false;
    if (b.next < b.lines.size()) {
        const std::string_view raw = b.lines[b.next];
        std::size_t start = raw.find_first_not_of(" \t");
        const std::string_view text = start == std::string_view::npos ? std::string_view() : raw.substr(start);
        // END closes the block only as a whole word: "END" and "END x" stop, "ENDURANCE" is an
        // ordinary line. It is not consumed, so further calls return false as well.
        if (text.substr(0, 3) != "END" || (text.size() > 3 && text[3] != ' ' && text[3] != '\t' && text[3] != '\r')) {
            ++b.next;
            b.current.assign(text.begin(), text.end());
            // The caller gets a plain char*, so the text needs its own terminator.
            b.current.push_back('\0');
            line = b.current.data();
            more = true;
        }
    }
    if (sim::logging()) sim::LogCall("oapiReadScenario_nextline", {more ? 1.0 : 0.0}, {scn}, more ? line : "");
    return more;
}

void oapiWriteScenario_string(FILEHANDLE scn, char* item, char* string) {
    if (sim::logging()) sim::LogCall("oapiWriteScenario_string", {}, {scn}, std::string(item) + " " + string);
    sim::WriteScenarioLine(scn, item, string);
}
