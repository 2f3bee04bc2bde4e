// Flight scripts of vantrel-sim: one command a line, '#' starts a comment.
//
//   step DT [N]            N steps (default 1) of DT seconds
//   run T [DT]             round(T/DT) steps of DT (default 0.02)
//   press [shift+]KEY      one key press to the focus vessel
//   hold [shift+]KEY ...   keys held for the following steps
//   release KEY ... | release all
//   thrust GROUP LEVEL     control level 0..1 of a thruster group type
//   hud W H | anim | angvel | groups | pose [G] | state | summary
//                          (pose without G: every mesh group, in order)
//   save FILE | focus NAME | echo TEXT
//   clock                  "clock S": wall-clock seconds since the flight began
//   body NAME              "body NAME X Y Z VX VY VZ": a body's global state now
//   air                    "air BODY ALT RHO T P Q MACH VX VY VZ": the atmosphere about
//                          the focus vessel at the last frame's end ("air none" outside one)
//   picture FILE.png [W H] a picture of the focus vessel and its HUD (default 1024 x 768)
//   view AZIMUTH ELEVATION [DISTANCE]   where the camera of the next pictures stands
//
// Reading checks every command and argument; nothing runs here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sim/script/camera_view.h"
#include "sim/text/sim_api.h"

namespace sim {

enum class ScriptOp {
    Step,
    Run,
    Press,
    Hold,
    Release,
    ReleaseAll,
    Thrust,
    Hud,
    Anim,
    Angvel,
    Groups,
    Pose,
    State,
    Summary,
    Save,
    Focus,
    Echo,
    Picture,
    View,
    Clock,
    Body,
    Air,
};

// A key with or without Shift, and its name as printed ("shift+numpad5").
struct KeyChord {
    DWORD key = 0;
    bool shift = false;
    std::string name;
};

// A pose of every mesh group.
inline constexpr UINT kEveryGroup = 0xFFFFFFFFu;

struct ScriptCommand {
    ScriptOp op = ScriptOp::Step;
    int line = 0;
    double dt = 0;  // step, run [s]
    long long steps = 1;  // step, run
    THGROUP_TYPE group = THGROUP_MAIN;  // thrust
    double level = 0;  // thrust
    int width = 0, height = 0;  // hud, picture [pixels]
    UINT mesh_group = kEveryGroup;  // pose
    CameraView view;  // view
    std::string text;  // save, picture: file; focus: vessel name; echo: the text; body: its name
    std::vector<KeyChord> keys;  // press (one), hold, release
};

struct Script {
    std::string file;  // named in messages ("-" for standard input)
    std::vector<ScriptCommand> commands;
};

// False with error "file:line: message" for an unknown command or a bad argument.
SIMAPI bool ParseScript(std::string_view text, const std::string& file, Script& out, std::string& error);

// The commands, one a line with what each does, as vantrel-sim's --help
// lists them.
SIMAPI std::string ScriptCommandsHelp();

// The name of a thruster group type in scripts and output ("main", "pitchup", ...).
SIMAPI const char* GroupTypeName(THGROUP_TYPE type);

}  // namespace sim
