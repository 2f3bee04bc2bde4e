/*
 * Looks up a body's atmosphere and settles the constants that a flight through it uses.
 * AtmosphereOf finds the record by name. The model comes from that record, from AirModelNamed or,
 * without a module, from ModuleLessModel, and SetUpAtmosphere then lays the record's values over
 * the model's own.
 */
#include "sim/solar/air/atmospheres.h"

#include <cstring>
#include <iterator>

#include "sim/solar/solar_system.h"

namespace sim {

// As the simulator's Config/<Body>.cfg and Config/<Body>/Atmosphere.cfg give
// them. (Flown: Venus without its selection has the exponential model,
// 288.16 K at 150 km; the Earth without it, Earth.cfg's J71G.)
const AtmosphereRecord kAtmospheres[] = {
    {"Venus", AirModel::Venus2006, AirModel::Exponential, 9200e3, 65, 188.92, 1.2857, 600e3},
    {"Earth", AirModel::J71G, AirModel::J71G, 0, 0, 286.91, 1.4, 0},
    {"Mars", AirModel::Mars2006, AirModel::Mars2006, 0.61e3, 0.02, 188.92, 1.2941, 280e3},
    {"Jupiter", AirModel::Exponential, AirModel::Exponential, 201.4e4, 1.3293, 194.92, 1.3333, 3200e3},
    {"Io", AirModel::Exponential, AirModel::Exponential, 0.0001, 0.0001, 1.92, 0.3333, 20e3},
    {"Saturn", AirModel::Exponential, AirModel::Exponential, 75.4e4, 0.7293, 174.92, 1.3333, 2900e3},
    {"Titan", AirModel::Exponential, AirModel::Exponential, 146e3, 6.131, 285.92, 1.3941, 600e3},
    {"Uranus", AirModel::Exponential, AirModel::Exponential, 45.4e4, 0.5293, 194.92, 1.3333, 2600e3},
    {"Neptune", AirModel::Exponential, AirModel::Exponential, 41.4e4, 0.5093, 144.92, 1.3333, 1800e3},
    {"Triton", AirModel::Exponential, AirModel::Exponential, 1.45, 0.0001, 297, 1.4, 20e3},
};
// The header declares the array without a size, so other sources need this count to walk it.
const std::size_t kAtmosphereCount = std::size(kAtmospheres);

// Null when the body has no row. The name must match exactly, case included.
const AtmosphereRecord* AtmosphereOf(const char* body) {
    for (const AtmosphereRecord& a : kAtmospheres)
        if (std::strcmp(a.body, body) == 0) return &a;
    return nullptr;
}

namespace {

struct ModelModule {
    AirModel model;
    const char* body;  // whose modules hold it
    const char* module;  // its name in Module_Atm
    AtmosphereConstants constants;  // the module's own (the scale is derived)
};

constexpr ModelModule kModules[] = {
    {AirModel::J71G, "Earth", "EarthAtmJ71G", {101325, 1.2247, 286.91, 1.4, 2500e3, 0}},
    {AirModel::Earth2006, "Earth", "EarthAtm2006", {101325, 1.2250, 286.91, 1.4, 200e3, 0}},
    {AirModel::Nrlmsise00, "Earth", "EarthAtmNRLMSISE00", {101325, 1.2250, 286.91, 1.4, 2500e3, 0}},
    {AirModel::Mars2006, "Mars", "MarsAtm2006", {0.61e3, 0.02, 188.92, 1.2941, 100e3, 0}},
    {AirModel::Venus2006, "Venus", "VenusAtm2006", {9200e3, 65, 188.92, 1.2857, 200e3, 0}},
};

}  // namespace

// Body and module must both match: "MarsAtm2006" asked for the Earth gives false and leaves model
// untouched.
bool AirModelNamed(const AtmosphereRecord& a, const std::string& module, AirModel& model) {
    for (const ModelModule& m : kModules)
        if (std::strcmp(m.body, a.body) == 0 && module == m.module) {
            model = m.model;
            return true;
        }
    return false;
}

AirModel ModuleLessModel(const AtmosphereRecord& a) {
    return a.p0 != 0 && a.rho0 != 0 ? AirModel::Exponential : AirModel::None;
}

// Venus with Venus2006 starts from the module's limit of 200e3, which the record raises to 600e3;
// the Earth's record has 0 there, so J71G keeps 2500e3. A model without a row in kModules, such as
// Exponential, keeps the record's p0 and rho0.
AtmosphereConstants SetUpAtmosphere(const AtmosphereRecord& a, AirModel model, double mass, double size) {
    AtmosphereConstants c{a.p0, a.rho0, 0, 0, 0, 0};
    for (const ModelModule& m : kModules)
        if (m.model == model) c = m.constants;
    // The configuration's own values override the module's; without either,
    // air to 200 km.
    if (a.altitude_limit != 0) c.altitude_limit = a.altitude_limit;
    if (c.altitude_limit == 0) c.altitude_limit = 200e3;
    if (a.gas_constant != 0) c.gas_constant = a.gas_constant;
    if (a.gamma != 0) c.gamma = a.gamma;
    // g0 follows from mass and radius. For the Earth with J71G this is about 1.19e-4 per metre, a
    // fall by a factor e every 8.4 km. With p0 at 0 the scale stays 0.
    if (c.p0 != 0) c.scale = c.rho0 * (kGravitation * mass / (size * size)) / c.p0;
    return c;
}

}  // namespace sim
