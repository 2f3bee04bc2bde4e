// Building call-log entries inside the host's operations.
#pragma once

#include <initializer_list>
#include <string>

#include "sim/world.h"

namespace sim {

inline void LogCall(const char* op, std::initializer_list<double> num, std::initializer_list<const void*> handles = {},
                    const std::string& text = std::string(), const void* result = nullptr) {
    World::get().log.add(HostCall{op, num, handles, text, result});
}

}  // namespace sim
