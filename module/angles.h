// Angles as the vessel's definitions and the host's arctangent give them.
#pragma once

namespace vantrel {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;  // one revolution [rad]
// Definitions are written in degrees and multiplied by pi / 180 [rad/deg].
inline constexpr double kRadPerDeg = 0.017453292519943295;

}  // namespace vantrel
