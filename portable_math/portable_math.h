// The transcendental functions of the vessel and the reference host alike:
// one implementation, after fdlibm's, compiled into the module and the host in
// every build (Linux, both Windows builds, both builds against the
// simulator's SDK), so that every figure either computes is the same bit for
// bit everywhere. The platforms' C libraries round some results differently
// (the Windows runtime's atan2 in the last bit for about one argument in five).
#pragma once

namespace portable {

double sin(double x);
double cos(double x);
double asin(double x);  // [-pi/2, pi/2]; NaN outside [-1, 1]
double atan(double x);
double atan2(double y, double x);  // [-pi, pi], the quadrant of (x, y)
double exp(double x);
double log(double x);  // NaN below 0, -inf at 0
double pow(double x, double y);  // exp(y log x); x^2, x^3, x^-2 by products
double tanh(double x);
double acos(double x);  // [0, pi]

}  // namespace portable
