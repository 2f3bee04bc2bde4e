// What the host keeps for one vessel: its records (tanks, thrusters, groups,
// animations, meshes, capabilities) and, in the fleet's step array, the state
// that every step reads.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Orbitersdk.h"
#include "sim/world/air.h"
#include "sim/world/sunlight.h"
#include "sim/world/group_types.h"
#include "sim/solar/osculating_orbit.h"
#include "sim/world/step_state.h"

namespace sim {

class Module;
struct Vessel;

struct Tank {
    double max_mass;  // [kg]
    double mass;  // [kg]; changed through Vessel::set_propellant, which keeps the vessel's mass
    double efficiency;  // fraction of the exhaust speed the tank's propellant gives
    double demand = 0.0;  // step scratch: propellant asked for this step [kg]
};

struct Thruster {
    VECTOR3 pos, dir;  // vessel frame [m], unit direction of the thrust
    double max_thrust;  // [N]
    Tank* tank;
    double isp, isp_ref, p_ref;  // [m/s], [m/s], [Pa]
    bool deleted = false;
    // The level the vessel or the pilot set, kept until set again (0 once its
    // tank ran dry).
    double level_permanent = 0.0;
};

struct Exhaust {
    Thruster* thruster;
    double lscale, wscale;  // [m]
    VECTOR3 pos, dir;  // vessel frame [m]
    SURFHANDLE tex;
};

struct ThrusterGroup {
    THGROUP_TYPE type;
    std::vector<Thruster*> members;  // copied from the list the vessel gave
};

struct AnimationComponent {
    UINT anim;
    double state0, state1;
    MGROUP_TRANSFORM* trans;  // owned by the vessel
    AnimationComponent* parent;
};

// An animation's components are those of Vessel::components that name it.
struct Animation {
    double initial_state;
    double state;
};

struct MeshSlot {
    MESHHANDLE mesh;
    VECTOR3 ofs;  // vessel frame [m]
    WORD visibility = MESHVIS_EXTERNAL;
};

struct Visual {
    Vessel* vessel;
};

// What the host records of one vessel's physical description (the inertia
// and empty mass, which every step reads, are kept in its step state).
struct ClassCaps {
    double size = 0;  // [m]
    double cw[4] = {0, 0, 0, 0};  // drag coefficients: +z, -z, x, y
    double wing_aspect = 0, wing_effectiveness = 0;
    VECTOR3 cross_sections{0, 0, 0};  // [m^2]
    VECTOR3 rot_drag{0, 0, 0};
    VECTOR3 camera_offset{0, 0, 0};  // vessel frame [m]
    double pitch_moment_scale = 0, bank_moment_scale = 0, trim_scale = 0;
    bool transponder = false;
};

struct OAPIFUNC Vessel {
    // First, side by side: what a post-step's host calls read of the record,
    // its row of the fleet's step array (moved by the fleet as the array
    // changes) and its animations. (Aligning records to cache lines saved
    // cachegrind a line in 30 but cost a fleet step a quarter more time.)
    StepState* state = nullptr;
    std::vector<Animation> animations;

    std::string name;  // fixed at creation: the fleet's name index holds it
    std::string class_name;
    Module* module = nullptr;
    VESSEL* iface = nullptr;  // the module's view of the vessel
    // The vessel's callbacks; every vessel of this host is a VESSEL3.
    VESSEL3* clbk() const { return static_cast<VESSEL3*>(iface); }
    static Vessel* from_handle(OBJHANDLE h) { return static_cast<Vessel*>(h); }
    int flight_model = 1;

    ClassCaps caps;
    std::vector<MeshSlot> meshes;
    std::vector<std::unique_ptr<Tank>> tanks;
    std::vector<std::unique_ptr<Thruster>> thrusters;
    std::vector<Exhaust> exhausts;
    std::vector<std::unique_ptr<ThrusterGroup>> groups;
    std::vector<std::unique_ptr<AnimationComponent>> components;
    std::unique_ptr<Visual> visual;

    // The body the vessel's saved state is relative to (an index of the
    // solar system's bodies: the sun at first), chosen again when the clock
    // passes reference_due [s]; the sources of its gravity are revised when
    // it passes sources_due, the revision's cursor at source_cursor.
    int reference_body = 0;
    double reference_due = 0;
    // The body whose surface is nearest (chosen with the reference body), and
    // the air there as the last frame's end left it.
    int surface_body = 0;
    SurfaceAir air;
    // The nearest planet or moon (chosen with the reference body), whose
    // shadow may dim the sunlight's pressure, and the sunlight's estimate.
    int nearest_planet = 0;
    Sunlight sunlight;
    bool air_stale = false;  // placed, set moving or turned since the air was reckoned
    double sources_due = 0;
    int source_cursor = 0;
    // At high time acceleration (sim/world/encke.h): whether the last frame
    // was flown by Encke's method, and the conic it moved on.
    bool orbit_stabilised = false;
    OsculatingOrbit orbit;
    // Channels of the two navigation receivers and of the transponder, kept
    // from the scenario and saved back (NAVFREQ, XPDR).
    std::array<std::uint32_t, 2> navfreq{};
    std::uint32_t xpdr = 0;

    // Motion, in the step state: global position and velocity [m, m/s], the
    // attitude R (vessel frame to global), angular velocity in the vessel
    // frame [rad/s], principal moments of inertia per unit mass [m^2].
    // Placing a vessel, as a scenario does, also makes gravity alone the
    // acceleration that the next frame's first stage takes.
    const VECTOR3& pos() const { return state->pos; }
    void set_pos(const VECTOR3& pos);
    const VECTOR3& vel() const { return state->vel; }
    void set_vel(const VECTOR3& vel);
    const Mat3& R() const { return state->R; }
    void set_attitude(const Mat3& R);
    VECTOR3& angvel() { return state->angvel; }
    const VECTOR3& angvel() const { return state->angvel; }
    const VECTOR3& pmi() const { return state->pmi; }
    void set_pmi(const VECTOR3& pmi) { state->pmi = pmi; }

    // Empty mass plus propellant [kg], kept in the step state through these.
    double mass() const { return state->mass; }
    double empty_mass() const { return empty_mass_; }
    void set_empty_mass(double mass);
    void set_propellant(Tank& tank, double mass);
    // After the tanks' masses changed together (a burn): the vessel's mass again.
    void update_mass();

    // A group's level is each of its thrusters' own, kept until set again (a
    // thruster in two groups keeps the last level set).
    void set_group_level(THGROUP_TYPE type, double level);
    // After thrusters' levels changed: whether any may fire.
    void refresh_controls();

    ThrusterGroup* group_of_type(THGROUP_TYPE type) const;
    int thruster_index(const Thruster* th) const;

private:
    double empty_mass_ = 0.0;  // [kg]
};

}  // namespace sim
