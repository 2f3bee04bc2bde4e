/*
 * Keeps the list of host calls and answers queries on it by operation name. LogCall builds a
 * record and adds it to the world's log.
 */
#include "sim/world/call_log.h"

#include "sim/world/log_call.h"
#include "sim/world/world.h"

namespace sim {

namespace detail {
bool call_log_on = false;  // constant-initialised: no guard on the way to it
}  // namespace detail

// The switch is one flag outside the object, not a member.
bool CallLog::enabled() const { return detail::call_log_on; }
void CallLog::enable(bool on) { detail::call_log_on = on; }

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

// Adds the record without testing the switch. The text is copied; handles are kept as bare
// addresses.
void LogCall(const char* op, std::initializer_list<double> num, std::initializer_list<const void*> handles,
             std::string_view text, const void* result) {
    World::get().log().add(HostCall{op, num, handles, std::string(text), result});
}

}  // namespace sim
