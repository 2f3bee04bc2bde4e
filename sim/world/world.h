// The reference host's in-memory world: vessels with everything the host keeps
// for them, the shared mesh store, the step length and the call log.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/Orbitersdk.h"
#include "sim/api/call_log.h"
#include "sim/api/group_types.h"
#include "sim/files/class_config.h"
#include "sim/math/math.h"
#include "sim/world/mesh.h"

namespace sim {

class Module;
struct Vessel;

struct Tank {
    double max_mass;
    double mass;
    double efficiency;
    double demand = 0.0;  // step scratch: propellant asked for this step [kg]
};

struct Thruster {
    VECTOR3 pos, dir;
    double max_thrust;
    Tank* tank;
    double isp, isp_ref, p_ref;
    bool deleted = false;
    double level = 0.0;  // step scratch: combined level of the groups it serves
};

struct Exhaust {
    Thruster* thruster;
    double lscale, wscale;
    VECTOR3 pos, dir;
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
    VECTOR3 ofs;
    WORD visibility = MESHVIS_EXTERNAL;
};

struct Visual {
    Vessel* vessel;
};

// What the host records of one vessel's physical description.
struct ClassCaps {
    double size = 0, empty_mass = 0;
    double cw[4] = {0, 0, 0, 0};  // +z, -z, x, y
    double wing_aspect = 0, wing_effectiveness = 0;
    VECTOR3 cross_sections{0, 0, 0}, rot_drag{0, 0, 0}, pmi{0, 0, 0}, camera_offset{0, 0, 0};
    double pitch_moment_scale = 0, bank_moment_scale = 0, trim_scale = 0;
    bool transponder = false;
};

// Failures the host can be told to fake, so that tests can show what a vessel
// does when the host lets it down. All off after reset().
struct Faults {
    bool thruster_group_null = false;  // CreateThrusterGroup creates nothing and returns null
    bool mesh_load = false;            // every mesh load fails (one warning each) as if its file were unreadable
};


struct OAPIFUNC Vessel {
    std::string name;  // fixed at creation: the world's name index holds it
    std::string class_name;
    Module* module = nullptr;
    VESSEL* iface = nullptr;  // the module's view of the vessel
    // The vessel's callbacks; every vessel of this host is a VESSEL3.
    VESSEL3* clbk() const { return static_cast<VESSEL3*>(iface); }
    int flight_model = 1;

    ClassCaps caps;
    std::vector<MeshSlot> meshes;
    std::vector<std::unique_ptr<Tank>> tanks;
    std::vector<std::unique_ptr<Thruster>> thrusters;
    std::vector<Exhaust> exhausts;
    std::vector<std::unique_ptr<ThrusterGroup>> groups;
    std::vector<Animation> animations;
    std::vector<std::unique_ptr<AnimationComponent>> components;
    std::unique_ptr<Visual> visual;

    // Motion state: global position and velocity [m, m/s], attitude R maps the
    // vessel frame to the global one, angular velocity in the vessel frame [rad/s].
    VECTOR3 pos{0, 0, 0}, vel{0, 0, 0};
    Mat3 R = Mat3::identity();
    VECTOR3 angvel{0, 0, 0};
    std::string status = "Orbiting Sun";
    std::array<double, kGroupTypes> group_level{};  // the host's control levels

    // Channels of the two navigation receivers and of the transponder, kept
    // from the scenario and saved back (NAVFREQ, XPDR).
    std::array<std::uint32_t, 2> navfreq{};
    std::uint32_t xpdr = 0;

    ThrusterGroup* group_of_type(THGROUP_TYPE type) const;
    int thruster_index(const Thruster* th) const;
    double mass() const;
};

struct ScenarioText;

class OAPIFUNC World {
public:
    static World& get();
    ~World();

    // Forgets every vessel (each handed to its module's ovcExit), then unloads
    // the modules, forgets the meshes, the focus, the held keys, the clock and
    // the step length; keeps the call log setting and the root folder.
    void reset();

