// vantrel-sim: the reference host as a headless simulator. Loads a scenario,
// flies it under a script and prints what a pilot would see.
//
//   vantrel-sim [SCENARIO] [--script FILE|-] [--root DIR] [--save FILE]
//
// Exit status: 0 done; 1 the scenario, a class, a module or a save failed,
// a state stopped being finite, the output could not be written or memory
// ran out; 2 a bad command line or script (nothing is saved then).
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include "picture/offscreen_pictures.h"
#include "picture/picture.h"
#include "sim/formats/scenario_file.h"
#include "sim/files/scenario_load.h"
#include "sim/files/scenario_save.h"
#include "sim/script/host_keys.h"
#include "sim/script/script.h"
#include "sim/script/script_runner.h"
#include "sim/text/native_path.h"
#include "sim/text/text_lines.h"
#include "sim/world/world.h"
#include "tools/pilot_log.h"
#include "tools/progress_line.h"

namespace {

constexpr const char* kUsage =
    "usage: vantrel-sim [SCENARIO] [--script FILE|-] [--root DIR] [--save FILE] [--log]\n"
    "       vantrel-sim --help | --version\n"
    "  SCENARIO   scenario file, or a name under ROOT/Scenarios (default: Vantrel/SolarOrbit)\n"
    "  --script   flight script, '-' for standard input (default: ROOT/Scripts/Vantrel/Demo.txt)\n"
    "  --root     the host's root folder with Config/, Modules/, Meshes/ (default: the build's)\n"
    "  --save     save the scenario there after the script\n"
    "  --log      print a pilot's log: figures rounded, with units, animations named (the demo's form)\n";

// What --version says: the version, the platform, the build and the host.
std::string Version() {
#if defined(_WIN64)
    const char* platform = "Windows x86-64";
#elif defined(_WIN32)
    const char* platform = "Windows x86";
#elif defined(__linux__) && defined(__x86_64__)
    const char* platform = "Linux x86-64";
#else
    const char* platform = "an unnamed platform";
#endif
    return std::string("vantrel-sim ") + VANTREL_VERSION + " (" + platform + ", " + VANTREL_BUILD_TYPE +
        " build)\nhost: the reference host, headless, with its own host API (host/); the module it loads "
        "is built against that API\n";
}

struct Options {
    std::string scenario = "Vantrel/SolarOrbit";
    std::string script;  // default: the demo script under the root
    std::string root = VANTREL_DEFAULT_ROOT;
    std::string save;  // none
    bool log = false;  // the output as a pilot's log, not the exact lines
};

// A message on standard error, with every byte a terminal could take for a
// control written as \xNN: messages quote file names and file contents.
void Report(const std::string& message) { std::cerr << "vantrel-sim: " << sim::Printable(message) << "\n"; }

bool ErrorsOnATerminal() {
#if defined(_WIN32)
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(fileno(stderr)) != 0;
#endif
}

int UsageError(const std::string& message) {
    Report(message);
    std::cerr << kUsage;
    return 2;
}

// Everything written to standard output reached it; otherwise a message.
bool OutputWritten() {
    errno = 0;
    std::cout.flush();
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && std::cout.good() && !std::ferror(stdout)) return true;
    const int code = errno;
    Report(std::string("cannot write the output to standard output") +
           (code != 0 ? ": " + std::string(std::strerror(code)) : ""));
    return false;
}

// 0 when the options read; otherwise the exit status (-1: the usage was asked for).
int ReadOptions(const std::vector<std::string>& argv, Options& o) {
    const int argc = static_cast<int>(argv.size());
    bool scenario_given = false, script_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage << "script commands, one a line ('#' starts a comment):\n"
                      << sim::ScriptCommandsHelp()
                      << "keys the simulator acts on itself, passed on without Shift (vantrel-sim does not model\n"
                      << "them, and warns of each): " << sim::HostKeyNames() << "\n";
            return -1;
        }
        if (arg == "--log") {
            o.log = true;
            continue;
        }
        if (arg == "--version") {
            std::cout << Version();
            return -1;
        }
        std::string* value = arg == "--script" ? &o.script
            : arg == "--root"                  ? &o.root
            : arg == "--save"                  ? &o.save
                                               : nullptr;
        if (value != nullptr) {
            if (i + 1 >= argc) return UsageError(arg + " needs a value");
            *value = argv[++i];
            if (value->empty()) return UsageError(arg + ": empty file name");
            script_given = script_given || value == &o.script;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return UsageError("unknown option " + arg);
        } else if (scenario_given) {
            return UsageError("more than one scenario given");
        } else if (arg.empty()) {
            return UsageError("SCENARIO: empty file name");
        } else {
            o.scenario = arg;
            scenario_given = true;
        }
    }
    if (!script_given) o.script = o.root + "/Scripts/Vantrel/Demo.txt";
    return 0;
}

