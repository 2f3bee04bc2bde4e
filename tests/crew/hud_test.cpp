// The vessel's status lines on the HUD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crew/hud.h"
#include "module/codes.h"
#include "sim/api/sketchpad.h"
#include "support/test_hooks.h"
#include "support/vessel_fixture.h"

namespace {

// One Text call with the colour set just before it.
struct Drawn {
    COLORREF color;
    int x, y;
    std::string text;
    bool operator==(const Drawn& o) const { return color == o.color && x == o.x && y == o.y && text == o.text; }
};

// Found by gtest through the argument's namespace, so a failed comparison prints readable lines.
// std::hex stays in force on a stream, so std::dec has to come before the coordinates.
std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << std::hex << "0x" << d.color << std::dec << " (" << d.x << ", " << d.y << ") \"" << d.text << "\"";
}

class Hud : public vt::InProcessVesselTest {
protected:
    void SetUp() override {
        InProcessVesselTest::SetUp();
        rec = Create();
    }
    // Draws the HUD; every Text call must follow its own SetTextColor.
    std::vector<Drawn> Draw(int W, int H, bool* result = nullptr) {
        HUDPAINTSPEC hps{W, H, W / 2, H / 2, 0.0, 0};
        sim::RecordingSketchpad skp;
        const bool r = rec->clbk()->clbkDrawHUD(0, &hps, &skp);
        if (result) *result = r;
        std::vector<Drawn> out;
        for (std::size_t i = 0; i < skp.calls.size(); ++i) {
            const sim::SketchCall& c = skp.calls[i];
            if (c.kind == sim::SketchCall::Color) continue;
            // Two texts in a row, or a text with no colour call at all, fail here; the test i > 0
            // keeps the look back inside the vector. EXPECT is needed because gtest's ASSERT
            // macros only compile in functions that return void.
            EXPECT_TRUE(i > 0 && skp.calls[i - 1].kind == sim::SketchCall::Color) << c.text;
            EXPECT_EQ(c.len, int(c.text.size()));
            out.push_back({c.color, c.x, c.y, c.text});
        }
        return out;
    }
    // Gives every optional line something to show. The engine code stays at a new vessel's 0,
    // which reads "4 engines".
    void AllLines() {
        Vantrel& v = Of(rec);
        v.solar_status = SOLAR_READY;
        v.track_mode = TRACK_SUN;
        v.killrot_active = 1;
    }
    sim::Vessel* rec = nullptr;
};

// The marker is drawn at the same x and y as the hint, over it. The hint has 41 characters, so in
// a fixed-pitch font 42 spaces put the marker one blank past its end.
const std::string kMarker = std::string(42, ' ') + "Kill Rot.Active";
const std::string kHint = "Shift+NumPad = Reaction Wheel Att.Control";

TEST_F(Hud, WorkedPositions) {
    AllLines();
    const struct {
        int W, H;
        int x, hint_y, solar_y, track_y, engine_y;
    } cases[] = {
        {1024, 768, 10, 199, 295, 311, 327},
        {1920, 1080, 310, 183, 293, 315, 338},
        {1280, 1024, 10, 266, 394, 415, 437},
    };
    for (const auto& c : cases) {
        const std::vector<Drawn> expected = {
            {0x66FF66, c.x, c.engine_y, "4 engines"}, {0x66FF66, c.x, c.solar_y, "2 = Solar Panels Tracking/Lock"},
            {0x66FFFF, c.x, c.track_y, "Tracking"},   {0x66FF66, c.x, c.hint_y, kHint},
            {0x66FFFF, c.x, c.hint_y, kMarker},
        };
        EXPECT_EQ(Draw(c.W, c.H), expected) << c.W << " x " << c.H;
    }
}

