// The crew's single-key commands.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "crew/key_commands.h"
#include "module/codes.h"
#include "support/vessel_fixture.h"

namespace {

// The members the keys write.
struct KeyState {
    // All are plain ints, so that one pointer-to-member type can name whichever of them a key
    // changes. Their order is also the order of the values in kStart and in State().
    int magnet, panel1, panelext, track, vhf, hf, eng, killrot;
    auto tie() const { return std::tie(magnet, panel1, panelext, track, vhf, hf, eng, killrot); }
    bool operator==(const KeyState& o) const { return tie() == o.tie(); }
};

std::ostream& operator<<(std::ostream& os, const KeyState& s) {
    return os << "{" << s.magnet << " " << s.panel1 << " " << s.panelext << " " << s.track << " " << s.vhf << " "
              << s.hf << " " << s.eng << " " << s.killrot << "}";
}

// Takes the eight statuses as one value before and after a key. Comparing the whole value catches
// a key that changes a second status as well as one that misses its own.
class KeyCommands : public vt::InProcessVesselTest {
protected:
    void SetUp() override {
        InProcessVesselTest::SetUp();
        rec = Create();
    }
    KeyState State() {
        const Vantrel& v = Of(rec);
        return {v.magnet_status, v.panel1_status, v.panelext_status, v.track_mode,
                v.vhf_status,    v.hf_status,     v.eng_conf,        v.killrot_active};
    }
    // Writes the members only. The thruster group is not rebuilt and the mechanism positions are
    // not touched, so eng_conf may differ from the group in place until the engine key is pressed.
    void SetState(const KeyState& s) {
        Vantrel& v = Of(rec);
        v.magnet_status = s.magnet, v.panel1_status = s.panel1, v.panelext_status = s.panelext;
        v.track_mode = s.track, v.vhf_status = s.vhf, v.hf_status = s.hf, v.eng_conf = s.eng;
        v.killrot_active = s.killrot;
    }
    // A key press with the right Shift held or not.
    int Press(DWORD key, bool shift) { return vt::Press(rec, key, Shift(shift)); }
    static std::vector<DWORD> Shift(bool held) {
        return held ? std::vector<DWORD>{OAPI_KEY_RSHIFT} : std::vector<DWORD>{};
    }
    sim::Vessel* rec = nullptr;
};

// A new vessel's statuses, with tracking on, so that the lock key has something to switch.
constexpr KeyState kStart{MECH_RETRACTED, MECH_DEPLOYED, MECH_DEPLOYED, TRACK_SUN, MECH_DEPLOYED, MECH_DEPLOYED, 0, 0};

TEST_F(KeyCommands, EachKeyWithAndWithoutShift) {
    const struct {
        DWORD key;
        int KeyState::*changes;  // null: nothing
        int to;
        bool needs_shift;
        // What the key callback returns. In each row it is 1 with Shift held, even for keys that
        // change nothing; without Shift, the 5 key returns 0 although it does change the engine
        // code.
        int plain_result, shifted_result;
    } cases[] = {
        {OAPI_KEY_G, &KeyState::magnet, MECH_DEPLOYING, false, 1, 1},
        {OAPI_KEY_K, &KeyState::panel1, MECH_RETRACTING, false, 1, 1},
        {OAPI_KEY_1, &KeyState::panelext, MECH_RETRACTING, false, 1, 1},
        {OAPI_KEY_2, &KeyState::track, TRACK_LOCKING, false, 1, 1},
        {OAPI_KEY_3, &KeyState::vhf, MECH_RETRACTING, false, 1, 1},
        {OAPI_KEY_4, &KeyState::hf, MECH_RETRACTING, false, 1, 1},
        {OAPI_KEY_5, &KeyState::eng, 1, false, 0, 1},
        {OAPI_KEY_NUMPAD5, &KeyState::killrot, 1, true, 0, 1},
        {OAPI_KEY_NUMPAD2, nullptr, 0, false, 0, 1},
        {OAPI_KEY_A, nullptr, 0, false, 0, 1},
        {OAPI_KEY_LSHIFT, nullptr, 0, false, 1, 1},  // Shift itself is held while it is pressed
    };
    for (const auto& c : cases) {
        for (bool shift : {false, true}) {
            KeyState expected = kStart;
            // The null test has to come first, as applying a null member pointer is undefined.
            // c.changes is read before .* is applied, so this sets the one member the row names
            // and leaves the rest as in kStart.
            if (c.changes != nullptr && (shift || !c.needs_shift)) expected.*c.changes = c.to;
            // Without this reset the second pass would start from the first one's result: G would
            // find the magnet deploying and turn it back to retracting.
            SetState(kStart);
            EXPECT_EQ(Press(c.key, shift), shift ? c.shifted_result : c.plain_result)
                << "key " << c.key << " shift " << shift;
            EXPECT_EQ(State(), expected) << "key " << c.key << " shift " << shift;
        }
    }
}

TEST_F(KeyCommands, ReleasesChangeNothing) {
    // Opened after the vessel is built, so the host calls of its creation are not in it. It then
    // spans all the releases, with and without Shift.
    const vt::ScopedCallLog calls;
    for (DWORD key : {OAPI_KEY_G, OAPI_KEY_K, OAPI_KEY_1, OAPI_KEY_2, OAPI_KEY_3, OAPI_KEY_4, OAPI_KEY_5,
                      OAPI_KEY_NUMPAD5, OAPI_KEY_A}) {
        for (bool shift : {false, true}) {
            SetState(kStart);
            EXPECT_EQ(vt::Release(rec, key, Shift(shift)), 0) << "key " << key;
            EXPECT_EQ(State(), kStart) << "key " << key;
        }
    }
    EXPECT_TRUE(calls->calls().empty());
}

TEST_F(KeyCommands, MechanismKeysStartAndReverse) {
    // Retracted or retracting deploys; anything else retracts.
    const struct {
        int from, to;
    } cases[] = {{MECH_RETRACTED, MECH_DEPLOYING},
                 {MECH_DEPLOYED, MECH_RETRACTING},
                 {MECH_RETRACTING, MECH_DEPLOYING},
                 {MECH_DEPLOYING, MECH_RETRACTING},
                 {4, MECH_RETRACTING},
                 {-1, MECH_RETRACTING}};
    Vantrel& v = Of(rec);
    for (const auto& c : cases) {
        v.magnet_status = c.from;
        // A position part of the way along shows that a reversal changes the status alone and does
        // not jump to either end.
        v.magnet_pos = 0.4;
        Press(OAPI_KEY_G, false);
        EXPECT_EQ(v.magnet_status, c.to) << "from " << c.from;
        EXPECT_EQ(v.magnet_pos, 0.4) << "turns back from where it is";
    }
    // A new vessel's arrays are "deployed" at position 0: the first press retracts, the next deploys.
    EXPECT_EQ(v.panelext_status, MECH_DEPLOYED);
    Press(OAPI_KEY_1, false);
    EXPECT_EQ(v.panelext_status, MECH_RETRACTING);
    v.panelext_status = MECH_RETRACTED;  // as the next post-step leaves it
    Press(OAPI_KEY_1, false);
    EXPECT_EQ(v.panelext_status, MECH_DEPLOYING);
}

// The key moves between following the sun and holding still: from TRACK_SUN it starts locking, and
// from locking or locked it goes back to TRACK_SUN. Off and unknown codes stay as they are, yet
// the press still returns 1.
TEST_F(KeyCommands, LockKeySwitchesOnlyATrackingMode) {
    const struct {
        int from, to;
    } cases[] = {{TRACK_OFF, TRACK_OFF},
                 {TRACK_SUN, TRACK_LOCKING},
                 {TRACK_LOCKING, TRACK_SUN},
                 {TRACK_LOCKED, TRACK_SUN},
                 {4, 4},
                 {-1, -1}};
    for (const auto& c : cases) {
        Of(rec).track_mode = c.from;
        EXPECT_EQ(Press(OAPI_KEY_2, false), 1);
        EXPECT_EQ(Of(rec).track_mode, c.to) << "from " << c.from;
    }
}

// Each press moves the code on by one, wrapping from 3 to 0, and replaces the main group with one
// of 4 minus the code engines. The first press on a new vessel goes from 0 to 1 and so gives
// three.
TEST_F(KeyCommands, EngineKeyCyclesAndRebuildsTheMainGroup) {
    Vantrel& v = Of(rec);
    // A new vessel has no main group: its first selection is three engines, with nothing to delete.
    {
        const vt::ScopedCallLog calls;
        Press(OAPI_KEY_5, false);
        EXPECT_EQ(calls->count("DelThrusterGroup"), 0u);
        ASSERT_NE(rec->group_of_type(THGROUP_MAIN), nullptr);
        EXPECT_EQ(rec->group_of_type(THGROUP_MAIN)->members.size(), 3u);
    }
    for (int start = 0; start <= 3; ++start) {
        v.eng_conf = start;
        // A fresh log for each start, so the count of four rebuilds below covers just this cycle.
        const vt::ScopedCallLog calls;
        for (int press = 1; press <= 4; ++press) {
            // Shift is held on the even presses only. It alters the returned value but not the
            // step through the cycle.
            EXPECT_EQ(Press(OAPI_KEY_5, press % 2 == 0), press % 2 == 0 ? 1 : 0);
            // From start 3, for example, the codes run 0, 1, 2, 3, so the fourth press is back at
            // the start.
            EXPECT_EQ(v.eng_conf, (start + press) % 4);
        }
        EXPECT_EQ(v.eng_conf, start);
        EXPECT_EQ(calls->count("CreateThrusterGroup"), 4u) << "one rebuild per press";
    }
    // The last cycle ends on code 3: one engine.
    const sim::ThrusterGroup* main = rec->group_of_type(THGROUP_MAIN);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->members.size(), 1u);
}

