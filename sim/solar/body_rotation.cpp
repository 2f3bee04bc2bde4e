#include "sim/solar/body_rotation.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "sim/math/portable_math.h"

namespace sim {

// As the simulator's Config/<Body>.cfg give them, for the bodies whose
// rotation a vessel feels: those with an atmosphere, which turns with them,
// and those with a gravity field of their own.
const RotationElements kRotations[] = {
    {"Mercury", 5067034.512, 0.2687078469, 0.0005931973805, 1.674482844, 51544.5, 995828.2664, 0.1224024085,
     3.981463274},
    {"Venus", -20996797.02, 3.88425353, 0.021624781, 5.2392469, 51544.5, 0, 0, 0},
    {"Earth", 86164.10132, 4.88948754, 0.4090928023, 0, 51544.5, -9413040.4, 0, 0},
    {"Moon", 2360588.15, 4.769465382, 0.02692416821, 1.71817749, 51544.5, -6793.219721, 7.259562816e-005, 0.4643456618},
    {"Mars", 88642.66435, 5.469523488, 0.4397415938, 0.6210531483, 51544.5, -63346652.48, 0.03224369545, 4.005081124},
    {"Vesta", 19231.2, 0, 0, 0, 51544.5, 0, 0, 0},
    {"Jupiter", 13500.3, 2.547801285, 0.05443758224, 3.782814532, 51544.5, -307703725.6, 0.02276340837, 4.89539507},
    {"Io", 152853.506, 2.169807268, 0.0007158076383, 4.827733947, 51544.5, -2709.88714, 0.03862112021, 2.752126974},
    {"Saturn", 38362.40004, 3.043083327, 0.4665349048, 1.046172688, 51544.5, -1038685047, 0.04338756247, 5.125198679},
    {"Titan", 1377686.736, 5.891272887, 0.005036124126, 6.076172269, 51544.5, -242410.2823, 0.4791409942, 6.09722072},
    {"Uranus", -62064, 0.5200623232, 1.436025521, 2.925986535, 51544.5, 0, 0, 0},
    {"Neptune", 57996, 0.85660503, 0.49712071, 3.99252511, 51544.5, 0, 0, 0},
    {"Triton", -507760.19, 1.79136584, 0.02692416821, -0.4656, 51544.5, 251338, 0.48928, 4.0001},
};
const std::size_t kRotationCount = std::size(kRotations);

const RotationElements* RotationOf(const char* body) {
    for (const RotationElements& e : kRotations)
        if (std::strcmp(e.body, body) == 0) return &e;
    return nullptr;
}

namespace {

// A turn by angle a about the body's y axis, in the simulator's left-handed sense.
Mat3 TurnY(double cosa, double sina) { return {{{cosa, 0, -sina}, {0, 1, 0}, {sina, 0, cosa}}}; }

}  // namespace

BodyRotation::BodyRotation(const RotationElements& e, double epoch_mjd, double mjd0)
    : e_(e),
      period_(e.sid_period),
      omega_(kTwoPi / e.sid_period),
      prec_omega_(e.prec_period != 0 ? kTwoPi / e.prec_period : 0.0),
      cos_eps_(sim::cos(e.obliquity)),
      sin_eps_(sim::sin(e.obliquity)),
      ref_(Mat3::identity()),
      tilted_ref_(e.prec_obliquity != 0) {
    // The rotation at the session's start merged into the offset, as the
    // simulator merges it when it loads the body.
    double phase = e.sid_offset;
    phase += (mjd0 - epoch_mjd) * (86400.0 / e.sid_period) * kTwoPi;
    phase += e.lan * cos_eps_;
    phase_ = std::fmod(phase, kTwoPi);
    if (tilted_ref_) {
        const double sine = sim::sin(e.prec_obliquity), cose = sim::cos(e.prec_obliquity);
        const double sinl = sim::sin(e.prec_lan), cosl = sim::cos(e.prec_lan);
        const Mat3 tilt{{{1, 0, 0}, {0, cose, -sine}, {0, sine, cose}}};
        ref_ = TurnY(cosl, sinl) * tilt;
    }
}

Mat3 BodyRotation::at(double simt, double mjd, VECTOR3* axis_out) const {
    // The axis: its node precessing against the reference, then the
    // reference's own tilt, read back as the axis's ecliptic obliquity and node.
    const double node = e_.lan + prec_omega_ * (mjd - e_.lan_mjd);
    const double sinl = sim::sin(node), cosl = sim::cos(node);
    Mat3 axis_frame{{{cosl, -sinl * sin_eps_, -sinl * cos_eps_},
                     {0, cos_eps_, -sin_eps_},
                     {sinl, cosl * sin_eps_, cosl * cos_eps_}}};
    if (tilted_ref_) axis_frame = ref_ * axis_frame;
    const VECTOR3 axis = axis_frame * VECTOR3{0, 1, 0};
    if (axis_out != nullptr) *axis_out = axis;
    const double eps_ecl = sim::acos(axis.y);
    const double lan_ecl = sim::atan2(-axis.x, axis.z);
    const double sinL = sim::sin(lan_ecl), cosL = sim::cos(lan_ecl);
    const double sine = sim::sin(eps_ecl), cose = sim::cos(eps_ecl);
    const Mat3 precession{{{cosL, -sinL * sine, -sinL * cose}, {0, cose, -sine}, {sinL, cosL * sine, cosL * cose}}};
    const double cos_off = cosL * axis_frame.m[0][0] + sinL * axis_frame.m[2][0];
    const double sin_off = -(cosL * axis_frame.m[0][2] + sinL * axis_frame.m[2][2]);
    const double offset = sim::atan2(sin_off, cos_off);
    const double rotation = PosAngle(phase_ + simt * omega_ - node * cos_eps_ + offset);
    return precession * TurnY(sim::cos(rotation), sim::sin(rotation));
}

}  // namespace sim
