/*
 * Carries out a parsed flight script in two passes over its commands. CheckScript executes nothing
 * and looks for missing vessels, bodies, meshes and picture takers, following the focus commands
 * as the flight will. RunScript then performs the commands in order, steps the World and prints
 * the answers to the output stream. Call CheckScript first, with the same World and picture taker:
 * RunScript uses the focus vessel, its first mesh and the body's index without testing them. Both
 * stop at the first failure and return false with the message in error.
 */
#include "sim/script/script_runner.h"

#include <chrono>
#include <new>

#include "sim/api/sketchpad.h"
#include "sim/files/scenario_save.h"
#include "sim/script/host_keys.h"
#include "sim/text/hud_text.h"
#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"
#include "sim/world/animation.h"
#include "sim/world/finite_state.h"
#include "sim/world/mesh_store.h"

namespace sim {
namespace {

// Shared by CheckScript and RunScript, so that a null picture taker reads the same from either.
constexpr const char* kNoPictures = "picture: this program was built without pictures (it needs OSMesa and cairo)";

// True for the commands that RunScript hands the focus vessel to. A new command that uses v must
// be listed here, or CheckScript lets it through when there is no focus vessel and v is null in
// the run. Hold and Release are absent because they touch the keyboard alone.
bool NeedsFocus(ScriptOp op) {
    switch (op) {
        case ScriptOp::Press:
        case ScriptOp::Thrust:
        case ScriptOp::Hud:
        case ScriptOp::Anim:
        case ScriptOp::Angvel:
        case ScriptOp::Groups:
        case ScriptOp::Pose:
        case ScriptOp::State:
        case ScriptOp::Summary:
        case ScriptOp::Air:
        case ScriptOp::Picture: return true;
        default: return false;
    }
}

// Seventeen significant digits are enough for a printed double to read back as the same value.
std::string G(double x) { return FormatG17(x); }

// Draws the HUD on a sketchpad that records the calls, then prints the text calls in drawing order
// and passes over the other kinds.
void PrintHud(Vessel& v, int width, int height, std::ostream& out) {
    RecordingSketchpad skp;
    DrawVesselHud(v, width, height, skp);
    out << "hud " << FormatInt(width) << ' ' << FormatInt(height) << '\n';
    for (const SketchCall& call : skp.calls) {
        if (call.kind != SketchCall::Text) continue;
        out << FormatHudText(call.x, call.y, call.color, call.text) << '\n';
    }
}

// Thrusters are given by their index in the vessel, not by their place in the group. A group
// without members ends at the colon after its 0.
void PrintGroups(const Vessel& v, std::ostream& out) {
    for (const auto& g : v.groups) {
        out << "group " << GroupTypeName(g->type) << ' ' << FormatInt(static_cast<long long>(g->members.size())) << ':';
        for (const Thruster* t : g->members) out << ' ' << FormatInt(v.thruster_index(t));
        out << '\n';
    }
}

// Row i of the rotation is followed by component i of the translation, which makes t the fourth
// column. The 0 picks the vessel's first mesh, the one CheckScript measures the group number
// against.
void PrintPose(const Vessel& v, UINT group, std::ostream& out) {
    const Affine pose = GroupPose(v, 0, group);
    const double t[3] = {pose.t.x, pose.t.y, pose.t.z};
    out << "pose " << FormatInt(group) << '\n';
    for (int i = 0; i < 3; ++i)
        out << G(pose.R.m[i][0]) << ' ' << G(pose.R.m[i][1]) << ' ' << G(pose.R.m[i][2]) << ' ' << G(t[i]) << '\n';
}

// The speed is relative to the vessel's reference body.
void PrintSummary(World& w, const Vessel& v, std::ostream& out) {
    out << "summary " << v.name << " t " << G(w.clock().simt) << " mass " << G(v.mass()) << " speed "
        << G(length(v.vel() - w.body_now(v.reference_body).vel)) << " rate " << G(length(v.angvel())) << '\n';
}

// The air as the last frame's end left it.
void PrintAir(World& w, const Vessel& v, std::ostream& out) {
    const SurfaceAir& a = w.air_of(v);
    // Outside an atmosphere the answer ends here, before surface_body is used as an index into
    // kBodies.
    if (!a.in_atmosphere) {
        out << "air none\n";
        return;
    }
    out << "air " << kBodies[static_cast<std::size_t>(v.surface_body)].name;
    for (double x : {a.altitude, a.air.rho, a.air.T, a.air.p, a.dynamic_pressure, a.mach, a.airvel_ship.x,
                     a.airvel_ship.y, a.airvel_ship.z})
        out << ' ' << G(x);
    out << '\n';
}

}  // namespace

// Keeps a focus pointer of its own and moves it at each focus command, so a later command is
// checked against the vessel it will act on, not the one focused now. After "focus B", "pose 3"
// needs a group 3 in B's mesh.
bool CheckScript(const World& world, const Script& script, std::string& error, const PictureTaker* pictures) {
    const Vessel* focus = world.fleet().focus().vessel();
    for (const ScriptCommand& c : script.commands) {
        if (c.op == ScriptOp::Picture && pictures == nullptr) {
            error = Where(script.file, c.line, kNoPictures);
            return false;
        }
        if (c.op == ScriptOp::Focus) {
            focus = world.fleet().find(c.text);
            if (focus == nullptr) {
                error = Where(script.file, c.line, "no vessel named " + Quoted(c.text) + " in the scenario");
                return false;
            }
        }
        if (c.op == ScriptOp::Body) {
            // A negative index is an unknown name, while a known body may still lack an ephemeris;
            // the message tells the two apart. RunScript passes the index straight to body_now and
            // relies on this test.
            const int body = SolarSystem::Find(c.text);
            if (body < 0 || !SolarSystem::Built(body)) {
                error = Where(script.file, c.line,
                              body < 0 ? "no body named " + Quoted(c.text) + " in the solar system"
                                       : "body " + c.text +
                                      ": the reference host does not move it (its ephemeris is not built in)");
                return false;
            }
        }
        // Comes after the focus command's own test: where the scenario starts without a focus
        // vessel, a focus command that finds its vessel satisfies the commands after it.
        if (NeedsFocus(c.op) && focus == nullptr) {
            error = Where(script.file, c.line, "no focus vessel: the scenario has no ships");
            return false;
        }
        if (c.op == ScriptOp::Pose) {
            // A vessel without any mesh and one whose first mesh is not loaded both end in a null
            // pointer and the same message. focus itself is not null here, as Pose is among
            // NeedsFocus's commands.
            const Mesh* mesh = focus->meshes.empty() ? nullptr : MeshStore::of(focus->meshes[0].mesh);
            if (mesh == nullptr) {
                error = Where(script.file, c.line,
                              "no mesh loaded for vessel " + Quoted(focus->name) + ": nothing to pose");
                return false;
            }
            // kEveryGroup is the largest UINT and would fail the range test, so it is let past
            // first. A mesh of 12 groups takes 0 to 11.
            if (c.mesh_group != kEveryGroup && c.mesh_group >= mesh->groups.size()) {
                error = Where(script.file, c.line,
                              "mesh group " + FormatInt(c.mesh_group) + " out of range: the mesh has " +
                                  FormatInt(static_cast<long long>(mesh->groups.size())) + " groups");
                return false;
            }
        }
    }
    return true;
}

bool RunScript(World& world, const Script& script, std::ostream& out, std::string& error, PictureTaker* pictures,
               const FlightProgress& progress) try {
    Keyboard& keyboard = world.keyboard();
    // Stays as the last view command set it, across changes of focus.
    CameraView view;
    const auto began = std::chrono::steady_clock::now();
    // The total is summed before the flight, so that progress knows the whole from its first call:
    // "step 0.02 100" and "step 0.01 50" give 2 + 0.5 = 2.5 s.
    double total = 0, flown = 0;  // simulated seconds
    for (const ScriptCommand& c : script.commands)
        if (c.op == ScriptOp::Step || c.op == ScriptOp::Run) total += static_cast<double>(c.steps) * c.dt;
    // Counts over the whole script, not per command: after 600 steps in one command, progress is
    // first called at the 400th step of the next.
    long long steps = 0;
    for (const ScriptCommand& c : script.commands) {
        // Looked up afresh for each command, because a focus command changes it.
        Vessel* v = world.fleet().focus().vessel();
        // Nothing is written once the output is lost: what is still buffered
        // goes out, and is checked, before a save or a picture.
        if (c.op == ScriptOp::Save || c.op == ScriptOp::Picture) out.flush();
        if (!out) {
            error = Where(script.file, c.line, "cannot write the output: the flight is stopped");
            return false;
        }
        switch (c.op) {
            case ScriptOp::Step:
            case ScriptOp::Run:
                for (long long i = 0; i < c.steps; ++i) {
                    // flown grows only after this test, so a failed step is not counted.
                    if (!world.step(c.dt)) {
                        error = Where(script.file, c.line, NonFiniteState(world) + ": the flight is stopped");
                        return false;
                    }
                    flown += c.dt;
                    if (progress && ++steps % 1000 == 0) progress(flown, total);
                }
                break;
            case ScriptOp::Press: {
                const KeyChord& k = c.keys[0];
                const bool consumed = keyboard.press(v, k.key, k.shift);
                out << "key " << k.name << (consumed ? " consumed" : " passed") << '\n';
                // The host's action is looked up only for a key without Shift that the vessel did
                // not consume. It leads to a warning and the flight goes on.
                const HostKey* host = consumed || k.shift ? nullptr : HostKeyAction(k.key);
                if (host != nullptr)
                    world.warnings().add(Where(script.file, c.line,
                                               "key " + k.name + " passed to the host: the simulator would " +
                                                   std::string(host->action) +
                                                   "; vantrel-sim does not model it: it flies no host autopilot, "
                                                   "keeps its frames and has no dialogs"));
                break;
            }
            case ScriptOp::Hold:
                for (const KeyChord& k : c.keys) {
                    // Shift is held as a key of its own, so a release must name it too: after
                    // "hold shift+A", "release A" makes no call for OAPI_KEY_LSHIFT.
                    if (k.shift) keyboard.hold(OAPI_KEY_LSHIFT);
                    keyboard.hold(k.key);
                }
                break;
            case ScriptOp::Release:
                for (const KeyChord& k : c.keys) {
                    if (k.shift) keyboard.release(OAPI_KEY_LSHIFT);
                    keyboard.release(k.key);
                }
                break;
            case ScriptOp::ReleaseAll: keyboard.release_all(); break;
            case ScriptOp::Thrust: v->set_group_level(c.group, c.level); break;
            case ScriptOp::Hud: PrintHud(*v, c.width, c.height, out); break;
            case ScriptOp::Anim:
                for (std::size_t i = 0; i < v->animations.size(); ++i)
                    out << "anim " << FormatInt(static_cast<long long>(i)) << ' ' << G(v->animations[i].state) << '\n';
                break;
            case ScriptOp::Angvel:
                out << "angvel " << G(v->angvel().x) << ' ' << G(v->angvel().y) << ' ' << G(v->angvel().z) << '\n';
                break;
            case ScriptOp::Groups: PrintGroups(*v, out); break;
            case ScriptOp::Pose:
                if (c.mesh_group != kEveryGroup) {
                    PrintPose(*v, c.mesh_group, out);
                    break;
                }
                for (UINT g = 0; g < MeshStore::of(v->meshes[0].mesh)->groups.size(); ++g) PrintPose(*v, g, out);
                break;
            case ScriptOp::State: out << VesselBlockText(*v); break;
            case ScriptOp::Summary: PrintSummary(world, *v, out); break;
            case ScriptOp::Air: PrintAir(world, *v, out); break;
            case ScriptOp::Save:
                // error is filled in two stages: the save puts its message there, then Where adds
                // the file and line.
                if (!SaveScenarioFile(world, c.text, error)) {
                    error = Where(script.file, c.line, error);
                    return false;
                }
                break;
            case ScriptOp::Focus: world.fleet().focus().set(world.fleet().find(c.text)); break;
            case ScriptOp::Echo: out << c.text << '\n'; break;
            case ScriptOp::Body: {
                const BodyState& b = world.body_now(SolarSystem::Find(c.text));
                out << "body " << c.text << ' ' << G(b.pos.x) << ' ' << G(b.pos.y) << ' ' << G(b.pos.z) << ' '
                    << G(b.vel.x) << ' ' << G(b.vel.y) << ' ' << G(b.vel.z) << '\n';
                break;
            }
            case ScriptOp::Clock:
                // steady_clock is not moved by a change of the system's time, so the difference
                // cannot go backwards.
                out << "clock " << G(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count())
                    << '\n';
                break;
            case ScriptOp::View: view = c.view; break;
            case ScriptOp::Picture:
                // The null test comes first, so take is not called without a taker, and
                // kNoPictures then stands in for the message that take would have left in error.
                if (pictures == nullptr || !pictures->take(*v, view, c.width, c.height, c.text, error)) {
                    error = Where(script.file, c.line, pictures == nullptr ? kNoPictures : error);
                    return false;
                }
                break;
        }
        // Tested again after the command, so that a failure its own writing brings to light is
        // reported with its line. A buffered stream may show the failure only later.
        if (!out) {
            error = Where(script.file, c.line, "cannot write the output: the flight is stopped");
            return false;
        }
    }
    return true;
} catch (const std::bad_alloc&) {  // caught here: no exception leaves the host library
    // The handler can reach the parameters but not the body's locals, so the current command is
    // unknown and the message has no file:line.
    error = "out of memory";
    return false;
}

}  // namespace sim
