// The vessel's propellant tank, thrusters, plumes and attitude groups as data.
#pragma once

#include <cstddef>

#include "Orbitersdk.h"

namespace vantrel {

struct TankSpec {
    double max_mass;    // [kg]
    double mass;        // -1: filled to max_mass
    double efficiency;
};
constexpr TankSpec kTank{2760.0, -1.0, 1.0};

// Shared by every thruster of the vessel.
constexpr double kIspVacuum = 3324.0;  // [m/s]
constexpr double kIspRef = 0.0;        // [m/s]
constexpr double kPressureRef = 101400.0;  // [Pa]

struct ThrusterSpec {
    VECTOR3 pos;   // [m], vessel frame
    VECTOR3 dir;   // unit thrust direction
    double max_thrust;  // [N]
};

// The four main engines, in creation order (th_main[0..3]).
constexpr ThrusterSpec kMainEngines[] = {
    {{0, 0, 1.17}, {0, 0, 1}, 88},
    {{0, 0, 1.17}, {0, 0, 1}, 88},
    {{0, 0, 1.17}, {0, 0, 1}, 88},
    {{0, 0, 1.17}, {0, 0, 1}, 88},
};
static_assert(sizeof(kMainEngines) / sizeof(kMainEngines[0]) == 4, "four main engines");

// The twenty attitude thrusters, in creation order (th_rcs[0..19]): four quads,
// each pushing along -y, +y, -z, +z and toward the z axis in x.
constexpr ThrusterSpec kAttitudeThrusters[] = {
    {{6, 0, 10}, {0, -1, 0}, 500},   {{6, 0, 10}, {0, 1, 0}, 500},   {{6, 0, 10}, {0, 0, -1}, 500},
    {{6, 0, 10}, {0, 0, 1}, 500},    {{6, 0, 10}, {-1, 0, 0}, 500},  {{-6, 0, 10}, {0, -1, 0}, 500},
    {{-6, 0, 10}, {0, 1, 0}, 500},   {{-6, 0, 10}, {0, 0, -1}, 500}, {{-6, 0, 10}, {0, 0, 1}, 500},
    {{-6, 0, 10}, {1, 0, 0}, 500},   {{6, 0, -10}, {0, -1, 0}, 500}, {{6, 0, -10}, {0, 1, 0}, 500},
    {{6, 0, -10}, {0, 0, -1}, 500},  {{6, 0, -10}, {0, 0, 1}, 500},  {{6, 0, -10}, {-1, 0, 0}, 500},
    {{-6, 0, -10}, {0, -1, 0}, 500}, {{-6, 0, -10}, {0, 1, 0}, 500}, {{-6, 0, -10}, {0, 0, -1}, 500},
    {{-6, 0, -10}, {0, 0, 1}, 500},  {{-6, 0, -10}, {1, 0, 0}, 500},
};
constexpr std::size_t kAttitudeThrusterCount = sizeof(kAttitudeThrusters) / sizeof(kAttitudeThrusters[0]);
static_assert(kAttitudeThrusterCount == 20, "twenty attitude thrusters");

enum class Bank { Main, Attitude };

// Every plume: length scale 1, width scale 0.07, the host's default texture.
constexpr double kPlumeLength = 1.0;
constexpr double kPlumeWidth = 0.07;

struct PlumeSpec {
    Bank bank;
    int thruster;  // index into th_main or th_rcs
    VECTOR3 pos;
    VECTOR3 dir;
};

// Plumes in the order they are added: the main-engine clusters (+x,+y), (-x,+y),
// (+x,-y), (-x,-y), each in engine order 1, 0, 2, 3; then the attitude plumes,
// each added right after its thruster is created.
constexpr PlumeSpec kPlumes[] = {
    {Bank::Main, 1, {0.7687272, 0.8469653, 1.158}, {0, 0, -1}},
    {Bank::Main, 0, {0.6925414, 0.7714039, 1.158}, {0, 0, -1}},
    {Bank::Main, 2, {0.7687272, 0.696467, 1.158}, {0, 0, -1}},
    {Bank::Main, 3, {0.8442886, 0.7714039, 1.158}, {0, 0, -1}},
    {Bank::Main, 1, {-0.7687272, 0.8469653, 1.158}, {0, 0, -1}},
    {Bank::Main, 0, {-0.6925414, 0.7714039, 1.158}, {0, 0, -1}},
    {Bank::Main, 2, {-0.7687272, 0.696467, 1.158}, {0, 0, -1}},
    {Bank::Main, 3, {-0.8442886, 0.7714039, 1.158}, {0, 0, -1}},
    {Bank::Main, 1, {0.7687272, -0.8469653, 1.158}, {0, 0, -1}},
    {Bank::Main, 0, {0.6925414, -0.7714039, 1.158}, {0, 0, -1}},
    {Bank::Main, 2, {0.7687272, -0.696467, 1.158}, {0, 0, -1}},
    {Bank::Main, 3, {0.8442886, -0.7714039, 1.158}, {0, 0, -1}},
    {Bank::Main, 1, {-0.7687272, -0.8469653, 1.158}, {0, 0, -1}},
    {Bank::Main, 0, {-0.6925414, -0.7714039, 1.158}, {0, 0, -1}},
    {Bank::Main, 2, {-0.7687272, -0.696467, 1.158}, {0, 0, -1}},
    {Bank::Main, 3, {-0.8442886, -0.7714039, 1.158}, {0, 0, -1}},
    {Bank::Attitude, 0, {0.85, 0.933, 1.467271}, {0, 1, 0}},
    {Bank::Attitude, 0, {0.69, 0.933, 1.467271}, {0, 1, 0}},
    {Bank::Attitude, 1, {0.85, -0.933, 1.467271}, {0, -1, 0}},
    {Bank::Attitude, 1, {0.69, -0.933, 1.467271}, {0, -1, 0}},
    {Bank::Attitude, 5, {-0.85, 0.933, 1.467271}, {0, 1, 0}},
    {Bank::Attitude, 5, {-0.69, 0.933, 1.467271}, {0, 1, 0}},
    {Bank::Attitude, 6, {-0.85, -0.933, 1.467271}, {0, -1, 0}},
    {Bank::Attitude, 6, {-0.69, -0.933, 1.467271}, {0, -1, 0}},
};
static_assert(sizeof(kPlumes) / sizeof(kPlumes[0]) == 24, "24 plumes");

struct AttitudeGroupSpec {
    THGROUP_TYPE type;
    int count;
    int members[4];  // th_rcs indices
};

constexpr AttitudeGroupSpec kAttitudeGroups[] = {
    {THGROUP_ATT_PITCHUP, 4, {1, 6, 10, 15}},   {THGROUP_ATT_PITCHDOWN, 4, {0, 5, 11, 16}},
    {THGROUP_ATT_YAWRIGHT, 4, {8, 18, 2, 12}},  {THGROUP_ATT_YAWLEFT, 4, {3, 13, 7, 17}},
    {THGROUP_ATT_BANKRIGHT, 4, {0, 6, 10, 16}}, {THGROUP_ATT_BANKLEFT, 4, {1, 5, 11, 15}},
    {THGROUP_ATT_RIGHT, 2, {9, 19}},            {THGROUP_ATT_LEFT, 2, {4, 14}},
    {THGROUP_ATT_DOWN, 4, {0, 5, 10, 15}},      {THGROUP_ATT_UP, 4, {1, 6, 11, 16}},
    {THGROUP_ATT_FORWARD, 4, {3, 8, 13, 18}},   {THGROUP_ATT_BACK, 4, {2, 7, 12, 17}},
};
static_assert(sizeof(kAttitudeGroups) / sizeof(kAttitudeGroups[0]) == 12, "twelve attitude groups");

}  // namespace vantrel
