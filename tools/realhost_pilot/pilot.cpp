// The test pilot: a plugin module of the host simulator that flies a vantrel-sim
// script in the simulator itself. Loaded with --plugin=VantrelPilot, it reads the
// script named by VANTREL_PILOT_SCRIPT, takes each step as one of the host's
// frames, sends keys through the host's key simulation, and writes what it
// observes, in vantrel-sim's formats, to the file named by VANTREL_PILOT_OUTPUT.
// The file appears only when the script has been flown to its end; if the run
// ends sooner, or the script cannot be flown, it holds one "error: ..." line.
//
// With a graphics client (--plugin=D3D7Client) the pilot also draws: it waits
// for the focus vessel's visual before it flies the script, reads poses from
// the vertices the client draws, the HUD from what the vessel draws on the
// host's, and takes pictures with the host's camera. It writes what it saw of
// the drawing (the frames it waited, the visuals made and dropped) to the file
// named by VANTREL_PILOT_DRAWING_LOG.
#define ORBITER_MODULE
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "Orbitersdk.h"
#include "sim/text/hud_text.h"
#include "sim/text/number_text.h"
#include "tools/realhost_pilot/camera.h"
#include "tools/realhost_pilot/drawn_mesh.h"
#include "tools/realhost_pilot/flight_plan.h"
#include "tools/realhost_pilot/hud_tap.h"
#include "tools/realhost_pilot/observations.h"

namespace {

// The client makes one object's visual a frame, the solar system's first.
constexpr long long kVisualWaitLimit = 100;  // [frames]; fly_case.sh gives the run as many more

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? "" : value;
}

// The output as a whole: written to PATH.part, then renamed, so that a reader
// never sees a flight that stopped half-way.
bool WriteWhole(const std::string& path, const std::string& text) {
    const std::string part = path + ".part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (f == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0 || !written) {
        std::remove(part.c_str());
        return false;
    }
    std::remove(path.c_str());  // rename onto an existing file fails on Windows
    return std::rename(part.c_str(), path.c_str()) == 0;
}

class Pilot : public oapi::Module {
public:
    explicit Pilot(HINSTANCE h) : oapi::Module(h) {}

    void clbkSimulationStart(RenderMode mode) override {
        output_path_ = Env("VANTREL_PILOT_OUTPUT");
        drawing_log_path_ = Env("VANTREL_PILOT_DRAWING_LOG");
        drawing_ = mode != RENDER_NONE;
        std::string error;
        if (output_path_.empty()) return Log("VANTREL_PILOT_OUTPUT names no output file");
        if (!pilot::LoadFlightPlan(Env("VANTREL_PILOT_SCRIPT"), drawing_, plan_, error)) return Stop(error);
        flying_ = true;
        began_ = std::chrono::steady_clock::now();
        if (drawing_) {
            waiting_ = true;
            AimCamera();
            return;
        }
        Fly();
    }

    // Before each frame the world holds the state after the frames flown so
    // far (in the post-step callback positions and the time still lag a frame).
    void clbkPreStep(double simt, double simdt, double) override {
        if (!flying_) return;
        ++frame_;
        // The host's own state can turn NaN (a ship placed inside a planet):
        // that is an error of the run, never a flight's data.
        if (const std::string bad = NonFiniteShip(); !bad.empty())
            return Stop("vessel \"" + bad + "\": its state is not a finite number at frame " + std::to_string(frame_) +
                        " (simulated time " + std::to_string(simt) + " s)");
        if (drawing_ && !Watch()) return;
        if (frames_left_ == 0) Fly();
        if (!flying_) return;
        if (plan_.frame_length != 0 && std::fabs(simdt - plan_.frame_length) > 1e-9 * plan_.frame_length)
            return Stop("the host's frame is " + std::to_string(simdt) + " s, the script's step " +
                        std::to_string(plan_.frame_length) +
                        " s: run the host with --fixedstep=" + std::to_string(plan_.frame_length));
        if (holding_) HoldKeys();
    }

