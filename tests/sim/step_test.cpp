// The host's step and key events as a vessel sees them: callback order, the
// step length the host reports, and the key-state arrays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/world/module_loader.h"
#include "sim/world/world.h"

namespace {

std::vector<std::string> events;

struct FocusEvent {
    const VESSEL* told;
    bool getfocus;
    OBJHANDLE gaining, losing;
    bool operator==(const FocusEvent& o) const {
        return told == o.told && getfocus == o.getfocus && gaining == o.gaining && losing == o.losing;
    }
};
std::vector<FocusEvent> focus_events;

// A vessel that only records what the host does to it.
class Recorder final : public VESSEL3 {
public:
    using VESSEL3::VESSEL3;
    std::string Tag(const char* what) const { return std::string(what) + " " + std::to_string(oapiGetSimStep()); }
    void clbkPreStep(double, double simdt, double) override {
        events.push_back(Tag("pre") + " dt " + std::to_string(simdt));
    }
    void clbkPostStep(double simt, double simdt, double mjd) override {
        events.push_back(Tag("post") + " dt " + std::to_string(simdt));
        seen.push_back({oapiGetSimTime(), oapiGetSimMJD(), simt, mjd, {0, 0, 0}});
        GetGlobalPos(seen.back().pos);
    }
    struct Seen {
        double host_time, host_mjd, simt, mjd;
        VECTOR3 pos;
    };
    std::vector<Seen> seen;
    void clbkFocusChanged(bool getfocus, OBJHANDLE gaining, OBJHANDLE losing) override {
        focus_events.push_back({this, getfocus, gaining, losing});
    }
    int clbkConsumeDirectKey(char* keystate) override {
        events.push_back(Tag("direct") + (KEYDOWN(keystate, OAPI_KEY_NUMPAD2) ? " numpad2" : ""));
        keystate[OAPI_KEY_NUMPAD2] = 0;  // the vessel's copy only
        return 0;
    }
    int clbkConsumeBufferedKey(DWORD key, bool down, char* keystate) override {
        events.push_back(std::string(down ? "down " : "up ") + std::to_string(key) +
                         (KEYDOWN(keystate, key) ? " held" : "") +
                         (KEYDOWN(keystate, OAPI_KEY_LSHIFT) ? " shift" : ""));
        return key == OAPI_KEY_G ? 1 : 0;
    }
};

class Step : public ::testing::Test {
protected:
    void SetUp() override {
        world().reset();
        events.clear();
        focus_events.clear();
        module_ = sim::Module::in_process([](OBJHANDLE h, int fm) -> VESSEL* { return new Recorder(h, fm); },
                                          [](VESSEL* v) { delete static_cast<Recorder*>(v); });
        a_ = world().fleet().create(*module_, "A", "Recorder");
        b_ = world().fleet().create(*module_, "B", "Recorder");
        world().fleet().focus().set(a_);
    }
    void TearDown() override { world().reset(); }
    static sim::World& world() { return sim::World::get(); }

