/*
 * Looks up recorded host calls by exact operation name, either as copies in stored order or as a
 * count.
 */
#include "sim/call_log.h"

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

}  // namespace sim
