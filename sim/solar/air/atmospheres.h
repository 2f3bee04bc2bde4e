// Which bodies have an atmosphere in the simulator, by which model, and the
// constants a vessel's flight through it reads.
#pragma once

#include <cstddef>
#include <string>

#include "host/api_export.h"
#include "sim/solar/air/models.h"

namespace sim {

enum class AirModel {
    None,
    Exponential,  // the configuration's zero-altitude pressure and density only
    J71G,
    Earth2006,
    Mars2006,
    Venus2006,
    Nrlmsise00,
};

// A body's atmosphere as the simulator's configuration sets it up: its model
// module's constants, then what the body's configuration gives of its own (0
// where it gives nothing).
struct AtmosphereRecord {
    const char* body;
    // The model the simulator's Config/<Body>/Atmosphere.cfg selects as it
    // ships, and the one it takes without a selection: its Config/<Body>.cfg
    // names one, or it has the exponential model (or none) of its values.
    AirModel selected, configured;
    double p0, rho0;  // the configuration's, for the exponential model [Pa, kg/m^3]
    double gas_constant;  // [J/(K kg)]
    double gamma;  // c_p / c_v
    double altitude_limit;  // [m]
};

extern OAPIFUNC const AtmosphereRecord kAtmospheres[];
extern OAPIFUNC const std::size_t kAtmosphereCount;

OAPIFUNC const AtmosphereRecord* AtmosphereOf(const char* body);

// The model of an atmosphere module's name, or false for a name the simulator
// does not ship for the body.
OAPIFUNC bool AirModelNamed(const AtmosphereRecord& a, const std::string& module, AirModel& model);

// The model when no module is loaded: the configuration's exponential one,
// if it gives the zero-altitude values, or none.
OAPIFUNC AirModel ModuleLessModel(const AtmosphereRecord& a);

// What a model gives: at zero altitude and where it ends.
struct AtmosphereConstants {
    double p0, rho0;  // [Pa, kg/m^3]
    double gas_constant, gamma;
    double altitude_limit;  // [m]
    double scale;  // of the exponential model, rho0 g0 / p0 [1/m]
};

// The constants as the simulator sets them up for the body (mass [kg], mean
// radius [m]) with the model chosen.
OAPIFUNC AtmosphereConstants SetUpAtmosphere(const AtmosphereRecord& a, AirModel model, double mass, double size);

}  // namespace sim
