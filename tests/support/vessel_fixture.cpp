#include "support/vessel_fixture.h"

#include "support/linked_class.h"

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

void VesselTest::SetUp() { ResetWorldWithPlaceholderMesh(); }

void VesselTest::TearDown() {
    sim::World::get().reset();
    sim::World::get().hooks().log().enable(false);
}

sim::Vessel* VesselTest::Construct(const std::string& name, int flight_model) {
    sim::Vessel* v = world().fleet().create(module(), name, "Vantrel", flight_model);
    EXPECT_NE(v, nullptr);
    return v;
}

sim::Vessel* VesselTest::Create(const std::string& name, int flight_model) {
    sim::Vessel* v = Construct(name, flight_model);
    if (v != nullptr) v->clbk()->clbkSetClassCaps(nullptr);
    return v;
}

}  // namespace vt
