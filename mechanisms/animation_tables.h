// The vessel's mesh animations as data: what each component of the "Vantrel4"
// mesh moves, about which hinge, how far, and which component carries it.
//
// Components are numbered 1 to 107 in the order they are added to the host;
// a parent is named by its number (0: none).
#pragma once

#include <cstddef>
#include <iterator>

#include "Orbitersdk.h"

namespace vantrel {

// Every component moves groups of the vessel's only mesh.
inline constexpr UINT kMeshIndex = 0;

// The seven animations, in creation order.
enum AnimIndex : std::size_t {
    kAnimMagnet,
    kAnimVhf,
    kAnimHf,
    kAnimPanel1,
    kAnimTrack,
    kAnimPanelext,
    kAnimPanelend,
    kAnimCount
};

// The state each animation's mesh shows as modelled, in creation order.
inline constexpr double kInitialState[] = {0.0, 1.0, 1.0, 1.0, 0.5, 1.0, 1.0};
static_assert(std::size(kInitialState) == kAnimCount, "seven animations");

// The Magnet assembly deploys in four stages about one pivot; the stages share
// one group list and have no parent.
inline constexpr UINT kMagnetGroups[] = {16, 100, 2};
inline constexpr UINT kMagnetGroupCount = static_cast<UINT>(std::size(kMagnetGroups));
inline constexpr VECTOR3 kMagnetPivot{0.53, 0.9311423, 1.62119};

struct MagnetStage {
    double state0, state1;
    VECTOR3 axis;
    double angle_deg;
};

inline constexpr MagnetStage kMagnetStages[] = {
    {0.0, 0.25, {0, 1, 0}, 16},
    {0.25, 0.75, {-1, 0, 0}, 90},
    {0.75, 0.9, {0, 1, 0}, 185},
    {0.9, 1.0, {0, 0, 1}, -15},
};
inline constexpr std::size_t kMagnetStageCount = std::size(kMagnetStages);
static_assert(kMagnetStageCount == 4, "four Magnet stages");

// A rotation of up to five mesh groups over the state range 0 to 1.
struct RotationPart {
    int component;
    AnimIndex anim;
    UINT groups[5];
    UINT ngrp;
    VECTOR3 ref;  // point on the hinge axis, vessel frame [m]
    VECTOR3 axis;  // unit axis
    double angle_deg;
    int parent;
};

// The whole solar-array assembly, turned by the sun tracking (component 5).
inline constexpr RotationPart kTrackRotation{5, kAnimTrack, {11}, 1, {0, 0, 2.975}, {1, 0, 0}, -360, 0};

// One solar-array wing: its five segments and two VHF elements in build order.
// The HF boom is added after parts[kBoomAfterPart], before segment 5.
struct Wing {
    RotationPart parts[7];
    int boom_parent;  // segment 4
};
inline constexpr std::size_t kBoomAfterPart = 5;

// [0] the -x wing, [1] the +x wing; parts[0] (segment 1) of each has its own
// record per vessel.
inline constexpr Wing kWings[] = {
    {{
         {6, kAnimPanelext, {9, 212, 98}, 3, {-1.0192, 0, 2.981455}, {0, 1, 0}, 90, 5},
         {7, kAnimPanelext, {227, 104, 225}, 3, {-2.207598, 0, 3.009304}, {0, 1, 0}, -180, 6},
         {8, kAnimVhf, {109}, 1, {-2.508, -2.052, 2.941}, {1, 0, 0}, -180, 7},
         {9, kAnimPanelext, {223, 103, 221}, 3, {-4.381, 0, 2.94}, {0, 1, 0}, 180, 7},
         {10, kAnimPanelext, {220, 102, 219, 160, 159}, 5, {-6.672472, 0, 3.030295}, {0, 1, 0}, -180, 9},
         {11, kAnimVhf, {110}, 1, {-7.843, -2.052, 3}, {1, 0, 0}, 180, 10},
         {56, kAnimPanelext, {218, 101}, 2, {-8.919724, 0, 2.952803}, {0, 1, 0}, 180, 10},
     },
     10},
    {{
         {57, kAnimPanelext, {10, 213, 99}, 3, {1.0192, 0, 2.981455}, {0, 1, 0}, -90, 5},
         {58, kAnimPanelext, {226, 108, 224}, 3, {2.207598, 0, 3.009304}, {0, 1, 0}, 180, 57},
         {59, kAnimVhf, {112}, 1, {2.508, -2.052, 2.941}, {1, 0, 0}, -180, 58},
         {60, kAnimPanelext, {222, 107, 217}, 3, {4.381, 0, 2.94}, {0, 1, 0}, -180, 58},
         {61, kAnimPanelext, {216, 106, 215, 157, 158}, 5, {6.672472, 0, 3.030295}, {0, 1, 0}, 180, 60},
         {62, kAnimVhf, {111}, 1, {7.843, -2.052, 3}, {1, 0, 0}, 180, 61},
         {107, kAnimPanelext, {214, 105}, 2, {8.919724, 0, 2.952803}, {0, 1, 0}, -180, 61},
     },
     61},
};
inline constexpr std::size_t kWingCount = std::size(kWings);
static_assert(kWingCount == 2, "two solar-array wings");

// One telescoping element of each HF boom half: it travels d along z over the
// state range 0 to 1, +d in the +z half and -d in the -z half.
struct HfElement {
    double distance;  // d [m]
    UINT group[2][2];  // [wing][half]: wing 0 -x, 1 +x; half 0 +z, 1 -z
};

inline constexpr HfElement kHfElements[] = {
    {0.401, {{199, 161}, {118, 156}}}, {0.799, {{204, 162}, {113, 155}}}, {1.2, {{203, 163}, {114, 154}}},
    {1.6, {{202, 164}, {115, 153}}},   {2, {{201, 165}, {116, 152}}},     {2.4, {{200, 166}, {117, 151}}},
    {2.8, {{191, 167}, {126, 150}}},   {3.2, {{198, 168}, {119, 149}}},   {3.6, {{197, 170}, {120, 147}}},
    {4, {{196, 171}, {121, 146}}},     {4.4, {{195, 172}, {122, 145}}},   {4.8, {{194, 173}, {123, 144}}},
    {5.2, {{193, 174}, {124, 143}}},   {5.6, {{192, 175}, {125, 142}}},   {6, {{190, 176}, {127, 141}}},
    {6.4, {{189, 169}, {128, 148}}},   {6.8, {{188, 178}, {129, 139}}},   {7.2, {{187, 179}, {130, 138}}},
    {7.6, {{186, 180}, {131, 137}}},   {8, {{185, 181}, {132, 136}}},     {8.4, {{184, 182}, {133, 135}}},
    {8.8, {{183, 177}, {134, 140}}},
};
inline constexpr std::size_t kHfElementCount = std::size(kHfElements);
static_assert(kHfElementCount == 22, "22 elements in each half of an HF boom");

inline constexpr std::size_t kHfHalves = 2;  // +z, then -z

// Each wing's parts and boom fill the numbers between its first and last part.
static_assert(kWings[0].parts[kBoomAfterPart].component + kHfHalves * kHfElementCount + 1 ==
                  kWings[0].parts[6].component,
              "the -x boom lies between the outer VHF element and segment 5");
static_assert(kWings[1].parts[kBoomAfterPart].component + kHfHalves * kHfElementCount + 1 ==
                  kWings[1].parts[6].component,
              "the +x boom lies between the outer VHF element and segment 5");

inline constexpr std::size_t kComponentCount = kMagnetStageCount + 1 + kWingCount * (7 + kHfHalves * kHfElementCount);
static_assert(kComponentCount == 107, "107 animation components");
static_assert(kWings[1].parts[6].component == int(kComponentCount), "the +x segment 5 is added last");

// Each rotation names as many groups as it lists (the mesh has no group 0 to move).
constexpr bool ListsItsCount(const RotationPart& p) {
    for (UINT i = 0; i < std::size(p.groups); ++i)
        if ((p.groups[i] != 0) != (i < p.ngrp)) return false;
    return true;
}
constexpr bool EveryPartListsItsCount() {
    if (!ListsItsCount(kTrackRotation)) return false;
    for (const Wing& wing : kWings)
        for (const RotationPart& part : wing.parts)
            if (!ListsItsCount(part)) return false;
    return true;
}
static_assert(EveryPartListsItsCount(), "a rotation's group count matches its list");

}  // namespace vantrel
