// The vessel operations of the host API, over the reference host's world.
#include <cmath>

#include "host/vessel.h"
#include "sim/world/log_call.h"
#include "sim/text/text_lines.h"
#include "sim/files/host_state.h"
#include "sim/world/vessel.h"
#include "sim/world/world.h"

using sim::LogCall;
using sim::logging;

namespace {
// Turns the handle into the vessel record. It dereferences at once, so the handle must name a
// vessel that still exists.
sim::Vessel& Rec(OBJHANDLE h) { return *sim::Vessel::from_handle(h); }

// Kept apart from SetAnimation, which runs several times a step: a refused
// state is rare and its message is costly to build.
[[gnu::noinline]] bool RefuseState(const sim::Vessel& v, UINT anim) {
    sim::World::get().warnings().add("vessel " + sim::Quoted(v.name) + ": SetAnimation: state of animation " +
                                     std::to_string(anim) + " is not a finite number; kept at the previous state");
    return false;
}
}  // namespace

// The flight model argument is ignored: GetFlightModel answers from the vessel record.
VESSEL::VESSEL(OBJHANDLE hVessel, int /*fmodel*/) : hVessel_(hVessel) {}

void VESSEL::SetSize(double size) const {
    if (logging()) LogCall("SetSize", {size});
    Rec(hVessel_).caps.size = size;
}

void VESSEL::SetEmptyMass(double m) const {
    if (logging()) LogCall("SetEmptyMass", {m});
    Rec(hVessel_).set_empty_mass(m);
}

void VESSEL::SetCW(double cw_z_pos, double cw_z_neg, double cw_x, double cw_y) const {
    if (logging()) LogCall("SetCW", {cw_z_pos, cw_z_neg, cw_x, cw_y});
    double* cw = Rec(hVessel_).caps.cw;
    cw[0] = cw_z_pos;
    cw[1] = cw_z_neg;
    cw[2] = cw_x;
    cw[3] = cw_y;
}

void VESSEL::SetWingAspect(double aspect) const {
    if (logging()) LogCall("SetWingAspect", {aspect});
    Rec(hVessel_).caps.wing_aspect = aspect;
}

void VESSEL::SetWingEffectiveness(double eff) const {
    if (logging()) LogCall("SetWingEffectiveness", {eff});
    Rec(hVessel_).caps.wing_effectiveness = eff;
}

void VESSEL::SetCrossSections(const VECTOR3& cs) const {
    if (logging()) LogCall("SetCrossSections", {cs.x, cs.y, cs.z});
    Rec(hVessel_).caps.cross_sections = cs;
}

void VESSEL::SetRotDrag(const VECTOR3& rd) const {
    if (logging()) LogCall("SetRotDrag", {rd.x, rd.y, rd.z});
    Rec(hVessel_).caps.rot_drag = rd;
}

int VESSEL::GetFlightModel() const {
    if (logging()) LogCall("GetFlightModel", {});
    return Rec(hVessel_).flight_model;
}

void VESSEL::SetPitchMomentScale(double scale) const {
    if (logging()) LogCall("SetPitchMomentScale", {scale});
    Rec(hVessel_).caps.pitch_moment_scale = scale;
}

void VESSEL::SetBankMomentScale(double scale) const {
    if (logging()) LogCall("SetBankMomentScale", {scale});
    Rec(hVessel_).caps.bank_moment_scale = scale;
}

void VESSEL::SetPMI(const VECTOR3& pmi) const {
    if (logging()) LogCall("SetPMI", {pmi.x, pmi.y, pmi.z});
    Rec(hVessel_).set_pmi(pmi);
}

void VESSEL::SetTrimScale(double scale) const {
    if (logging()) LogCall("SetTrimScale", {scale});
    Rec(hVessel_).caps.trim_scale = scale;
}

void VESSEL::SetCameraOffset(const VECTOR3& co) const {
    if (logging()) LogCall("SetCameraOffset", {co.x, co.y, co.z});
    Rec(hVessel_).caps.camera_offset = co;
}

void VESSEL::EnableTransponder(bool enable) const {
    if (logging()) LogCall("EnableTransponder", {enable ? 1.0 : 0.0});
    Rec(hVessel_).caps.transponder = enable;
}

// The returned index is the mesh's place in the list, which SetMeshVisibilityMode and GetMesh
// take; the first mesh gets 0.
UINT VESSEL::AddMesh(MESHHANDLE hMesh, const VECTOR3* ofs) const {
    if (logging()) LogCall("AddMesh", {}, {hMesh, ofs});
    sim::Vessel& v = Rec(hVessel_);
    // The offset is copied, so ofs need not outlive the call; null means no offset.
    v.meshes.push_back({hMesh, ofs ? *ofs : VECTOR3{0, 0, 0}});
    return static_cast<UINT>(v.meshes.size() - 1);
}

