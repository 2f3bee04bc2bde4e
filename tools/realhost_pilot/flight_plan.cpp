#include "tools/realhost_pilot/flight_plan.h"

#include "sim/script/host_keys.h"
#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"

namespace pilot {
namespace {

struct Unflyable {
    sim::ScriptOp op;
    bool drawing_flies;  // a run with a graphics client can
    const char* why;
};

// Commands the host simulator cannot answer (headless: without a graphics client).
constexpr Unflyable kUnflyable[] = {
    {sim::ScriptOp::Hud, true, "hud: the host draws the HUD only through a graphics client, and this run has none"},
    {sim::ScriptOp::Pose, true, "pose: the mesh groups' transforms live in the graphics client, and this run has none"},
    {sim::ScriptOp::Save, false, "save: the host saves its own scenario when the run ends"},
    {sim::ScriptOp::Picture, true, "picture: the host draws only through a graphics client, and this run has none"},
    {sim::ScriptOp::View, true, "view: the camera of pictures, which the host takes only through a graphics client"},
};

bool Fail(const sim::Script& s, const sim::ScriptCommand& c, const std::string& message, std::string& error) {
    error = sim::Where(s.file, c.line, message);
    return false;
}

// What the graphics client shows is the last frame drawn: the HUD, the
// animated vertices and the picture are of the world before a key or a focus
// change that no step has followed yet.
bool DrawnSinceChange(const sim::Script& s, const sim::ScriptCommand& c, const sim::ScriptCommand* changed_at,
                      std::string& error) {
    if (changed_at == nullptr) return true;
    if (c.op != sim::ScriptOp::Hud && c.op != sim::ScriptOp::Pose && c.op != sim::ScriptOp::Picture) return true;
    return Fail(s, c,
                "the graphics client shows the frame drawn last, before line " + sim::FormatInt(changed_at->line) +
                    "'s " +
                    (changed_at->op == sim::ScriptOp::Focus      ? "focus change"
                         : changed_at->op == sim::ScriptOp::View ? "view"
                                                                 : "key") +
                    ": fly a step between them",
                error);
}

}  // namespace

bool LoadFlightPlan(const std::string& path, bool drawing, FlightPlan& plan, std::string& error) {
    std::string text;
    if (!sim::ReadTextFile(path, text, error)) return false;
    if (!sim::ParseScript(text, path, plan.script, error)) return false;
    plan.frame_length = 0;
    plan.frames = 0;
    const sim::ScriptCommand* changed_at = nullptr;  // a key or focus change not yet drawn
    for (const sim::ScriptCommand& c : plan.script.commands) {
        for (const Unflyable& u : kUnflyable)
            if (c.op == u.op && !(drawing && u.drawing_flies))
                return Fail(plan.script, c, std::string("not in the host simulator: ") + u.why, error);
        // The vessel passes such a key on, and the host would change the frame
        // length under the script, or fall over.
        if (c.op == sim::ScriptOp::Press && !c.keys[0].shift) {
            const sim::HostKey* k = sim::HostKeyAction(c.keys[0].key);
            if (k != nullptr && (k->changes_time || k->fells_headless))
                return Fail(plan.script, c,
                            "key " + c.keys[0].name + ": the host simulator would " + std::string(k->action) +
                                (k->changes_time ? ", and the script's frames are fixed" : ""),
                            error);
        }
        if (drawing && !DrawnSinceChange(plan.script, c, changed_at, error)) return false;
        if (c.op == sim::ScriptOp::Press || c.op == sim::ScriptOp::Focus || c.op == sim::ScriptOp::View)
            changed_at = &c;
        if (c.op != sim::ScriptOp::Step && c.op != sim::ScriptOp::Run) continue;
        if (c.steps > 0) changed_at = nullptr;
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
