// The text of data/Vsop87E.dat, built into the host.
#pragma once

namespace sim {
extern const char* const kSunSeriesText;
}  // namespace sim
