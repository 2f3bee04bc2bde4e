// The air about a vessel, as the simulator reckons it at each frame's end
// for the body nearest the vessel: where the vessel is over the body (which
// turns), how fast the air streams past it (the atmosphere turns with the
// body), and the atmosphere's temperature, pressure and density there.
#pragma once

#include <string>
#include <vector>

#include "host/api_export.h"
#include "sim/math/math.h"
#include "sim/solar/air/atmospheres.h"
#include "sim/solar/solar_system.h"
#include "sim/world/body_turns.h"

namespace sim {

struct SurfaceAir {
    bool in_atmosphere = false;
    double altitude = 0;  // above the body's mean radius [m]
    double lng = 0, lat = 0;  // over the turning body [rad]
    VECTOR3 airvel_ship{0, 0, 0};  // the vessel's motion through the air, vessel frame [m/s]
    double airspeed = 0;  // [m/s]
    AirParams air;
    double mach = 0;
    double dynamic_pressure = 0;  // [Pa]
};

class OAPIFUNC Atmospheres {
public:
    // A session: each body's atmosphere set up (the bodies turning as `turns` has them),
    // its model as the root's Config/<Body>.cfg names it (Module_Atm), or the
    // simulator's default. Returns what the root asks that this host cannot
    // fly (a model it does not have, a name it does not know), one a line.
    std::vector<std::string> start(const std::string& root, BodyTurns& turns);

    // Whether the body has an atmosphere at all.
    bool has_air(int body) const { return body >= 0 && index_[static_cast<std::size_t>(body)] >= 0; }

    // The air at a vessel's state (global position and velocity, attitude)
    // at the end of a frame, `end`, the body where it is then; `now` is the
    // frame's start, the instant the simulator's clock and the bodies' shown
    // states still stand at while it reckons the air.
    SurfaceAir at(SolarSystem& sys, int body, Instant now, Instant end, const BodyState& body_end, const VECTOR3& pos,
                  const VECTOR3& vel, const Mat3& R);

private:
    struct BodyAir {
        int body;
        AirModel model;
        AtmosphereConstants constants;
        double period;  // of the body's rotation [s]
        // The sun's place over the body, fixed once an hour of the date
        // (the J71G model's): when, and where then [MJD, rad].
        double sun_mjd = -1e10, sun_lng = 0, sun_lat = 0;
        Nrlmsise00Day day;  // the NRLMSISE-00 model's day of the year
    };
    AirParams Params(SolarSystem& sys, BodyAir& b, double alt, double lng, double lat, Instant now);
    std::vector<BodyAir> bodies_;
    std::vector<int> index_;  // by body: its entry in bodies_, or -1
    BodyTurns* turns_ = nullptr;
};

}  // namespace sim