void VESSEL::SetMeshVisibilityMode(UINT idx, WORD mode) const {
    if (logging()) LogCall("SetMeshVisibilityMode", {double(idx), double(mode)});
    sim::Vessel& v = Rec(hVessel_);
    if (idx < v.meshes.size()) v.meshes[idx].visibility = mode;
}

MESHHANDLE VESSEL::GetMesh(VISHANDLE vis, UINT idx) const {
    sim::Vessel& v = Rec(hVessel_);
    MESHHANDLE mesh = nullptr;
    // Without a visual no mesh is given, even for a valid index; a bad index gives null too.
    if (vis != nullptr && idx < v.meshes.size()) mesh = v.meshes[idx].mesh;
    if (logging()) LogCall("GetMesh", {double(idx)}, {vis}, {}, mesh);
    return mesh;
}

PROPELLANT_HANDLE VESSEL::CreatePropellantResource(double maxmass, double mass, double efficiency) const {
    sim::Vessel& v = Rec(hVessel_);
    // A negative mass means a full tank: maxmass 500 with mass -1 stores 500. Each tank is
    // allocated on its own, so its handle stays valid when the vector grows.
    v.tanks.push_back(std::make_unique<sim::Tank>(sim::Tank{maxmass, mass < 0 ? maxmass : mass, efficiency}));
    // Called once the tank has joined the list, so that the vessel's mass can take it into
    // account.
    v.update_mass();
    PROPELLANT_HANDLE h = v.tanks.back().get();
    if (logging()) LogCall("CreatePropellantResource", {maxmass, mass, efficiency}, {}, {}, h);
    return h;
}

THRUSTER_HANDLE VESSEL::CreateThruster(const VECTOR3& pos, const VECTOR3& dir, double maxth0, PROPELLANT_HANDLE hp,
                                       double isp0, double isp_ref, double p_ref) const {
    sim::Vessel& v = Rec(hVessel_);
    // The handle is the address of the thruster, which therefore has its own allocation, as the
    // tanks do. A null hp stays null and leaves the thruster without a tank.
    v.thrusters.push_back(std::make_unique<sim::Thruster>(
        sim::Thruster{pos, dir, maxth0, static_cast<sim::Tank*>(hp), isp0, isp_ref, p_ref}));
    THRUSTER_HANDLE h = v.thrusters.back().get();
    if (logging())
        LogCall("CreateThruster", {pos.x, pos.y, pos.z, dir.x, dir.y, dir.z, maxth0, isp0, isp_ref, p_ref}, {hp}, {},
                h);
    return h;
}

UINT VESSEL::AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, const VECTOR3& pos, const VECTOR3& dir,
                        SURFHANDLE tex) const {
    if (logging()) LogCall("AddExhaust", {lscale, wscale, pos.x, pos.y, pos.z, dir.x, dir.y, dir.z}, {th, tex});
    sim::Vessel& v = Rec(hVessel_);
    // Exhausts are known by index, unlike thrusters; the entry points to its thruster, which must
    // therefore stay allocated.
    v.exhausts.push_back({static_cast<sim::Thruster*>(th), lscale, wscale, pos, dir, tex});
    return static_cast<UINT>(v.exhausts.size() - 1);
}

// Builds a group over existing thrusters. The group does not own them, so one thruster may be in
// several groups. When the seam asks for a failure, null is returned and nothing is added.
THGROUP_HANDLE VESSEL::CreateThrusterGroup(THRUSTER_HANDLE* th, int nthruster, THGROUP_TYPE thgt) const {
    sim::Vessel& v = Rec(hVessel_);
    THGROUP_HANDLE h = nullptr;
    if (!sim::World::get().seam().thruster_group_fails()) {
        auto group = std::make_unique<sim::ThrusterGroup>();
        group->type = thgt;
        // A negative count must not reach the cast, where it would become a huge size; the loop
        // below then adds nothing.
        if (nthruster > 0) group->members.reserve(static_cast<std::size_t>(nthruster));  // rebuilt on every selection
        for (int i = 0; i < nthruster; ++i) group->members.push_back(static_cast<sim::Thruster*>(th[i]));
        // Taken before the move below, which leaves group empty.
        h = group.get();
        v.groups.push_back(std::move(group));
    }
    if (logging()) {
        // The number of handles is known only at run time, which LogCall's initializer lists
        // cannot express, so the entry is built by hand. A failed creation is logged too, with a
        // null result.
        sim::HostCall call{"CreateThrusterGroup", {double(nthruster), double(thgt)}, {}, {}, h};
        for (int i = 0; i < nthruster; ++i) call.handles.push_back(th[i]);
        sim::World::get().log().add(std::move(call));
    }
    return h;
}

