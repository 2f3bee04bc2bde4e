/*
 * Supplies the vessel class linked into the program as a module, and clears the world for a fresh
 * run.
 */
#include "support/linked_class.h"

#include <memory>

#include "module/vantrel.h"
#include "sim/formats/mesh.h"
#include "sim/world/world.h"

namespace vt {

sim::Module& InProcessModule() {
    // Built on the first call and then shared; the deleter casts back to the type the creator
    // made.
    static const std::unique_ptr<sim::Module> module =
        sim::Module::in_process([](OBJHANDLE h, int flight_model) -> VESSEL* { return new Vantrel(h, flight_model); },
                                [](VESSEL* v) { delete static_cast<Vantrel*>(v); });
    return *module;
}

void ResetWorldWithPlaceholderMesh() {
    sim::World& w = sim::World::get();
    w.reset();
    w.log().enable(false);
    sim::Mesh mesh;
    mesh.name = "Vantrel4";
    mesh.groups.resize(228);
    w.meshes().add(std::move(mesh));
}

}  // namespace vt
