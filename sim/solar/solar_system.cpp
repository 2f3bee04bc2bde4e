#include "sim/solar/solar_system.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "sim/math/math.h"
#include "sim/math/portable_math.h"
#include "sim/solar/lieske_e5.h"
#include "sim/solar/series_text.h"
#include "sim/solar/tass17.h"

namespace sim {
namespace {

constexpr double kSecondsPerMillennium = 365250.0 * 86400.0;

// The built-in theories, read once per process.
const Vsop87Series& Vsop(int body) {
    // Indexed by body, so the slots of bodies with another theory stay empty. If a text does not
    // read, the exception leaves the static uninitialised and the next call tries again.
    static std::vector<Vsop87Series> series = [] {
        std::vector<Vsop87Series> all(kBodyCount);
        for (std::size_t i = 0; i < kBodyCount; ++i) {
            const BodyRecord& b = kBodies[i];
            if (b.theory != Theory::Vsop87E && b.theory != Theory::Vsop87B) continue;
            std::string error;
            if (!all[i].Read(SeriesText(b.data), b.error_limit, b.radius_scale, error))
                throw std::logic_error(std::string("the built-in ") + b.data + ": " + error);
        }
        return all;
    }();
    return series[static_cast<std::size_t>(body)];
}

const Elp82& MoonTheory(int body) {
    static const Elp82 theory = [body] {
        Elp82 t;
        std::string error;
        if (!t.Read(SeriesText(kBodies[body].data), kBodies[body].error_limit, error))
            throw std::logic_error(std::string("the built-in ") + kBodies[body].data + ": " + error);
        return t;
    }();
    return theory;
}

// Jupiter's moons' theory as read, which each session copies: it keeps state.
const LieskeE5& GalsatData() {
    static const LieskeE5 theory = [] {
        LieskeE5 t;
        std::string error;
        if (!t.Read(SeriesText("Jupiter/ephem_e15.dat"), error))
            throw std::logic_error("the built-in Jupiter/ephem_e15.dat: " + error);
        return t;
    }();
    return theory;
}

const Tass17& SaturnMoons() {
    static const Tass17 theory = [] {
        Tass17 t;
        std::string error;
        if (!t.Read(SeriesText("Saturn/tass17.dat"), error))
            throw std::logic_error("the built-in Saturn/tass17.dat: " + error);
        return t;
    }();
    return theory;
}

// Saturn's shift from its series' barycentre: Titan's and Iapetus's shares,
// by the masses the simulator's module takes.
constexpr double kSaturnMass = 5.6846272e+26, kTitanMass = 1.35e23, kIapetusMass = 1.6e21;  // [kg]

// The simulator samples a planet's shift from its barycentre this often [s].
constexpr double kShiftSampling = 100.0;

// Spherical (longitude, latitude [rad], radius [AU] and their rates per
// second) to rectangular in the host's axes [m, m/s], from the sines and
// cosines of l and b.
BodyState FromPolar(const Sample& s, double cl, double sl, double cb, double sb) {
    const double rad = s.v[2] * kAu;
    // Speeds along the three local directions: east (the circle of latitude has radius rad * cb),
    // north and outward. The return turns them into the host's axes, where y points to the pole of
    // the latitudes.
    const double vl = rad * cb * s.v[3], vb = rad * s.v[4], vr = kAu * s.v[5];
    return {{rad * cb * cl, rad * sb, rad * cb * sl},
            {cl * cb * vr - cl * sb * vb - sl * vl, sb * vr + cb * vb, sl * cb * vr - sl * sb * vb + cl * vl}};
}

// sin and cos of x from those of a nearby angle: x - base is at most a
// sampling interval's motion (some 1e-5 rad), where five terms of the series
// are exact to the last bit; farther, the functions themselves.
void SinCosNear(double x, double base, double sin_base, double cos_base, double& s, double& c) {
    const double d = x - base;
    // Written as a negation so that a NaN difference also takes the full functions.
    if (!(std::fabs(d) < 1e-3)) {
        s = sim::sin(x);
        c = sim::cos(x);
        return;
    }
    const double d2 = d * d;
    // The series d - d^3/6 + d^5/120 and 1 - d^2/2 + d^4/24, nested; the two lines below apply the
    // angle sum formulas to base + d.
    const double sd = d * (1 - d2 / 6 * (1 - d2 / 20)), cd = 1 - d2 / 2 * (1 - d2 / 12);
    s = sin_base * cd + cos_base * sd;
    c = cos_base * cd - sin_base * sd;
}

Sample FromState(const BodyState& s) { return {{s.pos.x, s.pos.y, s.pos.z, s.vel.x, s.vel.y, s.vel.z}}; }
BodyState ToState(const Sample& s) { return {{s.v[0], s.v[1], s.v[2]}, {s.v[3], s.v[4], s.v[5]}}; }

}  // namespace

int SolarSystem::Find(std::string_view name) {
    for (std::size_t i = 0; i < kBodyCount; ++i)
        if (name == kBodies[i].name) return static_cast<int>(i);
    return -1;
}

std::size_t SolarSystem::KeptTerms(int body) {
    switch (kBodies[body].theory) {
        case Theory::Vsop87E:
        case Theory::Vsop87B: return Vsop(body).kept_terms();
        case Theory::Elp82: return MoonTheory(body).kept_terms();
        default: return 0;
    }
}

void SolarSystem::start(double mjd0) {
    mjd0_ = mjd0;
    const auto date = [mjd0](double t) { return mjd0 + t * (1 / 86400.0); };  // [MJD] at simulated time t [s]
    t0_ = t1_ = 0;
    samplers_.assign(kBodyCount, Sampler{});
    orbits_.assign(kBodyCount, KeplerOrbit{});
    shifted_ = -1;
    // One theory for the four moons and Jupiter's shift, its state shared by
    // them in the order they ask, as in the simulator's module.
    const auto galsat = std::make_shared<LieskeE5>(GalsatData());
    by_mass_.clear();
    for (std::size_t i = 0; i < kBodyCount; ++i) {
        const BodyRecord& b = kBodies[i];
        const int body = static_cast<int>(i);
        switch (b.theory) {
            case Theory::Vsop87E:
                samplers_[i].start(
                    [body, date](double t) {
                        const SeriesValue v = Vsop(body).At(date(t));
                        const double k = kAu / kSecondsPerMillennium;
                        return Sample{
                            {v.c[0] * kAu, v.c[2] * kAu, v.c[1] * kAu, v.rate[0] * k, v.rate[2] * k, v.rate[1] * k}};
                    },
                    b.sampling, SampleForm::Rectangular);
                break;
            case Theory::Vsop87B:
                samplers_[i].start(
                    [body, date](double t) {
                        const SeriesValue v = Vsop(body).At(date(t));
                        const double k = 1 / kSecondsPerMillennium;
                        return Sample{{v.c[0], v.c[1], v.c[2], v.rate[0] * k, v.rate[1] * k, v.rate[2] * k}};
                    },
                    b.sampling, SampleForm::Polar);
                if (b.centre == Centre::ShiftedByMoonTheory) {
                    shifted_ = body;
                    shift_.start([galsat, date](double t) { return FromState(galsat->At(date(t), 0)); }, kShiftSampling,
                                 SampleForm::Rectangular);
                }
                break;
            case Theory::Tass17:
                samplers_[i].start(
                    [date, sat = b.satellite](double t) { return FromState(SaturnMoons().At(date(t), sat)); },
                    b.sampling, SampleForm::Rectangular);
                break;
            case Theory::Galsat:
                samplers_[i].start(
                    [galsat, date, sat = b.satellite](double t) { return FromState(galsat->At(date(t), sat)); },
                    b.sampling, SampleForm::Rectangular);
                break;
            case Theory::Elp82:
                samplers_[i].start([body, date](double t) { return FromState(MoonTheory(body).At(date(t))); },
                                   b.sampling, SampleForm::Rectangular);
                break;
            case Theory::Elements:
                orbits_[i].start(b.elements, kGravitation * (kBodies[b.parent].mass + b.mass), mjd0);
                break;
            case Theory::NotBuilt: continue;
        }
        by_mass_.push_back(body);
    }
    std::stable_sort(by_mass_.begin(), by_mass_.end(), [](int a, int b) { return kBodies[a].mass > kBodies[b].mass; });
    gm_by_mass_.clear();
    for (int b : by_mass_) gm_by_mass_.push_back(kGravitation * kBodies[b].mass);
    for (FrameTable& t : tables_) t = FrameTable{0, -1, 0, std::vector<VECTOR3>(by_mass_.size())};
    angles_.assign(2 * kBodyCount, BaseAngles{});
    start_.assign(kBodyCount, Held{});
    end_.assign(kBodyCount, Held{});
    fraction_.assign(kBodyCount, Fraction{});
    sampled_.clear();
    for (int body : by_mass_)
        if (kBodies[body].theory != Theory::Elements) sampled_.push_back(body);
    std::sort(sampled_.begin(), sampled_.end());
    started_ = true;
}

// The memos are keyed by the times and frames they are for, so that a new
// frame clears nothing.
void SolarSystem::begin_frame(double simt1) {
    t1_ = simt1;
    ++frame_;
    for (int body : sampled_) {
        samplers_[static_cast<std::size_t>(body)].advance(simt1);
        if (body == shifted_) shift_.advance(simt1);
    }
}

// After a frame from 0 to 10 s, the states held for 10 s become the new start and are not worked
// out again. The slots for 0 s become the new end, where their time no longer matches and forces a
// fresh result.
void SolarSystem::end_frame() {
    std::swap(start_, end_);  // the old start's times are past: never taken for the new end
    t0_ = t1_;
    ++frame_;
}

BodyState SolarSystem::Relative(int body, double t) {
    const BodyRecord& b = kBodies[body];
    const std::size_t i = static_cast<std::size_t>(body);
    BodyState s;
    switch (b.theory) {
        case Theory::Vsop87E:
        case Theory::Elp82:
        case Theory::Galsat:
        case Theory::Tass17: s = ToState(samplers_[i].at(t)); break;
        case Theory::Vsop87B: {
            // The sines and cosines of the older sample's angles, worked out
            // once for each sample (two kept: a frame may span two pairs).
            Sample older;
            const Sample now = samplers_[i].at(t, older);
            BaseAngles* base = &angles_[2 * i];
            if (base->l != older.v[0] || base->b != older.v[1]) {
                base = &angles_[2 * i + 1];
                if (base->l != older.v[0] || base->b != older.v[1]) {
                    angles_[2 * i + 1] = angles_[2 * i];
                    base = &angles_[2 * i];
                    *base = {older.v[0],           older.v[1],           sim::sin(older.v[0]),
                             sim::cos(older.v[0]), sim::sin(older.v[1]), sim::cos(older.v[1])};
                }
            }
            double sl, cl, sb, cb;
            SinCosNear(now.v[0], base->l, base->sl, base->cl, sl, cl);
            SinCosNear(now.v[1], base->b, base->sb, base->cb, sb, cb);
            s = FromPolar(now, cl, sl, cb, sb);
            if (body == shifted_) {
                const BodyState shift = ToState(shift_.at(t));
                s.pos = s.pos + shift.pos;
                s.vel = s.vel + shift.vel;
            }
            if (b.centre == Centre::ShiftedByTitanAndIapetus) {
                static const double titan = kTitanMass / kSaturnMass, iapetus = kIapetusMass / kSaturnMass;
                static const int titan_body = Find("Titan"), iapetus_body = Find("Iapetus");
                const Sample ti = samplers_[static_cast<std::size_t>(titan_body)].at(t);
                const Sample ia = samplers_[static_cast<std::size_t>(iapetus_body)].at(t);
                Sample shift;
                for (int k = 0; k < 6; ++k) shift.v[k] = (0.0 - ti.v[k] * titan) - ia.v[k] * iapetus;
                s.pos = s.pos + VECTOR3{shift.v[0], shift.v[1], shift.v[2]};
                s.vel = s.vel + VECTOR3{shift.v[3], shift.v[4], shift.v[5]};
            }
            break;
        }
        case Theory::Elements: s = orbits_[i].at(t); break;
        case Theory::NotBuilt: break;
    }
    if (b.centre == Centre::SystemBarycentre) {
        // The series' point is the barycentre of the planet and its moons,
        // which move about the planet's centre.
        VECTOR3 moment{0, 0, 0}, moment_rate{0, 0, 0};
        double moons = 0;
        for (std::size_t m = 0; m < kBodyCount; ++m) {
            if (kBodies[m].parent != body || !Built(static_cast<int>(m))) continue;
            const BodyState moon = Relative(static_cast<int>(m), t);
            moment = moment + moon.pos * kBodies[m].mass;
            moment_rate = moment_rate + moon.vel * kBodies[m].mass;
            moons += kBodies[m].mass;
        }
        const double total = b.mass + moons;
        s.pos = s.pos - moment * (1 / total);
        s.vel = s.vel - moment_rate * (1 / total);
    }
    return s;
}

// t must be the frame's start or end: any time other than t0_ takes the parent's state at t1_. The
// recursion ends at a body whose parent is negative.
BodyState SolarSystem::Global(int body, double t) {
    BodyState s = Relative(body, t);
    const int parent = kBodies[body].parent;
    if (parent >= 0) {
        const BodyState& p = (t == t0_) ? now(parent) : at_end(parent);
        s.pos = s.pos + p.pos;
        s.vel = s.vel + p.vel;
    }
    return s;
}

const BodyState& SolarSystem::Memo(std::vector<Held>& held, int body, double t) {
    // This reference stays valid while Global fills the parents' slots, because the vector is
    // resized only in start().
    Held& h = held[static_cast<std::size_t>(body)];
    if (h.t != t) {
        h.state = Global(body, t);
        h.t = t;
    }
    return h.state;
}

const BodyState& SolarSystem::now(int body) { return Memo(start_, body, t0_); }
const BodyState& SolarSystem::at_end(int body) { return Memo(end_, body, t1_); }

// Bit k of wanted stands for by_mass_[k], so no bit at or beyond the number of built bodies may be
// set.
const VECTOR3* SolarSystem::positions_in_frame(double f, std::uint64_t wanted) {
    // One table a fraction, grown to every body asked for in the frame.
    FrameTable* table = nullptr;
    for (FrameTable& t : tables_)
        if (t.frame == frame_ && t.fraction == f) table = &t;
    if (table == nullptr) {
        // Tables are taken in rotation. A pointer returned earlier keeps its positions until its
        // table comes round again, which a fifth fraction in one frame brings about.
        table = &tables_[next_table_];
        next_table_ = (next_table_ + 1) % 4;
        *table = {frame_, f, 0, std::move(table->pos)};
    }
    // Visits the set bits from the lowest up. If wanted is 1101 and bodies 0100 in binary, missing
    // is 1001 and k takes the values 0 and 3.
    for (std::uint64_t missing = wanted & ~table->bodies; missing != 0; missing &= missing - 1) {
        const int k = __builtin_ctzll(missing);
        table->pos[static_cast<std::size_t>(k)] = in_frame(by_mass_[static_cast<std::size_t>(k)], f);
    }
    table->bodies |= wanted;
    return table->pos.data();
}

VECTOR3 SolarSystem::in_frame(int body, double f) {
    if (f == 0.0) return now(body).pos;
    if (f == 1.0) return at_end(body).pos;
    const std::size_t i = static_cast<std::size_t>(body);
    Fraction& memo = fraction_[i];
    if (memo.frame == frame_ && memo.fraction == f) return memo.pos;
    // Relative to the parent (the sun's to the origin): the frame halved,
    // each trial point by the normalised sum and the mean of the radii held,
    // until the trial point is within a hundredth of the fraction or the
    // step is; then linearly between the ends of the last bracket, unless
    // the trial point is the fraction. The simulator's steps, in its order.
    const auto unit = [](const VECTOR3& v) {
        const double inv = 1.0 / length(v);
        return VECTOR3{v.x * inv, v.y * inv, v.z * inv};
    };
    const int parent = kBodies[body].parent;
    VECTOR3 ref0{0, 0, 0}, ref1{0, 0, 0}, refm{0, 0, 0};
    if (parent >= 0) {
        ref0 = now(parent).pos;
        ref1 = at_end(parent).pos;
        refm = in_frame(parent, f);
    }
    constexpr double kClose = 1e-2;
    VECTOR3 p0 = now(body).pos - ref0, p1 = at_end(body).pos - ref1;
    double r0 = length(p0), r1 = length(p1);
    double f0 = 0, f1 = 1, fm = 0.5, step = 0.5;
    double rm = (r0 + r1) * 0.5;
    VECTOR3 pm = unit(p0 + p1) * rm;
    while (std::fabs(fm - f) > kClose && step > kClose) {
        step *= 0.5;
        if (fm < f) {
            p0 = pm;
            r0 = rm;
            f0 = fm;
            fm += step;
        } else {
            p1 = pm;
            r1 = rm;
            f1 = fm;
            fm -= step;
        }
        rm = (r0 + r1) * 0.5;
        pm = unit(p0 + p1) * rm;
    }
    if (std::fabs(fm - f) > 1e-10) {
        const double u = (f - f0) / (f1 - f0);
        rm = r0 + (r1 - r0) * u;
        pm = unit(p0 + (p1 - p0) * u) * rm;
    }
    const VECTOR3 pos = pm + refm;
    memo = {frame_, f, pos};
    return pos;
}

}  // namespace sim