    void clbkPostStep(double, double, double) override {
        if (flying_ && frames_left_ > 0) --frames_left_;
        // The client draws this frame after the vessels have stepped.
        pilot::SetHudFrame(frame_);
    }

    void clbkSimulationEnd() override {
        if (flying_) Stop("the run ended " + std::to_string(frames_left_) + " frames before the script's end");
        pilot::UntapHuds();
    }

private:
    // Runs the script's commands up to its next step (which then waits for its
    // frames) or its end.
    void Fly() {
        while (next_ < plan_.script.commands.size()) {
            const sim::ScriptCommand& c = plan_.script.commands[next_++];
            if ((c.op == sim::ScriptOp::Step || c.op == sim::ScriptOp::Run) && c.steps > 0) {
                frames_left_ = c.steps;
                if (drawing_) AimCamera();
                return;
            }
            if (!Do(c)) return;
        }
        flying_ = false;
        // The host cannot be told to end the run; paused, its remaining frames
        // leave the world as the script left it for the host's own save.
        oapiSetPause(true);
        if (!WriteWhole(output_path_, out_.str())) Log("cannot write " + output_path_);
        WriteDrawingLog();
    }

    // In a drawing run, before each frame: the visuals the client made and
    // dropped since the last, and whether the script may go on (it waits for
    // the focus vessel's visual).
    bool Watch() {
        for (DWORD i = 0; i < oapiGetVesselCount(); ++i) {
            VESSEL* v = oapiGetVesselInterface(oapiGetVesselByIndex(static_cast<int>(i)));
            if (v == nullptr) continue;
            const bool has = pilot::VisualOf(*v) != nullptr;
            bool& had = visible_[v->GetName()];
            if (has != had)
                drawing_log_ << "frame " << frame_ << ": " << v->GetName() << " visual "
                             << (has ? "made, mesh " + pilot::DescribeDrawnMesh(*v) : std::string("dropped")) << '\n';
            had = has;
        }
        if (!waiting_) return true;
        VESSEL* focus = oapiGetFocusInterface();
        if (focus != nullptr && pilot::VisualOf(*focus) != nullptr) {
            waiting_ = false;
            // The frames flown before the script: the reference flies them too.
            drawing_log_ << "waited " << frame_ - 1 << " frames\n";
            return true;
        }
        if (frame_ > kVisualWaitLimit) {
            Stop("the graphics client made no visual of the focus vessel in " + std::to_string(kVisualWaitLimit) +
                 " frames");
        }
        return false;
    }

    // The camera the script's next drawing needs: the cockpit for a HUD, else
    // outside, where the client draws the focus vessel.
    void AimCamera() {
        bool cockpit = false;
        for (std::size_t i = next_; i < plan_.script.commands.size(); ++i) {
            const sim::ScriptOp op = plan_.script.commands[i].op;
            if (op != sim::ScriptOp::Hud && op != sim::ScriptOp::Picture) continue;
            cockpit = op == sim::ScriptOp::Hud;
            break;
        }
        VESSEL* focus = oapiGetFocusInterface();
        if (focus == nullptr) return;
        if (cockpit) {
            std::string error;
            if (!pilot::TapHud(*focus, error)) return Stop("hud: " + error);
        }
        if (oapiCameraInternal() != cockpit || oapiCameraTarget() != focus->GetHandle())
            oapiCameraAttach(focus->GetHandle(), cockpit ? 0 : 1);
        // A scenario without a HUD block starts with the HUD off; the
        // reference draws the orbit HUD's.
        if (cockpit && oapiGetHUDMode() != HUD_ORBIT) oapiSetHUDMode(HUD_ORBIT);
        if (!cockpit && view_pending_) {
            pilot::AimOutsideCamera(*focus, view_);
            view_pending_ = false;
        }
    }

