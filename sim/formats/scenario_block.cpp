/*
 * Builds a block from bare lines, finds the file line of the one last handed over, and adds
 * formatted lines to those written.
 */
#include "sim/formats/scenario_block.h"

#include <cstring>

namespace sim {

ScenarioBlock ScenarioBlock::from_lines(std::vector<std::string> lines) {
    ScenarioBlock b;
    b.lines = std::move(lines);
    return b;
}

int ScenarioBlock::current_line_number() const {
    // next is one past the line last handed over. Blocks made by from_lines carry no numbers and
    // give 0.
    if (next == 0 || next > line_numbers.size()) return 0;
    return line_numbers[next - 1];
}

void WriteScenarioLine(FILEHANDLE scn, const char* item, const char* value) {
    const std::size_t item_len = std::strlen(item), value_len = std::strlen(value);
    std::string line;
    line.reserve(3 + item_len + value_len);
    line.append("  ").append(item, item_len).append(" ").append(value, value_len);
    ScenarioBlock::from_handle(scn)->written.push_back(std::move(line));
}

}  // namespace sim
