/*
 * Lets callers read and write a vessel's block through a scenario handle. Reading moves a cursor
 * over lines, while writing appends to a separate list, so neither disturbs the other.
 */
#include "sim/files/scenario_block.h"

#include <cstring>
#include <string_view>

#include "host/oapi.h"
#include "sim/api/log_call.h"

namespace sim {

ScenarioBlock ScenarioBlock::from_lines(std::vector<std::string> lines) {
    ScenarioBlock b;
    b.lines = std::move(lines);
    return b;
}

int ScenarioBlock::current_line_number() const {
    // next is one past the line last handed out. 0 means none was, or that the block has no line
    // numbers.
    if (next == 0 || next > line_numbers.size()) return 0;
    return line_numbers[next - 1];
}

void WriteScenarioLine(FILEHANDLE scn, const char* item, const char* value) {
    const std::size_t item_len = std::strlen(item), value_len = std::strlen(value);
    std::string line;
    // 3 counts the two leading spaces and the separator.
    line.reserve(3 + item_len + value_len);
    line.append("  ").append(item, item_len).append(" ").append(value, value_len);
    ScenarioBlock::from_handle(scn)->written.push_back(std::move(line));
}

}  // namespace sim

bool oapiReadScenario_nextline(FILEHANDLE scn, char*& line) {
    sim::ScenarioBlock& b = *sim::ScenarioBlock::from_handle(scn);
    bool more = false;
    if (b.next < b.lines.size()) {
        const std::string_view raw = b.lines[b.next];
        std::size_t start = raw.find_first_not_of(" \t");
        const std::string_view text = start == std::string_view::npos ? std::string_view() : raw.substr(start);
        // END must be a whole word: "ENDURANCE 5" is data. The cursor stays on END, so further
        // calls also return false.
        if (text.substr(0, 3) != "END" || (text.size() > 3 && text[3] != ' ' && text[3] != '\t' && text[3] != '\r')) {
            ++b.next;
            // The caller gets a writable copy, overwritten by the next successful read.
            b.current.assign(text.begin(), text.end());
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
