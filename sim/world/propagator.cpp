#include "sim/world/propagator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "sim/world/gravity.h"
#include "sim/world/runge_kutta.h"

namespace sim {
namespace {

constexpr double kDeg = 0.017453292519943295;  // [rad]
constexpr double kMaxRate = 100 * 3.14159265358979323846;  // [rad/s]

// The simulator's default propagation levels: the time and angle a substep
// aims at, and the frame length and angle from which the next level takes over.
struct Level {
    double time_target, angle_target;  // [s], [rad]
    double time_limit, angle_limit;  // [s], [rad]
};
constexpr Level kLevels[] = {
    {0.1, 0.2 * kDeg, 0.5, 1 * kDeg},
    {2, 2 * kDeg, 10, 4 * kDeg},
    {20, 5 * kDeg, 100, 10 * kDeg},
    {200, 20 * kDeg, 1e20, 1e20},
};
constexpr int kLastLevel = static_cast<int>(std::size(kLevels)) - 1;
constexpr int kMaxSubsteps = 10;

// One stage's state and its derivatives.
struct Stage {
    VECTOR3 pos, vel;
    Quat q;
    VECTOR3 w;
    VECTOR3 acc, arot;  // derivatives of vel and w there
};

class Frame {
public:
    Frame(StepState& s, const HeldForces& held, const BodiesInFrame& bodies, int substeps, const TidalTorque* tidal)
        : s_(s), held_(held), bodies_(bodies), substeps_(substeps), tidal_(tidal) {}

    // The derivatives at a stage's state, `fraction` of the way through the frame.
    void Derive(Stage& st, double fraction) const {
        st.acc = Gravity(st.pos, s_.sources, bodies_, fraction);
        if (thrusting()) st.acc = st.acc + MatrixOf(st.q) * held_.force;
        const VECTOR3 moment = tidal_ != nullptr ? Tidal(st, fraction) + held_.moment : held_.moment;
        st.arot = AngularAcceleration(moment, st.w, s_.pmi);
    }

    // The gravity-gradient torque per unit mass at a stage, in the simulator's order.
    VECTOR3 Tidal(const Stage& st, double fraction) const {
        SolarSystem& sys = *bodies_.system;
        const VECTOR3 body = bodies_.frozen ? sys.now(tidal_->body).pos : sys.in_frame(tidal_->body, fraction);
        const VECTOR3 R0 = IntoFrame(st.q, body - st.pos);
        const double r0 = length(R0);
        const VECTOR3 Re{R0.x / r0, R0.y / r0, R0.z / r0};
        const double mag = 3.0 * kGravitation * tidal_->mass / std::pow(r0, 3.0);
        const VECTOR3 I_Re{s_.pmi.x * Re.x, s_.pmi.y * Re.y, s_.pmi.z * Re.z};
        return cross(I_Re, Re) * mag;
    }

    // The substep's start: the row's state and its stored derivatives.
    Stage Start(const FrameEnd& now) const { return {now.pos, now.vel, now.q, now.angvel, s_.acc, s_.arot}; }

    // The substep's end: the sums take the increments, the attitude is
    // renormalised, and the derivatives there are stored for the next stage 1.
    void End(FrameEnd& now, const VECTOR3& dpos, const VECTOR3& dvel, const Quat& q, const VECTOR3& w, int i) {
        s_.pos_add = s_.pos_add + dpos;
        s_.vel_add = s_.vel_add + dvel;
        Finish(now, q, w, i);
    }

    // The same, once the sums hold the substep's increments.
    void Finish(FrameEnd& now, const Quat& q, const VECTOR3& w, int i) {
        now.pos = s_.pos_base + s_.pos_add;
        now.vel = s_.vel_base + s_.vel_add;
        now.q = q;
        now.angvel = w;
        Stage end{now.pos, now.vel, now.q, now.angvel, {}, {}};
        Derive(end, double(i + 1) / substeps_);
        s_.acc = end.acc;
        s_.arot = end.arot;
    }

    // The midpoint rule.
    void Rk2(FrameEnd& now, double h, int i) {
        const Stage a = Start(now);
        Stage m{a.pos + a.vel * (h / 2),
                a.vel + a.acc * (h / 2),
                Turned(a.q, a.w * (h / 2)),
                a.w + a.arot * (h / 2),
                {},
                {}};
        Derive(m, (i + 0.5) / substeps_);
        End(now, m.vel * h, m.acc * h, TurnedUnit(a.q, m.w * h), a.w + m.arot * h, i);
    }

    // The classical four-stage scheme.
    void Rk4(FrameEnd& now, double h, int i) {
        const Stage a = Start(now);
        const double mid = (i + 0.5) / substeps_, end = (i + 1.0) / substeps_;
        Stage b{a.pos + a.vel * (h / 2),
                a.vel + a.acc * (h / 2),
                Turned(a.q, a.w * (h / 2)),
                a.w + a.arot * (h / 2),
                {},
                {}};
        Derive(b, mid);
        Stage c{a.pos + b.vel * (h / 2),
                a.vel + b.acc * (h / 2),
                Turned(a.q, b.w * (h / 2)),
                a.w + b.arot * (h / 2),
                {},
                {}};
        Derive(c, mid);
        Stage d{a.pos + c.vel * h, a.vel + c.acc * h, Turned(a.q, c.w * h), a.w + c.arot * h, {}, {}};
        Derive(d, end);
        const double h6 = h / 6;
        // The middle stages summed first, as the simulator sums them.
        End(now, (a.vel + (b.vel + c.vel) * 2.0 + d.vel) * h6, (a.acc + (b.acc + c.acc) * 2.0 + d.acc) * h6,
            TurnedUnit(a.q, (a.w + (b.w + c.w) * 2.0 + d.w) * h6),
            a.w + (a.arot + (b.arot + c.arot) * 2.0 + d.arot) * h6, i);
    }