// A code outside 0 to 3 is not advanced, but the old group is still deleted before the choice is
// made, and no new one follows. The vessel is then left without main engines.
TEST_F(KeyCommands, EngineCodeOutsideTheCycleStaysAndLeavesNoGroup) {
    Vantrel& v = Of(rec);
    for (int code : {7, -1}) {
        v.eng_conf = 0;
        v.ApplyEngineConfig();  // a four-engine group to lose
        v.eng_conf = code;
        // Opened after ApplyEngineConfig, so the one deletion counted below belongs to the key
        // press and not to the preparation.
        const vt::ScopedCallLog calls;
        EXPECT_EQ(Press(OAPI_KEY_5, false), 0);
        EXPECT_EQ(v.eng_conf, code);
        EXPECT_EQ(calls->count("DelThrusterGroup"), 1u) << "code " << code;
        EXPECT_EQ(calls->count("CreateThrusterGroup"), 0u) << "code " << code;
        // The vessel's handle has to be cleared along with the host's group. A later selection
        // deletes whatever group the handle names, and would otherwise be given one that is
        // already gone.
        EXPECT_EQ(v.thg_main, nullptr);
        EXPECT_EQ(rec->group_of_type(THGROUP_MAIN), nullptr);
        // And so it stays: the key cannot bring the code back into the cycle.
        EXPECT_EQ(Press(OAPI_KEY_5, true), 1);
        EXPECT_EQ(v.eng_conf, code);
        EXPECT_EQ(rec->group_of_type(THGROUP_MAIN), nullptr);
    }
}

// The key flips the flag on each press and does not follow how long it is held: 0 becomes 1, then
// 0 again. Both presses return 1 because Shift is held.
TEST_F(KeyCommands, DampingKeySwitchesOnAndOff) {
    EXPECT_EQ(Press(OAPI_KEY_NUMPAD5, true), 1);
    EXPECT_EQ(Of(rec).killrot_active, 1);
    EXPECT_EQ(Press(OAPI_KEY_NUMPAD5, true), 1);
    EXPECT_EQ(Of(rec).killrot_active, 0);
}

// Checks the table itself, without a vessel. insert().second is false when the value is already in
// the set, so a repeated key or label fails at its second row, named by its label. Labels are
// stored as std::string so that their text is compared and not their addresses.
TEST(KeyCommandTable, EveryRowHasItsOwnKeyAndLabel) {
    std::set<DWORD> keys;
    std::set<std::string> labels;
    for (const vantrel::KeyCommand& c : vantrel::kKeyCommands) {
        EXPECT_TRUE(keys.insert(c.key).second) << c.label;
        EXPECT_TRUE(labels.insert(c.label).second) << c.label;
        EXPECT_NE(std::string(c.description), "");
    }
}

}  // namespace
