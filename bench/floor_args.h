// Reading the arguments of recorded host calls, to build a floor from them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/types.h"
#include "sim/world/call_log.h"

namespace bench {

// Number k of call i, 0 when the recording is shorter: a floor built from an
// unexpected recording then simply fails the comparison.
inline double Num(const std::vector<sim::HostCall>& calls, std::size_t i, std::size_t k) {
    return i < calls.size() && k < calls[i].num.size() ? calls[i].num[k] : 0.0;
}

inline VECTOR3 Vec(const std::vector<sim::HostCall>& calls, std::size_t i, std::size_t k = 0) {
    return {Num(calls, i, k), Num(calls, i, k + 1), Num(calls, i, k + 2)};
}

// The recorded calls of one operation.
inline std::vector<sim::HostCall> Only(const std::vector<sim::HostCall>& calls, const std::string& op) {
    std::vector<sim::HostCall> out;
    for (const sim::HostCall& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}

// One SetAnimation call as the floor replays it.
struct AnimSet {
    UINT anim;
    double state;
};

inline AnimSet AnimSetOf(const std::vector<sim::HostCall>& calls, std::size_t i) {
    return {static_cast<UINT>(Num(calls, i, 0)), Num(calls, i, 1)};
}

}  // namespace bench
