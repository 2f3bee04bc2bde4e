// Locale-free number text of the reference host, the same on every platform.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sim/text/sim_api.h"

namespace sim {

// Shortest text that reads back to the same double.
SIMAPI std::string FormatShortest(double value);
// The text of printf's "%.17g".
SIMAPI std::string FormatG17(double value);
// Fixed notation with the given number of decimals, as printf's "%.Nf"
// writes it (a negative value that rounds to zero keeps its sign: -0.000).
SIMAPI std::string FormatFixed(double value, int decimals);
// Decimal integer text.
SIMAPI std::string FormatInt(long long value);
// A whole token as a double (decimal or exponent form, optional sign); false if it is not one.
SIMAPI bool ParseDouble(std::string_view token, double& value);
SIMAPI bool ParseInt(std::string_view token, int& value);
// A whole token of decimal digits (optional "+") as a 32-bit unsigned number.
SIMAPI bool ParseUnsigned(std::string_view token, std::uint32_t& value);

}  // namespace sim
