// Checks a vantrel-sim script for a flight in the host simulator, as the test
// pilot will check it there, before Wine starts: what the simulator cannot do,
// steps of more than one length, and, in a drawing run, HUDs and pictures of
// another size than the simulator draws. Prints "STEP FRAMES" (the frame
// length [s] and the frames in all) on success; errors name the script's file
// and line.
//
//   check-flight-plan [--drawing WIDTHxHEIGHT] SCRIPT
#include <cstdio>
#include <iostream>
#include <string>

#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"
#include "tools/realhost_pilot/flight_plan.h"

int main(int argc, char** argv) {
    int width = 0, height = 0;
    int at = 1;
    if (argc == 4 && std::string(argv[1]) == "--drawing") {
        if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
            std::cerr << "check-flight-plan: --drawing takes WIDTHxHEIGHT, such as 1018x743\n";
            return 2;
        }
        at = 3;
    } else if (argc != 2) {
        std::cerr << "usage: check-flight-plan [--drawing WIDTHxHEIGHT] SCRIPT\n";
        return 2;
    }
    const std::string path = argv[at];
    pilot::FlightPlan plan;
    std::string error;
    if (!pilot::LoadFlightPlan(path, width > 0, plan, error)) {
        std::cerr << "check-flight-plan: " << sim::Printable(error) << "\n";
        return 2;
    }
    // The simulator draws its HUD and pictures at its window's size only.
    for (const sim::ScriptCommand& c : plan.script.commands) {
        const bool sized = c.op == sim::ScriptOp::Hud || c.op == sim::ScriptOp::Picture;
        if (!sized || (c.width == width && c.height == height)) continue;
        const std::string what = c.op == sim::ScriptOp::Hud ? "hud" : "picture " + c.text;
        std::cerr << "check-flight-plan: "
                  << sim::Printable(sim::Where(path, c.line,
                                               what + " " + sim::FormatInt(c.width) + " " + sim::FormatInt(c.height) +
                                                   ": the simulator draws " + sim::FormatInt(width) + " x " +
                                                   sim::FormatInt(height) + " pixels here: give " + what + " " +
                                                   sim::FormatInt(width) + " " + sim::FormatInt(height)))
                  << "\n";
        return 2;
    }
    std::cout << sim::FormatShortest(plan.frame_length > 0 ? plan.frame_length : 0.02) << ' ' << plan.frames << '\n';
    return 0;
}
