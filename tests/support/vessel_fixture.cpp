/*
 * Drives vessels through their callbacks as the host would, and sets up and clears the world
 * around each test. The fixture's creators build on one another: Loaded calls Create, which calls
 * Construct, and each adds one stage of the vessel's setup. The key helpers share KeysHeld, which
 * builds the state array passed to the callbacks. World, log and hooks are shared by the whole
 * program, so TearDown must restore them.
 */
#include "support/vessel_fixture.h"

#include "sim/files/host_state.h"
#include "sim/formats/scenario_block.h"
#include "support/linked_class.h"
#include "support/test_hooks.h"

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

std::vector<std::string> Load(sim::Vessel* v, std::vector<std::string> lines) {
    sim::ScenarioBlock block = sim::ScenarioBlock::from_lines(std::move(lines));
    sim::LoadStatus status{&block, {}};
    v->clbk()->clbkLoadStateEx(block.handle(), &status);
    std::string error;
    // Placement is tried only when parsing reported nothing, so a placement error is never mixed
    // with parse errors.
    if (status.errors.empty() && !sim::PlaceLoadedVessel(*v, status, error)) status.errors.push_back(error);
    return status.errors;
}

std::vector<std::string> Save(sim::Vessel* v) {
    sim::ScenarioBlock block;
    v->clbk()->clbkSaveState(block.handle());
    return block.written;
}

std::array<char, 256> KeysHeld(const std::vector<DWORD>& keys) {
    std::array<char, 256> state{};
    // The high bit marks a key as down. The mask keeps the index within the 256 entries.
    for (DWORD k : keys) state[k & 0xFF] = char(0x80);
    return state;
}

int Press(sim::Vessel* v, DWORD key, const std::vector<DWORD>& also_held) {
    std::array<char, 256> state = KeysHeld(also_held);
    state[key & 0xFF] = char(0x80);
    return v->clbk()->clbkConsumeBufferedKey(key, true, state.data());
}

int Release(sim::Vessel* v, DWORD key, const std::vector<DWORD>& still_held) {
    // The released key is not marked down unless the caller also lists it in still_held.
    std::array<char, 256> state = KeysHeld(still_held);
    return v->clbk()->clbkConsumeBufferedKey(key, false, state.data());
}

int DirectKeys(sim::Vessel* v, const std::vector<DWORD>& held) {
    std::array<char, 256> state = KeysHeld(held);
    return v->clbk()->clbkConsumeDirectKey(state.data());
}

ScopedCallLog::ScopedCallLog() {
    sim::World::get().log().clear();
    sim::World::get().log().enable();
}

ScopedCallLog::~ScopedCallLog() { sim::World::get().log().enable(false); }

void VesselTest::SetUp() { ResetWorldWithPlaceholderMesh(); }

void VesselTest::TearDown() {
    sim::World::get().reset();
    // Faults set by one test would otherwise carry over into the next, since the hooks live until
    // the program ends.
    TestHooks().reset();
    sim::World::get().log().enable(false);
}

sim::Vessel* VesselTest::Construct(const std::string& name, int flight_model) {
    sim::Vessel* v = world().fleet().create(module(), name, "Vantrel", flight_model);
    // A fatal assertion cannot be used in a function that returns a value, so callers also check
    // for null.
    EXPECT_NE(v, nullptr);
    return v;
}

sim::Vessel* VesselTest::Create(const std::string& name, int flight_model) {
    sim::Vessel* v = Construct(name, flight_model);
    if (v != nullptr) v->clbk()->clbkSetClassCaps(nullptr);
    return v;
}

sim::Vessel* VesselTest::Loaded(std::vector<std::string> lines, const std::string& name) {
    sim::Vessel* v = Create(name);
    if (v == nullptr) return nullptr;
    const std::vector<std::string> errors = Load(v, std::move(lines));
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return v;
}

}  // namespace vt
