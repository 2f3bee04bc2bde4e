/*
 * Finds recorded host calls by operation name and appends new ones; matches are copied out in
 * stored order, and an unknown name gives an empty list or zero.
 */
#include "sim/api/call_log.h"

#include "sim/api/log_call.h"

namespace sim {

std::vector<HostCall> CallLog::of(const std::string& op) const {
    std::vector<HostCall> out;
    for (const HostCall& c : calls_)
        if (c.op == op) out.push_back(c);
    return out;
}

std::size_t CallLog::count(const std::string& op) const {
    std::size_t n = 0;
    for (const HostCall& c : calls_)
        if (c.op == op) ++n;
    return n;
}

// Adds the entry without testing logging(), so callers test it first; the text is copied here.
void LogCall(const char* op, std::initializer_list<double> num, std::initializer_list<const void*> handles,
             std::string_view text, const void* result) {
    World::get().log.add(HostCall{op, num, handles, std::string(text), result});
}

}  // namespace sim
