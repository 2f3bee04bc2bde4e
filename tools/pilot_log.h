// vantrel-sim's output as a pilot reads it (--log): the exact lines that
// scripts, tests and the differential suite read, turned line by line into
// words and figures rounded to what they mean, with units, and the Vantrel's
// animations by name.
#pragma once

#include <string>
#include <string_view>

namespace vantrelsim {

std::string PilotLog(std::string_view exact);

}  // namespace vantrelsim
