/*
 * Writes readings of one vessel as lines of text to a stream the caller owns. The functions keep
 * nothing between calls and can be called in any order; each asks the host for its values at the
 * moment of the call. Most print straight from the vessel's getters, with floating-point values
 * passed through G, while PrintState has the vessel write itself to a file and copies that text.
 */
#include "tools/realhost_pilot/observations.h"

#include <cmath>
#include <fstream>
#include <string>

#include "sim/world/group_types.h"
#include "sim/script/script.h"
#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"

namespace pilot {
namespace {

std::string G(double x) { return sim::FormatG17(x); }

double Length(const VECTOR3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The state is written through the host's own scenario writer into this file
// under the host's root, then read back.
constexpr char kStateFile[] = "VantrelPilot.state";

}  // namespace

void PrintAnimations(VESSEL& v, std::ostream& out) {
    // The array stays the vessel's own, so it is not freed here; with no animations the loop never
    // touches the pointer.
    ANIMATION* animations = nullptr;
    const UINT n = v.GetAnimPtr(&animations);
    for (UINT i = 0; i < n; ++i) out << "anim " << sim::FormatInt(i) << ' ' << G(animations[i].state) << '\n';
}

void PrintAngularVelocity(const VESSEL& v, std::ostream& out) {
    VECTOR3 w;
    v.GetAngularVel(w);
    out << "angvel " << G(w.x) << ' ' << G(w.y) << ' ' << G(w.z) << '\n';
}

void PrintGroups(const VESSEL& v, std::ostream& out) {
    for (int type = 0; type < sim::kGroupTypes; ++type) {
        const THGROUP_TYPE t = static_cast<THGROUP_TYPE>(type);
        const DWORD n = v.GetGroupThrusterCount(t);
        // A group without thrusters still gets a line, ending in "0:", if the host has a handle
        // for it.
        if (n == 0 && v.GetThrusterGroupHandle(t) == nullptr) continue;
        out << "group " << sim::GroupTypeName(t) << ' ' << sim::FormatInt(n) << ':';
        for (DWORD i = 0; i < n; ++i) {
            // The host gives a handle, not a number, so the index is found by search: a group of
            // thrusters 2 and 3 ends in "2: 2 3".
            const THRUSTER_HANDLE th = v.GetGroupThruster(t, i);
            for (DWORD k = 0; k < v.GetThrusterCount(); ++k)
                if (v.GetThrusterHandleByIndex(k) == th) out << ' ' << sim::FormatInt(k);
        }
        out << '\n';
    }
}

bool PrintState(VESSEL& v, std::ostream& out) {
    FILEHANDLE f = oapiOpenFile(kStateFile, FILE_OUT, ROOT);
    if (f == nullptr) return false;
    static_cast<VESSEL2&>(v).clbkSaveState(f);
    // Closed before reading, since text still buffered would be missing from the copy.
    oapiCloseFile(f, FILE_OUT);
    std::string text, error;
    // Nothing has gone to out yet, so a failure leaves no partial block.
    if (!sim::ReadTextFile(kStateFile, text, error)) return false;
    out << v.GetName() << ':' << v.GetClassName() << '\n';
    for (std::string_view line : sim::SplitLines(text)) {
        line = sim::Trim(line);
        if (!line.empty()) out << line << '\n';
    }
    out << "END\n";
    return true;
}

// Speed and rate are vector lengths without direction: rates of 0.3, 0, 0.4 print as 0.5.
void PrintSummary(const VESSEL& v, std::ostream& out) {
    VECTOR3 vel, w;
    v.GetRelativeVel(v.GetGravityRef(), vel);  // relative to the reference body
    v.GetAngularVel(w);
    out << "summary " << v.GetName() << " t " << G(oapiGetSimTime()) << " mass " << G(v.GetMass()) << " speed "
        << G(Length(vel)) << " rate " << G(Length(w)) << '\n';
}

void PrintAir(const VESSEL& v, std::ostream& out) {
    const OBJHANDLE body = v.GetAtmRef();
    if (body == nullptr) {
        out << "air none\n";
        return;
    }
    char name[256];
    oapiGetObjectName(body, name, sizeof name);
    VECTOR3 air;
    v.GetAirspeedVector(FRAME_LOCAL, air);
    out << "air " << name;
    // The order here is the order of the columns.
    for (double x : {v.GetAltitude(), v.GetAtmDensity(), v.GetAtmTemperature(), v.GetAtmPressure(), v.GetDynPressure(),
                     v.GetMachNumber(), air.x, air.y, air.z})
        out << ' ' << G(x);
    out << '\n';
}

}  // namespace pilot
