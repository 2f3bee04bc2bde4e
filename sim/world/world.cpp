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
    sun_started_ = false;
    environment_ = Environment{};
    keyboard_.release_all();
    warnings_.clear();
    hooks_.reset();
}

BodyState World::sun_now() {
    if (!sun_started_ || sun_mjd0_ != clock_.mjd0) {
        sun_.start(clock_.mjd0);
        sun_mjd0_ = clock_.mjd0;
        sun_started_ = true;
    }
    return sun_.at(clock_.simt);
}

}  // namespace sim
