/*
 * Runs the simulator as a child process for the tests and prepares what it reads. Each run goes
 * through the system shell with all three standard streams redirected to files in a scratch
 * folder, which are read back once the command has ended. The scenario and root folder builders
 * supply input, and the sign filter makes two saved texts comparable.
 */
#include "support.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "sim/text/native_path.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/wait.h>
#endif

namespace simtest {

// The random tag is drawn once per process and the serial counts objects, so one process gets
// vantrel-test-T-0, then vantrel-test-T-1, for its tag T.
ScratchDir::ScratchDir() {
    static std::atomic<int> serial{0};
    static const unsigned tag = std::random_device{}();
    path_ = std::filesystem::temp_directory_path() /
        ("vantrel-test-" + std::to_string(tag) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(path_);
}

// The error_code overload reports a failed removal without throwing, which in a destructor would
// end the test program.
ScratchDir::~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string ScratchDir::file(const std::string& name) const {
    return sim::Utf8Path(path_ / std::filesystem::u8path(name));
}

std::string ScratchDir::write(const std::string& name, const std::string& text) const {
    const std::filesystem::path p = sim::NativePath(sim::Utf8Path(path_ / std::filesystem::u8path(name)));
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. Binary mode keeps line ends as given.
    std::ofstream(p, std::ios::binary) << text;
    return sim::Utf8Path(p);
}

// A file that cannot be opened reads as empty; RunSim relies on this for stdout.txt when the
// output went elsewhere.
std::string ReadFile(const std::string& path) {
    std::ifstream in(sim::NativePath(path), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Run RunSim(const std::string& args, const std::string& stdin_text, const std::string& stdout_to,
           const std::string& before) {
    ScratchDir io;
    const std::string in = io.write("stdin.txt", stdin_text);
    const std::string out = stdout_to.empty() ? io.file("stdout.txt") : stdout_to;
    const std::string command = before + "\"" + VANTREL_SIM_PATH + "\" " + args + " < \"" + in + "\" > \"" + out +
        "\" 2> \"" + io.file("stderr.txt") + "\"";
#if defined(_WIN32)
    // cmd /c takes off the outermost quotes of the whole line; the wide call
    // passes any name as it is.
    const std::string line = "\"" + command + "\"";
    // Length -1 makes the count include the terminating null, so the buffer holds it too.
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, line.c_str(), -1, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, line.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    int status = _wsystem(wide.c_str());
#else
    int status = std::system(command.c_str());
#endif
#if !defined(_WIN32)
    // The raw wait status is unpacked to the exit code; a shell that did not exit normally gives
    // -1.
    status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    return {status, ReadFile(io.file("stdout.txt")), ReadFile(io.file("stderr.txt"))};
}

std::string RootWithoutMeshes(const ScratchDir& dir) {
    namespace fs = std::filesystem;
    fs::create_directories(dir.path() / "Modules");
    for (const auto& entry : fs::directory_iterator(fs::path(VANTREL_ROOT_DIR) / "Modules"))
        fs::copy_file(entry.path(), dir.path() / "Modules" / entry.path().filename());
    dir.write("Config/Vessels/Vantrel.cfg", "Module = Vantrel\n");
    return dir.path().string();
}

std::string NewVesselScenario(const std::string& name) {
    return "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 60000.0\nEND_ENVIRONMENT\n\n"
           "BEGIN_FOCUS\n  Ship " +
        name +
        "\nEND_FOCUS\n\n"
        "BEGIN_SHIPS\n" +
        name +
        ":Vantrel\n"
        "  STATUS Orbiting Sun\n  RPOS 149600000000 0 0\n  RVEL 0 0 29784.48\n  AROT 0 0 0\n  VROT 0 0 0\n"
        "  PRPLEVEL 0:1\nEND\nEND_SHIPS\n";
}

std::string WithoutZeroSigns(std::string text) {
    for (const std::string zero : {" -0.000 ", " -0.0000 ", " -0.000\n", " -0.0000\n"}) {
        // Resuming at at + 1 lets the blank that ends one match begin the next, as in "  RPOS
        // -0.000 -0.000 1.000".
        for (std::size_t at = text.find(zero); at != std::string::npos; at = text.find(zero, at + 1)) {
            const std::size_t line = text.rfind('\n', at) + 1;
            if (text.compare(line, 7, "  RPOS ") == 0 || text.compare(line, 7, "  RVEL ") == 0) text.erase(at + 1, 1);
        }
    }
    return text;
}

}  // namespace simtest
