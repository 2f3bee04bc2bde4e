#include "sim/solar/lieske_e5.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>

#include "sim/math/portable_math.h"
#include "sim/text/number_text.h"
#include "sim/solar/series_numbers.h"

namespace sim {
namespace {

constexpr double kTwoPi = 6.28318530717958648;
constexpr double kDegRad = 57.2957795130823208;
constexpr double kRefJd = 2443000.5;  // the theory's epoch [JD]
constexpr double kRotationTolerance = 1e-4;  // [days]
constexpr double kRevisionTolerance = 50.;  // [days]

// The remainder as the theory takes it: the quotient truncated to an int
// (one out of an int's range as the x86 conversion gives it).
double Mod(double x, double y) {
    const double q = x / y;
    const double n = std::fabs(q) < 2147483648.0 ? std::trunc(q) : -2147483648.0;
    return x - n * y;
}

// The series' sizes, each satellite's: terms of the radius, latitude and
// longitude held in the file (a satellite sums its first nxi, nz, nv).
struct Sizes {
    int x, z, v;
};
constexpr Sizes kSizes[] = {{10, 7, 41}, {24, 11, 66}, {31, 13, 75}, {49, 18, 89}};

// The file's numbers one by one, counted for the messages; its codes are
// whole numbers of up to eight digits.
class Numbers {
public:
    explicit Numbers(std::string_view text) : in_(text) {}
    bool real(double* out, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i, ++read_)
            if (!in_.next(out[i])) return false;
        return true;
    }
    bool integer(int* out, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i, ++read_) {
            double v = 0;
            if (!in_.next(v) || v != std::trunc(v) || std::fabs(v) > 1e9) return false;
            out[i] = static_cast<int>(v);
        }
        return true;
    }
    bool all_read() {
        double extra = 0;
        return !in_.next(extra);
    }
    std::size_t read() const { return read_ + 1; }

private:
    SeriesNumbers in_;
    std::size_t read_ = 0;
};

// A term's two codes unpacked into eight angle numbers (two digits each, the
// leading one of each code with its millions), and the first of them the
// port sums from (three past the first one that is not 0, as it counts).
int Unpack(const int code[2], int kod[8]) {
    for (std::ptrdiff_t half = 0; half < 2; ++half) {
        int* k = kod + 4 * half;
        k[0] = -code[half] / 1000000;
        int kx = -code[half] - k[0] * 1000000;
        k[1] = kx / 10000;
        kx -= k[1] * 10000;
        k[2] = kx / 100;
        k[3] = kx - k[2] * 100;
    }
    int kb = 0;
    while (kb < 8 && !(kod[kb] > 0)) ++kb;
    return kb + 3;
}

}  // namespace

