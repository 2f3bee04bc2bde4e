/*
 * Turns sunlight into a push on a vessel for one frame. The force step takes the vessel's cached
 * light factor, stops if it is 0, and otherwise scales the flux by it, rotates it into the vessel
 * frame and lets the callback choose the force and its point. The factor compares the angular
 * radii and separation of the sun and the possible shadowing bodies.
 */
#include "sim/world/radiation.h"

#include <algorithm>
#include <cmath>

#include "sim/math/portable_math.h"

namespace sim {

double SunlightFactor(Sunlight& light, SolarSystem& sys, int planet, const VECTOR3& pos, double simt1) {
    // Both ends count as inside; a time before the span also forces a new estimate.
    if (simt1 >= light.from && simt1 <= light.until) return light.factor;
    double interval = 10.0;  // [s]
    light.from = simt1;
    light.factor = 1.0;
    if (planet <= 0) {
        light.until = light.from + interval;
        return light.factor;
    }
    const VECTOR3 S = sys.now(0).pos - pos;
    const double s = length(S);
    const double as = sim::asin(kBodies[0].size / s);  // the sun's angular radius
    // The nearest planet, then, for a moon, its planet too.
    for (int cb = planet;;) {
        const VECTOR3 P = sys.now(cb).pos - pos;
        const double p = length(P);
        if (p < s) {  // a body beyond the sun casts no shadow
            const double phi = sim::acos(dot(S, P) / (s * p));
            const double ap = sim::asin(kBodies[static_cast<std::size_t>(cb)].size / p);
            // A disc a tenth of the sun's radius hides at most 1% of it, so smaller ones are
            // ignored.
            if (ap / as > 0.1) {
                if (phi < as + ap) {
                    double lfrac;
                    if (as < ap) {
                        // Linear across the partial shadow: with as 0.005 and ap 0.02, phi 0.015
                        // gives 0, 0.02 gives 0.5 and 0.025 gives 1.
                        lfrac = phi <= ap - as ? 0.0 : (phi + as - ap) / (2.0 * as);
                    } else {
                        const double maxcover = ap * ap / (as * as);
                        // With ap half of as, maxcover is 0.25: phi = as - ap gives 0.75, phi = as
                        // gives 0.875, and first contact gives 1.
                        lfrac = phi < as - ap ? 1.0 - maxcover : 1.0 - 0.5 * maxcover * (1.0 + (as - phi) / ap);
                    }
                    // Overlapping shadows do not multiply; the darkest one counts.
                    light.factor = std::min(light.factor, lfrac);
                }
                // Near the shadow's edge, every second.
                if (as < ap) {
                    if (phi < ap + 2.0 * as && phi > ap - 2.0 * as) interval = 1.0;
                } else {
                    if (phi < as + 2.0 * ap && phi > as - 2.0 * ap) interval = 1.0;
                }
            }
        }
        const int parent = kBodies[static_cast<std::size_t>(cb)].parent;
        if (parent <= 0) break;
        cb = parent;
    }
    light.until = light.from + interval;
    return light.factor;
}

VECTOR3 MomentumFlux(const VECTOR3& pos) {
    constexpr double kLuminosity = 3.846e26;  // the sun's [W], as the simulator has it
    constexpr double kLightSpeed = 299792458.0;  // [m/s]
    const double F = kLuminosity / (4.0 * 3.14159265358979323846 * kLightSpeed);
    const double r2 = dot(pos, pos);
    const double p = F / r2;
    // Dividing by the distance again makes pos a unit direction.
    return pos * (p / std::sqrt(r2));
}

void AddRadiationForce(Vessel& v, const StepState& s, SolarSystem& sys, double simt1, Wrench& w) {
    const double illum = SunlightFactor(v.sunlight, sys, v.nearest_planet, s.pos, simt1);
    if (illum == 0) return;
    const VECTOR3 flux = s.R.transposed() * MomentumFlux(s.pos) * illum;
    VECTOR3 F{0, 0, 0}, at{0, 0, 0};
    v.clbk()->clbkGetRadiationForce(flux, F, at);
    w.force = w.force + F;
    if (at.x != 0 || at.y != 0 || at.z != 0) w.torque = w.torque + cross(F, at);
}

}  // namespace sim
