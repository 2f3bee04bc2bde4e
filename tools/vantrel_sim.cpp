// vantrel-sim: the reference host as a headless simulator. Loads a scenario,
// flies it under a script and prints what a pilot would see.
//
//   vantrel-sim [SCENARIO] [--script FILE|-] [--root DIR] [--save FILE]
//
// Exit status: 0 done; 1 the scenario, a class, a module or a save failed;
// 2 a bad command line or script (nothing is saved then).
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#if defined(_WIN32)
#  include <fcntl.h>
#  include <io.h>
#endif

#include "picture/offscreen_pictures.h"
#include "picture/picture.h"
#include "sim/scenario_file.h"
#include "sim/script.h"
#include "sim/script_runner.h"
#include "sim/text_lines.h"
#include "sim/world.h"

namespace {

constexpr const char* kUsage =
    "usage: vantrel-sim [SCENARIO] [--script FILE|-] [--root DIR] [--save FILE]\n"
    "  SCENARIO   scenario file, or a name under ROOT/Scenarios (default: Vantrel/SolarOrbit)\n"
    "  --script   flight script, '-' for standard input (default: ROOT/Scripts/Vantrel/Demo.txt)\n"
    "  --root     the host's root folder with Config/, Modules/, Meshes/ (default: the build's)\n"
    "  --save     save the scenario there after the script\n";

struct Options {
    std::string scenario;
    std::string script;
    std::string root = VANTREL_DEFAULT_ROOT;
    std::string save;
};

int UsageError(const std::string& message) {
    std::cerr << "vantrel-sim: " << message << "\n" << kUsage;
    return 2;
}

// 0 when the options read; otherwise the exit status.
int ReadOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return -1;
        }
        std::string* value = arg == "--script" ? &o.script
                             : arg == "--root" ? &o.root
                             : arg == "--save" ? &o.save
                                               : nullptr;
        if (value != nullptr) {
            if (i + 1 >= argc) return UsageError(arg + " needs a value");
            *value = argv[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            return UsageError("unknown option " + arg);
        } else if (o.scenario.empty()) {
            o.scenario = arg;
        } else {
            return UsageError("more than one scenario given");
        }
    }
    if (o.script.empty()) o.script = o.root + "/Scripts/Vantrel/Demo.txt";
    if (o.scenario.empty()) o.scenario = "Vantrel/SolarOrbit";
    return 0;
}

// A scenario path as given, or else a name under ROOT/Scenarios, with or without ".scn".
std::string ResolveScenario(const std::string& name, const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_regular_file(name, ec)) return name;
    const std::string under_root = root + "/Scenarios/" + name;
    if (fs::is_regular_file(under_root, ec)) return under_root;
    if (fs::is_regular_file(under_root + ".scn", ec)) return under_root + ".scn";
    return name;
}

bool ReadScript(const std::string& path, sim::Script& script, std::string& error) {
    std::string text;
    if (path == "-") {
        std::ostringstream in;
        in << std::cin.rdbuf();
        text = in.str();
    } else if (!sim::ReadTextFile(path, text, error)) {
        return false;
    }
    return sim::ParseScript(text, path, script, error);
}

int Fly(const Options& o) {
    sim::World& world = sim::World::get();
    world.root = o.root;
    sim::Script script;
    std::string error;
    if (!ReadScript(o.script, script, error)) {
        std::cerr << "vantrel-sim: " << error << "\n";
        return 2;
    }
    if (!world.load_scenario_file(ResolveScenario(o.scenario, o.root), error)) {
        std::cerr << "vantrel-sim: " << error << "\n";
        return 1;
    }
    picture::OffscreenPictures offscreen;
    sim::PictureTaker* pictures = picture::Built() ? &offscreen : nullptr;
    if (!sim::CheckScript(world, script, error, pictures)) {
        std::cerr << "vantrel-sim: " << error << "\n";
        return 2;
    }
    const bool flown = sim::RunScript(world, script, std::cout, error, pictures);
    std::cout.flush();
    if (!flown || (!o.save.empty() && !world.save_scenario_file(o.save, error))) {
        std::cerr << "vantrel-sim: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
    // The same bytes as on Linux: no "\r\n" for "\n".
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    Options options;
    const int status = ReadOptions(argc, argv, options);
    if (status != 0) return status < 0 ? 0 : status;
    const int result = Fly(options);
    sim::World::get().reset();  // every vessel to its module's ovcExit, then the modules detached
    return result;
}
