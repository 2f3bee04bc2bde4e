// The simulator's atmosphere models, by altitude above the body's mean
// radius: temperature, pressure and density as each model module of the
// simulator computes them.
#pragma once

#include "host/api_export.h"

namespace sim {

struct AirParams {
    double T = 0;  // [K]
    double p = 0;  // [Pa]
    double rho = 0;  // [kg/m^3]
};

// A body whose configuration gives only the pressure and density at zero
// altitude: an isothermal atmosphere of scale C [1/m] (rho0 g0 / p0).
OAPIFUNC AirParams ExponentialAir(double alt, double p0, double rho0, double C);

// The 2006 edition's layered models of the Earth, Mars and Venus, alt [m].
OAPIFUNC AirParams Earth2006Air(double alt);
OAPIFUNC AirParams Mars2006Air(double alt);
OAPIFUNC AirParams Venus2006Air(double alt);

// Jacchia 1971 as fitted by Gill, the Earth's default: alt [m], the date
// [MJD], and the sun's longitude and latitude in the Earth's frame [rad] as
// the model reckons them (sim/world/air.h keeps its hourly fix).
OAPIFUNC AirParams J71GAir(double alt, double mjd, double sun_lng, double sun_lat);

// NRLMSISE-00 as the simulator's Earth module takes it: alt [m], the
// vessel's longitude and latitude [rad] and the date [MJD]. The module keeps
// the day of the year it reckoned on the first call of each day: one such
// record an Earth.
struct Nrlmsise00Day {
    int mjd_day = -1000000;  // the whole MJD it was reckoned for
    int doy = 0;
};
OAPIFUNC AirParams Nrlmsise00Air(double alt, double lng, double lat, double mjd, Nrlmsise00Day& day);

}  // namespace sim
