// The simulator's C library rand(): the linear congruential generator of the
// Windows runtime (seed 1, multiplier 214013, increment 2531011, the high
// 15 bits), which the simulator draws from for spreading its vessels' work
// over time. Drawn here only where its draws decide a flight.
#pragma once

#include <cstdint>

namespace sim {

class HostRandom {
public:
    static constexpr int kMax = 32767;
    int next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7fff);
    }
    void skip(int n) {
        for (int i = 0; i < n; ++i) next();
    }

private:
    std::uint32_t state_ = 1;
};

}  // namespace sim
