/*
 * Derives the pose of a mesh group from a vessel's animation states. GroupPose picks the
 * components that move the group, ComponentTransform turns each into a rotation or a shift, and
 * ComponentProgress supplies the fraction. Nothing is stored, so a pose follows the current
 * states.
 */
#include "sim/animation.h"

#include <algorithm>

namespace sim {

double ComponentProgress(const AnimationComponent& c, double state) {
    // Equal end states would divide by zero, so the component jumps from 0 to 1 there.
    if (c.state1 == c.state0) return state >= c.state1 ? 1.0 : 0.0;
    return std::clamp((state - c.state0) / (c.state1 - c.state0), 0.0, 1.0);
}

Affine ComponentTransform(const Vessel& v, const AnimationComponent& c) {
    const Animation& a = v.animations[c.anim];
    // Measured from the initial state, so it can be negative: with a range of 0 to 1, initial
    // state 1 and state 0.25 the fraction is -0.75.
    const double fraction = ComponentProgress(c, a.state) - ComponentProgress(c, a.initial_state);
    Affine out;
    if (c.trans == nullptr || fraction == 0.0) return out;
    switch (c.trans->Type()) {
        case MGROUP_TRANSFORM::ROTATE: {
            const auto& r = static_cast<const MGROUP_ROTATE&>(*c.trans);
            out.R = rotation(r.axis, double(r.angle) * fraction);
            out.t = r.ref - out.R * r.ref;  // rotate about the reference point
            break;
        }
        case MGROUP_TRANSFORM::TRANSLATE: {
            const auto& t = static_cast<const MGROUP_TRANSLATE&>(*c.trans);
            out.t = t.shift * fraction;
            break;
        }
        default: break;
    }
    return out;
}

namespace {
bool Lists(const MGROUP_TRANSFORM* t, UINT mesh_index, UINT group) {
    if (t == nullptr || t->mesh != mesh_index) return false;
    for (UINT i = 0; i < t->ngrp; ++i)
        if (t->grp[i] == group) return true;
    return false;
}
}  // namespace

Affine GroupPose(const Vessel& v, UINT mesh_index, UINT group) {
    Affine pose;
    const AnimationComponent* first = nullptr;
    for (const auto& c : v.components) {
        if (!Lists(c->trans, mesh_index, group)) continue;
        if (first == nullptr) first = c.get();
        pose = ComponentTransform(v, *c).after(pose);
    }
    // Ancestors come from the first matching component's chain and are applied last, nearest
    // parent first.
    for (const AnimationComponent* p = first ? first->parent : nullptr; p != nullptr; p = p->parent)
        pose = ComponentTransform(v, *p).after(pose);
    return pose;
}

}  // namespace sim
