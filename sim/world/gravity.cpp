/*
 * Sums the point-mass pull of a chosen set of bodies on a position, and does the choosing. Bit k
 * of a set means entry k of by_mass(), so a set has meaning only against that ordering.
 * ScanSources builds a set from nothing, ReviseSources changes it by at most one body out and one
 * in per call, and Gravity adds up whatever set it is given. The choosing works on the bodies'
 * present positions, while Gravity asks for them at a fraction of the frame.
 */
#include "sim/world/gravity.h"

#include <algorithm>

#include <cmath>
#include <limits>

#include "sim/math/math.h"
#include "sim/world/gravity_fields.h"

namespace sim {
namespace {

constexpr double kShareOfTotal = 1e-6;

// M/d^2 of a body at a position, where the body is now [kg/m^2].
double Pull(SolarSystem& system, int body, const VECTOR3& pos) {
    const VECTOR3 r = system.now(body).pos - pos;
    const double d2 = dot(r, r);
    // At the body's very centre the division has no value; infinity lets that body win in
    // DominantBody.
    return d2 > 0 ? kBodies[body].mass / d2 : std::numeric_limits<double>::infinity();
}

int Count(GravitySources s) { return __builtin_popcountll(s); }

}  // namespace

VECTOR3 Gravity(const VECTOR3& pos, GravitySources sources, const BodiesInFrame& bodies, double f) {
    if (sources == 0) return {0, 0, 0};
    SolarSystem& sys = *bodies.system;
    // Positions and gm are both indexed by mass rank k, not by body number; only the fields need
    // the number, looked up through by_mass() below.
    const VECTOR3* at = sys.positions_in_frame(bodies.frozen ? 0.0 : f, sources);
    const double* gm = sys.gm_by_mass();
    double ax = 0, ay = 0, az = 0;
    // Each turn clears the lowest set bit, so 0b1010 visits rank 1, then rank 3.
    for (; sources != 0; sources &= sources - 1) {
        const int k = __builtin_ctzll(sources);
        const VECTOR3& p = at[k];
        const double rx = p.x - pos.x, ry = p.y - pos.y, rz = p.z - pos.z;  // toward the body
        const double d2 = rx * rx + ry * ry + rz * rz;
        // Exactly at the centre the pull would be infinity times zero, not a number, and would
        // spoil the whole sum.
        if (d2 == 0.0) continue;
        // Dividing by the cube of the distance leaves r unnormalised: with gm 8 and r (0, 0, 2),
        // pull is 8 / (4 * 2) = 1 and az gains 2, which is 8 / 2^2.
        const double pull = gm[k] / (d2 * std::sqrt(d2));
        if (bodies.fields != nullptr) {
            const int body = sys.by_mass()[static_cast<std::size_t>(k)];
            if (bodies.fields->has(body)) {
                const VECTOR3 pert = bodies.fields->perturbation(body, {rx, ry, rz});
                ax += rx * pull + pert.x;
                ay += ry * pull + pert.y;
                az += rz * pull + pert.z;
                continue;
            }
        }
        ax += rx * pull;
        ay += ry * pull;
        az += rz * pull;
    }
    return {ax, ay, az};
}

GravitySources ScanSources(SolarSystem& system, const VECTOR3& pos) {
    const std::vector<int>& by_mass = system.by_mass();
    std::vector<double> pull(by_mass.size());
    double total = 0;
    for (std::size_t k = 0; k < by_mass.size(); ++k) total += pull[k] = Pull(system, by_mass[k], pos);
    GravitySources sources = 0;
    for (std::size_t k = 0; k < by_mass.size(); ++k) {
        // Written as a negation so that a pull that is not a number is passed over too.
        if (!(pull[k] > kShareOfTotal * total)) continue;
        if (Count(sources) == kMostSources) {
            // The search starts from the newcomer, so on a tie the sources already held stay. With
            // a full set whose weakest pulls 3, a newcomer of 5 replaces it and one of 2 is
            // skipped.
            std::size_t weakest = k;  // the weakest source, if weaker than this body
            for (std::size_t j = 0; j < k; ++j)
                if (((sources >> j) & 1) != 0 && pull[j] < pull[weakest]) weakest = j;
            if (weakest == k) continue;
            sources &= ~(GravitySources{1} << weakest);
        }
        sources |= GravitySources{1} << k;
    }
    return sources;
}

void ReviseSources(SolarSystem& system, const VECTOR3& pos, GravitySources& sources, int& cursor) {
    const std::vector<int>& by_mass = system.by_mass();
    double total = 0, weakest_pull = 0;
    int weakest = -1;
    for (std::size_t k = 0; k < by_mass.size(); ++k) {
        if (((sources >> k) & 1) == 0) continue;
        const double p = Pull(system, by_mass[k], pos);
        total += p;
        if (weakest < 0 || p < weakest_pull) {
            weakest = static_cast<int>(k);
            weakest_pull = p;
        }
    }
    // The dropped pull leaves the total as well, so the candidate below is measured against the
    // remaining sources only.
    if (weakest >= 0 && weakest_pull < kShareOfTotal * total) {
        sources &= ~(GravitySources{1} << weakest);
        total -= weakest_pull;
    }
    const int n = static_cast<int>(by_mass.size());
    // The cursor moves before it is used and wraps: with 3 bodies, 2 becomes 0. The list must not
    // be empty, since its length is the divisor.
    cursor = (cursor + 1) % n;
    const GravitySources bit = GravitySources{1} << cursor;
    if ((sources & bit) == 0 && Count(sources) < kMostSources &&
        Pull(system, by_mass[static_cast<std::size_t>(cursor)], pos) > kShareOfTotal * total)
        sources |= bit;
}

int DominantBody(SolarSystem& system, const VECTOR3& pos) {
    int best = 0;
    // Below any real pull, so the first body is always taken; a tie keeps the earlier one in
    // by_mass().
    double best_pull = -1;
    for (int body : system.by_mass()) {
        const double p = Pull(system, body, pos);
        if (p > best_pull) {
            best = body;
            best_pull = p;
        }
    }
    return best;
}

namespace {

int Nearest(SolarSystem& system, const VECTOR3& pos, std::size_t first) {
    int best = -1;
    double best_measure = 0;
    for (std::size_t i = first; i < kBodyCount; ++i) {
        const int body = static_cast<int>(i);
        if (!SolarSystem::Built(body)) continue;
        const VECTOR3 d = pos - system.now(body).pos;
        const double measure = dot(d, d) - kBodies[i].size;
        // The measure can be negative (10 m from the centre of a body of size 600 gives 100 - 600
        // = -500), so best, not the measure, tells whether a body was found yet.
        if (best < 0 || measure < best_measure) {
            best = body;
            best_measure = measure;
        }
    }
    return std::max(best, 0);
}

}  // namespace

int NearestSurface(SolarSystem& system, const VECTOR3& pos) { return Nearest(system, pos, 0); }
int NearestPlanet(SolarSystem& system, const VECTOR3& pos) { return Nearest(system, pos, 1); }

}  // namespace sim
