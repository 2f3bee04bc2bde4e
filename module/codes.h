// Code sets of the vessel's state.
#pragma once

// Deployable mechanism status.
enum MechanismStatus : int {
    MECH_RETRACTED = 0,
    MECH_DEPLOYED = 1,
    MECH_RETRACTING = 2,
    MECH_DEPLOYING = 3,  // and any higher code a saved file may hold: it moves as deploying, kept as it is
};

// Solar-array deployment status; there is no code 3.
enum SolarStatus : int {
    SOLAR_READY = 0,
    SOLAR_DEPLOYING = 1,
    SOLAR_STOWED = 2,
    SOLAR_INITIAL = 4,
};

// Main-engine configuration (`eng_conf`): which of the four main engines,
// from the first, form the host's main group. A saved file may hold any
// other value: it is kept, written back, and selects no group.
enum EngineConfig : int {
    ENG_FOUR = 0,
    ENG_THREE = 1,
    ENG_TWO = 2,
    ENG_ONE = 3,
};
inline constexpr int kMainEngineCount = 4;
constexpr bool IsEngineConfig(int code) { return code >= ENG_FOUR && code <= ENG_ONE; }
// The engines a configuration selects (a code that IsEngineConfig).
constexpr int EnginesSelected(int code) { return kMainEngineCount - code; }

// Rotation damping (`killrot_active`): on only at 1; a saved file cannot hold it.
enum Damping : int {
    DAMPING_OFF = 0,
    DAMPING_ON = 1,
};

// Solar-array tracking mode.
enum TrackMode : int {
    TRACK_OFF = 0,
    TRACK_SUN = 1,
    TRACK_LOCKING = 2,
    TRACK_LOCKED = 3,
};
