// The vessel's mesh animations: seven animations and their 107 components,
// registered with the host in a fixed order during construction.
#include <iterator>
#include <memory>
#include <optional>

#include "mechanisms/animation_tables.h"
#include "mechanisms/mechanism_table.h"
#include "module/angles.h"
#include "module/vantrel.h"

namespace {

using namespace vantrel;

// A transform record shared by every vessel of the class: filled on its first
// use, just before its component is first added, and never changed after.
template <class Record>
using SharedRecord = std::optional<Record>;

// The host keeps pointers to these for as long as the module is loaded.
SharedRecord<MGROUP_ROTATE> g_magnet[kMagnetStageCount];
SharedRecord<MGROUP_ROTATE> g_wing[kWingCount][6];  // parts 1..6 of each wing
SharedRecord<MGROUP_TRANSLATE> g_hf[kWingCount][kHfHalves][kHfElementCount];
static_assert(std::size(g_magnet) + std::size(g_wing) * std::size(g_wing[0]) +
                      std::size(g_hf) * std::size(g_hf[0]) * std::size(g_hf[0][0]) ==
                  kSharedRecordCount,
              "every shared record has one slot");

float Radians(double deg) { return static_cast<float>(deg * kRadPerDeg); }

// The host's records take their group list as mutable, though the host only
// reads it; the lists here are constant tables.
UINT* Groups(const UINT* list) { return const_cast<UINT*>(list); }

MGROUP_ROTATE RotationOf(const RotationPart& p) {
    return MGROUP_ROTATE(kMeshIndex, Groups(p.groups), p.ngrp, p.ref, p.axis, Radians(p.angle_deg));
}

template <class Record, class Make>
Record& Filled(SharedRecord<Record>& shared, Make make) {
    if (!shared) shared.emplace(make());
    return *shared;
}

// The animations in creation order (AnimIndex), each with the member that holds its identifier.
constexpr const AnimatedPosition* kAnimations[] = {
    ShownBy(kMagnet), ShownBy(kVhf),      ShownBy(kHf),       ShownBy(kPanel1),
    &kArrayRotation,  ShownBy(kPanelExt), ShownBy(kPanelEnd),
};
static_assert(std::size(kAnimations) == kAnimCount, "one member per animation");

// The per-vessel root hinge record of each wing.
constexpr std::unique_ptr<MGROUP_ROTATE> Vantrel::*kWingRootRecords[] = {&Vantrel::rot_wing_minus_x,
                                                                         &Vantrel::rot_wing_plus_x};
static_assert(std::size(kWingRootRecords) == kWingCount, "one root record per wing");

// The HF boom of one wing: the +z half, then the -z half, each from k = 1 outward.
void AddHfBoom(const Vantrel& v, std::size_t wing, ANIMATIONCOMPONENT_HANDLE segment4) {
    for (std::size_t half = 0; half < kHfHalves; ++half) {
        const double sign = half == 0 ? 1.0 : -1.0;
        for (std::size_t k = 0; k < kHfElementCount; ++k) {
            const HfElement& e = kHfElements[k];
            MGROUP_TRANSLATE& record = Filled(g_hf[wing][half][k], [&] {
                return MGROUP_TRANSLATE(kMeshIndex, Groups(&e.group[wing][half]), 1, VECTOR3{0, 0, sign * e.distance});
            });
            v.AddAnimationComponent(v.anim_hf, 0.0, 1.0, &record, segment4);
        }
    }
}

}  // namespace

void Vantrel::DefineAnimations() {
    // Handles by component number, for the components named as parents.
    ANIMATIONCOMPONENT_HANDLE handle[kComponentCount + 1] = {};
    auto add = [&](const RotationPart& p, MGROUP_TRANSFORM& record) {
        handle[p.component] = AddAnimationComponent(this->*kAnimations[p.anim]->anim, 0.0, 1.0, &record,
                                                    p.parent != 0 ? handle[p.parent] : nullptr);
    };

    anim_magnet = CreateAnimation(kInitialState[kAnimMagnet]);
    for (std::size_t i = 0; i < kMagnetStageCount; ++i) {
        const MagnetStage& s = kMagnetStages[i];
        MGROUP_ROTATE& record = Filled(g_magnet[i], [&] {
            return MGROUP_ROTATE(kMeshIndex, Groups(kMagnetGroups), kMagnetGroupCount, kMagnetPivot, s.axis,
                                 Radians(s.angle_deg));
        });
        handle[i + 1] = AddAnimationComponent(anim_magnet, s.state0, s.state1, &record, nullptr);
    }

    rot_track = std::make_unique<MGROUP_ROTATE>(RotationOf(kTrackRotation));
    for (std::size_t w = 0; w < kWingCount; ++w)
        this->*kWingRootRecords[w] = std::make_unique<MGROUP_ROTATE>(RotationOf(kWings[w].parts[0]));

    for (std::size_t a = kAnimVhf; a < kAnimCount; ++a) this->*kAnimations[a]->anim = CreateAnimation(kInitialState[a]);

    add(kTrackRotation, *rot_track);
    for (std::size_t w = 0; w < kWingCount; ++w) {
        const Wing& wing = kWings[w];
        add(wing.parts[0], *(this->*kWingRootRecords[w]));
        for (std::size_t i = 1; i < 7; ++i) {
            const RotationPart& part = wing.parts[i];
            add(part, Filled(g_wing[w][i - 1], [&] { return RotationOf(part); }));
            if (i == kBoomAfterPart) AddHfBoom(*this, w, handle[wing.boom_parent]);
        }
    }
}
