// The attitude as the simulator integrates it: a unit quaternion, turned by
// small rotation vectors in the vessel frame, and the rotation matrix (vessel
// frame to global) it stands for.
#pragma once

#include "host/api_export.h"
#include "sim/math/math.h"

namespace sim {

struct Quat {
    double x = 0, y = 0, z = 0;  // vector part
    double s = 1;  // scalar part
};

// q turned by the small rotation W = w dt [rad] (vessel frame), to first order:
// q + 1/2 q (0, W). Turned leaves the length as it comes, as the simulator's
// stage states do; TurnedUnit scales the result back to unit length.
OAPIFUNC Quat Turned(const Quat& q, const VECTOR3& W);
OAPIFUNC Quat TurnedUnit(const Quat& q, const VECTOR3& W);

// A global vector in the frame of attitude q, by the simulator's
// quaternion formula (its tmul).
OAPIFUNC VECTOR3 IntoFrame(const Quat& q, const VECTOR3& p);

// The rotation matrix of q (vessel frame to global). For a q of not quite
// unit length it is the unit-quaternion formula applied all the same.
OAPIFUNC Mat3 MatrixOf(const Quat& q);
// The quaternion of a rotation matrix: MatrixOf(QuatOf(R)) == R to rounding.
OAPIFUNC Quat QuatOf(const Mat3& R);

}  // namespace sim
