/*
 * Loads constants and trigonometric terms from text, then evaluates them for one moon at a date.
 * Read has to succeed before At gives a meaningful state. At converts the date to years,
 * LongPeriod sums a slow longitude part for the whole set of moons, Elements feeds these into the
 * term phases of the chosen moon, and Cartesian turns the six elements into position and velocity.
 */
#include "sim/solar/tass17.h"

#include <cmath>

#include "sim/math/portable_math.h"
#include "sim/text/number_text.h"
#include "sim/solar/series_numbers.h"

namespace sim {
namespace {

constexpr int kHyperion = 6;  // not in the simulator's series: on elements
constexpr double kEpochJd = 2444240.;  // the theory's time origin [JD]

// The file's numbers one by one, counted for the messages.
class Numbers {
public:
    explicit Numbers(std::string_view text) : in_(text) {}
    // The count goes up before the attempt, and Read's && chains stop at the first failure, so
    // read() then gives the place, from 1, of the number that failed.
    bool real(double& out) { return ++read_, in_.next(out); }
    bool integer(int& out) { return ++read_, in_.whole(out, -1e6); }
    std::size_t read() const { return read_; }

private:
    SeriesNumbers in_;
    std::size_t read_ = 0;
};

}  // namespace

bool Tass17::Read(std::string_view text, std::string& error) {
    Numbers in(text);
    const double deg = sim::atan(1.) / 45.;
    double gk = 0, tas = 0, tam[9], am[9];
    bool ok = in.real(gk) && in.real(tas) && in.real(aia_) && in.real(oma_);
    for (double& x : tam) ok = ok && in.real(x);
    for (double& x : am) ok = ok && in.real(x);
    for (int i = 0; ok && i < 8; ++i) {
        if (i == kHyperion) continue;
        for (int j = 0; ok && j < 4; ++j) {
            int is = 0, ieq = 0, nt1 = 0, nt2 = 0;
            // Negative counts are refused here, since the cast to size_t below would turn -1 into
            // a huge allocation.
            ok = in.integer(is) && in.integer(ieq) && in.integer(nt1) && in.integer(nt2) && nt1 >= 0 && nt2 >= 0;
            if (ok && ieq == 2) {
                int k = 0;
                ok = in.integer(k) && in.real(moons_[i].al0) && in.real(moons_[i].an0);
                moons_[i].long_period = nt1;
            }
            std::vector<Term>& series = moons_[i].series[j];
            series.assign(ok ? static_cast<std::size_t>(nt2) : 0, Term{});
            for (Term& t : series) {
                int n = 0;
                ok = ok && in.integer(n) && in.real(t.amplitude) && in.real(t.phase) && in.real(t.frequency);
                for (int& m : t.multipliers) ok = ok && in.integer(m);
            }
        }
        // LongPeriod indexes this many terms of series[1] with no bounds check of its own, so a
        // larger count is refused here.
        if (ok && moons_[i].long_period > static_cast<int>(moons_[i].series[1].size())) ok = false;
    }
    if (!ok) {
        error = "number " + FormatInt(static_cast<long long>(in.read())) + " does not read, or is missing";
        return false;
    }
    // (Hyperion's series follow; the simulator flies it on elements.)
    gk1_ = sim::pow(gk * 365.25, 2.0) / tas;
    aia_ *= deg;
    oma_ *= deg;
    for (int i = 0; i < 9; ++i) tmas_[i] = 1. / tam[i];
    for (int i = 0; i < 9; ++i) aam_[i] = am[i] * 365.25;
    return true;
}

std::size_t Tass17::terms(int moon) const {
    std::size_t n = 0;
    for (const std::vector<Term>& s : moons_[moon].series) n += s.size();
    return n;
}

// Each moon's long-period longitude, from its longitude's first terms [rad].
void Tass17::LongPeriod(double t, double dlo[8]) const {
    for (int is = 0; is < 8; ++is) {
        double s = 0.;
        if (is != kHyperion) {
            const std::vector<Term>& tm = moons_[is].series[1];
            // These phases are used without their multipliers, which need the very dlo values
            // being summed here.
            for (int i = 0; i < moons_[is].long_period; ++i)
                s += tm[static_cast<std::size_t>(i)].amplitude *
                    sim::sin(tm[static_cast<std::size_t>(i)].phase + t * tm[static_cast<std::size_t>(i)].frequency);
        }
        dlo[is] = s;
    }
}

void Tass17::Elements(double t, int moon, const double dlo[8], double elem[6]) const {
    const Moon& sd = moons_[moon];
    // A term's phase shifts by a whole-number combination of the long-period longitudes:
    // multipliers {1, -2, 0, ...} add dlo[0] - 2 dlo[1].
    const auto phase = [dlo](const Term& term) {
        double phas = term.phase;
        for (int jk = 0; jk < 8; ++jk) phas += term.multipliers[jk] * dlo[jk];
        return phas;
    };
    double s = 0.;
    for (const Term& term : sd.series[0]) s += term.amplitude * sim::cos(phase(term) + t * term.frequency);
    elem[0] = s;
    s = dlo[moon] + sd.al0;
    // The first long_period terms are already in dlo[moon]; starting at 0 would count them twice.
    for (std::size_t i = static_cast<std::size_t>(sd.long_period); i < sd.series[1].size(); ++i) {
        const Term& term = sd.series[1][i];
        s += term.amplitude * sim::sin(phase(term) + t * term.frequency);
    }
    s += sd.an0 * t;
    elem[1] = sim::atan2(sim::sin(s), sim::cos(s));
    // Each series fills two elements from the same terms, cosine first: j = 2 gives elem[2] and
    // elem[3], j = 3 gives elem[4] and elem[5].
    for (int j = 2; j < 4; ++j) {
        double s1 = 0., s2 = 0.;
        for (const Term& term : sd.series[j]) {
            const double p = phase(term);
            s1 += term.amplitude * sim::cos(p + t * term.frequency);
            s2 += term.amplitude * sim::sin(p + t * term.frequency);
        }
        elem[2 * j - 2] = s1;
        elem[2 * j - 1] = s2;
    }
}

// The elements to a position and velocity, saturnicentric [AU, AU/year].
void Tass17::Cartesian(const double elem[6], int moon, double xyz[3], double vxyz[3]) const {
    // elem[0] is a relative correction to the mean motion, and Kepler's third law then gives the
    // semi-major axis dga = (rmu / amo^2)^(1/3).
    const double amo = aam_[moon] * (elem[0] + 1.);
    const double rmu = gk1_ * (tmas_[moon] + 1.);
    const double dga = sim::pow(rmu / (amo * amo), .33333333333333331);
    const double rl = elem[1], rk = elem[2], rh = elem[3];
    double fle = rl - rk * sim::sin(rl) + rh * sim::cos(rl);
    double corf, cf, sf;
    // Newton's method on Kepler's equation in longitudes, fle - rk sin(fle) + rh cos(fle) = rl.
    // With rk = rh = 0 the first guess is rl, corf is 0 and the body runs once.
    do {
        cf = sim::cos(fle);
        sf = sim::sin(fle);
        corf = (rl - fle + rk * sf - rh * cf) / (1 - rk * cf - rh * sf);
        fle += corf;
    } while (std::fabs(corf) >= 1e-14);
    // The last correction moved fle, so its cosine and sine are taken again.
    cf = sim::cos(fle);
    sf = sim::sin(fle);
    const double dlf = -rk * sf + rh * cf;
    const double rsam1 = -rk * cf - rh * sf;
    const double asr = 1. / (rsam1 + 1.);
    const double phi = std::sqrt(1. - rk * rk - rh * rh);
    const double psi = 1. / (phi + 1.);
    const double x1 = dga * (cf - rk - psi * rh * dlf);
    const double y1 = dga * (sf - rh + psi * rk * dlf);
    const double vx1 = amo * asr * dga * (-sf - psi * rh * rsam1);
    const double vy1 = amo * asr * dga * (cf + psi * rk * rsam1);
    // elem[4] and elem[5] are the sine of half the inclination times the node's cosine and sine.
    // With both zero, x1 and y1 pass unchanged and z is 0.
    const double dwho = std::sqrt(1. - elem[5] * elem[5] - elem[4] * elem[4]) * 2.;
    const double rtp = 1. - elem[5] * 2. * elem[5];
    const double rtq = 1. - elem[4] * 2. * elem[4];
    const double rdg = elem[5] * 2. * elem[4];
    const double xyz2[3] = {x1 * rtp + y1 * rdg, x1 * rdg + y1 * rtq, (-x1 * elem[5] + y1 * elem[4]) * dwho};
    const double vxyz2[3] = {vx1 * rtp + vy1 * rdg, vx1 * rdg + vy1 * rtq, (-vx1 * elem[5] + vy1 * elem[4]) * dwho};
    // Turns by aia_ about x, then by oma_ about z; position and velocity take the same fixed
    // rotation.
    const double ci = sim::cos(aia_), si = sim::sin(aia_), co = sim::cos(oma_), so = sim::sin(oma_);
    xyz[0] = co * xyz2[0] - so * ci * xyz2[1] + so * si * xyz2[2];
    xyz[1] = so * xyz2[0] + co * ci * xyz2[1] - co * si * xyz2[2];
    xyz[2] = si * xyz2[1] + ci * xyz2[2];
    vxyz[0] = co * vxyz2[0] - so * ci * vxyz2[1] + so * si * vxyz2[2];
    vxyz[1] = so * vxyz2[0] + co * ci * vxyz2[1] - co * si * vxyz2[2];
    vxyz[2] = si * vxyz2[1] + ci * vxyz2[2];
}

BodyState Tass17::At(double mjd, int moon) const {
    // MJD 44239.5 is JD 2444240, so t = 0; MJD 44604.75 gives t = 1.
    const double dj = mjd + 2400000.5;
    const double t = (dj - kEpochJd) / 365.25;
    double dlo[8], elem[6], r[3], v[3];
    LongPeriod(t, dlo);
    Elements(t, moon, dlo, elem);
    Cartesian(elem, moon, r, v);
    // From the theory's axes to the host's (y and z swapped), AU and AU/year to m and m/s.
    const double au_year = kAu / (86400.0 * 365.25);
    return {{r[0] * kAu, r[2] * kAu, r[1] * kAu}, {v[0] * au_year, v[2] * au_year, v[1] * au_year}};
}

}  // namespace sim
