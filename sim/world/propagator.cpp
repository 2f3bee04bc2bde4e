#include "sim/world/propagator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "sim/world/gravity.h"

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

// An explicit Runge-Kutta scheme: stage i starts from the weights a[i][j] of
// the stages before it, at the time fraction c[i] of the substep.
template <std::size_t N>
struct Tableau {
    double c[N];
    double a[N][N];
    double b[N];
};

// Butcher's seven-stage scheme of order 6.
constexpr Tableau<7> kRk6{{0, 1.0 / 3, 2.0 / 3, 1.0 / 3, 0.5, 0.5, 1},
                          {{},
                           {1.0 / 3},
                           {0, 2.0 / 3},
                           {1.0 / 12, 1.0 / 3, -1.0 / 12},
                           {-1.0 / 16, 9.0 / 8, -3.0 / 16, -3.0 / 8},
                           {0, 9.0 / 8, -3.0 / 8, -3.0 / 4, 0.5},
                           {9.0 / 44, -9.0 / 11, 63.0 / 44, 18.0 / 11, 0, -16.0 / 11}},
                          {11.0 / 120, 0, 27.0 / 40, 27.0 / 40, -4.0 / 15, -4.0 / 15, 11.0 / 120}};

// Cooper and Verner's eleven-stage scheme of order 8.
constexpr double kR21 = 4.58257569495584000658804719372800848898445657676797190260724212390686842554777;
constexpr Tableau<11> kRk8{
    {0, 0.5, 0.5, (7 + kR21) / 14, (7 + kR21) / 14, 0.5, (7 - kR21) / 14, (7 - kR21) / 14, 0.5, (7 + kR21) / 14, 1},
    {{},
     {0.5},
     {0.25, 0.25},
     {1.0 / 7, (-7 - 3 * kR21) / 98, (21 + 5 * kR21) / 49},
     {(11 + kR21) / 84, 0, (18 + 4 * kR21) / 63, (21 - kR21) / 252},
     {(5 + kR21) / 48, 0, (9 + kR21) / 36, (-231 + 14 * kR21) / 360, (63 - 7 * kR21) / 80},
     {(10 - kR21) / 42, 0, (-432 + 92 * kR21) / 315, (633 - 145 * kR21) / 90, (-504 + 115 * kR21) / 70,
      (63 - 13 * kR21) / 35},
     {1.0 / 14, 0, 0, 0, (14 - 3 * kR21) / 126, (13 - 3 * kR21) / 63, 1.0 / 9},
     {1.0 / 32, 0, 0, 0, (91 - 21 * kR21) / 576, 11.0 / 72, (-385 - 75 * kR21) / 1152, (63 + 13 * kR21) / 128},
     {1.0 / 14, 0, 0, 0, 1.0 / 9, (-733 - 147 * kR21) / 2205, (515 + 111 * kR21) / 504, (-51 - 11 * kR21) / 56,
      (132 + 28 * kR21) / 245},
     {0, 0, 0, 0, (-42 + 7 * kR21) / 18, (-18 + 28 * kR21) / 45, (-273 - 53 * kR21) / 72, (301 + 53 * kR21) / 72,
      (28 - 28 * kR21) / 45, (49 - 7 * kR21) / 18}},
    {0.05, 0, 0, 0, 0, 0, 0, 49.0 / 180, 16.0 / 45, 49.0 / 180, 0.05}};

// What every coefficient of a scheme must meet, so that a mistyped one fails
// the build: each stage's weights add up to its time fraction, and the final
// weights integrate c^k exactly for every power k below the order.
constexpr bool Near(double x, double y) { return (x > y ? x - y : y - x) <= 1e-14; }
template <std::size_t N>
constexpr bool Consistent(const Tableau<N>& t, int order) {
    for (std::size_t i = 0; i < N; ++i) {
        double sum = 0;
        for (std::size_t j = 0; j < i; ++j) sum += t.a[i][j];
        if (!Near(sum, t.c[i])) return false;
    }
    for (int k = 0; k < order; ++k) {
        double sum = 0;
        for (std::size_t i = 0; i < N; ++i) {
            double power = 1;
            for (int p = 0; p < k; ++p) power *= t.c[i];
            sum += t.b[i] * power;
        }
        if (!Near(sum, 1.0 / (k + 1))) return false;
    }
    return true;
}
static_assert(Consistent(kRk6, 6), "Butcher's scheme as published");
static_assert(Consistent(kRk8, 8), "Cooper and Verner's scheme as published");