bool LieskeE5::Read(std::string_view text, std::string& error) {
    Numbers in(text);
    bool ok = in.real(earay_, 28) && in.real(baray_, 22) && in.real(paray_, 28) && in.real(trmcod_, 53) &&
        in.real(angcod_, 99) && in.real(ratcod_, 99) && in.real(ang_, 22) && in.real(rat_, 23) && in.real(axis_, 4);
    for (int k = 0; ok && k < 4; ++k) {
        Satellite& s = sats_[k];
        for (auto [series, n] : {std::pair{&s.xi, kSizes[k].x}, {&s.z, kSizes[k].z}, {&s.v, kSizes[k].v}}) {
            const std::size_t size = static_cast<std::size_t>(n);
            series->amplitude.resize(size);
            series->argument.resize(size);
            series->rate.resize(size);
            series->codes.resize(2 * size);
            ok = ok && in.real(series->amplitude.data(), size) && in.real(series->argument.data(), size) &&
                in.real(series->rate.data(), size);
        }
    }
    ok = ok && in.real(&epsln_, 1);
    for (int k = 0; ok && k < 4; ++k)
        ok = in.integer(&sats_[k].nxi, 1) && in.integer(&sats_[k].nz, 1) && in.integer(&sats_[k].nv, 1);
    for (int k = 0; ok && k < 4; ++k)
        for (Series* series : {&sats_[k].xi, &sats_[k].z, &sats_[k].v})
            ok = ok && in.integer(series->codes.data(), series->codes.size());
    if (!ok || !in.all_read()) {
        error = !ok ? "number " + FormatInt(static_cast<long long>(in.read())) + " does not read, or is missing"
                    : "numbers follow the theory's last";
        return false;
    }
    for (int k = 0; k < 4; ++k) {
        const Satellite& s = sats_[k];
        if (s.nxi < 0 || s.nxi > kSizes[k].x || s.nz < 0 || s.nz > kSizes[k].z || s.nv < 0 || s.nv > kSizes[k].v) {
            error = "satellite " + FormatInt(k + 1) + " sums more terms than it holds";
            return false;
        }
    }
    // The barycentre's series (the shift of Jupiter, 1e-10 AU a unit).
    cofbx_[0] = -1262. - earay_[0] * 1267.;
    cofbx_[1] = (earay_[1] + 1.) * -1133.;
    const double e3 = earay_[2] + 1., e4 = earay_[3] + 1.;
    cofbx_[2] = e3 * -5715.;
    cofbx_[3] = e4 * -5668.;
    cofbx_[4] = 12.;
    cofbx_[5] = (earay_[18] + 1.) * 68. + earay_[3] * 67.;
    cofbx_[6] = e4 * -21.;
    cofbz_[0] = -9.;
    cofbz_[1] = e3 * -18.;
    cofbz_[2] = e4 * -27.;
    cofbz_[3] = 9.;
    cofbz_[4] = earay_[3] * 44. + 42.;
    for (int k = 1; k <= 4; ++k) {
        angbx_[k - 1] = ang_[k - 1] - ang_[14];
        angbx_[k + 6] = rat_[k - 1] - rat_[14];
        if (k != 1) {
            angbz_[k - 2] = ang_[k - 1] - ang_[k + 9];
            angbz_[k + 3] = rat_[k - 1] - rat_[k + 9];
        }
    }
    for (int k = 1; k <= 2; ++k) {
        angbx_[k + 3] = ang_[k + 6] - ang_[14];
        angbx_[k + 10] = rat_[k + 6] - rat_[14];
        angbz_[k + 2] = angbx_[k + 1];
        angbz_[k + 7] = angbx_[k + 8];
    }
    angbx_[6] = ang_[3] * 2. - ang_[8] - ang_[14];
    angbx_[13] = rat_[3] * 2. - rat_[8] - rat_[14];
    // Jupiter's equator against its orbit, and its orbit against the ecliptic.
    const double orbecl = paray_[25] * (earay_[25] + 1.) / kDegRad;
    cj_ = sim::cos(orbecl);
    sj_ = sim::sin(orbecl);
    const double orbequ = paray_[24] * (earay_[24] + 1.) / kDegRad;
    ci_ = sim::cos(orbequ);
    si_ = sim::sin(orbequ);
    cn_ = sim::cos(ang_[21]);
    sn_ = sim::sin(ang_[21]);
    tlast_ = -2e20;
    tlastg_ = -6e20;
    return true;
}

// The rotation from Jupiter's equator to the ecliptic at t, and its rate.
void LieskeE5::Rotation(double t) {
    const double phidot = rat_[14];
    const double phi = phidot * t + ang_[14] - ang_[21];
    const double cp = sim::cos(phi), sp = sim::sin(phi);
    double* q = pos_rot_;
    double* qd = vel_rot_;
    q[0] = cn_ * cp - sn_ * cj_ * sp;
    const double qpsi11 = -cn_ * sp - sn_ * cj_ * cp;
    q[3] = qpsi11 * ci_ + sn_ * sj_ * si_;
    q[6] = -qpsi11 * si_ + sn_ * sj_ * ci_;
    q[1] = sn_ * cp + cn_ * cj_ * sp;
    qd[0] = qpsi11 * phidot;
    const double qpsi21 = -sn_ * sp + cn_ * cj_ * cp;
    qd[1] = qpsi21 * phidot;
    q[4] = qpsi21 * ci_ - cn_ * sj_ * si_;
    q[7] = -qpsi21 * si_ - cn_ * sj_ * ci_;
    q[2] = sp * sj_;
    q[5] = cp * sj_ * ci_ + cj_ * si_;
    q[8] = -(cp * sj_) * si_ + cj_ * ci_;
    for (int l = 1; l <= 3; ++l) {
        qd[l + 2] = -(q[l - 1] * phidot) * ci_;
        qd[l + 5] = q[l - 1] * phidot * si_;
    }
    qd[2] = cp * sj_ * phidot;
}

// The arguments that carry Jupiter's mean anomaly, revised for the great
// inequality at t.
void LieskeE5::ReviseInequality(double t) {
    double qx = ang_[15] * 2. - ang_[16] + static_cast<double>(0.76699f) / kDegRad + (rat_[15] * 2. - rat_[16]) * t;
    qx = Mod(qx, kTwoPi);
    double dg = sim::sin(qx) * .03439;
    qx = ang_[15] * 5. - ang_[16] * 2. + static_cast<double>(64.26288f) / kDegRad +
        (rat_[15] * 5. - rat_[16] * 2.) * t - .02276946941 / kDegRad * t / 365.25;
    qx = Mod(qx, kTwoPi);
    dg = (dg + sim::sin(qx) * .33033) / kDegRad;
    for (int k = 86; k <= 92; ++k) {
        double m = static_cast<double>(k - 90);
        if (m >= 0.) m += 1.;
        angcod_[k - 1] = m * (ang_[16] + dg);
    }
    for (Satellite& s : sats_)
        for (Series* series : {&s.xi, &s.v, &s.z})
            for (std::size_t i = 0; i < series->argument.size(); ++i) {
                const int* code = &series->codes[2 * i];
                if (code[0] == 0 && code[1] == 0) continue;
                int kod[8];
                const int first = Unpack(code, kod);
                bool revised = false;
                for (int km = first; km <= 8; ++km) revised = revised || (kod[km - 1] >= 86 && kod[km - 1] <= 92);
                if (!revised) continue;
                double arg = 0.;
                for (int km = first; km <= 8; ++km) arg += angcod_[kod[km - 1] - 1];
                series->argument[i] = Mod(arg, kTwoPi);
            }
}

