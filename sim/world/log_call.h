// Building call-log entries inside the host's operations. Every operation
// asks logging() first: one load of a flag, so that an operation pays next
// to nothing for the log while it is off.
#pragma once

#include <initializer_list>
#include <string_view>

#include "host/api_export.h"

#if defined(_WIN32)
#define VANTREL_HOST_INTERNAL
#else
// Reached directly by the host's own code, not through the dynamic linker's tables.
#define VANTREL_HOST_INTERNAL __attribute__((visibility("hidden")))
#endif

namespace sim {

namespace detail {
// Set by the world's call log (CallLog::enable).
extern VANTREL_HOST_INTERNAL bool call_log_on;
}  // namespace detail

inline bool logging() { return detail::call_log_on; }

// Out of line and taking no owning text: only a logged call builds its entry.
void LogCall(const char* op, std::initializer_list<double> num, std::initializer_list<const void*> handles = {},
             std::string_view text = {}, const void* result = nullptr);

}  // namespace sim
