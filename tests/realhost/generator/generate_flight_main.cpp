// generate-flight SEED DIR: writes DIR/Generated-SEED.scn and
// DIR/generated-SEED.txt, a flight for the differential suite.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

#include "flight_generator.h"

int main(int argc, char** argv) {
    std::uint64_t seed = 0;
    try {
        if (argc != 3) throw std::invalid_argument("usage");
        std::size_t used = 0;
        seed = std::stoull(argv[1], &used);
        // stoull stops at the first character it cannot use, and used is where it stopped: "12x"
        // gives 2 against a length of 3 and is refused as no number.
        if (used != std::string(argv[1]).size()) throw std::invalid_argument("seed");
    } catch (const std::exception&) {
        std::cerr << "usage: generate-flight SEED DIR (SEED a whole number)\n";
        return 2;
    }
    const realhost::GeneratedFlight f = realhost::GenerateFlight(seed);
    const std::string dir = argv[2], n = std::to_string(seed);
    const std::string scn = dir + "/Generated-" + n + ".scn", txt = dir + "/generated-" + n + ".txt";
    for (const auto& [path, text] : {std::pair{scn, f.scenario}, std::pair{txt, f.script}}) {
        std::ofstream out(path, std::ios::binary);
        out << text;
        // A file that did not open or a full disk shows here; the destructor would drop the error
        // without a word. The scenario goes first, so it may already exist when the script fails.
        if (!out.flush()) {
            std::cerr << "generate-flight: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
