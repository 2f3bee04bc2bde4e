// Transform records of mesh animation components.
#pragma once

#include "host/types.h"

struct MGROUP_TRANSFORM {
    enum TYPE { NULLTRANSFORM, ROTATE, TRANSLATE };

    MGROUP_TRANSFORM() = default;
    MGROUP_TRANSFORM(UINT mesh_, const UINT* grp_, UINT ngrp_) : mesh(mesh_), grp(grp_), ngrp(ngrp_) {}
    virtual ~MGROUP_TRANSFORM() = default;
    virtual TYPE Type() const { return NULLTRANSFORM; }

    UINT mesh = 0;              // mesh index within the vessel
    const UINT* grp = nullptr;  // mesh groups moved by the component
    UINT ngrp = 0;
};

struct MGROUP_ROTATE : MGROUP_TRANSFORM {
    MGROUP_ROTATE() = default;
    MGROUP_ROTATE(UINT mesh_, const UINT* grp_, UINT ngrp_, const VECTOR3& ref_, const VECTOR3& axis_, float angle_)
        : MGROUP_TRANSFORM(mesh_, grp_, ngrp_), ref(ref_), axis(axis_), angle(angle_) {}
    TYPE Type() const override { return ROTATE; }

    VECTOR3 ref{0, 0, 0};   // point on the rotation axis
    VECTOR3 axis{0, 0, 1};  // unit axis
    float angle = 0;        // rotation over the component's state range [rad]
};

struct MGROUP_TRANSLATE : MGROUP_TRANSFORM {
    MGROUP_TRANSLATE() = default;
    MGROUP_TRANSLATE(UINT mesh_, const UINT* grp_, UINT ngrp_, const VECTOR3& shift_)
        : MGROUP_TRANSFORM(mesh_, grp_, ngrp_), shift(shift_) {}
    TYPE Type() const override { return TRANSLATE; }

    VECTOR3 shift{0, 0, 0};  // displacement over the component's state range [m]
};