    bool PrintHud(const sim::ScriptCommand& c, const VESSEL& v) {
        const pilot::DrawnHud* hud = pilot::LastHud(v);
        if (hud == nullptr || hud->frame != frame_ - 1)
            return Fail(c,
                        "the host drew no HUD of vessel \"" + std::string(v.GetName()) +
                            "\" in the last frame (the cockpit view needs a step before the hud)");
        if (hud->spec.W != c.width || hud->spec.H != c.height)
            return Fail(c,
                        "the host's HUD is " + std::to_string(hud->spec.W) + " x " + std::to_string(hud->spec.H) +
                            " pixels: fly hud " + std::to_string(hud->spec.W) + ' ' + std::to_string(hud->spec.H));
        out_ << "hud " << c.width << ' ' << c.height << '\n';
        for (const pilot::DrawnText& t : hud->texts) out_ << sim::FormatHudText(t.x, t.y, t.colour, t.text) << '\n';
        return true;
    }

    void WriteDrawingLog() {
        if (drawing_ && !drawing_log_path_.empty() && !WriteWhole(drawing_log_path_, drawing_log_.str()))
            Log("cannot write " + drawing_log_path_);
    }

    // The first ship whose position, velocity or rates are not all finite, or "".
    static std::string NonFiniteShip() {
        const auto finite = [](const VECTOR3& v) {
            return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
        };
        for (DWORD i = 0; i < oapiGetVesselCount(); ++i) {
            VESSEL* v = oapiGetVesselInterface(oapiGetVesselByIndex(static_cast<int>(i)));
            if (v == nullptr) continue;
            VECTOR3 pos, vel, w;
            v->GetGlobalPos(pos);
            v->GetGlobalVel(vel);
            v->GetAngularVel(w);
            if (!finite(pos) || !finite(vel) || !finite(w)) return v->GetName();
        }
        return "";
    }

    // The host hands simulated key states (oapiSimulateImmediateKey) to the
    // focus vessel only together with a keyboard device's, and a headless run
    // has no keyboard: so the pilot hands the held keys to the vessel itself,
    // once a frame before the vessels step, as the host does with a keyboard.
    void HoldKeys() {
        VESSEL* v = oapiGetFocusInterface();
        if (v != nullptr && v->Version() >= 1) static_cast<VESSEL2*>(v)->clbkConsumeDirectKey(held_);
    }

