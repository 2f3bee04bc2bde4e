// The crew's single-key commands.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <tuple>

#include "crew/key_commands.h"
#include "support/vessel_fixture.h"

namespace {

using namespace vantrel;

// The members the keys write.
struct KeyState {
    int magnet, panel1, panelext, track, vhf, hf, eng, killrot;
    auto tie() const { return std::tie(magnet, panel1, panelext, track, vhf, hf, eng, killrot); }
    bool operator==(const KeyState& o) const { return tie() == o.tie(); }
};

std::ostream& operator<<(std::ostream& os, const KeyState& s) {
    return os << "{" << s.magnet << " " << s.panel1 << " " << s.panelext << " " << s.track << " " << s.vhf << " "
              << s.hf << " " << s.eng << " " << s.killrot << "}";
}

class KeyCommands : public vt::InProcessVesselTest {
protected:
    void SetUp() override {
        InProcessVesselTest::SetUp();
        rec = Create();
    }
    int Press(DWORD key, bool shift, bool down = true) {
        std::array<char, 256> keys{};
        if (shift) keys[OAPI_KEY_RSHIFT] = char(0x80);
        keys[key] = char(0x80);
        return rec->clbk()->clbkConsumeBufferedKey(key, down, keys.data());
    }
    KeyState State() {
        const Vantrel& v = Of(rec);
        return {v.magnet_status, v.panel1_status, v.panelext_status, v.track_mode,
                v.vhf_status,    v.hf_status,     v.eng_conf,        v.killrot_active};
    }
    void SetState(const KeyState& s) {
        Vantrel& v = Of(rec);
        v.magnet_status = s.magnet, v.panel1_status = s.panel1, v.panelext_status = s.panelext;
        v.track_mode = s.track, v.vhf_status = s.vhf, v.hf_status = s.hf, v.eng_conf = s.eng;
        v.killrot_active = s.killrot;
    }
    sim::Vessel* rec = nullptr;
};

// Tracking on, so that the lock key has something to switch.
constexpr KeyState kStart{0, 1, 1, 1, 1, 1, 0, 0};

TEST_F(KeyCommands, EachKeyWithAndWithoutShift) {
    const struct {
        DWORD key;
        KeyState plain, shifted;  // the state after the press
        int plain_result, shifted_result;
    } cases[] = {
        {OAPI_KEY_G, {3, 1, 1, 1, 1, 1, 0, 0}, {3, 1, 1, 1, 1, 1, 0, 0}, 1, 1},
        {OAPI_KEY_K, {0, 2, 1, 1, 1, 1, 0, 0}, {0, 2, 1, 1, 1, 1, 0, 0}, 1, 1},
        {OAPI_KEY_1, {0, 1, 2, 1, 1, 1, 0, 0}, {0, 1, 2, 1, 1, 1, 0, 0}, 1, 1},
        {OAPI_KEY_2, {0, 1, 1, 2, 1, 1, 0, 0}, {0, 1, 1, 2, 1, 1, 0, 0}, 1, 1},
        {OAPI_KEY_3, {0, 1, 1, 1, 2, 1, 0, 0}, {0, 1, 1, 1, 2, 1, 0, 0}, 1, 1},
        {OAPI_KEY_4, {0, 1, 1, 1, 1, 2, 0, 0}, {0, 1, 1, 1, 1, 2, 0, 0}, 1, 1},
        {OAPI_KEY_5, {0, 1, 1, 1, 1, 1, 1, 0}, {0, 1, 1, 1, 1, 1, 1, 0}, 0, 1},
        {OAPI_KEY_NUMPAD5, kStart, {0, 1, 1, 1, 1, 1, 0, 1}, 0, 1},
        {OAPI_KEY_NUMPAD2, kStart, kStart, 0, 1},
        {OAPI_KEY_A, kStart, kStart, 0, 1},
        {OAPI_KEY_LSHIFT, kStart, kStart, 1, 1},  // Shift itself is held while it is pressed
    };
    for (const auto& c : cases) {
        SetState(kStart);
        EXPECT_EQ(Press(c.key, false), c.plain_result) << "key " << c.key;
        EXPECT_EQ(State(), c.plain) << "key " << c.key;
        SetState(kStart);
        EXPECT_EQ(Press(c.key, true), c.shifted_result) << "shift, key " << c.key;
        EXPECT_EQ(State(), c.shifted) << "shift, key " << c.key;
    }
}

TEST_F(KeyCommands, ReleasesChangeNothing) {
    log().enable();
    for (DWORD key : {OAPI_KEY_G, OAPI_KEY_K, OAPI_KEY_1, OAPI_KEY_2, OAPI_KEY_3, OAPI_KEY_4, OAPI_KEY_5,
                      OAPI_KEY_NUMPAD5, OAPI_KEY_A}) {
        for (bool shift : {false, true}) {
            SetState(kStart);
            EXPECT_EQ(Press(key, shift, false), 0) << "key " << key;
            EXPECT_EQ(State(), kStart) << "key " << key;
        }
    }
    EXPECT_TRUE(log().calls().empty());
}

TEST_F(KeyCommands, MechanismKeysStartAndReverse) {
    // Retracted or retracting deploys; anything else retracts.
    const struct {
        int from, to;
    } cases[] = {{0, 3}, {1, 2}, {2, 3}, {3, 2}, {4, 2}, {-1, 2}};
    Vantrel& v = Of(rec);
    for (const auto& c : cases) {
        v.magnet_status = c.from;
        v.magnet_pos = 0.4;
        Press(OAPI_KEY_G, false);
        EXPECT_EQ(v.magnet_status, c.to) << "from " << c.from;
        EXPECT_EQ(v.magnet_pos, 0.4) << "turns back from where it is";
    }
    // A new vessel's arrays are "deployed" at position 0: the first press retracts, the next deploys.
    EXPECT_EQ(v.panelext_status, 1);
    Press(OAPI_KEY_1, false);
    EXPECT_EQ(v.panelext_status, 2);
    v.panelext_status = 0;  // as the next post-step leaves it
    Press(OAPI_KEY_1, false);
    EXPECT_EQ(v.panelext_status, 3);
}

TEST_F(KeyCommands, LockKeySwitchesOnlyATrackingMode) {
    const struct {
        int from, to;
    } cases[] = {{0, 0}, {1, 2}, {2, 1}, {3, 1}, {4, 4}, {-1, -1}};
    for (const auto& c : cases) {
        Of(rec).track_mode = c.from;
        EXPECT_EQ(Press(OAPI_KEY_2, false), 1);
        EXPECT_EQ(Of(rec).track_mode, c.to) << "from " << c.from;
    }
}

TEST_F(KeyCommands, EngineKeyCyclesAndRebuildsTheMainGroup) {
    Vantrel& v = Of(rec);
    for (int start = 0; start <= 3; ++start) {
        v.eng_conf = start;
        log().clear();
        log().enable();
        for (int press = 1; press <= 4; ++press) {
            EXPECT_EQ(Press(OAPI_KEY_5, press % 2 == 0), press % 2 == 0 ? 1 : 0);
            EXPECT_EQ(v.eng_conf, (start + press) % 4);
        }
        log().enable(false);
        EXPECT_EQ(v.eng_conf, start);
        EXPECT_EQ(log().count("CreateThrusterGroup"), 4u) << "one rebuild per press";
    }
    // The last cycle ends on code 3: one engine.
    const sim::ThrusterGroup* main = rec->group_of_type(THGROUP_MAIN);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->members.size(), 1u);
}

