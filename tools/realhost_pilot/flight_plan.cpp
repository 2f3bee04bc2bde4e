#include "tools/realhost_pilot/flight_plan.h"

#include "sim/script/host_keys.h"
#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"

namespace pilot {
namespace {

struct Unflyable {
    sim::ScriptOp op;
    const char* why;
};

// Commands the host simulator cannot answer headless.
constexpr Unflyable kUnflyable[] = {
    {sim::ScriptOp::Hud, "hud: the host draws the HUD only through a graphics client, and this one has none"},
    {sim::ScriptOp::Pose, "pose: the mesh groups' transforms live in the graphics client, and this host has none"},
    {sim::ScriptOp::Save, "save: the host saves its own scenario when the run ends"},
    {sim::ScriptOp::Picture, "picture: the host draws only through a graphics client, and this one has none"},
    {sim::ScriptOp::View, "view: the camera of pictures, which the host cannot take"},
};

bool Fail(const sim::Script& s, const sim::ScriptCommand& c, const std::string& message, std::string& error) {
    error = sim::Where(s.file, c.line, message);
    return false;
}

}  // namespace

bool LoadFlightPlan(const std::string& path, FlightPlan& plan, std::string& error) {
    std::string text;
    if (!sim::ReadTextFile(path, text, error)) return false;
    if (!sim::ParseScript(text, path, plan.script, error)) return false;
    plan.frame_length = 0;
    plan.frames = 0;
    for (const sim::ScriptCommand& c : plan.script.commands) {
        for (const Unflyable& u : kUnflyable)
            if (c.op == u.op) return Fail(plan.script, c, std::string("not in the host simulator: ") + u.why, error);
        // The vessel passes such a key on, and the host would change the frame length under the script.
        if (c.op == sim::ScriptOp::Press && !c.keys[0].shift) {
            const sim::HostKey* k = sim::HostKeyAction(c.keys[0].key);
            if (k != nullptr && k->changes_time)
                return Fail(plan.script, c,
                            "key " + c.keys[0].name + ": the host simulator would " + std::string(k->action) +
                                ", and the script's frames are fixed",
                            error);
        }
        if (c.op != sim::ScriptOp::Step && c.op != sim::ScriptOp::Run) continue;
        if (c.steps == 0) continue;
        if (c.dt <= 0) return Fail(plan.script, c, "a step of 0 s: every frame of the host advances time", error);
        // Each step is one of the host's frames, and a run has one fixed frame length.
        if (plan.frame_length == 0) plan.frame_length = c.dt;
        if (c.dt != plan.frame_length)
            return Fail(plan.script, c,
                        "step length " + sim::FormatShortest(c.dt) + " s: the host flies every frame at the run's " +
                            "fixed step, and this script's first step is " + sim::FormatShortest(plan.frame_length) +
                            " s",
                        error);
        plan.frames += c.steps;
    }
    return true;
}

}  // namespace pilot
