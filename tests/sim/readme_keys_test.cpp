// The README's key table holds the vessel's own key tables, row for row, so
// that the documentation cannot drift from the code.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "attitude/reaction_wheels.h"
#include "crew/key_commands.h"

namespace {

using Row = std::pair<std::string, std::string>;  // key, what it does

std::string Cell(const std::string& text) {
    std::size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
    std::string cell = a == std::string::npos ? "" : text.substr(a, b - a + 1);
    if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`') cell = cell.substr(1, cell.size() - 2);
    return cell;
}

// The rows of the table under "## Keys".
std::vector<Row> ReadmeKeyRows() {
    std::ifstream in(std::string(VANTREL_SOURCE_DIR) + "/README.md");
    std::vector<Row> rows;
    bool in_section = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0) in_section = line == "## Keys";
        if (!in_section || line.rfind("| ", 0) != 0 || line.rfind("| Key ", 0) == 0) continue;
        std::vector<std::string> cells;
        for (std::size_t at = 1, bar; (bar = line.find('|', at)) != std::string::npos; at = bar + 1)
            cells.push_back(Cell(line.substr(at, bar - at)));
        if (cells.size() == 3) rows.emplace_back(cells[0], cells[1]);
    }
    return rows;
}

TEST(Readme, KeyTableMatchesTheVesselsKeyTables) {
    std::vector<Row> code;
    for (const KeyCommand& k : kKeyCommands) code.emplace_back(k.label, k.description);
    for (const WheelKey& k : kWheelKeys) code.emplace_back(k.label, k.description);
    EXPECT_EQ(ReadmeKeyRows(), code);
}

}  // namespace
