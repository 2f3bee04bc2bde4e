// Scenario files, the host's text format:
//
//   BEGIN_DESC / free text / END_DESC
//   BEGIN_ENVIRONMENT / System NAME / Date MJD DAYS / END_ENVIRONMENT
//   BEGIN_FOCUS / Ship NAME / END_FOCUS
//   BEGIN_SHIPS / NAME:CLASS, its lines, END / ... / END_SHIPS
//
// Reading gives the text's content with the line number of every ship line;
// the ships themselves are made by LoadScenario (scenario_load.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/api_export.h"

namespace sim {

class World;

struct ScenarioShip {
    std::string name;
    std::string class_name;
    int line = 0;  // of the NAME:CLASS line
    std::vector<std::string> lines;  // the block, without its END
    std::vector<int> line_numbers;
};

struct ScenarioText {
    std::string file;  // named in messages
    bool has_description = false;
    std::vector<std::string> description;
    std::string system = "Sol";
    double mjd = 60000.0;
    int date_line = 0;  // of its Date line; 0 for none
    std::string focus;  // empty: the first ship
    int focus_line = 0;
    std::vector<ScenarioShip> ships;
};

// False with error "file:line: message" for a line the host cannot read.
OAPIFUNC bool ParseScenario(std::string_view text, const std::string& file, ScenarioText& out, std::string& error);

// The date as the simulator writes it: fixed notation with ten decimals
// (60000.0000694444), to 9 microseconds.
OAPIFUNC std::string FormatDate(double mjd);

}  // namespace sim