// A scenario path as given, or else a name under ROOT/Scenarios, with or
// without ".scn"; empty, with the paths tried in `tried`, when none is a file.
std::string ResolveScenario(const std::string& name, const std::string& root, std::string& tried) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string under_root = root + "/Scenarios/" + name;
    for (const std::string& path : {name, under_root, under_root + ".scn"})
        if (fs::is_regular_file(sim::NativePath(path), ec)) return path;
    // Not a regular file, but there (a device, a folder): reading it says what it is.
    const fs::path native = sim::NativePath(name);
    if (fs::exists(native, ec) || std::ifstream(native, std::ios::binary)) return name;
    tried = name + ", " + under_root + " and " + under_root + ".scn";
    return "";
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

// Reads a file with `read`: its status, or 1 with "out of memory reading
// FILE" when memory runs out on the way (a huge scenario, /dev/zero).
template <class Read>
int Reading(const std::string& file, int failure_status, Read read) {
    std::string error;
    try {
        if (read(error)) return 0;
    } catch (const std::bad_alloc&) {
        error = sim::OutOfMemoryReading(file);
    }
    if (sim::IsOutOfMemory(error)) failure_status = 1;
    Report(error);
    return failure_status;
}

int Fly(const Options& o) {
    std::error_code ec;
    if (!std::filesystem::is_directory(sim::NativePath(o.root), ec)) {
        Report("--root " + o.root + ": no such folder");
        return 2;
    }
    sim::World& world = sim::World::get();
    world.set_root(o.root);
    sim::Script script;
    std::string tried;
    const std::string scenario = ResolveScenario(o.scenario, o.root, tried);
    int status = Reading(o.script, 2, [&](std::string& error) { return ReadScript(o.script, script, error); });
    if (status == 0 && scenario.empty()) {
        Report(o.scenario + ": no such scenario: looked for " + tried);
        return 1;
    }
    if (status == 0)
        status =
            Reading(scenario, 1, [&](std::string& error) { return sim::LoadScenarioFile(world, scenario, error); });
    if (status != 0) return status;
    std::string error;
    picture::OffscreenPictures offscreen;
    sim::PictureTaker* pictures = picture::Built() ? &offscreen : nullptr;
    if (!sim::CheckScript(world, script, error, pictures)) {
        Report(error);
        return 2;
    }
    // A flight longer than a second shows where it is on a terminal's standard
    // error, four times a second at most, and leaves no trace there after:
    // the line is erased before any output line, warning or message.
    const auto began = std::chrono::steady_clock::now();
    auto shown = began;
    sim::FlightProgress progress;
    static vantrelsim::ProgressLine line(std::cerr);
    vantrelsim::ErasingBuffer erasing(std::cout.rdbuf(), line);
    std::streambuf* const output = std::cout.rdbuf();
    if (ErrorsOnATerminal()) {
        progress = [&](double done, double total) {
            const auto now = std::chrono::steady_clock::now();
            const double wall = std::chrono::duration<double>(now - began).count();
            if (wall < 1.0 || now - shown < std::chrono::milliseconds(250)) return;
            shown = now;
            char text[128];
            std::snprintf(text, sizeof text, "vantrel-sim: %.0f of %.0f s simulated, %.0f a second", done, total,
                          done / wall);
            line.show(text);
        };
        std::cout.rdbuf(&erasing);
        world.warnings().set_before_print([] { line.erase(); });
    }
    std::ostringstream exact;
    const bool flown =
        sim::RunScript(world, script, o.log ? static_cast<std::ostream&>(exact) : std::cout, error, pictures, progress);
    std::cout.rdbuf(output);
    world.warnings().set_before_print(nullptr);
    line.erase();
    if (o.log) std::cout << vantrelsim::PilotLog(exact.str());
    if (!OutputWritten()) return 1;  // and nothing saved after a flight whose output was lost
    if (!flown || (!o.save.empty() && !sim::SaveScenarioFile(world, o.save, error))) {
        Report(error);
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
#else
    // A write past the file-size limit (ulimit -f) fails, as on a full disk,
    // and the save says so, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    Options options;
    const int status = ReadOptions(sim::Utf8Arguments(argc, argv), options);
    if (status < 0) return OutputWritten() ? 0 : 1;
    if (status != 0) return status;
    int result = 1;
    try {
        result = Fly(options);
    } catch (const std::bad_alloc&) {
        Report("out of memory");
    } catch (const std::length_error&) {  // a list past the longest a 32-bit program can hold
        Report("out of memory");
    } catch (const std::exception& e) {  // a fault of the host's own (its built-in data): said, never an abort
        Report(std::string("internal error: ") + e.what());
    }
    sim::World::get().reset();  // every vessel to its module's ovcExit, then the modules detached
    return result;
}
