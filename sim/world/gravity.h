// The pull of the solar system on a vessel, as the simulator sums it: point
// masses, G times each body's configured mass over the distance squared,
// from the vessel's own list of sources, which the simulator picks by their
// pull and revises once a minute.
#pragma once

#include <cstdint>

#include "host/api_export.h"
#include "host/types.h"
#include "sim/solar/solar_system.h"

namespace sim {

// A vessel's sources: bit k for the k-th heaviest built body. The simulator
// keeps at most this many.
using GravitySources = std::uint64_t;
constexpr int kMostSources = 20;

class GravityFields;

// The frame whose bodies pull; frozen, the bodies stay where they are now.
// With fields, the bodies' nonspherical gravity adds to their point masses.
struct BodiesInFrame {
    SolarSystem* system = nullptr;
    bool frozen = false;
    GravityFields* fields = nullptr;
};

// The gravitational acceleration [m/s^2] at a global position from the
// sources, frame_fraction (0 at the frame's start, 1 at its end) of the way
// through the frame.
OAPIFUNC VECTOR3 Gravity(const VECTOR3& pos, GravitySources sources, const BodiesInFrame& bodies,
                         double frame_fraction);

// The sources for a vessel at a global position, the bodies where they are
// now: every body whose M/d^2 exceeds 1e-6 of the sum over all of them, the
// heaviest first, at most kMostSources (a stronger one then takes the
// weakest one's place).
OAPIFUNC GravitySources ScanSources(SolarSystem& system, const VECTOR3& pos);

// The revision a minute: the weakest source is dropped when its pull is
// under 1e-6 of the sources' summed pull, and the body at the cursor (which
// then moves on through all the bodies) is taken in when its pull is over
// that and it is not a source yet.
OAPIFUNC void ReviseSources(SolarSystem& system, const VECTOR3& pos, GravitySources& sources, int& cursor);

// The body with the largest M/d^2 at a global position, the bodies where
// they are now: the vessel's reference body.
OAPIFUNC int DominantBody(SolarSystem& system, const VECTOR3& pos);

// The body whose surface the simulator takes as nearest: the least squared
// distance less the radius (its formula, squares and metres mixed).
OAPIFUNC int NearestSurface(SolarSystem& system, const VECTOR3& pos);
// The same among the planets and moons (the sun left out).
OAPIFUNC int NearestPlanet(SolarSystem& system, const VECTOR3& pos);

}  // namespace sim
