// Locale-free number text of the reference host, the same on every platform.
#pragma once

#include <string>
#include <string_view>

#include "sim/sim_api.h"

namespace sim {

// Shortest text that reads back to the same double.
SIMAPI std::string FormatShortest(double value);
// The text of printf's "%.17g".
SIMAPI std::string FormatG17(double value);
// Decimal integer text.
SIMAPI std::string FormatInt(long long value);
// A whole token as a double (decimal or exponent form, optional sign); false if it is not one.
SIMAPI bool ParseDouble(std::string_view token, double& value);
SIMAPI bool ParseInt(std::string_view token, int& value);

}  // namespace sim
