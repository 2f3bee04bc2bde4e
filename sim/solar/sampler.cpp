/*
 * Spares calls of a costly theory by evaluating it at interval ends and interpolating between
 * them. After start, advance moves the pair of samples forward and at() reads it; the pair before
 * is kept for times earlier than the current one.
 */
#include "sim/solar/sampler.h"

#include <cmath>

namespace sim {
namespace {

constexpr double kPi = 3.14159265358979323846;

double Radius(const Sample& s) { return std::sqrt(s.v[0] * s.v[0] + s.v[1] * s.v[1] + s.v[2] * s.v[2]); }

}  // namespace

// The interval must be above 0, since Between divides by it.
void Sampler::start(Theory theory, double interval, SampleForm form) {
    theory_ = std::move(theory);
    interval_ = interval;
    form_ = form;
    lo_ = {0.0, theory_(0.0)};
    hi_ = {interval, theory_(interval)};
    last_lo_ = lo_;
    last_hi_ = hi_;
}

void Sampler::advance(double simt) {
    if (!(simt > hi_.t)) return;
    last_lo_ = lo_;
    last_hi_ = hi_;
    // With an interval of 79 and hi_ at 79, time 80 reuses that sample for a pair 79 to 158, while
    // time 200 starts afresh at 200.
    if (simt > hi_.t + interval_) {
        lo_ = {simt, theory_(simt)};
    } else {
        lo_ = hi_;
    }
    const double next = lo_.t + interval_;
    hi_ = {next, theory_(next)};
}

Sample Sampler::at(double simt) const {
    Sample older;
    return at(simt, older);
}

Sample Sampler::at(double simt, Sample& older) const {
    return simt >= lo_.t ? Between(lo_, hi_, simt, form_, older) : Between(last_lo_, last_hi_, simt, form_, older);
}

Sample Sampler::Between(const Point& a, const Point& b, double simt, SampleForm form, Sample& older) {
    Sample& s0 = older;
    s0 = a.s;
    const Sample& s1 = b.s;
    // Takes the short way round: from 6.2 to 0.1 rad, the older angle becomes -0.083.
    if (form == SampleForm::Polar) {
        if (s1.v[0] - s0.v[0] > kPi)
            s0.v[0] += 2 * kPi;
        else if (s0.v[0] - s1.v[0] > kPi)
            s0.v[0] -= 2 * kPi;
    }
    const double f = (simt - a.t) / (b.t - a.t);
    Sample out;
    for (int i = 0; i < 6; ++i) out.v[i] = s0.v[i] + (s1.v[i] - s0.v[i]) * f;
    // A chord cuts inside the arc, so the position is stretched to the interpolated radius: midway
    // between unit vectors 60 degrees apart, from 0.866 to 1.
    if (form == SampleForm::Rectangular) {
        const double r0 = Radius(s0), r = Radius(out);
        if (r > 0) {
            const double scale = (r0 + (Radius(s1) - r0) * f) / r;
            for (int i = 0; i < 3; ++i) out.v[i] *= scale;
        }
    }
    return out;
}

}  // namespace sim