    std::unique_ptr<sim::Module> module_;
    sim::Vessel* a_ = nullptr;
    sim::Vessel* b_ = nullptr;
};

// Both vessels hear of a focus change, each told whether it gained or lost it,
// with the vessel gaining and the one losing; the first focus has none losing.
TEST_F(Step, AFocusChangeTellsTheVesselLosingItAndTheOneGainingIt) {
    const VESSEL* a = a_->clbk();
    const VESSEL* b = b_->clbk();
    world().fleet().focus().set(b_);
    world().fleet().focus().set(b_);  // no change: no call
    world().fleet().focus().set(nullptr);
    EXPECT_EQ(focus_events, (std::vector<FocusEvent>{{a, true, a_, nullptr},
                                                     {a, false, b_, a_},
                                                     {b, true, b_, a_},
                                                     {b, false, nullptr, b_}}));
}

TEST_F(Step, DirectKeysOfTheFocusThenEveryPreStepThenMotionThenEveryPostStep) {
    EXPECT_EQ(oapiGetSimStep(), 0.0);  // before the first step
    a_->angvel() = {0, 1, 0};
    world().step(0.25);
    EXPECT_EQ(events,
              (std::vector<std::string>{"direct 0.250000", "pre 0.250000 dt 0.250000", "pre 0.250000 dt 0.250000",
                                        "post 0.250000 dt 0.250000", "post 0.250000 dt 0.250000"}));
    EXPECT_EQ(world().clock().simt, 0.25);
    EXPECT_NE(a_->R().m[0][0], 1.0);  // the motion ran between the pre- and post-steps
    EXPECT_EQ(oapiGetSimStep(), 0.25);
}

// A post-step still sees where the vessel was when the frame began (and
// the host's clock at the frame's start), though its argument is the frame's
// end; the clock is a running sum of the frames.
TEST_F(Step, APostStepSeesTheFrameStartWhileItsArgumentIsTheFrameEnd) {
    a_->set_pos({1e11, 0, 0});
    a_->set_vel({0, 0, 30000});
    for (int i = 0; i < 3; ++i) world().step(0.1);
    const auto& seen = static_cast<Recorder*>(a_->iface)->seen;
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].pos.z, 0.0);
    EXPECT_NEAR(seen[2].pos.z, 2 * 0.1 * 30000, 1e-6);
    EXPECT_EQ(seen[2].host_time, 0.1 + 0.1);
    EXPECT_EQ(seen[2].simt, 0.1 + 0.1 + 0.1);  // 0.30000000000000004
    EXPECT_EQ(world().clock().simt, 0.1 + 0.1 + 0.1);
    EXPECT_EQ(seen[2].mjd, sim::Clock::kStartMjd + (0.1 + 0.1 + 0.1) * (1.0 / 86400));
    EXPECT_EQ(seen[2].host_mjd, sim::Clock::kStartMjd + (0.1 + 0.1) * (1.0 / 86400));
    EXPECT_NEAR(a_->pos().z, 3 * 0.1 * 30000, 1e-6);  // shown once the frame is over
}

TEST_F(Step, HeldKeysReachTheFocusVesselEveryStepUntilReleased) {
    world().keyboard().hold(OAPI_KEY_NUMPAD2);
    world().step(0.1);
    world().step(0.1);  // the vessel cleared its copy only
    world().keyboard().release(OAPI_KEY_NUMPAD2);
    world().step(0.1);
    std::vector<std::string> direct;
    for (const std::string& e : events)
        if (e.rfind("direct", 0) == 0) direct.push_back(e);
    EXPECT_EQ(direct,
              (std::vector<std::string>{"direct 0.100000 numpad2", "direct 0.100000 numpad2", "direct 0.100000"}));
    world().fleet().focus().set(b_);
    events.clear();
    world().step(0.1);
    EXPECT_EQ(events.front(), "direct 0.100000");  // now B's: one direct call per step
}

TEST_F(Step, APressIsKeyDownWithTheKeyHeldThenKeyUp) {
    EXPECT_TRUE(world().keyboard().press(a_, OAPI_KEY_G, true));
    EXPECT_FALSE(world().keyboard().press(a_, OAPI_KEY_K, false));
    const std::string g = std::to_string(OAPI_KEY_G), k = std::to_string(OAPI_KEY_K);
    EXPECT_EQ(events,
              (std::vector<std::string>{"down " + g + " held shift", "up " + g + " shift", "down " + k + " held",
                                        "up " + k}));
}

// A key the vessel passes on goes to the host, as its log shows; a consumed
// one does not. Without a focus vessel nothing takes the key.
TEST_F(Step, AKeyTheVesselPassesOnGoesToTheHost) {
    sim::CallLog& log = world().log();
    log.clear();
    log.enable();
    world().keyboard().press(a_, OAPI_KEY_G, false);
    world().keyboard().press(a_, OAPI_KEY_K, false);
    log.enable(false);
    const std::vector<sim::HostCall> to_host = log.of("HostKey");
    ASSERT_EQ(to_host.size(), 1u);
    EXPECT_EQ(to_host[0].num, std::vector<double>{double(OAPI_KEY_K)});
    events.clear();
    EXPECT_FALSE(world().keyboard().press(nullptr, OAPI_KEY_G, false));
    EXPECT_TRUE(events.empty());
}

}  // namespace
