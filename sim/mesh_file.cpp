/*
 * Opens the named mesh file and returns null with an error text that begins with the path.
 */
#include "sim/mesh_file.h"

#include <fstream>

namespace sim {

std::unique_ptr<Mesh> LoadMeshFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open mesh file";
        return nullptr;
    }
    error = path + ": mesh files are not read yet";
    return nullptr;
}

}  // namespace sim