// Finds the group by comparing addresses, so an unknown handle is never dereferenced and gives
// false.
bool VESSEL::DelThrusterGroup(THGROUP_HANDLE thg, bool delth) const {
    if (logging()) LogCall("DelThrusterGroup", {delth ? 1.0 : 0.0}, {thg});
    sim::Vessel& v = Rec(hVessel_);
    for (auto it = v.groups.begin(); it != v.groups.end(); ++it) {
        if (it->get() != thg) continue;
        // Thrusters are only marked, not removed, so their handles and the exhausts pointing to
        // them stay valid. This must come before the erase, which destroys the group and its
        // member list.
        if (delth)
            for (sim::Thruster* t : (*it)->members) t->deleted = true;
        v.groups.erase(it);
        return true;
    }
    return false;
}

UINT VESSEL::CreateAnimation(double initial_state) const {
    sim::Vessel& v = Rec(hVessel_);
    // Current and initial state start equal, so ComponentTransform gives no movement until
    // SetAnimation changes the state.
    v.animations.push_back({initial_state, initial_state});
    UINT id = static_cast<UINT>(v.animations.size() - 1);
    if (logging()) LogCall("CreateAnimation", {initial_state, double(id)});
    return id;
}

ANIMATIONCOMPONENT_HANDLE VESSEL::AddAnimationComponent(UINT anim, double state0, double state1,
                                                        MGROUP_TRANSFORM* trans,
                                                        ANIMATIONCOMPONENT_HANDLE parent) const {
    sim::Vessel& v = Rec(hVessel_);
    // ComponentTransform indexes the animations with this number unchecked, so a bad one is turned
    // away here. A refused call leaves a warning but no log entry.
    if (anim >= v.animations.size()) {
        sim::World::get().warnings().add("AddAnimationComponent: no animation " + std::to_string(anim));
        return nullptr;
    }
    // Only the pointer to trans is stored, so the caller must keep the transform alive as long as
    // the component is used. The parent must be null or a handle returned by an earlier call.
    auto comp = std::make_unique<sim::AnimationComponent>(
        sim::AnimationComponent{anim, state0, state1, trans, static_cast<sim::AnimationComponent*>(parent)});
    ANIMATIONCOMPONENT_HANDLE h = comp.get();
    v.components.push_back(std::move(comp));
    if (logging()) LogCall("AddAnimationComponent", {double(anim), state0, state1}, {trans, parent}, {}, h);
    return h;
}

// Logged before the checks, so refused states appear in the log. A finite state outside a
// component's range is accepted, since ComponentProgress clamps it.
bool VESSEL::SetAnimation(UINT anim, double state) const {
    if (logging()) LogCall("SetAnimation", {double(anim), state});
    sim::Vessel& v = Rec(hVessel_);
    if (anim >= v.animations.size()) return false;
    // A NaN would pass through the clamp in ComponentProgress and into the group poses.
    if (!std::isfinite(state)) return RefuseState(v, anim);
    v.animations[anim].state = state;
    return true;
}

void VESSEL::GetAngularVel(VECTOR3& avel) const {
    // Filled in before logging, so that the log records the answer; GetGlobalPos keeps the same
    // order.
    avel = Rec(hVessel_).angvel();
    if (logging()) LogCall("GetAngularVel", {avel.x, avel.y, avel.z});
}

void VESSEL::SetAngularVel(const VECTOR3& avel) const {
    if (logging()) LogCall("SetAngularVel", {avel.x, avel.y, avel.z});
    Rec(hVessel_).angvel() = avel;
}

void VESSEL::GetGlobalPos(VECTOR3& pos) const {
    pos = Rec(hVessel_).pos();
    if (logging()) LogCall("GetGlobalPos", {pos.x, pos.y, pos.z});
}

void VESSEL::Global2Local(const VECTOR3& glob, VECTOR3& loc) const {
    const sim::Vessel& v = Rec(hVessel_);
    // R turns local directions into global ones, so its transpose, the inverse of a rotation,
    // turns them back; the position must come off first. With no rotation and the vessel at x =
    // 100, global x = 130 becomes local x = 30.
    loc = v.R().transposed() * (glob - v.pos());
    if (logging()) LogCall("Global2Local", {glob.x, glob.y, glob.z, loc.x, loc.y, loc.z});
}

void VESSEL::ParseScenarioLineEx(char* line, void* status) const {
    if (logging()) LogCall("ParseScenarioLineEx", {}, {status}, line ? line : "");
    sim::ParseHostStateLine(Rec(hVessel_), line, status);
}

void VESSEL::SaveDefaultState(FILEHANDLE scn) const {
    if (logging()) LogCall("SaveDefaultState", {}, {scn});
    sim::WriteHostState(Rec(hVessel_), scn);
}
