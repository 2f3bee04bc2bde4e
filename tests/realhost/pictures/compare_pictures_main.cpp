// compare-pictures [--least F] [--overlay FILE.png] REFERENCE.png REAL_HOST.png:
// prints how well the vessel's silhouettes in the two pictures overlap (0 to
// 1); exit 0 when at least F (default 0.9), 1 when less, 2 when a picture
// cannot be read or written or the two differ in size. --overlay writes the
// two silhouettes as one picture (white: both, red: the reference's alone,
// cyan: the real host's alone).
#include <cstdio>
#include <iostream>
#include <string>

#include "sim/text/number_text.h"
#include "silhouette.h"

int main(int argc, char** argv) {
    double least = 0.9;
    std::string overlay;
    int i = 1;
    for (; i + 1 < argc && std::string(argv[i]).rfind("--", 0) == 0; i += 2) {
        const std::string option = argv[i];
        if (option == "--least" && sim::ParseDouble(argv[i + 1], least)) continue;
        if (option == "--overlay") {
            overlay = argv[i + 1];
            continue;
        }
        i = argc;  // refused: the usage below
    }
    if (argc - i != 2) {
        std::cerr << "usage: compare-pictures [--least F] [--overlay FILE.png] REFERENCE.png REAL_HOST.png\n";
        return 2;
    }
    realhost::Pixels a, b;
    std::string error;
    if (!realhost::ReadPng(argv[i], a, error) || !realhost::ReadPng(argv[i + 1], b, error)) {
        std::cerr << "compare-pictures: " << error << '\n';
        return 2;
    }
    if (a.width != b.width || a.height != b.height) {
        std::cerr << "compare-pictures: " << argv[i] << " is " << a.width << " x " << a.height << ", " << argv[i + 1]
                  << ' ' << b.width << " x " << b.height << '\n';
        return 2;
    }
    if (!overlay.empty() && !realhost::WritePng(realhost::OverlapPicture(a, b), overlay, error)) {
        std::cerr << "compare-pictures: " << error << '\n';
        return 2;
    }
    const double overlap = realhost::Overlap(a, b);
    std::cout << "silhouettes overlap " << sim::FormatG17(overlap) << '\n';
    return overlap >= least ? 0 : 1;
}
