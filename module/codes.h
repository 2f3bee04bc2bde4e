// Code sets of the vessel's state.
#pragma once

// Deployable mechanism status.
enum MechanismStatus : int {
    MECH_RETRACTED = 0,
    MECH_DEPLOYED = 1,
    MECH_RETRACTING = 2,
    MECH_DEPLOYING = 3,
};

// Solar-array deployment status; there is no code 3.
enum SolarStatus : int {
    SOLAR_READY = 0,
    SOLAR_DEPLOYING = 1,
    SOLAR_STOWED = 2,
    SOLAR_INITIAL = 4,
};

// Solar-array tracking mode.
enum TrackMode : int {
    TRACK_OFF = 0,
    TRACK_SUN = 1,
    TRACK_LOCKING = 2,
    TRACK_LOCKED = 3,
};
