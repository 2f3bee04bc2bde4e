// The vessel's mesh animations: seven animations and their 107 components,
// registered with the host in a fixed order during construction, each
// component on a transform record of the vessel's own.
#include <iterator>
#include <memory>

#include "mechanisms/animation_records.h"
#include "mechanisms/animation_tables.h"
#include "mechanisms/mechanism_table.h"
#include "module/angles.h"
#include "module/vantrel.h"

namespace {

using namespace vantrel;

float Radians(double deg) { return static_cast<float>(deg * kRadPerDeg); }

// The host's records take their group list as mutable, though the host only
// reads it; the lists here are constant tables.
UINT* Groups(const UINT* list) { return const_cast<UINT*>(list); }

MGROUP_ROTATE& Fill(std::optional<MGROUP_ROTATE>& slot, const RotationPart& p) {
    return slot.emplace(kMeshIndex, Groups(p.groups), p.ngrp, p.ref, p.axis, Radians(p.angle_deg));
}

// The animations in creation order (AnimIndex), each with the member that holds its identifier.
constexpr const AnimatedPosition* kAnimations[] = {
    ShownBy(kMagnet), ShownBy(kVhf),      ShownBy(kHf),       ShownBy(kPanel1),
    &kArrayRotation,  ShownBy(kPanelExt), ShownBy(kPanelEnd),
};
static_assert(std::size(kAnimations) == kAnimCount, "one member per animation");

// The HF boom of one wing: the +z half, then the -z half, each from k = 1 outward.
void AddHfBoom(const Vantrel& v, AnimationRecords& records, std::size_t wing, ANIMATIONCOMPONENT_HANDLE segment4) {
    for (std::size_t half = 0; half < kHfHalves; ++half) {
        const double sign = half == 0 ? 1.0 : -1.0;
        for (std::size_t k = 0; k < kHfElementCount; ++k) {
            const HfElement& e = kHfElements[k];
            MGROUP_TRANSLATE& record = records.hf[wing][half][k].emplace(kMeshIndex, Groups(&e.group[wing][half]), 1,
                                                                         VECTOR3{0, 0, sign * e.distance});
            v.AddAnimationComponent(v.anim_hf, 0.0, 1.0, &record, segment4);
        }
    }
}

}  // namespace

void Vantrel::DefineAnimations() {
    anim_records = std::make_unique<AnimationRecords>();
    AnimationRecords& records = *anim_records;
    // Handles by component number, for the components named as parents.
    ANIMATIONCOMPONENT_HANDLE handle[kComponentCount + 1] = {};
    auto add = [&](const RotationPart& p, MGROUP_TRANSFORM& record) {
        handle[p.component] = AddAnimationComponent(this->*kAnimations[p.anim]->anim, 0.0, 1.0, &record,
                                                    p.parent != 0 ? handle[p.parent] : nullptr);
    };

    anim_magnet = CreateAnimation(kInitialState[kAnimMagnet]);
    for (std::size_t i = 0; i < kMagnetStageCount; ++i) {
        const MagnetStage& s = kMagnetStages[i];
        MGROUP_ROTATE& record = records.magnet[i].emplace(kMeshIndex, Groups(kMagnetGroups), kMagnetGroupCount,
                                                          kMagnetPivot, s.axis, Radians(s.angle_deg));
        handle[i + 1] = AddAnimationComponent(anim_magnet, s.state0, s.state1, &record, nullptr);
    }

    for (std::size_t a = kAnimVhf; a < kAnimCount; ++a) this->*kAnimations[a]->anim = CreateAnimation(kInitialState[a]);

    add(kTrackRotation, Fill(records.track, kTrackRotation));
    for (std::size_t w = 0; w < kWingCount; ++w) {
        const Wing& wing = kWings[w];
        for (std::size_t i = 0; i < std::size(wing.parts); ++i) {
            add(wing.parts[i], Fill(records.wing[w][i], wing.parts[i]));
            if (i == kBoomAfterPart) AddHfBoom(*this, records, w, handle[wing.boom_parent]);
        }
    }
}
