// trace-flight ROOT SCENARIO SCRIPT: flies SCRIPT on SCENARIO in the reference
// host with its log of host calls on, and prints every call the module made,
// in order, one a line: the operation, its numbers in full, its text, and its
// handles (and the handle it returned) as the order in which each was first
// seen, so that two runs compare byte for byte. A record of behaviour that a
// change of the code's shape must keep.
#include <iostream>
#include <map>
#include <sstream>

#include "sim/files/scenario_load.h"
#include "sim/script/script.h"
#include "sim/script/script_runner.h"
#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"
#include "sim/world/world.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: trace-flight ROOT SCENARIO SCRIPT\n";
        return 2;
    }
    sim::World& world = sim::World::get();
    world.set_root(argv[1]);
    world.log().enable();
    std::string text, error;
    sim::Script script;
    if (!sim::ReadTextFile(argv[3], text, error) || !sim::ParseScript(text, argv[3], script, error) ||
        !sim::LoadScenarioFile(world, argv[2], error) || !sim::CheckScript(world, script, error, nullptr)) {
        std::cerr << "trace-flight: " << error << '\n';
        return 1;
    }
    std::ostringstream flown;
    if (!sim::RunScript(world, script, flown, error, nullptr, {})) {
        std::cerr << "trace-flight: " << error << '\n';
        return 1;
    }
    std::map<const void*, int> seen;
    const auto id = [&](const void* h) {
        if (h == nullptr) return std::string("null");
        const auto it = seen.emplace(h, static_cast<int>(seen.size())).first;
        return "#" + sim::FormatInt(it->second);
    };
    for (const sim::HostCall& c : world.log().calls()) {
        std::cout << c.op;
        for (double x : c.num) std::cout << ' ' << sim::FormatG17(x);
        if (!c.text.empty()) std::cout << " \"" << c.text << '"';
        for (const void* h : c.handles) std::cout << ' ' << id(h);
        if (c.result != nullptr) std::cout << " -> " << id(c.result);
        std::cout << '\n';
    }
    world.reset();
    return 0;
}
