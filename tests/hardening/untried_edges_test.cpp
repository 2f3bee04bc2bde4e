// Edges the other suites leave untried: the value scanner's and writer's
// general cases beyond the formats of the block, separators a hand-edited or
// Windows-written file brings, a negative engine code under the key, and the
// wheels at the negative rate limit.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "attitude/reaction_wheels.h"
#include "scenario/value_text.h"
#include "sim/scenario_block.h"
#include "support/vessel_fixture.h"

namespace {

using namespace vantrel;

TEST(ValueTextContract, LiteralsDirectivesAndValueKinds) {
    int i = -1;
    double d = -1;
    const ValueRef id[] = {{&i, nullptr}, {nullptr, &d}};
    const struct {
        const char* text;
        const char* format;
        int stored;
    } scans[] = {
        {"3,0.5", "%d,%lf", 2},  // a literal character matches itself
        {"3;0.5", "%d,%lf", 1},  // and stops the scan where it does not
        {"3", "%d,%lf", 1},      // or where the text ends
        {"3 0.5", "%x %lf", 0},  // an unknown directive stops it
        {"3 0.5", "%lf %lf", 0}, // so does a directive of the other kind
        {"3 0.5", "%d %lf %d", 2},  // more directives than values
        {"3 0.5", "%d %", 1},    // an incomplete directive
    };
    for (const auto& c : scans) EXPECT_EQ(ScanValues(c.text, c.format, id, 2), c.stored) << c.format;

    i = 7;
    d = 0.5;
    const struct {
        const char* format;
        bool ok;
        const char* text;
    } formats[] = {
        {"%d:%0.4f", true, "7:0.5000"},
        {"%d %x", false, nullptr},
        {"%0.4f", false, nullptr},  // an int given to a double's directive
        {"%d %0.4f %d", false, nullptr},
        {"%d %", false, nullptr},
    };
    for (const auto& c : formats) {
        ValueText out;
        EXPECT_EQ(FormatValues(c.format, id, 2, out), c.ok) << c.format;
        if (c.text != nullptr) {
            EXPECT_EQ(out.view(), c.text);
        }
    }
    ValueText full;
    ASSERT_TRUE(full.append(std::string(ValueText::kCapacity, 'a')));
    EXPECT_FALSE(FormatValues(" ", id, 0, full)) << "not even a literal fits a full text";
}

class UntriedEdges : public vt::VesselTest {
protected:
    void Load(sim::Vessel* rec, std::vector<std::string> lines) {
        sim::ScenarioBlock block = sim::ScenarioBlock::from_lines(std::move(lines));
        sim::LoadStatus status{&block, {}};
        rec->clbk()->clbkLoadStateEx(block.handle(), &status);
    }
    int Press(sim::Vessel* rec, DWORD key, std::array<char, 256> keys = {}) {
        keys[key] = char(0x80);
        return rec->clbk()->clbkConsumeBufferedKey(key, true, keys.data());
    }
};

TEST_F(UntriedEdges, CarriageReturnsAndOtherWhiteSpaceSeparateValues) {
    sim::Vessel* rec = Create();
    Load(rec, {"Magnet\v3\f0.5\r", "eng_conf 2\r", "SOLP\r0\n0x1.Ap0 2 0XA.8p-4", "HF 1 0x1.fP+1"});
    const Vantrel& v = Of(rec);
    EXPECT_EQ(v.magnet_status, 3);
    EXPECT_EQ(v.magnet_pos, 0.5);
    EXPECT_EQ(v.eng_conf, 2);
    EXPECT_EQ(v.solar_status, 0);
    EXPECT_EQ(v.solar_aux_pos, 1.625);
    EXPECT_EQ(v.track_mode, 2);
    EXPECT_EQ(v.track_pos, 0.65625);
    EXPECT_EQ(v.hf_pos, 3.875);
}

TEST_F(UntriedEdges, NegativeEngineCodeStaysUnderTheKey) {
    sim::Vessel* rec = Create();
    Load(rec, {"eng_conf -1"});
    log().enable();
    EXPECT_EQ(Press(rec, OAPI_KEY_5), 0);
    EXPECT_EQ(Of(rec).eng_conf, -1);
    EXPECT_EQ(Of(rec).thg_main, nullptr);
    EXPECT_EQ(log().count("CreateThrusterGroup"), 0u);
    EXPECT_EQ(rec->group_of_type(THGROUP_MAIN), nullptr);
}

TEST_F(UntriedEdges, WheelsDoNotDrivePastTheNegativeLimit) {
    sim::Vessel* rec = Create();
    world().simstep = 0.5;
    std::array<char, 256> keys{};
    keys[OAPI_KEY_LSHIFT] = char(0x80);
    keys[OAPI_KEY_NUMPAD8] = char(0x80);
    keys[OAPI_KEY_NUMPAD4] = char(0x80);
    rec->angvel = {-RW_MAX_RATE, 0, -2 * RW_MAX_RATE};
    rec->clbk()->clbkConsumeDirectKey(keys.data());
    EXPECT_EQ(rec->angvel.x, -RW_MAX_RATE);
    EXPECT_EQ(rec->angvel.z, -2 * RW_MAX_RATE) << "beyond the limit: left as it is";
}

}  // namespace