// Satellite k (0 to 3) in Jupiter's equatorial frame [AU, AU/day].
void LieskeE5::Moon(int k, double t, double rb[6]) const {
    const Satellite& s = sats_[k];
    double xi = 0., v = 0., z = 0., xidot = 0., vdot = 0., zdot = 0.;
    for (int i = 0; i < s.nxi; ++i) {
        const double angl = Mod(s.xi.argument[i] + s.xi.rate[i] * t, kTwoPi);
        xi += s.xi.amplitude[i] * sim::cos(angl);
        xidot -= s.xi.amplitude[i] * sim::sin(angl) * s.xi.rate[i];
    }
    for (int i = 0; i < s.nv; ++i) {
        const double angl = Mod(s.v.argument[i] + s.v.rate[i] * t, kTwoPi);
        v += s.v.amplitude[i] * sim::sin(angl);
        vdot += s.v.amplitude[i] * sim::cos(angl) * s.v.rate[i];
    }
    // The latitude's terms at the time shifted by the longitude's.
    const double rate = rat_[k];
    const double dt = v / rate;
    const double sdfac = vdot / rate + 1.;
    for (int i = 0; i < s.nz; ++i) {
        const double angl = Mod(s.z.argument[i] + s.z.rate[i] * (t + dt), kTwoPi);
        z += s.z.amplitude[i] * sim::sin(angl);
        zdot += s.z.amplitude[i] * sim::cos(angl) * s.z.rate[i];
    }
    const double lon = Mod(ang_[k] - ang_[14] + (rat_[k] - rat_[14]) * t, kTwoPi) + v;
    const double q1 = axis_[k] * sim::cos(lon), q2 = axis_[k] * sim::sin(lon), q3 = axis_[k] * z, q4 = xi + 1.;
    rb[0] = q1 * q4;
    rb[1] = q2 * q4;
    rb[2] = q3 * q4;
    zdot *= sdfac;
    const double ca = rat_[k] - rat_[14] + vdot;
    rb[3] = q1 * xidot - rb[1] * ca;
    rb[4] = q2 * xidot + rb[0] * ca;
    rb[5] = q3 * xidot + axis_[k] * q4 * zdot;
}

// Jupiter from the system's barycentre in its equatorial frame [AU, AU/day].
void LieskeE5::Barycentre(double t, double rb[6]) const {
    for (int i = 0; i < 7; ++i) {
        const double angl = Mod(angbx_[i] + angbx_[i + 7] * t, kTwoPi);
        const double rate = angbx_[i + 7];
        const double ca = cofbx_[i] * sim::cos(angl) * 1e-10, sa = cofbx_[i] * sim::sin(angl) * 1e-10;
        rb[0] += ca;
        rb[1] += sa;
        rb[3] -= sa * rate;
        rb[4] += ca * rate;
    }
    for (int i = 0; i < 5; ++i) {
        const double angl = Mod(angbz_[i] + angbz_[i + 5] * t, kTwoPi);
        const double rate = angbz_[i + 5];
        const double ca = cofbz_[i] * sim::cos(angl) * 1e-10, sa = cofbz_[i] * sim::sin(angl) * 1e-10;
        rb[2] += sa;
        rb[5] += ca * rate;
    }
}

BodyState LieskeE5::At(double mjd, int satellite) {
    const double t = (mjd + 2400000.5) - kRefJd;
    if (std::fabs(t - tlast_) > kRotationTolerance) {
        tlast_ = t;
        Rotation(t);
    }
    if (std::fabs(t - tlastg_) > kRevisionTolerance) {
        tlastg_ = t;
        ReviseInequality(t);
    }
    double rb[6] = {0, 0, 0, 0, 0, 0};
    if (satellite == 0)
        Barycentre(t, rb);
    else
        Moon(satellite - 1, t, rb);
    double r[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i] += pos_rot_[i + j * 3] * rb[j];
            r[i + 3] += pos_rot_[i + j * 3] * rb[j + 3] + vel_rot_[i + j * 3] * rb[j];
        }
    // From the theory's axes to the host's (y and z swapped), AU to m.
    const double au_day = kAu / 86400.0;
    return {{r[0] * kAu, r[2] * kAu, r[1] * kAu}, {r[3] * au_day, r[5] * au_day, r[4] * au_day}};
}

}  // namespace sim
