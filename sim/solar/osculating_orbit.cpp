/*
 * Builds a conic from a position and velocity or from configured elements, then evaluates the
 * motion on it. Both routes share Shape for the numbers derived from a, e and mu, and leave a
 * periapsis time and the angles' sines and cosines. Evaluation goes from time through mean,
 * eccentric and true anomaly to radius and axes. set_gravity must come before calculate, which
 * reads mu_; set_elements brings its own. pos_vel is const but still updates the stored Kepler
 * solution.
 */
#include "sim/solar/osculating_orbit.h"

#include <algorithm>
#include <cmath>

#include "sim/math/math.h"
#include "sim/math/portable_math.h"

// The sines, cosines and arctangents are the reference host's own (fdlibm's),
// the same bits in every build; acos, tan, the hyperbolic functions and hypot
// are the platform's, as few of them as the simulator's order allows.
namespace sim {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Below these the orbit counts as a circle, and as lying in the ecliptic.
constexpr double kCircleLimit = 1e-8;
constexpr double kFlatLimit = 1e-8;

}  // namespace

// The shape's derived numbers, as the simulator derives them from a, e and mu
// (the period is read only for a circle).
void OsculatingOrbit::Shape() {
    // On a hyperbola a_ and 1 - e^2 are both negative, so p_ is positive: a = -1e7 and e = 2 give
    // 3e7.
    p_ = std::max(0.0, a_ * (1.0 - e_ * e_));
    muh_ = std::sqrt(mu_ / p_);
    if (e_ < 1.0) {
        tmp_ = std::sqrt((1.0 + e_) / (1.0 - e_));
        n_ = std::sqrt(mu_ / (a_ * a_ * a_));
    } else {
        n_ = std::sqrt(mu_ / (-a_ * a_ * a_));
    }
    T_ = kTwoPi / n_;
}

void OsculatingOrbit::calculate(const VECTOR3& R, const VECTOR3& V, double simt) {
    const double v2 = dot(V, V);
    const double r = length(R);
    const VECTOR3 H = cross(V, R);  // the left-handed frame's angular momentum
    const double h = length(H);
    const double rv = dot(R, V);

    // From the energy: r v^2 = mu gives a_ = r, a circle, and r v^2 = 3 mu gives a_ = -r, a
    // hyperbola.
    a_ = r * mu_ / (2.0 * mu_ - r * v2);
    // Points to periapsis with length e, so it serves below as the direction angles are measured
    // from.
    const VECTOR3 E = R * (1.0 / r - 1.0 / a_) - V * (rv / mu_);
    e_ = length(E);
    const bool closed = e_ < 1.0;
    i_ = std::acos(H.y / h);
    sini_ = sim::sin(i_);
    cosi_ = sim::cos(i_);

    Shape();

    // A flat orbit has no node, so the x axis stands in and theta_ stays 0.
    VECTOR3 N{1, 0, 0};
    theta_ = 0.0;
    if (i_ > kFlatLimit) {
        const double inv = 1.0 / std::hypot(H.z, H.x);
        N = {-H.z * inv, 0.0, H.x * inv};
        theta_ = std::acos(N.x);
        if (N.z < 0.0) theta_ = kTwoPi - theta_;
    }
    sint_ = sim::sin(theta_);
    cost_ = sim::cos(theta_);

    omega_ = 0.0;
    if (e_ > kCircleLimit) {
        if (i_ > kFlatLimit) {
            // Rounding can carry the cosine just past 1 or -1, where acos would give NaN.
            const double arg = dot(N, E) / e_;
            omega_ = arg < -1.0 ? kPi : arg > 1.0 ? 0.0 : std::acos(arg);
            if (E.y < 0.0) omega_ = kTwoPi - omega_;
        } else if ((omega_ = sim::atan2(E.z, E.x)) < 0.0) {
            omega_ += kTwoPi;
        }
    }
    double omegab = theta_ + omega_;  // longitude of periapsis
    if (omegab >= kTwoPi) omegab -= kTwoPi;

    double tra = 0;  // true anomaly
    if (e_ > kCircleLimit) {
        tra = std::acos(dot(E, R) / (e_ * r));
        // acos covers only half a turn; a falling radius (rv < 0) means the second half, before
        // periapsis.
        if (rv < 0.0) tra = kTwoPi - tra;
    } else if (i_ > kFlatLimit) {
        tra = std::acos(dot(N, R) / r);
        if (dot(N, V) > 0.0) tra = kTwoPi - tra;
    } else {
        tra = std::acos(R.x / r);
        if (V.x > 0.0) tra = kTwoPi - tra;
    }

    double to_periapsis = 0;  // [s]
    if (closed) {
        // The arguments are a e sin E and a e cos E; both vanish on a circle, where the true
        // anomaly serves instead.
        const double ea = e_ > kCircleLimit ? sim::atan2(rv * std::sqrt(a_ / mu_), a_ - r) : tra;
        const double ma = ea - e_ * sim::sin(ea);
        // Time to the next passage; a period comes off below. With ma a quarter turn, -T/4 becomes
        // 3T/4 and tau_ ends at simt - T/4.
        if ((to_periapsis = -ma / n_) < 0.0) to_periapsis += T_;
    } else {
        const double costra = sim::cos(tra);
        double ea = std::acosh((e_ + costra) / (1.0 + e_ * costra));
        if (tra >= kPi) ea = -ea;
        to_periapsis = -(e_ * std::sinh(ea) - ea) / n_;
    }
    tau_ = simt + to_periapsis;
    if (closed) tau_ -= T_;  // the last passage
}

