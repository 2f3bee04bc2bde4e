// The host's own answers for a callback a vessel does not override, as the
// simulator's SDK documents them: what a module gets when it calls the base
// class, or leaves a callback out.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "sim/world/module_loader.h"
#include "sim/world/world.h"

namespace {

// Calls the callbacks in a table, one after another, on a vessel whose class overrides none of
// them, and compares what comes back with the listed answer. The class reaches the world through
// an in-process module made of two functions, one that creates the vessel and one that deletes it.
// Bool answers are cast to int so that they share one table with the callbacks that return an int.
class Plain final : public VESSEL3 {
public:
    using VESSEL3::VESSEL3;
};

TEST(DefaultCallbacks, AnswerAsTheSimulatorDocumentsThem) {
    sim::World& world = sim::World::get();
    world.reset();
    // The cast in the delete function holds because the create function beside it makes nothing
    // but Plain.
    auto module = sim::Module::in_process([](OBJHANDLE h, int fm) -> VESSEL* { return new Plain(h, fm); },
                                          [](VESSEL* v) { delete static_cast<Plain*>(v); });
    // The table's functions capture this reference, so the vessel has to stay until the loop below
    // has run.
    VESSEL3& v = *world.fleet().create(*module, "P", "Plain")->clbk();
    char keys[256] = {};
    VECTOR3 p{0, 0, 0};
    const struct {
        const char* callback;
        std::function<int()> call;
        int answer;
    } kDefaults[] = {
        {"clbkPlaybackEvent", [&] { return int(v.clbkPlaybackEvent(0, 0, "", "")); }, false},
        {"clbkConsumeDirectKey", [&] { return v.clbkConsumeDirectKey(keys); }, 0},
        {"clbkConsumeBufferedKey", [&] { return v.clbkConsumeBufferedKey(OAPI_KEY_G, true, keys); }, 0},
        {"clbkLoadGenericCockpit", [&] { return int(v.clbkLoadGenericCockpit()); }, true},  // the cockpit is there
        {"clbkLoadPanel", [&] { return int(v.clbkLoadPanel(0)); }, false},
        {"clbkPanelMouseEvent", [&] { return int(v.clbkPanelMouseEvent(0, 0, 0, 0)); }, false},
        {"clbkPanelRedrawEvent", [&] { return int(v.clbkPanelRedrawEvent(0, 0, nullptr)); }, false},
        {"clbkLoadVC", [&] { return int(v.clbkLoadVC(0)); }, false},
        {"clbkVCMouseEvent", [&] { return int(v.clbkVCMouseEvent(0, 0, p)); }, false},
        {"clbkVCRedrawEvent", [&] { return int(v.clbkVCRedrawEvent(0, 0, nullptr)); }, false},
        {"clbkPanelMouseEvent with context", [&] { return int(v.clbkPanelMouseEvent(0, 0, 0, 0, nullptr)); }, false},
        {"clbkPanelRedrawEvent with context", [&] { return int(v.clbkPanelRedrawEvent(0, 0, nullptr, nullptr)); },
         false},
        {"clbkGeneric", [&] { return v.clbkGeneric(1, 2, nullptr); }, 0},
        {"clbkLoadPanel2D", [&] { return int(v.clbkLoadPanel2D(0, nullptr, 1024, 768)); }, false},
    };
    for (const auto& d : kDefaults) EXPECT_EQ(d.call(), d.answer) << d.callback;
    // Clears the world while the module, a local destroyed at the closing brace, still exists.
    world.reset();
}

// A module that sets an animation to a state that is no number: refused
// with a warning naming the vessel, the animation kept where it was.
TEST(HostCalls, ANonFiniteAnimationStateIsAWarningThatNamesTheShip) {
    sim::World& world = sim::World::get();
    world.reset();
    auto module = sim::Module::in_process([](OBJHANDLE h, int fm) -> VESSEL* { return new Plain(h, fm); },
                                          [](VESSEL* v) { delete static_cast<Plain*>(v); });
    sim::Vessel* rec = world.fleet().create(*module, "Probe-7", "Plain");
    VESSEL3& v = *rec->clbk();
    const UINT anim = v.CreateAnimation(0.25);
    EXPECT_FALSE(v.SetAnimation(anim, std::nan("")));
    ASSERT_EQ(world.warnings().all().size(), 1u);
    EXPECT_NE(world.warnings().all()[0].find("vessel \"Probe-7\": SetAnimation: state of animation 0 is not a finite "
                                             "number"),
              std::string::npos)
        << world.warnings().all()[0];
    EXPECT_EQ(rec->animations[anim].state, 0.25);
    world.reset();  // the vessel goes while its module is still there
}

}  // namespace
