// The pilot's log: each exact line a script prints, as a person reads it.
#include <gtest/gtest.h>

#include "tools/pilot_log.h"

namespace {

TEST(PilotLog, EachLineReadsInWordsAndRoundedFigures) {
    const struct {
        // May hold several lines, because neighbouring lines can share a heading: three anim lines
        // give one "animations:".
        const char* exact;
        const char* log;
    } cases[] = {
        {"summary Vantrel-1 t 20.300000000000018 mass 6001 speed 29784.47998176303 rate 0.10471975511965977\n",
         "Vantrel-1 at 20.3 s: mass 6001.0 kg, speed 29784.48 m/s, turning at 6.00 deg/s\n"},
        {"anim 0 0\nanim 4 0.84199999999999964\nanim 9 0.5\n",
         "animations:\n  Magnet assembly: 0.000\n  solar arrays' tracking: 0.842 (303 deg)\n  animation 9: 0.500\n"},
        {"hud 1024 768\ntext 10 199 0x66FF66 \"                                          Kill Rot.Active\"\n",
         "HUD:\n  Kill Rot.Active\n"},
        {"text 1 2 0x0 \"say \\\"hi\\\"\"\n", "  say \"hi\"\n"},
        {"key 1 consumed\nkey shift+t passed\n",
         "pressed 1: the vessel took it\npressed shift+t: the vessel passed it on to the simulator\n"},
        {"group main 4: 0 1 2 3\ngroup retro 0:\n",
         "thruster group main: 4 thrusters (0 1 2 3)\nthruster group retro: 0 thrusters\n"},
        {"angvel 0.10471975511965977 -0 -1e-20\n", "turning: pitch 6.00, yaw 0.00, bank 0.00 deg/s\n"},
        {"  AROT 18.000 -0.000 0.000\n  RVEL -5172.7063 -0.0000 29335.3872\n",
         "  AROT 18.000 0.000 0.000\n  RVEL -5172.7063 0.0000 29335.3872\n"},
        // What it does not know stays as it is.
        {"== Tracking the sun\nVantrel-1:Vantrel\nsummary broken\n\n",
         "== Tracking the sun\nVantrel-1:Vantrel\nsummary broken\n\n"},
    };
    // The whole text is compared, so indents, line ends and the blank line closing the last case
    // count too.
    for (const auto& c : cases) EXPECT_EQ(vantrelsim::PilotLog(c.exact), c.log) << c.exact;
}

}  // namespace
