#include "support/vessel_fixture.h"

namespace vt {

sim::Module& SharedModule() {
    static std::unique_ptr<sim::Module> module = [] {
        std::string error;
        auto m = sim::Module::open(VANTREL_MODULE_PATH, error);
        if (!m) ADD_FAILURE() << error;
        return m;
    }();
    return *module;
}

sim::Module& InProcessModule() {
    static std::unique_ptr<sim::Module> module = sim::Module::in_process(
        [](OBJHANDLE h, int flight_model) -> VESSEL* { return new Vantrel(h, flight_model); },
        [](VESSEL* v) { delete static_cast<Vantrel*>(v); });
    return *module;
}

void VesselTest::SetUp() {
    sim::World& w = sim::World::get();
    w.reset();
    w.log.enable(false);
    sim::Mesh mesh;
    mesh.name = "Vantrel4";
    mesh.groups.resize(228);
    w.register_mesh(std::move(mesh));
}

void VesselTest::TearDown() {
    sim::World::get().reset();
    sim::World::get().log.enable(false);
}

sim::Vessel* VesselTest::Construct(const std::string& name, int flight_model) {
    sim::Vessel* v = world().create_vessel(module(), name, "Vantrel", flight_model);
    EXPECT_NE(v, nullptr);
    return v;
}

sim::Vessel* VesselTest::Create(const std::string& name, int flight_model) {
    sim::Vessel* v = Construct(name, flight_model);
    if (v != nullptr) v->clbk()->clbkSetClassCaps(nullptr);
    return v;
}

}  // namespace vt
