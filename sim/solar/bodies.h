// The bodies of the solar system the simulator's Sol.cfg names, in its
// order, with what their configurations say of them: a table, walked by the
// solar system's loops.
#pragma once

#include <cstddef>

#include "host/api_export.h"
#include "sim/solar/orbital_elements.h"

namespace sim {

enum class Theory {
    Vsop87E,  // rectangular, about the solar system's barycentre (the sun)
    Vsop87B,  // heliocentric spherical (the planets)
    Elp82,  // the Moon's main problem, about the Earth
    Elements,  // a fixed Kepler orbit about the parent
    Galsat,  // Lieske's E5, Jupiter's four large moons about Jupiter
    Tass17,  // TASS 1.7, Saturn's moons about Saturn
    // A theory this host does not have: the body is left out of the system.
    NotBuilt,
};

// Where the simulator puts a planet's centre against its series' point.
enum class Centre {
    AtSeries,  // the series is the body's own centre
    SystemBarycentre,  // the series is its system's barycentre: the moons' pull is taken off
    // The series is the barycentre, and the moons' theory gives the planet's
    // shift from it (Jupiter).
    ShiftedByMoonTheory,
    // The series is the barycentre, the planet shifted from it by two of its
    // moons, Titan and Iapetus, sampled as they move (Saturn).
    ShiftedByTitanAndIapetus,
};

struct BodyRecord {
    const char* name;
    int parent;  // index of the body it moves about; -1 for the sun
    double mass;  // [kg]
    double size;  // mean radius [m]
    Theory theory;
    const char* data;  // the theory's data file, built in
    double error_limit;  // the series' truncation
    double sampling;  // the interval it is evaluated on [s]; 0 for every frame
    double radius_scale;  // the planet's distance [AU] its radius terms are judged against
    Centre centre;
    OrbitalElements elements;
    int satellite = 0;  // its number in its moons' theory (Io 1 to Callisto 4, Mimas 0 to Iapetus 7)
};

extern OAPIFUNC const BodyRecord kBodies[];
extern OAPIFUNC const std::size_t kBodyCount;

}  // namespace sim
