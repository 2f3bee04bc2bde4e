/*
 * Builds the vessel's propulsion from constant tables: one tank, the main engines and attitude
 * thrusters that draw on it, their exhaust plumes and the attitude groups. Handles are stored in
 * the vessel by table index, so thrusters must exist before the plumes and groups that refer to
 * them. The main group is not formed here; ApplyEngineConfig builds it from th_main.
 */
#include "config/propulsion.h"

#include <iterator>
#include <type_traits>

#include "config/propulsion_tables.h"
#include "module/vantrel.h"

namespace vantrel {
namespace {

// The loops below index the handle arrays by table row, so a longer table would write past their
// end.
static_assert(std::size(kMainEngines) == std::extent_v<decltype(Vantrel::th_main)>, "a handle for every main engine");
static_assert(kAttitudeThrusterCount == std::extent_v<decltype(Vantrel::th_rcs)>,
              "a handle for every attitude thruster");

THRUSTER_HANDLE CreateFromSpec(const Vantrel& v, const ThrusterSpec& spec, PROPELLANT_HANDLE tank) {
    return v.CreateThruster(spec.pos, spec.dir, spec.max_thrust, tank, kIspVacuum, kIspRef, kPressureRef);
}

void AddPlumesOf(const Vantrel& v, Bank bank, int thruster, THRUSTER_HANDLE handle) {
    // Both fields must match, since each bank numbers its thrusters from 0.
    for (const PlumeSpec& plume : kPlumes) {
        if (plume.bank == bank && plume.thruster == thruster)
            v.AddExhaust(handle, kPlumeLength, kPlumeWidth, plume.pos, plume.dir, nullptr);
    }
}

}  // namespace

void CreatePropulsion(Vantrel& v) {
    PROPELLANT_HANDLE tank = v.CreatePropellantResource(kTank.max_mass, kTank.mass, kTank.efficiency);

    for (std::size_t i = 0; i < std::size(kMainEngines); ++i) v.th_main[i] = CreateFromSpec(v, kMainEngines[i], tank);
    for (const PlumeSpec& plume : kPlumes) {
        if (plume.bank == Bank::Main)
            v.AddExhaust(v.th_main[plume.thruster], kPlumeLength, kPlumeWidth, plume.pos, plume.dir, nullptr);
    }

    for (int k = 0; k < static_cast<int>(kAttitudeThrusterCount); ++k) {
        v.th_rcs[k] = CreateFromSpec(v, kAttitudeThrusters[k], tank);
        AddPlumesOf(v, Bank::Attitude, k, v.th_rcs[k]);
    }

    for (const AttitudeGroupSpec& group : kAttitudeGroups) {
        // th_group is refilled from the start for each group; entries left by a longer one lie
        // beyond group.count.
        for (int i = 0; i < group.count; ++i) v.th_group[i] = v.th_rcs[group.members[i]];
        v.CreateThrusterGroup(v.th_group, group.count, group.type);
    }
}

}  // namespace vantrel
