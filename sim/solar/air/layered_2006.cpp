// The 2006 edition's models: layers of constant temperature gradient on the
// geopotential altitude, each from its base's pressure and density.
#include <cmath>

#include "sim/math/portable_math.h"
#include <iterator>

#include "sim/solar/air/models.h"

namespace sim {
namespace {

struct Layer {
    double base;  // geopotential altitude where the layer starts [m]
    double T0;  // temperature there [K]
    double gradient;  // [K/m]; 0 for an isothermal layer
    double p0;  // [Pa]
    double rho0;  // [kg/m^3]
};

struct LayeredModel {
    double g0R;  // surface gravity over the gas constant [K/m]
    double radius;  // of the geopotential altitude [m]
    const Layer* layers;  // from the highest down; the last takes every altitude below
    int count;
};

// A layer is taken above its base (strictly), the lowest below every base.
AirParams Evaluate(const LayeredModel& m, double alt) {
    alt *= m.radius / (m.radius + alt);
    const Layer* l = m.layers;
    while (l != m.layers + m.count - 1 && !(alt > l->base)) ++l;
    AirParams a;
    if (l->gradient == 0) {
        a.T = l->T0;
        const double e = sim::exp(-m.g0R / l->T0 * (alt - l->base));
        a.p = l->p0 * e;
        a.rho = l->rho0 * e;
    } else {
        a.T = (alt - l->base) * l->gradient + l->T0;
        const double t = a.T / l->T0;
        const double e = sim::pow(t, -m.g0R / l->gradient);
        a.p = l->p0 * e;
        a.rho = l->rho0 * e / t;
    }
    return a;
}

constexpr Layer kEarthLayers[] = {
    {105e3, 225.66, 0, 0.007454273, 1.15082e-7}, {90e3, 165.66, 4e-3, 0.1044559, 2.19671e-6},
    {79e3, 165.66, 0, 1.009601, 2.12319e-5},     {53e3, 282.66, -4.5e-3, 58.32623, 0.000718878},
    {47e3, 282.66, 0, 120.4524, 0.00148459},     {25e3, 216.66, 3e-3, 2488.726, 0.0400179},
    {11e3, 216.66, 0, 2.26323e4, 0.36392},       {0, 288.16, -6.5e-3, 1.01325e5, 1.2250},
};
constexpr Layer kMarsLayers[] = {
    {30e3, 165.0, 0, 2.39322e1, 9.27323e-4}, {20e3, 180.0, -1.5e-3, 7.51564e1, 2.66947e-3},
    {14e3, 180.0, 0, 1.45061e2, 5.1524e-3},  {4e3, 200.0, -2e-3, 4.101e2, 1.31097e-2},
    {2e3, 200.0, 0, 4.99534e2, 1.59687e-2},  {0, 195.0, 2.5e-3, 610.0, 0.02},
};
constexpr Layer kVenusLayers[] = {
    {90e3, 180.0, 0, 1.849556e1, 5.442431e-4},
    {70e3, 230.0, -0.0025, 1.846393e3, 4.252010e-2},
    {60e3, 230.0, 0, 1.421879e4, 3.274408e-1},
    {30e3, 480.0, -0.00833, 8.967687e5, 9.89979},
    {0, 750.0, -0.009, 9.2e6, 65},
};

constexpr LayeredModel kEarth{0.0341643, 6.37101e6, kEarthLayers, static_cast<int>(std::size(kEarthLayers))};
constexpr LayeredModel kMars{0.0197275, 3.38992e6, kMarsLayers, static_cast<int>(std::size(kMarsLayers))};
constexpr LayeredModel kVenus{0.0469506, 6.05184e6, kVenusLayers, static_cast<int>(std::size(kVenusLayers))};

}  // namespace

AirParams Earth2006Air(double alt) { return Evaluate(kEarth, alt); }
AirParams Mars2006Air(double alt) { return Evaluate(kMars, alt); }
AirParams Venus2006Air(double alt) { return Evaluate(kVenus, alt); }

AirParams ExponentialAir(double alt, double p0, double rho0, double C) {
    AirParams a;
    a.T = 288.16;
    a.p = p0 * sim::exp(-C * alt);
    a.rho = a.p * rho0 / p0;
    return a;
}

}  // namespace sim
