#include "sim/solar/sampler.h"

#include <cmath>

namespace sim {
namespace {

constexpr double kPi = 3.14159265358979323846;

double Radius(const Sample& s) { return std::sqrt(s.v[0] * s.v[0] + s.v[1] * s.v[1] + s.v[2] * s.v[2]); }

}  // namespace

void Sampler::start(Theory theory, double interval, SampleForm form) {
    theory_ = std::move(theory);
    interval_ = interval;
    form_ = form;
    lo_ = {0.0, theory_(0.0)};
    hi_ = {interval, theory_(interval)};
    last_lo_ = lo_;
    last_hi_ = hi_;
    exact_ = false;
}

void Sampler::advance(double simt) {
    if (!(simt > hi_.t)) return;
    last_lo_ = lo_;
    last_hi_ = hi_;
    lo_ = hi_;
    // A step past a whole interval takes the theory at its end, which the
    // pair then holds as its later sample; the grid goes on from there.
    const double next = simt > hi_.t + interval_ ? simt : hi_.t + interval_;
    hi_ = {next, theory_(next)};
    exact_ = next == simt;
}

Sample Sampler::at(double simt) const {
    Sample older;
    return at(simt, older);
}

Sample Sampler::at(double simt, Sample& older) const {
    if (exact_ && simt == hi_.t) {  // the theory's own numbers, as the simulator hands them on
        older = lo_.s;
        return hi_.s;
    }
    return simt >= lo_.t ? Between(lo_, hi_, simt, form_, older) : Between(last_lo_, last_hi_, simt, form_, older);
}

Sample Sampler::Between(const Point& a, const Point& b, double simt, SampleForm form, Sample& older) {
    Sample& s0 = older;
    s0 = a.s;
    const Sample& s1 = b.s;
    if (form == SampleForm::Polar) {
        if (s1.v[0] - s0.v[0] > kPi)
            s0.v[0] += 2 * kPi;
        else if (s0.v[0] - s1.v[0] > kPi)
            s0.v[0] -= 2 * kPi;
    }
    const double span = b.t - a.t;
    const double f = (simt - a.t) / span;
    Sample out;
    for (int i = 0; i < 6; ++i) out.v[i] = f * (s1.v[i] - s0.v[i]) + s0.v[i];
    if (form == SampleForm::Rectangular) {
        // The radius between the two samples', weighted as the simulator weighs them.
        const double r = Radius(out);
        if (r > 0) {
            const double scale = ((simt - a.t) / span * Radius(s1) + (b.t - simt) / span * Radius(s0)) / r;
            for (int i = 0; i < 3; ++i) out.v[i] *= scale;
        }
    }
    return out;
}

}  // namespace sim
