// A vessel's orbit about its reference body as the simulator keeps it for
// Encke's method: the conic through a position and velocity (elements
// worked out in the simulator's order, in its left-handed frame), and the
// position and velocity on it at any time. Kepler's equation is solved from
// the last solution when the mean anomaly is near it, as the simulator does,
// so that the same sequence of questions gets the same answers to the bit.
#pragma once

#include "host/api_export.h"
#include "host/types.h"

namespace sim {

// As a body's configuration gives them: angles from the ecliptic and equinox
// of J2000.
struct OrbitalElements {
    double epoch;  // [Julian year]
    double semi_major;  // [m]
    double eccentricity;
    double inclination;  // [rad]
    double ascending_node;  // longitude of the ascending node [rad]
    double perihelion;  // longitude of the periapsis [rad]
    double mean_longitude;  // at the epoch [rad]
};

class OAPIFUNC OsculatingOrbit {
public:
    // The conic of a body's configured elements about its parent, mu = G (M
    // + m), in a session that starts at mjd_ref: the mean longitude carried
    // from the elements' epoch to the session's start, as the simulator's
    // Elements::Setup carries it.
    void set_elements(const OrbitalElements& el, double mu, double mjd_ref);

    // mu: G (M + m) of the body and the vessel [m^3/s^2].
    void set_gravity(double mu) { mu_ = mu; }
    // The conic through R, V (relative to the body, global axes [m, m/s]) at simt [s].
    void calculate(const VECTOR3& R, const VECTOR3& V, double simt);
    // The position and velocity on it at simt [s].
    void pos_vel(double simt, VECTOR3& pos, VECTOR3& vel) const;

private:
    void Shape();
    double EccAnomaly(double ma) const;
    void RelPos(double t, double& r, double& ta) const;
    VECTOR3 ToCartesian(double r, double angle) const;  // from the node, in the orbit's plane

    double mu_ = 0;
    double a_ = 1, e_ = 0, i_ = 0;
    double theta_ = 0;  // longitude of the ascending node [rad]
    double omega_ = 0;  // argument of periapsis [rad]
    double p_ = 0;  // parameter of the conic [m]
    double muh_ = 0;  // mu / h [m/s]
    double tmp_ = 0;  // sqrt((1 + e) / (1 - e)), for the true anomaly
    double n_ = 0;  // mean motion [rad/s]
    double T_ = 0;  // period [s]
    double tau_ = 0;  // time of periapsis passage [s]
    double sint_ = 0, cost_ = 1, sini_ = 0, cosi_ = 1;
    // The last solution of Kepler's equation: the next one starts from it.
    mutable double ma0_ = 1e10, ea0_ = 0;
};

}  // namespace sim
