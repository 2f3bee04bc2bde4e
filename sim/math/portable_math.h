// The transcendental functions of the reference host's own arithmetic
// (rotations, poses, attitude angles, the bodies' turning, the air, the
// moons' theories): one implementation, after fdlibm's, compiled
// into every build, so that Linux and both Windows builds compute the same
// bits. The platforms' C libraries round some results differently.
//
// The module does not use these: it calls its platform's functions, as it
// does in the real host.
#pragma once

#include "host/api_export.h"

namespace sim {

OAPIFUNC double sin(double x);
OAPIFUNC double cos(double x);
OAPIFUNC double asin(double x);  // [-pi/2, pi/2]; NaN outside [-1, 1]
OAPIFUNC double atan(double x);
OAPIFUNC double atan2(double y, double x);  // [-pi, pi], the quadrant of (x, y)
OAPIFUNC double exp(double x);
OAPIFUNC double log(double x);  // NaN below 0, -inf at 0
OAPIFUNC double pow(double x, double y);  // exp(y log x); x^2, x^3, x^-2 by products
OAPIFUNC double tanh(double x);
OAPIFUNC double acos(double x);  // [0, pi]

}  // namespace sim