    bool Do(const sim::ScriptCommand& c) {
        VESSEL* v = oapiGetFocusInterface();
        if (v == nullptr && c.op != sim::ScriptOp::Focus && c.op != sim::ScriptOp::Echo &&
            c.op != sim::ScriptOp::Step && c.op != sim::ScriptOp::Run)
            return Fail(c, "no focus vessel");
        switch (c.op) {
            case sim::ScriptOp::Press: {
                const sim::KeyChord& k = c.keys[0];
                DWORD shift = OAPI_KEY_LSHIFT;
                oapiSimulateBufferedKey(k.key, k.shift ? &shift : nullptr, k.shift ? 1 : 0);
                // Whether the vessel took the key is not the host's to tell.
                out_ << "key " << k.name << " sent\n";
                break;
            }
            case sim::ScriptOp::Hold:
                for (const sim::KeyChord& k : c.keys) {
                    if (k.shift) held_[OAPI_KEY_LSHIFT] = char(0x80);
                    held_[k.key] = char(0x80);
                }
                holding_ = true;
                break;
            case sim::ScriptOp::Release:
                for (const sim::KeyChord& k : c.keys) {
                    if (k.shift) held_[OAPI_KEY_LSHIFT] = 0;
                    held_[k.key] = 0;
                }
                break;
            case sim::ScriptOp::ReleaseAll:
                for (char& k : held_) k = 0;
                holding_ = false;
                break;
            case sim::ScriptOp::Thrust: v->SetThrusterGroupLevel(c.group, c.level); break;
            case sim::ScriptOp::Anim: pilot::PrintAnimations(*v, out_); break;
            case sim::ScriptOp::Angvel: pilot::PrintAngularVelocity(*v, out_); break;
            case sim::ScriptOp::Groups: pilot::PrintGroups(*v, out_); break;
            case sim::ScriptOp::Pose: {
                std::string error;
                // Every group: at least group 0, which names what is missing.
                const bool every = c.mesh_group == sim::kEveryGroup;
                const UINT first = every ? 0 : c.mesh_group;
                const UINT count = every ? std::max<UINT>(1, pilot::DrawnGroups(*v)) : 1;
                for (UINT g = first; g < first + count; ++g)
                    if (!pilot::PrintDrawnPose(*v, g, out_, error)) return Fail(c, error);
                break;
            }
            case sim::ScriptOp::Hud:
                if (!PrintHud(c, *v)) return false;
                break;
            case sim::ScriptOp::View:
                view_ = c.view;
                view_pending_ = true;
                break;
            case sim::ScriptOp::Picture: {
                std::string error;
                if (!pilot::SavePicture(c.text, c.width, c.height, error)) return Fail(c, error);
                drawing_log_ << "frame " << frame_ << ": picture " << c.text << ", " << pilot::DescribeCamera(*v)
                             << '\n';
                break;
            }
            case sim::ScriptOp::State:
                if (!pilot::PrintState(*v, out_)) return Fail(c, "the host gave no file to save the state into");
                break;
            case sim::ScriptOp::Summary: pilot::PrintSummary(*v, out_); break;
            case sim::ScriptOp::Air: pilot::PrintAir(*v, out_); break;
            case sim::ScriptOp::Focus: {
                const OBJHANDLE h = oapiGetVesselByName(const_cast<char*>(c.text.c_str()));
                if (h == nullptr) return Fail(c, "no vessel named \"" + c.text + "\" in the scenario");
                oapiSetFocusObject(h);
                break;
            }
            case sim::ScriptOp::Echo: out_ << c.text << '\n'; break;
            case sim::ScriptOp::Body: {
                const OBJHANDLE h = oapiGetGbodyByName(const_cast<char*>(c.text.c_str()));
                if (h == nullptr) return Fail(c, "no body named \"" + c.text + "\" in the solar system");
                VECTOR3 p, w;
                oapiGetGlobalPos(h, &p);
                oapiGetGlobalVel(h, &w);
                out_ << "body " << c.text;
                for (double x : {p.x, p.y, p.z, w.x, w.y, w.z}) out_ << ' ' << sim::FormatG17(x);
                out_ << '\n';
                break;
            }
            case sim::ScriptOp::Clock:
                out_ << "clock "
                     << sim::FormatG17(std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count())
                     << '\n';
                break;
            default: break;  // refused when the script was read
        }
        return true;
    }

    bool Fail(const sim::ScriptCommand& c, const std::string& message) {
        Stop(plan_.script.file + ":" + std::to_string(c.line) + ": " + message);
        return false;
    }

    void Stop(const std::string& error) {
        flying_ = false;
        Log(error);
        if (!output_path_.empty()) WriteWhole(output_path_, "error: " + error + "\n");
        WriteDrawingLog();
    }

    void Log(const std::string& text) { oapiWriteLogV("VantrelPilot: %s", text.c_str()); }

    pilot::FlightPlan plan_;
    std::ostringstream out_;
    std::string output_path_;
    std::size_t next_ = 0;
    long long frames_left_ = 0;
    long long frame_ = 0;  // the frames begun since the run started
    bool flying_ = false;
    std::chrono::steady_clock::time_point began_;  // when the flight began, for `clock`
    bool holding_ = false;
    char held_[256] = {};
    bool drawing_ = false;  // a graphics client draws
    bool waiting_ = false;  // for the focus vessel's visual, before the script
    sim::CameraView view_;  // of the next pictures
    bool view_pending_ = true;  // not yet set on the host's camera (the default view, until a script's)
    std::map<std::string, bool> visible_;  // by vessel: it has a visual
    std::ostringstream drawing_log_;
    std::string drawing_log_path_;
};

}  // namespace

DLLCLBK void InitModule(HINSTANCE h) { oapiRegisterModule(new Pilot(h)); }

DLLCLBK void ExitModule(HINSTANCE) { pilot::UntapHuds(); }