// One stage's state and its derivatives.
struct Stage {
    VECTOR3 pos, vel;
    Quat q;
    VECTOR3 w;
    VECTOR3 acc, arot;  // derivatives of vel and w there
};

class Frame {
public:
    Frame(StepState& s, const HeldForces& held, const BodiesInFrame& bodies, int substeps)
        : s_(s), held_(held), bodies_(bodies), substeps_(substeps) {}

    // The derivatives at a stage's state, `fraction` of the way through the frame.
    void Derive(Stage& st, double fraction) const {
        st.acc = Gravity(st.pos, s_.sources, bodies_, fraction);
        if (thrusting()) st.acc = st.acc + MatrixOf(st.q) * held_.force;
        st.arot = AngularAcceleration(held_.moment, st.w, s_.pmi);
    }

    // The substep's start: the row's state and its stored derivatives.
    Stage Start(const FrameEnd& now) const { return {now.pos, now.vel, now.q, now.angvel, s_.acc, s_.arot}; }

    // The substep's end: the sums take the increments, the attitude is
    // renormalised, and the derivatives there are stored for the next stage 1.
    void End(FrameEnd& now, const VECTOR3& dpos, const VECTOR3& dvel, const Quat& q, const VECTOR3& w, int i) {
        s_.pos_add = s_.pos_add + dpos;
        s_.vel_add = s_.vel_add + dvel;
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
        End(now, (a.vel + b.vel * 2.0 + c.vel * 2.0 + d.vel) * h6, (a.acc + b.acc * 2.0 + c.acc * 2.0 + d.acc) * h6,
            TurnedUnit(a.q, (a.w + b.w * 2.0 + c.w * 2.0 + d.w) * h6),
            a.w + (a.arot + b.arot * 2.0 + c.arot * 2.0 + d.arot) * h6, i);
    }

    // Any explicit scheme: each stage's attitude is turned once, and
    // renormalised, for each earlier stage's rate.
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
                if (f == 0.0) continue;
                s.pos = s.pos + st[j].vel * f;
                s.vel = s.vel + st[j].acc * f;
                s.q = TurnedUnit(s.q, st[j].w * f);
                s.w = s.w + st[j].arot * f;
            }
            Derive(s, (i + t.c[k]) / substeps_);
        }
        VECTOR3 dpos{0, 0, 0}, dvel{0, 0, 0}, w = st[0].w;
        Quat q = st[0].q;
        for (std::size_t j = 0; j < N; ++j) {
            const double f = t.b[j] * h;
            if (f == 0.0) continue;
            dpos = dpos + st[j].vel * f;
            dvel = dvel + st[j].acc * f;
            q = TurnedUnit(q, st[j].w * f);
            w = w + st[j].arot * f;
        }
        End(now, dpos, dvel, q, w, i);
    }

private:
    bool thrusting() const { return held_.force.x != 0 || held_.force.y != 0 || held_.force.z != 0; }

    StepState& s_;
    const HeldForces& held_;
    const BodiesInFrame& bodies_;
    int substeps_;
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

FrameEnd Propagate(StepState& s, const HeldForces& held, const BodiesInFrame& bodies, double dt) {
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
    Frame frame(s, held, bodies, mode.substeps);
    const double h = dt / mode.substeps;
    for (int i = 0; i < mode.substeps; ++i) {
        switch (mode.level) {
            case 0: frame.Rk2(now, h, i); break;
            case 1: frame.Rk4(now, h, i); break;
            case 2: frame.Rk(kRk6, now, h, i); break;
            default: frame.Rk(kRk8, now, h, i); break;
        }
    }
    const double rate = length(now.angvel);
    if (rate > kMaxRate) now.angvel = now.angvel * (kMaxRate / rate);
    return now;
}

void CommitFrame(StepState& s, const FrameEnd& end) {
    s.pos = end.pos;
    s.vel = end.vel;
    s.q = end.q;
    s.R = MatrixOf(end.q);
    s.angvel = end.angvel;
}

}  // namespace sim
