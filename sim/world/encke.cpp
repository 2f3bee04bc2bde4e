#include "sim/world/encke.h"

#include <cmath>
#include <iterator>

#include "sim/math/math.h"
#include "sim/world/gravity.h"
#include "sim/world/runge_kutta.h"

namespace sim {
namespace {

constexpr double kOrbitShare = 0.01;  // of an orbit a frame covers, from which the method takes over
constexpr double kPullShare = 0.05;  // of the pull that other bodies may give, at most

// The conic's perturbation takes the eighth-order scheme's thirteen stages.
constexpr int kStages = 13;
constexpr const auto& kA = kRk8.a;
constexpr const auto& kB = kRk8.b;
constexpr const auto& kC = kRk8.c;
static_assert(std::size(kRk8.b) == kStages, "thirteen stages");

// The share of the pull of all the bodies on a global position that one of them gives.
double PullShare(SolarSystem& system, int body, const VECTOR3& pos) {
    double total = 0, own = 0;
    for (int b : system.by_mass()) {
        const VECTOR3 r = system.now(b).pos - pos;
        const double g = kBodies[b].mass / dot(r, r);
        total += g;
        if (b == body) own = g;
    }
    return total != 0 ? own / total : 0.0;
}

}  // namespace

double OrbitShare(const StepState& s, const Vessel& v, SolarSystem& system, double dt) {
    const BodyState& body = system.now(v.reference_body);
    return length(s.vel - body.vel) * dt / (kTwoPi * length(s.pos - body.pos));
}

bool TakesEncke(const StepState& s, const Vessel& v, SolarSystem& system, double dt) {
    if (!(OrbitShare(s, v, system, dt) > kOrbitShare)) return false;
    const BodyState& body = system.now(v.reference_body);
    return PullShare(system, v.reference_body, (s.pos - body.pos) + body.pos) > 1 - kPullShare;
}

FrameEnd EnckeFrame(StepState& s, Vessel& v, const HeldForces& held, const BodiesInFrame& bodies) {
    SolarSystem& sys = *bodies.system;
    const int ref = v.reference_body;
    const double t0 = sys.time_now(), t1 = sys.time_end();
    VECTOR3 cpos = s.pos - sys.now(ref).pos, cvel = s.vel - sys.now(ref).vel;
    OsculatingOrbit& orbit = v.orbit;
    if (!v.orbit_stabilised) {
        orbit.set_gravity(kGravitation * (kBodies[ref].mass + s.mass));
        orbit.calculate(cpos, cvel, t0);
    }
    // The perturbation of position and velocity from the conic, and its rates, by stage.
    double x[6] = {}, f[6][kStages] = {};
    VECTOR3 w[kStages], dw[kStages];
    const VECTOR3 spin = {held.moment.x / s.pmi.x, held.moment.y / s.pmi.y, held.moment.z / s.pmi.z};
    const double thrust[3] = {held.force.x, held.force.y, held.force.z};
    // The simulator steps the stages over the frame's times, t1 - t0, not its length.
    const double h = t1 - t0;
    double t = t0;
    for (int i = 0; i < 3; ++i) f[i + 3][0] = thrust[i];
    w[0] = s.angvel;
    dw[0] = s.arot;
    for (int k = 1; k < kStages; ++k) {
        for (int i = 0; i < 6; ++i) {
            double sum = 0.0;
            for (int j = 0; j < k - 1; ++j) sum += kA[k][j] * f[i][j];  // (the stage just before is left out)
            x[i] = h * sum;
        }
        w[k] = s.angvel;
        for (int j = 0; j < k - 1; ++j) w[k] = w[k] + dw[j] * (kA[k][j] * h);
        t = t0 + kC[k] * h;
        orbit.pos_vel(t, cpos, cvel);
        for (int i = 0; i < 3; ++i) {
            f[i][k] = x[i + 3];
            f[i + 3][k] = thrust[i];
        }
        dw[k] = spin;
    }
    for (int i = 0; i < 6; ++i) {
        double sum = 0.0;
        for (int k = 0; k < kStages; ++k) sum += kB[k] * f[i][k];
        x[i] = h * sum;
    }
    FrameEnd end{{}, {}, s.q, s.angvel};
    for (int k = 0; k < kStages; ++k) {
        end.q = TurnedUnit(end.q, w[k] * (kB[k] * h));
        end.angvel = end.angvel + dw[k] * (kB[k] * h);
    }
    orbit.pos_vel(t, cpos, cvel);
    cpos = cpos + VECTOR3{x[0], x[1], x[2]};
    cvel = cvel + VECTOR3{x[3], x[4], x[5]};
    orbit.calculate(cpos, cvel, t);

    const BodyState& body = sys.at_end(ref);
    end.pos = cpos + body.pos;
    end.vel = cvel + body.vel;
    s.pos_base = end.pos;
    s.vel_base = end.vel;
    s.pos_add = s.vel_add = {0, 0, 0};
    s.acc = Gravity(end.pos, s.sources, bodies, 1.0);
    if (held.force.x != 0 || held.force.y != 0 || held.force.z != 0) s.acc = s.acc + MatrixOf(end.q) * held.force;
    v.orbit_stabilised = true;
    LimitRate(end);
    return end;
}

}  // namespace sim
