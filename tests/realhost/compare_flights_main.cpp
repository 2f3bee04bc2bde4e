// compare-flights [--seconds T] [--frames N] [--reach R] [--margins FILE] [--mesh MESH] REFERENCE REAL_HOST:
// exit 0 when the two outputs of one script agree, 1 with every disagreement
// printed, 2 when a file cannot be read. T is the flight's simulated length
// [s], N its frames, R its distance from the global origin [m] (default 1.5e11);
// with --margins, each quantity's closest approach to its tolerance is
// appended to FILE, a line each: SHARE WORST QUANTITY. With --mesh, the
// reference's poses are compared as the vertices they give MESH's groups (the
// host simulator's drawing run prints its groups' vertices as drawn).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "drawn_poses.h"
#include "flight_compare.h"
#include "sim/formats/mesh_file.h"
#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"

int main(int argc, char** argv) {
    realhost::FlightLength length;
    std::string margins_file, mesh_file;
    int i = 1;
    for (; i + 1 < argc && std::string(argv[i]).rfind("--", 0) == 0; i += 2) {
        const std::string option = argv[i];
        if (option == "--seconds" && sim::ParseDouble(argv[i + 1], length.seconds) && length.seconds >= 0) continue;
        if (option == "--frames" && sim::ParseInt(argv[i + 1], length.frames) && length.frames >= 0) continue;
        if (option == "--reach" && sim::ParseDouble(argv[i + 1], length.reach) && length.reach > 0) continue;
        if (option == "--margins" || option == "--mesh") {
            (option == "--mesh" ? mesh_file : margins_file) = argv[i + 1];
            continue;
        }
        i = argc;  // refused: the usage below
    }
    if (argc - i != 2) {
        std::cerr << "usage: compare-flights [--seconds T] [--frames N] [--reach R] [--margins FILE] [--mesh MESH] "
                     "REFERENCE_OUTPUT "
                     "REAL_HOST_OUTPUT\n";
        return 2;
    }
    std::string ref, real, error;
    if (!sim::ReadTextFile(argv[i], ref, error) || !sim::ReadTextFile(argv[i + 1], real, error)) {
        std::cerr << "compare-flights: " << error << '\n';
        return 2;
    }
    if (!mesh_file.empty()) {
        const std::unique_ptr<sim::Mesh> mesh = sim::LoadMeshFile(mesh_file, error);
        std::string drawn;
        if (mesh == nullptr || !realhost::DrawPoses(ref, *mesh, drawn, error)) {
            std::cerr << "compare-flights: " << (mesh == nullptr ? "" : std::string(argv[i]) + ": ") << error << '\n';
            return 2;
        }
        ref = drawn;
    }
    realhost::Margins margins;
    const std::string report = realhost::CompareFlights(ref, real, length, &margins);
    if (!margins_file.empty()) {
        std::ofstream out(margins_file, std::ios::app);
        for (const auto& [name, m] : margins) out << m.share << ' ' << m.worst << ' ' << name << '\n';
        if (!out) std::cerr << "compare-flights: cannot write " << margins_file << '\n';
    }
    if (report.empty()) return 0;
    std::cout << report;
    return 1;
}
