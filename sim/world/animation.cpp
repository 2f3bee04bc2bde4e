/*
 * Works out where a mesh group stands from the animation components that move it.
 * ComponentProgress turns an animation state into a share of a component's motion,
 * ComponentTransform turns that share into a rotation or shift, and GroupPose chains these for one
 * group. The results are relative to the mesh as stored, which shows each animation at its initial
 * state.
 */
#include "sim/world/animation.h"

#include <algorithm>
#include <vector>

#include "sim/math/rotation.h"

namespace sim {

double ComponentProgress(const AnimationComponent& c, double state) {
    // An empty range would divide by zero; it acts as a switch at that state instead.
    if (c.state1 == c.state0) return state >= c.state1 ? 1.0 : 0.0;
    // With a range of 0.2 to 0.7, state 0.45 gives 0.5, and state 0.9 is held at 1.
    return std::clamp((state - c.state0) / (c.state1 - c.state0), 0.0, 1.0);
}

Affine ComponentTransform(const Vessel& v, const AnimationComponent& c) {
    const Animation& a = v.animations[c.anim];
    // Negative when the animation stands before its initial state: initial 1, now 0.25 over the
    // range 0 to 1 gives -0.75, a motion backwards.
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
    std::vector<const AnimationComponent*> listing;
    for (const auto& c : v.components) {
        if (!Lists(c->trans, mesh_index, group)) continue;
        listing.push_back(c.get());
        pose = ComponentTransform(v, *c).after(pose);
    }
    // Then the ancestors, child first, of every component that lists the group;
    // an ancestor shared by several of them (or listing the group itself) moves
    // the group once.
    std::vector<const AnimationComponent*> applied = listing;
    for (const AnimationComponent* c : listing) {
        for (const AnimationComponent* p = c->parent; p != nullptr; p = p->parent) {
            // Skips only this ancestor; the walk goes on to its parents, which may not have been
            // applied yet.
            if (std::find(applied.begin(), applied.end(), p) != applied.end()) continue;
            applied.push_back(p);
            pose = ComponentTransform(v, *p).after(pose);
        }
    }
    return pose;
}

}  // namespace sim