    // Any explicit scheme, as the simulator drives its higher orders: each
    // stage's attitude is turned once, and renormalised, for each earlier
    // stage's rate, and the substep's sums and attitude take each stage's
    // share in turn, zero weights too (a zero turn still renormalises).
    template <std::size_t N>
    void Rk(const Tableau<N>& t, FrameEnd& now, double h, int i) {
        Stage st[N];
        st[0] = Start(now);
        for (std::size_t k = 1; k < N; ++k) {
            Stage& s = st[k];
            s.pos = st[0].pos;
            s.vel = st[0].vel;
            s.q = st[0].q;
            s.w = st[0].w;
            for (std::size_t j = 0; j < k; ++j) {
                const double f = t.a[k][j] * h;
                s.vel = s.vel + st[j].acc * f;
                s.pos = s.pos + st[j].vel * f;
                s.w = s.w + st[j].arot * f;
                s.q = TurnedUnit(s.q, st[j].w * f);
            }
            Derive(s, (i + t.c[k]) / substeps_);
        }
        Quat q = st[0].q;
        VECTOR3 w = st[0].w;
        for (std::size_t j = 0; j < N; ++j) {
            const double f = t.b[j] * h;
            s_.vel_add = s_.vel_add + st[j].acc * f;
            s_.pos_add = s_.pos_add + st[j].vel * f;
            q = TurnedUnit(q, st[j].w * f);
            w = w + st[j].arot * f;
        }
        Finish(now, q, w, i);
    }

private:
    bool thrusting() const { return held_.force.x != 0 || held_.force.y != 0 || held_.force.z != 0; }

    StepState& s_;
    const HeldForces& held_;
    const BodiesInFrame& bodies_;
    int substeps_;
    const TidalTorque* tidal_;
};

}  // namespace

PropagationMode ChoosePropagation(double dt, double rate) {
    int level = 0;
    while (level < kLastLevel && !(dt < kLevels[level].time_limit)) ++level;
    const double angle = rate * dt;  // [rad] turned in the frame
    while (level < kLastLevel && angle >= kLevels[level].angle_limit) ++level;
    const Level& l = kLevels[level];
    const double wanted = std::ceil(std::max(dt / l.time_target, angle / l.angle_target));
    const int substeps = wanted >= kMaxSubsteps ? kMaxSubsteps : std::max(1, static_cast<int>(wanted));
    return {level, substeps};
}

VECTOR3 AngularAcceleration(const VECTOR3& moment, const VECTOR3& w, const VECTOR3& pmi) {
    // A vessel that gave no inertia about an axis does not turn about it.
    const auto axis = [](double tau, double gyro, double inertia) {
        return inertia > 0 ? (tau - gyro) / inertia : 0.0;
    };
    return {axis(moment.x, (pmi.y - pmi.z) * w.y * w.z, pmi.x), axis(moment.y, (pmi.z - pmi.x) * w.z * w.x, pmi.y),
            axis(moment.z, (pmi.x - pmi.y) * w.x * w.y, pmi.z)};
}

FrameEnd Propagate(StepState& s, const HeldForces& held, const BodiesInFrame& bodies, double dt,
                   const TidalTorque* tidal) {
    // The sums are folded now and then, as the simulator does, so that a
    // frame's small increments are not lost against a large position.
    if (++s.updates_since_fold >= kFoldEvery) {
        s.pos_base = s.pos_base + s.pos_add;
        s.vel_base = s.vel_base + s.vel_add;
        s.pos_add = s.vel_add = {0, 0, 0};
        s.updates_since_fold = 0;
    }
    const PropagationMode mode = ChoosePropagation(dt, length(s.angvel));
    FrameEnd now{s.pos, s.vel, s.q, s.angvel};
    Frame frame(s, held, bodies, mode.substeps, tidal);
    const double h = dt / mode.substeps;
    for (int i = 0; i < mode.substeps; ++i) {
        switch (mode.level) {
            case 0: frame.Rk2(now, h, i); break;
            case 1: frame.Rk4(now, h, i); break;
            case 2: frame.Rk(kRk6, now, h, i); break;
            default: frame.Rk(kRk8, now, h, i); break;
        }
    }
    LimitRate(now);
    return now;
}

void LimitRate(FrameEnd& end) {
    const double rate = length(end.angvel);
    if (rate > kMaxRate) end.angvel = end.angvel * (kMaxRate / rate);
}

void CommitFrame(StepState& s, const FrameEnd& end) {
    s.pos = end.pos;
    s.vel = end.vel;
    s.q = end.q;
    s.R = MatrixOf(end.q);
    s.angvel = end.angvel;
}

}  // namespace sim
