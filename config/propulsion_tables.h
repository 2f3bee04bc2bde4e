// The vessel's propellant tank, thrusters, plumes and attitude groups as data.
#pragma once

#include <cstddef>
#include <iterator>

#include "Orbitersdk.h"

namespace vantrel {

struct TankSpec {
    double max_mass;  // [kg]
    double mass;  // [kg]; -1: filled to max_mass
    double efficiency;  // fraction of the specific impulse the tank's propellant gives
};
constexpr TankSpec kTank{2760.0, -1.0, 1.0};

// Shared by every thruster of the vessel.
constexpr double kIspVacuum = 3324.0;  // [m/s]
constexpr double kIspRef = 0.0;  // [m/s]
constexpr double kPressureRef = 101400.0;  // [Pa]

struct ThrusterSpec {
    VECTOR3 pos;  // where it acts, vessel frame [m]
    VECTOR3 dir;  // unit thrust direction, vessel frame
    double max_thrust;  // in vacuum [N]
};

// The four main engines, in creation order (th_main[0..3]).
constexpr ThrusterSpec kMainEngines[] = {
    // position [m]  direction   max thrust [N]
    {{0, 0, 1.17}, {0, 0, 1}, 88},
    {{0, 0, 1.17}, {0, 0, 1}, 88},
    {{0, 0, 1.17}, {0, 0, 1}, 88},
    {{0, 0, 1.17}, {0, 0, 1}, 88},
};
static_assert(std::size(kMainEngines) == 4, "four main engines");

// The twenty attitude thrusters, in creation order (th_rcs[0..19]): four quads,
// each pushing along -y, +y, -z, +z and toward the z axis in x.
constexpr ThrusterSpec kAttitudeThrusters[] = {
    // position [m]   direction    max thrust [N]
    {{6, 0, 10}, {0, -1, 0}, 500},  // th_rcs[0]
    {{6, 0, 10}, {0, 1, 0}, 500},   {{6, 0, 10}, {0, 0, -1}, 500},   {{6, 0, 10}, {0, 0, 1}, 500},
    {{6, 0, 10}, {-1, 0, 0}, 500},  {{-6, 0, 10}, {0, -1, 0}, 500},  // th_rcs[5]
    {{-6, 0, 10}, {0, 1, 0}, 500},  {{-6, 0, 10}, {0, 0, -1}, 500},  {{-6, 0, 10}, {0, 0, 1}, 500},
    {{-6, 0, 10}, {1, 0, 0}, 500},  {{6, 0, -10}, {0, -1, 0}, 500},  // th_rcs[10]
    {{6, 0, -10}, {0, 1, 0}, 500},  {{6, 0, -10}, {0, 0, -1}, 500},  {{6, 0, -10}, {0, 0, 1}, 500},
    {{6, 0, -10}, {-1, 0, 0}, 500}, {{-6, 0, -10}, {0, -1, 0}, 500},  // th_rcs[15]
    {{-6, 0, -10}, {0, 1, 0}, 500}, {{-6, 0, -10}, {0, 0, -1}, 500}, {{-6, 0, -10}, {0, 0, 1}, 500},
    {{-6, 0, -10}, {1, 0, 0}, 500},
};
constexpr std::size_t kAttitudeThrusterCount = std::size(kAttitudeThrusters);
static_assert(kAttitudeThrusterCount == 20, "twenty attitude thrusters");

enum class Bank { Main, Attitude };

// Every plume: the host's default texture, drawn at these scales of the
// host's plume size (no unit).
constexpr double kPlumeLength = 1.0;
constexpr double kPlumeWidth = 0.07;

struct PlumeSpec {
    Bank bank;
    int thruster;  // index into th_main or th_rcs
    VECTOR3 pos;  // where the plume starts, vessel frame [m]
    VECTOR3 dir;  // unit direction the plume points, vessel frame
};

// Plumes in the order they are added: the main-engine clusters (+x,+y), (-x,+y),
// (+x,-y), (-x,-y), each in engine order 1, 0, 2, 3; then the attitude plumes,
// each added right after its thruster is created.
constexpr PlumeSpec kPlumes[] = {
    // bank          thruster  position [m]                    direction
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
static_assert(std::size(kPlumes) == 24, "24 plumes");

struct AttitudeGroupSpec {
    THGROUP_TYPE type;
    int count;
    int members[4];  // th_rcs indices
};

constexpr AttitudeGroupSpec kAttitudeGroups[] = {
    // type                count  members
    {THGROUP_ATT_PITCHUP, 4, {1, 6, 10, 15}},
    {THGROUP_ATT_PITCHDOWN, 4, {0, 5, 11, 16}},
    {THGROUP_ATT_YAWRIGHT, 4, {8, 18, 2, 12}},
    {THGROUP_ATT_YAWLEFT, 4, {3, 13, 7, 17}},
    {THGROUP_ATT_BANKRIGHT, 4, {0, 6, 10, 16}},
    {THGROUP_ATT_BANKLEFT, 4, {1, 5, 11, 15}},
    {THGROUP_ATT_RIGHT, 2, {9, 19}},
    {THGROUP_ATT_LEFT, 2, {4, 14}},
    {THGROUP_ATT_DOWN, 4, {0, 5, 10, 15}},
    {THGROUP_ATT_UP, 4, {1, 6, 11, 16}},
    {THGROUP_ATT_FORWARD, 4, {3, 8, 13, 18}},
    {THGROUP_ATT_BACK, 4, {2, 7, 12, 17}},
};
static_assert(std::size(kAttitudeGroups) == 12, "twelve attitude groups");

}  // namespace vantrel
