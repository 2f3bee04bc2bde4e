/*
 * Moves a body on an unchanging ellipse about its parent. KeplerOrbit::start reduces the elements
 * to a mean motion and a mean longitude at the session's start; at() then goes from time to mean,
 * eccentric and true anomaly, and from there to position and velocity. It needs start first, a
 * positive semi-major axis and an eccentricity from 0 to below 1.
 */
#include "sim/solar/orbital_elements.h"

#include <cmath>

#include "sim/math/portable_math.h"

namespace sim {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kJ2000 = 51544.5;  // [MJD]

// E - e sin E = M by Newton's method, each step at most 1 rad.
double EccentricAnomaly(double M, double e) {
    double E = M;
    for (int i = 0; i < 16; ++i) {
        double step = (E - e * sim::sin(E) - M) / (1 - e * sim::cos(E));
        // Near the periapsis of a long ellipse the divisor is small and a step can overshoot: with
        // e = 0.747 and M = 0.5 the first would be -1.04, and is cut to -1.
        if (step > 1) step = 1;
        if (step < -1) step = -1;
        E -= step;
        if (std::fabs(step) < 1e-14) break;
    }
    return E;
}

}  // namespace

void KeplerOrbit::start(const OrbitalElements& el, double mu, double mjd0) {
    el_ = el;
    mu_ = mu;
    mean_motion_ = std::sqrt(mu / (el.semi_major * el.semi_major * el.semi_major));
    // Epoch 2010.0 gives 10 * 365.25 + 51544.5 = 55197.
    const double epoch_mjd = (el.epoch - 2000.0) * 365.25 + kJ2000;
    longitude_at_0_ = std::fmod(el.mean_longitude + mean_motion_ * (mjd0 - epoch_mjd) * 86400.0, 2 * kPi);
}

BodyState KeplerOrbit::at(double simt) const {
    const double e = el_.eccentricity, a = el_.semi_major;
    const double M = std::fmod(longitude_at_0_ + mean_motion_ * simt - el_.perihelion, 2 * kPi);
    const double E = EccentricAnomaly(M, e);
    // The half-angle form with atan2 keeps the right quadrant all round the orbit.
    const double nu = 2 * sim::atan2(std::sqrt(1 + e) * sim::sin(E / 2), std::sqrt(1 - e) * sim::cos(E / 2));
    const double r = a * (1 - e * sim::cos(E));
    const double u = nu + el_.perihelion - el_.ascending_node;  // argument of latitude
    const double cu = sim::cos(u), su = sim::sin(u);
    const double cn = sim::cos(el_.ascending_node), sn = sim::sin(el_.ascending_node);
    const double ci = sim::cos(el_.inclination), si = sim::sin(el_.inclination);
    // Radial and along-track unit vectors in the host's axes (y to the north).
    const VECTOR3 radial{cn * cu - sn * su * ci, su * si, sn * cu + cn * su * ci};
    // The derivative of the radial vector by u, so it points the way the body moves.
    const VECTOR3 along{-cn * su - sn * cu * ci, cu * si, -sn * su + cn * cu * ci};
    const double p = a * (1 - e * e);
    const double h = std::sqrt(mu_ / p);
    const double vr = h * e * sim::sin(nu), vt = h * (1 + e * sim::cos(nu));
    return {{radial.x * r, radial.y * r, radial.z * r},
            {radial.x * vr + along.x * vt, radial.y * vr + along.y * vt, radial.z * vr + along.z * vt}};
}

}  // namespace sim
