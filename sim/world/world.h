// The reference host's in-memory world: one of each of its parts, and the
// simulation step that runs them.
#pragma once

#include <string>
#include <vector>

#include "host/api_export.h"
#include "sim/world/air.h"
#include "sim/world/gravity_fields.h"
#include "sim/formats/host_options.h"
#include "sim/world/call_log.h"
#include "sim/world/class_modules.h"
#include "sim/world/clock.h"
#include "sim/world/fleet.h"
#include "sim/world/host_seam.h"
#include "sim/world/keyboard.h"
#include "sim/world/mesh_store.h"
#include "sim/solar/solar_system.h"
#include "sim/world/propagator.h"
#include "sim/world/warnings.h"

namespace sim {

// What a scenario says of the world beside its ships.
struct Environment {
    std::string system = "Sol";
    std::vector<std::string> description;  // the scenario's free text, line by line
};

class OAPIFUNC World {
public:
    static World& get();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Forgets every vessel (each handed to its module's ovcExit), then unloads
    // the modules, forgets the meshes, the focus, the held keys, the clock,
    // the environment and the warnings, and empties the call log; keeps the
    // call log setting, the root folder and the seam.
    void reset();

    // The host's root folder: Meshes/, Modules/, Config/ are under it, and
    // the physics options of its Orbiter.cfg (read when the root is set; all
    // off without one).
    const std::string& root() const { return root_; }
    void set_root(std::string root);
    const HostOptions& options() const { return options_; }

    Fleet& fleet() { return fleet_; }
    const Fleet& fleet() const { return fleet_; }
    MeshStore& meshes() { return meshes_; }
    ClassModules& classes() { return classes_; }
    const ClassModules& classes() const { return classes_; }
    Keyboard& keyboard() { return keyboard_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Environment& environment() { return environment_; }
    const Environment& environment() const { return environment_; }
    Warnings& warnings() { return warnings_; }

    // The solar system, its session the clock's: the bodies where they are
    // at the simulated time now (the start of the frame under way).
    SolarSystem& solar();
    // A body's global state now [m, m/s].
    const BodyState& body_now(int body) { return solar().now(body); }
    // The bodies' nonspherical gravity, their attitudes now, or null with the
    // option off.
    GravityFields* fields_now() {
        solar();
        if (!fields_.on()) return nullptr;
        fields_.set_frame_start({clock_.simt, clock_.mjd});
        return &fields_;
    }
    // The host calls a module makes, for traces and tests (off unless enabled).
    CallLog& log() { return log_; }
    // The test's seam, or the host's own answers (host_seam.h); null detaches.
    HostSeam& seam() const { return *seam_; }
    void attach_seam(HostSeam* seam) { seam_ = seam != nullptr ? seam : &no_seam_; }
    // A vessel placed: its sources are scanned, its reference body chosen.
    void placed(Vessel& v);
    // A vessel placed, set moving or turned: the air about it is reckoned
    // again before the next step.
    void moved(Vessel& v);
    // After a scenario's ships are made, as the simulator starts a session
    // with them: when each first revises its gravity sources, in its first
    // minute, as the simulator draws it.
    void draw_first_revisions();
    // The air about a vessel as the last frame's end left it, or where it was
    // placed since.
    const SurfaceAir& air_of(const Vessel& v) {
        ReckonStaleAir();
        return v.air;
    }

    // One simulation step of dt seconds: the focus vessel's direct keys, every
    // vessel's pre-step, the motion, every vessel's post-step. False, with the
    // post-steps left out, when the motion left a vessel's state or the date
    // not finite: such a flight can neither go on nor be saved
    // (NonFiniteState says what went wrong).
    bool step(double dt);

private:
    World();

    // In this order: the parts below refer to these.
    std::string root_ = ".";
    HostOptions options_;
    CallLog log_;
    NoSeam no_seam_;
    HostSeam* seam_ = &no_seam_;
    Warnings warnings_;

    Clock clock_;
    Environment environment_;
    ClassModules classes_;
    MeshStore meshes_;
    Keyboard keyboard_;
    SolarSystem solar_;
    BodyTurns turns_;
    Atmospheres air_;
    GravityFields fields_;
    void ReckonAir(Vessel& v, const FrameEnd& end, Instant now, Instant at_end);
    void ReckonStaleAir();
    bool air_stale_ = false;  // some vessel's air is
    // The earliest time a vessel's gravity sources, and its reference body,
    // are due to be revised [s].
    double sources_due_ = 0, reference_due_ = 0;
    void ReviseSourcesDue(double simt0);
    void ChooseReferencesDue(double simt1);
    std::vector<FrameEnd> frame_ends_;  // a step's scratch: each vessel's state at the frame's end
    Fleet fleet_;  // last: its vessels go first, while the modules and meshes are there
};

}  // namespace sim