void OsculatingOrbit::set_elements(const OrbitalElements& el, double mu, double mjd_ref) {
    constexpr double kMjd2000 = 51544.5;
    mu_ = mu;
    a_ = el.semi_major;
    e_ = el.eccentricity;
    i_ = el.inclination;
    theta_ = el.ascending_node;
    const double omegab = el.perihelion;
    double L = el.mean_longitude;
    const double mjd_epoch = (el.epoch - 2000.0) * 365.25 + kMjd2000;
    Shape();
    // Needs n_ from Shape, so the order matters.
    L += (mjd_ref - mjd_epoch) * 86400.0 * n_;
    tau_ = -((L - omegab) / n_);  // the new epoch, the session's start, is simulated time 0
    omega_ = omegab - theta_;
    sint_ = sim::sin(theta_);
    cost_ = sim::cos(theta_);
    sini_ = sim::sin(i_);
    cosi_ = sim::cos(i_);
}

double OsculatingOrbit::EccAnomaly(double ma) const {
    constexpr int kIterations = 16;
    constexpr double kTolerance = 1e-14;
    double E = std::fabs(ma - ma0_) < 1e-2 ? ea0_ : ma;
    // Newton steps are held to 1 rad: at e = 0.99 and E = 0 the slope is 0.01, and a residual of
    // 0.5 would otherwise step by 50.
    const auto step = [](double res, double slope) { return std::max(-1.0, std::min(1.0, res / slope)); };
    if (e_ < 1.0) {
        double res = ma - E + e_ * sim::sin(E);
        // E = 0 leaves a residual of exactly ma, so a worse first guess is dropped for it.
        if (std::fabs(res) > std::fabs(ma)) E = 0.0, res = ma;
        for (int k = 0; std::fabs(res) > kTolerance && k < kIterations; ++k) {
            E += step(res, 1.0 - e_ * sim::cos(E));
            res = ma - E + e_ * sim::sin(E);
        }
    } else {
        double res = ma - e_ * std::sinh(E) + E;
        if (std::fabs(res) > std::fabs(ma)) E = 0.0, res = ma;
        for (int k = 0; std::fabs(res) > kTolerance && k < kIterations; ++k) {
            E += step(res, e_ * std::cosh(E) - 1.0);
            res = ma - e_ * std::sinh(E) + E;
        }
    }
    ma0_ = ma;
    ea0_ = E;
    return E;
}

void OsculatingOrbit::RelPos(double t, double& r, double& ta) const {
    if (e_ < kCircleLimit) {
        ta = n_ * std::fmod(t - tau_, T_);
    } else {
        double ma = n_ * (t - tau_);
        if (e_ < 1.0) ma = PosAngle(ma);
        const double ea = EccAnomaly(ma);
        if (e_ < 1.0) {
            ta = 2.0 * sim::atan(tmp_ * std::tan(0.5 * ea));
        } else {
            const double chea = std::cosh(ea);
            // acos loses the sign, which ea restores: negative before periapsis.
            const double tra = std::acos((e_ - chea) / (e_ * chea - 1.0));
            ta = ea >= 0.0 ? tra : -tra;
        }
    }
    r = p_ / (1.0 + e_ * sim::cos(ta));
}

VECTOR3 OsculatingOrbit::ToCartesian(double r, double angle) const {
    const double sinto = sim::sin(angle + omega_), costo = sim::cos(angle + omega_);
    VECTOR3 p;
    p.x = r * (cost_ * costo - sint_ * sinto * cosi_);
    p.z = r * (sint_ * costo + cost_ * sinto * cosi_);
    p.y = r * sinto * sini_;
    return p;
}

void OsculatingOrbit::pos_vel(double t, VECTOR3& pos, VECTOR3& vel) const {
    double r = 0, ta = 0;
    RelPos(t, r, ta);
    pos = ToCartesian(r, ta);
    const double vx = -muh_ * sim::sin(ta);
    const double vz = muh_ * (e_ + sim::cos(ta));
    // The velocity becomes a length and an angle from periapsis, so the position's rotation serves
    // for it too; at ta = 0 the angle is a quarter turn.
    vel = ToCartesian(std::sqrt(vx * vx + vz * vz), sim::atan2(vz, vx));
}

}  // namespace sim
