// The transform records one vessel's animation components refer to.
//
// Every vessel has its own set, made with its animations and freed with the
// vessel (the host drops the components after the module's ovcExit and never
// reads a record there). They cannot be shared between vessels: as the host
// animates a parent component it moves each child's record in place (its
// hinge point and axis, or its shift), so a shared child record would carry
// one vessel's pose into every other vessel's visual.
#pragma once

#include <optional>
#include <type_traits>

#include "mechanisms/animation_tables.h"

namespace vantrel {

// The host's records have no default constructor: each slot is filled just
// before its component is added.
struct AnimationRecords {
    std::optional<MGROUP_ROTATE> magnet[kMagnetStageCount];
    std::optional<MGROUP_ROTATE> track;
    std::optional<MGROUP_ROTATE> wing[kWingCount][std::extent_v<decltype(Wing::parts)>];  // segments and VHF elements
    std::optional<MGROUP_TRANSLATE> hf[kWingCount][kHfHalves][kHfElementCount];
};

inline constexpr std::size_t kRecordSlots = std::extent_v<decltype(AnimationRecords::magnet)> + 1 +
    std::extent_v<decltype(AnimationRecords::wing)> * std::extent_v<decltype(AnimationRecords::wing), 1> +
    sizeof(AnimationRecords::hf) / sizeof(AnimationRecords::hf[0][0][0]);
static_assert(kRecordSlots == kComponentCount, "one record for each animation component");

}  // namespace vantrel