TEST_F(KeyCommands, EngineCodeOutsideTheCycleStaysAndLeavesNoGroup) {
    Vantrel& v = Of(rec);
    v.ApplyEngineConfig();  // a four-engine group to lose
    v.eng_conf = 7;
    log().enable();
    EXPECT_EQ(Press(OAPI_KEY_5, false), 0);
    EXPECT_EQ(v.eng_conf, 7);
    EXPECT_EQ(log().count("DelThrusterGroup"), 1u);
    EXPECT_EQ(log().count("CreateThrusterGroup"), 0u);
    EXPECT_EQ(v.thg_main, nullptr);
    EXPECT_EQ(rec->group_of_type(THGROUP_MAIN), nullptr);
}

TEST_F(KeyCommands, DampingKeySwitchesOnAndOff) {
    EXPECT_EQ(Press(OAPI_KEY_NUMPAD5, true), 1);
    EXPECT_EQ(Of(rec).killrot_active, 1);
    EXPECT_EQ(Press(OAPI_KEY_NUMPAD5, true), 1);
    EXPECT_EQ(Of(rec).killrot_active, 0);
}

TEST(KeyCommandTable, EveryRowHasItsOwnKeyAndLabel) {
    std::set<DWORD> keys;
    std::set<std::string> labels;
    for (const KeyCommand& c : kKeyCommands) {
        EXPECT_TRUE(keys.insert(c.key).second) << c.label;
        EXPECT_TRUE(labels.insert(c.label).second) << c.label;
        EXPECT_NE(std::string(c.description), "");
    }
}

}  // namespace
