// Building call-log entries inside the host's operations.
#pragma once

#include <initializer_list>
#include <string_view>

#include "sim/world/world.h"

namespace sim {

// Out of line and taking no owning text, so that an operation pays nothing
// for the log while it is off.
OAPIFUNC void LogCall(const char* op, std::initializer_list<double> num, std::initializer_list<const void*> handles = {},
                      std::string_view text = {}, const void* result = nullptr);

}  // namespace sim
