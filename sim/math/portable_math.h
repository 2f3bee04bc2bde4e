// The reference host's transcendental functions are the vessel's own
// (portable_math/): rotations, poses, attitude angles, the bodies' turning,
// the air and the moons' theories compute the same bits on every platform,
// and as the module does.
#pragma once

#include "portable_math/portable_math.h"

namespace sim {

using portable::acos;
using portable::asin;
using portable::atan;
using portable::atan2;
using portable::cos;
using portable::exp;
using portable::log;
using portable::pow;
using portable::sin;
using portable::tanh;

}  // namespace sim
