// A record of the host operations a module calls, for tests. The world holds
// the host's one log (World::log()).
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "host/api_export.h"

namespace sim {

struct HostCall {
    std::string op;
    std::vector<double> num;  // numeric arguments in order, vectors as three numbers
    std::vector<const void*> handles;  // handle and pointer arguments in order
    std::string text;  // text argument, if any
    const void* result = nullptr;  // handle returned, if any
};

class OAPIFUNC CallLog {
public:
    CallLog() = default;
    CallLog(const CallLog&) = delete;
    CallLog& operator=(const CallLog&) = delete;

    bool enabled() const;
    void enable(bool on = true);
    void clear() { calls_.clear(); }
    const std::vector<HostCall>& calls() const { return calls_; }

    void add(HostCall call) { calls_.push_back(std::move(call)); }
    // Calls of one operation, in order.
    std::vector<HostCall> of(const std::string& op) const;
    std::size_t count(const std::string& op) const;

private:
    std::vector<HostCall> calls_;
};

}  // namespace sim
