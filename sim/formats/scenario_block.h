// A vessel's block of scenario lines, as the host hands it over and collects it.
#pragma once

#include <string>
#include <vector>

#include "host/api_export.h"
#include "host/types.h"

namespace sim {

struct OAPIFUNC ScenarioBlock {
    // Lines to hand over, with the file and line number each came from.
    std::vector<std::string> lines;
    std::vector<int> line_numbers;
    std::string file;
    std::size_t next = 0;
    std::vector<char> current;  // the line last handed over, writable as the API allows

    // Lines written by the vessel and the host, in order, as they stand in a file.
    std::vector<std::string> written;

    static ScenarioBlock from_lines(std::vector<std::string> lines);
    FILEHANDLE handle() { return this; }
    static ScenarioBlock* from_handle(FILEHANDLE h) { return static_cast<ScenarioBlock*>(h); }
    // The line number in `file` of the line handed over last (0 when unknown).
    int current_line_number() const;
};

// What the host passes as the opaque status of clbkLoadStateEx: where the
// lines come from, so that the host's own parser can name a bad line.
struct LoadStatus {
    ScenarioBlock* block = nullptr;
    std::vector<std::string> errors;  // "file:line: message"
    // Where the block places the vessel, applied once the block is read: its
    // RPOS and RVEL [m, m/s], relative to the body its STATUS names (an
    // index of the solar system's bodies; the sun when it names none).
    int body = 0;
    VECTOR3 rpos{0, 0, 0}, rvel{0, 0, 0};
    int place_line = 0;  // the line of its RPOS, else of its STATUS; 0 for neither
};

// Appends a line as oapiWriteScenario_string writes it: two blanks, the key, one blank, the value.
OAPIFUNC void WriteScenarioLine(FILEHANDLE scn, const char* item, const char* value);

}  // namespace sim