    CallLog log;
    double simstep = 0.0;  // length of the step under way, or of the last one [s]
    double simt = 0.0;     // simulation time since the start [s]
    double mjd0 = 60000.0;  // date at simulation time 0
    double mjd = 60000.0;   // date now
    std::string system = "Sol";
    std::vector<std::string> description;  // the scenario's free text, line by line
    bool base_draw_hud_result = true;
    std::string root = ".";  // host root folder: Meshes/, Modules/, Config/
    std::vector<HINSTANCE> init_lib_calls;  // every InitLib, whether logged or not
    std::vector<std::string> warnings;
    Faults faults;

    // Creates a vessel through the module's ovcInit; null if the module made none.
    Vessel* create_vessel(Module& module, const std::string& name, const std::string& class_name,
                          int flight_model = 1);
    // Destroys its visual, hands it to the module's ovcExit, then forgets it.
    void destroy_vessel(Vessel* v);
    const std::vector<std::unique_ptr<Vessel>>& vessels() const { return vessels_; }
    // The first vessel of that name, looked up in the name index.
    Vessel* find(const std::string& name) const;
    static Vessel* from_handle(OBJHANDLE h) { return static_cast<Vessel*>(h); }

    // The visual of the vessel, made (and announced to the vessel) on first request.
    Visual* ensure_visual(Vessel& v);
    void destroy_visual(Vessel& v);

    // Shared mesh store.
    MESHHANDLE register_mesh(Mesh mesh);
    MESHHANDLE load_mesh_global(const std::string& name);
    static Mesh* mesh_of(MESHHANDLE h) { return static_cast<Mesh*>(h); }

    void warn(const std::string& message);

    // The module of a vessel class, found through Config/Vessels/<class>.cfg
    // and opened once from Modules/ under the root folder. Class and module
    // names are refused unless made of letters, digits, '_' and '-'. Null with
    // error set on failure.
    Module* module_for_class(const std::string& class_name, std::string& error);
    // The configuration the class was loaded with (null before module_for_class).
    const ClassConfig* class_config(const std::string& class_name) const;

    // Scenarios: every ship created through its class's module, given its
    // class capabilities and its block; false with error ("file:line: ...") on
    // the first failure.
    bool load_scenario(const ScenarioText& scenario, std::string& error);
    bool load_scenario_file(const std::string& path, std::string& error);
    // The whole scenario as the host writes it, every vessel's own lines first.
    std::string scenario_text() const;
    // Written to a temporary file and renamed into place; refused while a
    // state is not finite (its text would not read back).
    bool save_scenario_file(const std::string& path, std::string& error) const;

    // The vessel that gets the keyboard; announced to the old and new focus.
    Vessel* focus() const { return focus_; }
    void set_focus(Vessel* v);

    // Keys held down for the following steps (the key-state array the focus
    // vessel polls every step), and single presses.
    std::array<char, 256> keys_held{};
    void hold_key(DWORD key) { keys_held[key & 0xFF] = char(0x80); }
    void release_key(DWORD key) { keys_held[key & 0xFF] = 0; }
    void release_all_keys() { keys_held.fill(0); }
    // One press of the key (Shift held with it if asked) to the focus vessel:
    // key down, then key up. True if the vessel consumed the key.
    bool press_key(DWORD key, bool shift);

    // One simulation step of dt seconds: the focus vessel's direct keys, every
    // vessel's pre-step, the motion, every vessel's post-step. False, with the
    // post-steps left out, when the motion left a vessel's state or the date
    // not finite: such a flight can neither go on nor be saved
    // (NonFiniteState says what went wrong).
    bool step(double dt);

private:
    World() = default;
    std::map<std::string, ClassConfig> classes_;
    std::map<std::string, std::unique_ptr<Module>> modules_;
    std::vector<std::unique_ptr<Vessel>> vessels_;
    // The name index, so that a lookup does not grow with the fleet: the first
    // vessel of each name in vessels_, and how many bear it.
    struct Named {
        Vessel* first;
        std::size_t count;
    };
    std::unordered_map<std::string, Named> by_name_;
    void unindex(const Vessel& v);
    std::map<std::string, std::unique_ptr<Mesh>> meshes_;  // null: failed to load
    Vessel* focus_ = nullptr;
};

// Module-level callers of the log: only when enabled is anything built.
inline bool logging() { return World::get().log.enabled(); }

}  // namespace sim
