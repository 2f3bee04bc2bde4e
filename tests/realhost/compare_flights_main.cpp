// compare-flights REFERENCE REAL_HOST: exit 0 when the two outputs of one script
// agree, 1 with every disagreement printed, 2 when a file cannot be read.
#include <iostream>
#include <string>

#include "flight_compare.h"
#include "sim/text/text_lines.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: compare-flights REFERENCE_OUTPUT REAL_HOST_OUTPUT\n";
        return 2;
    }
    std::string ref, real, error;
    if (!sim::ReadTextFile(argv[1], ref, error) || !sim::ReadTextFile(argv[2], real, error)) {
        std::cerr << "compare-flights: " << error << '\n';
        return 2;
    }
    const std::string report = realhost::CompareFlights(ref, real);
    if (report.empty()) return 0;
    std::cout << report;
    return 1;
}
