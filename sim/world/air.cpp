#include "sim/world/air.h"

#include <cmath>

#include "sim/formats/host_options.h"
#include "sim/math/portable_math.h"
#include "sim/text/text_lines.h"

namespace sim {
namespace {

// The module an atmosphere configuration names: true and the model, or
// false when it names none, or one the simulator cannot load for the body.
bool NamedModule(const AtmosphereRecord& a, const std::string& path, std::string_view item,
                 std::vector<std::string>& notes, AirModel& model) {
    std::string cfg, error;
    std::string_view name;
    if (!ReadTextFile(path, cfg, error) || !ConfigItem(cfg, item, name, true) || name.empty()) return false;
    if (AirModelNamed(a, std::string(name), model)) return true;
    notes.push_back(path + ": " + std::string(item) + " " + std::string(name) +
                    " is not an atmosphere the simulator has for " + a.body);
    return false;
}

// The model as the simulator chooses it: the root's selection
// (Config/<Body>/Atmosphere.cfg), else the module the body's configuration
// names, else its values' own. Where the root has neither file, as the
// simulator ships them.
AirModel ChosenModel(const AtmosphereRecord& a, const std::string& root, std::vector<std::string>& notes) {
    const std::string config = root + "/Config/" + a.body;
    AirModel model = a.selected;
    std::string text, error;
    if (ReadTextFile(config + "/Atmosphere.cfg", text, error)) {
        if (!NamedModule(a, config + "/Atmosphere.cfg", "MODULE_ATM", notes, model)) {
            model = a.configured;
            if (ReadTextFile(config + ".cfg", text, error) &&
                !NamedModule(a, config + ".cfg", "MODULE_ATM", notes, model))
                model = ModuleLessModel(a);
        }
    }
    return model;
}

// Equatorial coordinates of a point in the body's frame, as the simulator
// reads them.
void Equatorial(const VECTOR3& loc, double& lng, double& lat, double& rad) {
    rad = length(loc);
    lng = sim::atan2(loc.z, loc.x);
    lat = sim::asin(loc.y / rad);
}

}  // namespace

std::vector<std::string> Atmospheres::start(const std::string& root, BodyTurns& turns) {
    turns_ = &turns;
    std::vector<std::string> notes;
    bodies_.clear();
    index_.assign(kBodyCount, -1);
    for (std::size_t i = 0; i < kAtmosphereCount; ++i) {
        const AtmosphereRecord& a = kAtmospheres[i];
        const int body = SolarSystem::Find(a.body);
        if (body < 0 || !SolarSystem::Built(body) || !turns.turns(body)) continue;
        const BodyRecord& b = kBodies[static_cast<std::size_t>(body)];
        const AirModel model = ChosenModel(a, root, notes);
        if (model == AirModel::None) continue;
        index_[static_cast<std::size_t>(body)] = static_cast<int>(bodies_.size());
        BodyAir air;
        air.body = body;
        air.model = model;
        air.constants = SetUpAtmosphere(a, model, b.mass, b.size);
        air.period = turns.period(body);
        bodies_.push_back(air);
    }
    return notes;
}

AirParams Atmospheres::Params(SolarSystem& sys, BodyAir& b, double alt, double lng, double lat, Instant now) {
    switch (b.model) {
        case AirModel::None: return {};
        case AirModel::Exponential: return ExponentialAir(alt, b.constants.p0, b.constants.rho0, b.constants.scale);
        case AirModel::Earth2006: return Earth2006Air(alt);
        case AirModel::Mars2006: return Mars2006Air(alt);
        case AirModel::Venus2006: return Venus2006Air(alt);
        case AirModel::Nrlmsise00: return Nrlmsise00Air(alt, lng, lat, now.mjd, b.day);
        case AirModel::J71G: break;
    }
    // The model fixes where the sun stands over the body once an hour of the
    // date, from the body's shown state; between fixes it turns the body
    // under it at the sidereal rate. The model takes the point opposite the
    // body through the origin for the sun, as the simulator hands it over.
    if (std::fabs(now.mjd - b.sun_mjd) > 0.0417) {
        const VECTOR3 body_pos = sys.now(b.body).pos;
        const VECTOR3 loc = turns_->attitude(b.body, now).transposed() * (-body_pos - body_pos);
        double rad;
        Equatorial(loc, b.sun_lng, b.sun_lat, rad);
        b.sun_mjd = now.mjd;
    }
    double sun_lng = b.sun_lng - kTwoPi * (now.mjd - b.sun_mjd) * 86400.0 / b.period;
    if (sun_lng < -3.14159265358979323846) sun_lng += kTwoPi;
    return J71GAir(alt, now.mjd, sun_lng, b.sun_lat);
}

SurfaceAir Atmospheres::at(SolarSystem& sys, int body, Instant now, Instant end, const BodyState& body_end,
                           const VECTOR3& pos, const VECTOR3& vel, const Mat3& R) {
    SurfaceAir s;
    if (!has_air(body)) return s;
    BodyAir& b = bodies_[static_cast<std::size_t>(index_[static_cast<std::size_t>(body)])];
    const double size = kBodies[static_cast<std::size_t>(body)].size;
    // Far above the air, nothing to reckon (a metre's margin for the rounding
    // of the body frame's distance).
    const VECTOR3 d = pos - body_end.pos;
    const double reach = size + b.constants.altitude_limit + 1.0;
    if (!(dot(d, d) <= reach * reach)) return s;
    const Mat3 B = turns_->attitude(body, end);
    const VECTOR3 loc = B.transposed() * d;
    double rad;
    Equatorial(loc, s.lng, s.lat, rad);
    s.altitude = rad - size;
    // The ground's speed under the vessel, the air's with it.
    const double vground = kTwoPi * rad * sim::cos(s.lat) / b.period;
    const VECTOR3 air_glob =
        (vel - body_end.vel) - B * VECTOR3{-vground * sim::sin(s.lng), 0.0, vground * sim::cos(s.lng)};
    s.airspeed = length(air_glob);
    s.airvel_ship = R.transposed() * air_glob;
    if (!(s.altitude <= b.constants.altitude_limit)) return s;
    s.in_atmosphere = true;
    s.air = Params(sys, b, s.altitude, s.lng, s.lat, now);
    s.mach = s.airspeed / std::sqrt(b.constants.gamma * b.constants.gas_constant * s.air.T);
    s.dynamic_pressure = 0.5 * s.air.rho * s.airspeed * s.airspeed;
    return s;
}

}  // namespace sim
