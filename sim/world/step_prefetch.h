// Fetching, ahead of a pass of the world's step, what that pass will read of
// the vessels it reaches next. With thousands of vessels their records no
// longer fit the caches, and a pass that walks them in order would otherwise
// wait on memory at every vessel. Only hints to the processor: nothing changes.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "sim/world/world.h"

namespace sim {

enum class StepPass { PreStep, Motion, PostStep };

namespace detail {

inline void Fetch(const void* p) {
#if defined(__GNUC__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

inline void FetchBytes(const void* p, std::size_t bytes) {
    const char* c = static_cast<const char*>(p);
    for (std::size_t off = 0; off < bytes; off += 64) Fetch(c + off);
}

}  // namespace detail

// Vessels between the one a pass works on and the one whose record it fetches:
// far enough for the fetch to arrive in time, near enough that it is still in
// the cache when used.
constexpr std::size_t kStepFetchDistance = 4;
// Of the module's vessel object the host knows only where it begins: its
// virtual table pointer and first members, which a callback reads first.
constexpr std::size_t kStepFetchObjectBytes = 128;

// Called before pass P works on vessel i: fetches the host record of a vessel
// three distances ahead, and what that record points to for the vessels two
// and one distances ahead (their records having arrived meanwhile).
template <StepPass P>
void FetchAhead(const std::vector<std::unique_ptr<Vessel>>& vessels, std::size_t i) {
    using detail::Fetch;
    constexpr std::size_t d = kStepFetchDistance;
    const std::size_t n = vessels.size();
    if (i + 3 * d < n) {
        const Vessel& v = *vessels[i + 3 * d];
        Fetch(&v.iface);
        if (P == StepPass::Motion) {
            Fetch(&v.caps.empty_mass);
            Fetch(&v.tanks);
            Fetch(&v.group_level.front());
            Fetch(&v.group_level.back());
        }
        if (P != StepPass::PreStep) {
            Fetch(&v.pos);
            Fetch(&v.R.m[2][2]);
            Fetch(&v.angvel);
        }
        if (P == StepPass::PostStep) Fetch(&v.animations);
    }
    if (i + 2 * d < n) {
        const Vessel& v = *vessels[i + 2 * d];
        if (P == StepPass::Motion && !v.tanks.empty()) Fetch(v.tanks.data());
    }
    if (i + d < n) {
        const Vessel& v = *vessels[i + d];
        if (P != StepPass::Motion) detail::FetchBytes(v.iface, kStepFetchObjectBytes);
        if (P == StepPass::Motion && !v.tanks.empty()) Fetch(v.tanks.front().get());
        if (P == StepPass::PostStep && !v.animations.empty())
            detail::FetchBytes(v.animations.data(), v.animations.size() * sizeof(Animation));
    }
}

}  // namespace sim
