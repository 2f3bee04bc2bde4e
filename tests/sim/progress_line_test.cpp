// vantrel-sim's progress line on a terminal: whatever else is written there
// starts on a clean line.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

#include "tools/progress_line.h"

namespace {

TEST(ProgressLine, IsErasedBeforeAnyOutputAndLeavesNoTrace) {
    std::ostringstream terminal;
    vantrelsim::ProgressLine line(terminal);
    vantrelsim::ErasingBuffer erasing(terminal.rdbuf(), line);
    std::ostream output(&erasing);
    line.show("vantrel-sim: 10 of 300 s");
    line.show("vantrel-sim: 9 of 300");  // shorter: the last one's end is blanked
    output << "summary P t 10\n";
    output << "state\n";  // no progress line to erase: written as it is
    line.show("vantrel-sim: 20 of 300 s");
    line.erase();
    line.erase();  // once only
    EXPECT_EQ(terminal.str(),
              "\rvantrel-sim: 10 of 300 s"
              "\rvantrel-sim: 9 of 300   \rvantrel-sim: 9 of 300"
              "\r                     \r"
              "summary P t 10\nstate\n"
              "\rvantrel-sim: 20 of 300 s"
              "\r                        \r");
}

}  // namespace
