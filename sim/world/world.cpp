#include "sim/world/world.h"

namespace sim {

World::World() : classes_(root_), meshes_(root_, hooks_.faults(), warnings_) {}

World& World::get() {
    static World world;
    return world;
}

World::~World() = default;

void World::reset() {
    fleet_.clear();
    classes_.clear();
    meshes_.clear();
    clock_ = Clock{};
    environment_ = Environment{};
    keyboard_.release_all();
    warnings_.clear();
    hooks_.reset();
}

}  // namespace sim