// The ratio is H / W, and only a value below 0.7284 moves the text: 728 / 1000 does, 729 / 1000
// does not. The left edge is then 10 plus 10 for each whole 64 pixels of width, so 1000 gives 15
// units and x = 160, and 1024 gives 16 units and x = 170. With W = 0 the quotient is infinite or
// NaN, neither of which compares as below the ratio, so x stays 10.
TEST(HudLayout, ShiftOnlyBelowTheRatio) {
    const struct {
        int W, H;
        int x;
    } cases[] = {
        {2500, 1821, 10},  // exactly 0.7284
        {1000, 728, 160},  // X0 = 150
        {1000, 729, 10},  {1023, 100, 160},  // X0 counts whole 64-pixel units only
        {1024, 100, 170}, {0, 768, 10},  // infinite quotient
        {0, 0, 10},  // undefined quotient
    };
    for (const auto& c : cases) EXPECT_EQ(vantrel::ComputeHudLayout(c.W, c.H).x, c.x) << c.W << " x " << c.H;
    // The negative shifts truncate toward zero: -123.7496832 and -98.437248.
    const vantrel::HudLayout wide = vantrel::ComputeHudLayout(1920, 1080);
    // This is 338, the engine line of the 1920 x 1080 row above. Rounding down instead of toward
    // zero would give -124 and 337.
    EXPECT_EQ(wide.engine_y, -123 + 461);
    EXPECT_EQ(wide.hint_y, -98 + 281);
}

// The hint keeps its y of 199 with the solar and tracking lines absent: each line has its own
// place and does not move up to fill a gap.
TEST_F(Hud, NewVesselShowsEnginesAndHint) {
    const std::vector<Drawn> expected = {{0x66FF66, 10, 327, "4 engines"}, {0x66FF66, 10, 199, kHint}};
    EXPECT_EQ(Draw(1024, 768), expected);
}

// The engine count shown is 4 minus the code for codes 0 to 3. A code outside the known ones drops
// its own line without affecting the others, and the hint is drawn in every case.
TEST_F(Hud, EachCodeShowsItsTextOrNothing) {
    Vantrel& v = Of(rec);
    const struct {
        int eng, solar, track;
        std::vector<std::string> texts;  // before the hint
    } cases[] = {
        {1, SOLAR_STOWED, TRACK_LOCKING, {"3 engines", "1 = Deploy Solar Panels", "Locking"}},
        {2, SOLAR_DEPLOYING, TRACK_LOCKED, {"2 engines", "Solar Panels Deploying", "Locked"}},
        {3, 3, TRACK_OFF, {"1 engine"}},  // there is no solar status 3
        {4, SOLAR_INITIAL, 4, {}},
        {-1, -1, -1, {}},
    };
    for (const auto& c : cases) {
        v.eng_conf = c.eng, v.solar_status = c.solar, v.track_mode = c.track;
        std::vector<std::string> texts;
        for (const Drawn& d : Draw(1024, 768)) texts.push_back(d.text);
        std::vector<std::string> expected = c.texts;
        expected.push_back(kHint);
        EXPECT_EQ(texts, expected) << c.eng << " " << c.solar << " " << c.track;
    }
    // With the engine line gone, the solar line comes first in the result and the tracking line
    // second, which the indexes below rely on.
    v.eng_conf = -1;  // no engine line
    v.solar_status = SOLAR_DEPLOYING;
    v.track_mode = TRACK_LOCKED;
    const std::vector<Drawn> lines = Draw(1024, 768);
    EXPECT_EQ(lines[0].color, 0x66FFFFu);  // "Solar Panels Deploying", yellow
    EXPECT_EQ(lines[1].color, 0x66FFFFu);  // "Locked"
}

TEST_F(Hud, DrawsOverTheHostsHudAndAlwaysReportsDrawn) {
    // The host's own HUD is made to report that it drew nothing. The vessel must still return
    // true, so its result cannot simply be the base call's.
    vt::TestHooks().set_base_hud_drawn(false);
    const vt::ScopedCallLog calls;
    // Starts false, so a true below can only have come from the callback.
    bool result = false;
    Draw(800, 600, &result);
    EXPECT_TRUE(result);
    ASSERT_EQ(calls->count("VESSEL3::clbkDrawHUD"), 1u);
    EXPECT_EQ(calls->calls().front().op, "VESSEL3::clbkDrawHUD");
}

}  // namespace
