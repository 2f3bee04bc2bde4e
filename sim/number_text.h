// Locale-free number text of the reference host, the same on every platform.
#pragma once

#include <string>
#include <string_view>

#include "host/api_export.h"

namespace sim {

// Shortest text that reads back to the same double.
OAPIFUNC std::string FormatShortest(double value);
// The text of printf's "%.17g".
OAPIFUNC std::string FormatG17(double value);
// Decimal integer text.
OAPIFUNC std::string FormatInt(long long value);
// A whole token as a double (decimal or exponent form, optional sign); false if it is not one.
OAPIFUNC bool ParseDouble(std::string_view token, double& value);
OAPIFUNC bool ParseInt(std::string_view token, int& value);

}  // namespace sim
