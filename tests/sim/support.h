// Helpers of the reference host's tests: scratch folders, running vantrel-sim.
#pragma once

#include <filesystem>
#include <string>

namespace simtest {

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const;  // names and paths in UTF-8, on Windows too
    // Writes a file (folders made as needed) and returns its path.
    std::string write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::string& path);
// A saved scenario's text with the signs of RPOS and RVEL components that
// round to zero dropped: a reload may round the other side of zero.
std::string WithoutZeroSigns(std::string text);

struct Run {
    int status = -1;
    std::string out, err;
};

// Runs vantrel-sim with the arguments (each quoted), the script text on its
// standard input when `stdin_text` is given with "--script -". Its standard
// output goes to `stdout_to` when given (Run::out is then empty), and the
// shell runs `before` first (such as "ulimit -v 400000;").
Run RunSim(const std::string& args, const std::string& stdin_text = "", const std::string& stdout_to = "",
           const std::string& before = "");

// Makes `dir` a root folder with the class's configuration and the built
// module, but no Meshes/; returns its path.
std::string RootWithoutMeshes(const ScratchDir& dir);

// A scenario with one new vessel of the class, as in the data tree.
std::string NewVesselScenario(const std::string& name = "Probe");

}  // namespace simtest
