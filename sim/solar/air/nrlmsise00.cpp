// NRLMSISE-00 as the simulator's Earth module evaluates it: the model's
// default switches (every term on, the densities in cm^-3 and g/cm^3), a
// mean and daily solar flux of 140 and a daily magnetic index of 3, the
// vessel's own longitude and latitude, and the day of the year and the time
// of day of the session's date. Each sum is taken in the model's own order,
// so that the figures agree with the simulator's to the last bits its
// arithmetic allows.
//
// Two of the simulator's quirks are kept, for the flight is the judge:
// - the lower atmosphere's harmonic fits read their solar-flux term from a
//   value the model never sets, so that term is zero;
// - their magnetic factor is the one last reckoned for the thermosphere's
//   parameter sets: the lower boundary's temperature's within the
//   thermosphere, the hot oxygen's below it.
#include <cmath>
#include <cstddef>

#include "sim/math/portable_math.h"
#include "sim/solar/air/models.h"
#include "sim/solar/air/nrlmsise00_tables.h"

namespace sim {
namespace {

using namespace msis;

constexpr double kDgtr = 1.74533E-2;  // the model's degrees to radians
constexpr double kDr = 1.72142E-2;  // days to radians of the year
constexpr double kHr = 0.2618;  // hours to radians of the day
constexpr double kSr = 7.2722E-5;  // seconds to radians of the day
constexpr double kRgas = 831.4;  // the gas constant in the model's units

// The model's inputs as the simulator's module fills them.
struct Inputs {
    int doy;  // day of the year
    double sec;  // of the day (UT)
    double lat, lng;  // geodetic [deg]
    double lst;  // local solar time [h]
    double f107a, f107, ap;
};

// The second derivatives of a cubic spline through n nodes with the given end
// slopes (at or above 1e30: a natural end).
void Spline(const double* x, const double* y, int n, double yp1, double ypn, double* y2) {
    double u[10];
    if (yp1 > 0.99E30) {
        y2[0] = 0;
        u[0] = 0;
    } else {
        y2[0] = -0.5;
        u[0] = (3.0 / (x[1] - x[0])) * ((y[1] - y[0]) / (x[1] - x[0]) - yp1);
    }
    for (int i = 1; i < n - 1; i++) {
        const double sig = (x[i] - x[i - 1]) / (x[i + 1] - x[i - 1]);
        const double p = sig * y2[i - 1] + 2.0;
        y2[i] = (sig - 1.0) / p;
        u[i] = (6.0 * ((y[i + 1] - y[i]) / (x[i + 1] - x[i]) - (y[i] - y[i - 1]) / (x[i] - x[i - 1])) /
                    (x[i + 1] - x[i - 1]) -
                sig * u[i - 1]) /
            p;
    }
    double qn = 0, un = 0;
    if (!(ypn > 0.99E30)) {
        qn = 0.5;
        un = (3.0 / (x[n - 1] - x[n - 2])) * (ypn - (y[n - 1] - y[n - 2]) / (x[n - 1] - x[n - 2]));
    }
    y2[n - 1] = (un - qn * u[n - 2]) / (qn * y2[n - 2] + 1.0);
    for (int k = n - 2; k >= 0; k--) y2[k] = y2[k] * y2[k + 1] + u[k];
}

// The spline's value at x.
double SplineAt(const double* xa, const double* ya, const double* y2a, int n, double x) {
    int klo = 0, khi = n - 1;
    while (khi - klo > 1) {
        const int k = (khi + klo) / 2;
        if (xa[k] > x)
            khi = k;
        else
            klo = k;
    }
    const double h = xa[khi] - xa[klo];
    const double a = (xa[khi] - x) / h;
    const double b = (x - xa[klo]) / h;
    return a * ya[klo] + b * ya[khi] + ((a * a * a - a) * y2a[klo] + (b * b * b - b) * y2a[khi]) * h * h / 6.0;
}

// The spline's integral from its first node to x.
double SplineIntegral(const double* xa, const double* ya, const double* y2a, int n, double x) {
    double yi = 0;
    for (int klo = 0, khi = 1; x > xa[klo] && khi < n; klo++, khi++) {
        double xx = x;
        if (khi < n - 1 && !(x < xa[khi])) xx = xa[khi];
        const double h = xa[khi] - xa[klo];
        const double a = (xa[khi] - xx) / h;
        const double b = (xx - xa[klo]) / h;
        const double a2 = a * a, b2 = b * b;
        yi += ((1.0 - a2) * ya[klo] / 2.0 + b2 * ya[khi] / 2.0 +
               ((-(1.0 + a2 * a2) / 4.0 + a2 / 2.0) * y2a[klo] + (b2 * b2 / 4.0 - b2 / 2.0) * y2a[khi]) * h * h / 6.0) *
            h;
    }
    return yi;
}

// The chemistry and dissociation correction: ratio r, scale h1 [km], half
// height zh [km]; with a second scale h2.
double Correction(double alt, double r, double h1, double zh) {
    const double e = (alt - zh) / h1;
    if (e > 70) return 1.0;
    if (e < -70) return sim::exp(r);
    return sim::exp(r / (1.0 + sim::exp(e)));
}
double Correction2(double alt, double r, double h1, double zh, double h2) {
    const double e1 = (alt - zh) / h1;
    const double e2 = (alt - zh) / h2;
    if (e1 > 70 || e2 > 70) return 1.0;
    if (e1 < -70 && e2 < -70) return sim::exp(r);
    return sim::exp(r / (1.0 + 0.5 * (sim::exp(e1) + sim::exp(e2))));
}

// The turbopause: diffusive density dd and fully mixed density dm joined
// over the scale zhm, for molecular weights xmm (mixed) and xm (species).
double Joined(double dd, double dm, double zhm, double xmm, double xm) {
    double a = zhm / (xmm - xm);
    if (!(dm > 0 && dd > 0)) {
        if (dd == 0 && dm == 0) dd = 1;
        if (dm == 0) return dd;
        if (dd == 0) return dm;
    }
    const double ylog = a * sim::log(dm / dd);
    if (ylog < -10) return dd;
    if (ylog > 10) return dm;
    return dd * sim::pow(1.0 + sim::exp(ylog), 1.0 / a);
}

// The magnetic activity factor of a parameter set for a daily index ap.
double MagneticFactor(const double* p, double ap) {
    const double apd = ap - 4.0;
    double p44 = p[43];
    const double p45 = p[44];
    if (p44 < 0) p44 = 1.0E-5;
    return apd + (p45 - 1.0) * (apd + (sim::exp(-p44 * apd) - 1.0) / p44);
}

// One evaluation at a place and time: the harmonics of latitude and local
// time, gravity, and the temperature profile's nodes the model builds as it
// goes down.
class Evaluation {
public:
    explicit Evaluation(const Inputs& in) : in_(in) {
        // Gravity and the effective radius at the latitude [cm/s^2, km].
        const double c2 = sim::cos(2.0 * kDgtr * in.lat);
        gsurf_ = 980.616 * (1.0 - 0.0026373 * c2);
        re_ = 2.0 * gsurf_ / (3.085462E-6 + 2.27E-9 * c2) * 1.0E-5;
        Legendre();
        const double tloc = in.lst;
        stloc_ = sim::sin(kHr * tloc);
        ctloc_ = sim::cos(kHr * tloc);
        s2tloc_ = sim::sin(2.0 * kHr * tloc);
        c2tloc_ = sim::cos(2.0 * kHr * tloc);
        s3tloc_ = sim::sin(3.0 * kHr * tloc);
        c3tloc_ = sim::cos(3.0 * kHr * tloc);
    }

    // Temperature [K] and the species' number densities [1/cm^3] and the
    // mass density [g/cm^3] at alt [km].
    struct Result {
        double d[9] = {};  // He, O, N2, O2, Ar, total mass, H, N, hot O
        double t = 0;
    };
    Result At(double alt);

private:
    void Legendre();
    double Zeta(double zz, double zl) const { return (zz - zl) * (re_ + zl) / (re_ + zz); }
    double ScaleHeight(double alt, double xm, double temp) const {
        const double arg = 1.0 + alt / re_;
        const double g = gsurf_ / (arg * arg);
        return kRgas * temp / (g * xm);
    }
    double Global(const double* p);
    double LowerGlobal(const double* p) const;
    double Upper(double alt, double dlb, double tinf, double tlb, double xm, double alpha, double& tz, double zlb,
                 double s2);
    double Middle(double alt, double d0, double xm, double& tz) const;

    // One layer of the temperature profile at z [km]: its nodes zn
    // (descending) with their temperatures tn and end gradients tgn [K/km],
    // and the spline through them in the inverse temperature over the
    // geopotential height from the top node.
    struct Layer {
        double xs[5] = {}, ys[5] = {}, y2[5] = {};
        int mn = 0;
        double z1 = 0, t1 = 0, zgdif = 0;  // the top node, its temperature, the layer's depth
        double x = 0;  // where z falls in it, 0 at the top
        double t = 0;  // the temperature at z [K]
    };
    Layer SplineLayer(const double* zn, const double* tn, const double* tgn, int mn, double z) const;
    // How far a density of molecular weight xm falls (the exponent) from the
    // layer's top to z.
    double Fall(const Layer& l, double xm) const;
    Result Thermosphere(double alt);

    Inputs in_;
    double gsurf_, re_;
    double plg_[4][9] = {};
    double stloc_, ctloc_, s2tloc_, c2tloc_, s3tloc_, c3tloc_;
    double apdf_ = 0;  // the magnetic factor last reckoned (see the top)
    // The temperature profile's nodes [K] and end gradients [K/km]: the lower
    // thermosphere's (its first node set by each profile), the mesosphere's,
    // the stratosphere's.
    double zn1_[5] = {120.0, 110.0, 100.0, 90.0, 72.5};
    double tn1_[5] = {}, tgn1_[2] = {};
    double tn2_[4] = {}, tgn2_[2] = {};
    double tn3_[5] = {}, tgn3_[2] = {};
    double dm28_ = 0;  // N2's mixed density at the altitude last asked of the thermosphere
};

constexpr double kZn2[4] = {72.5, 55.0, 45.0, 32.5};
constexpr double kZn3[5] = {32.5, 20.0, 15.0, 10.0, 0.0};

void Evaluation::Legendre() {
    const double c = sim::sin(in_.lat * kDgtr);
    const double s = sim::cos(in_.lat * kDgtr);
    const double c2 = c * c, c4 = c2 * c2, s2 = s * s;
    double(&p)[4][9] = plg_;
    p[0][1] = c;
    p[0][2] = 0.5 * (3.0 * c2 - 1.0);
    p[0][3] = 0.5 * (5.0 * c * c2 - 3.0 * c);
    p[0][4] = (35.0 * c4 - 30.0 * c2 + 3.0) / 8.0;
    p[0][5] = (63.0 * c2 * c2 * c - 70.0 * c2 * c + 15.0 * c) / 8.0;
    p[0][6] = (11.0 * c * p[0][5] - 5.0 * p[0][4]) / 6.0;
    p[1][1] = s;
    p[1][2] = 3.0 * c * s;
    p[1][3] = 1.5 * (5.0 * c2 - 1.0) * s;
    p[1][4] = 2.5 * (7.0 * c2 * c - 3.0 * c) * s;
    p[1][5] = 1.875 * (21.0 * c4 - 14.0 * c2 + 1.0) * s;
    p[1][6] = (11.0 * c * p[1][5] - 6.0 * p[1][4]) / 5.0;
    p[2][2] = 3.0 * s2;
    p[2][3] = 15.0 * s2 * c;
    p[2][4] = 7.5 * (7.0 * c2 - 1.0) * s2;
    p[2][5] = 3.0 * c * p[2][4] - 2.0 * p[2][3];
    p[2][6] = (11.0 * c * p[2][5] - 7.0 * p[2][4]) / 4.0;
    p[2][7] = (13.0 * c * p[2][6] - 8.0 * p[2][5]) / 5.0;
    p[3][3] = 15.0 * s2 * s;
    p[3][4] = 105.0 * s2 * s * c;
    p[3][5] = (9.0 * c * p[3][4] - 7. * p[3][3]) / 2.0;
    p[3][6] = (11.0 * c * p[3][5] - 8. * p[3][4]) / 3.0;
}

// The upper thermosphere's variation of a parameter set: solar flux, the
// seasons, the times of day, magnetic activity, longitude and universal
// time.
double Evaluation::Global(const double* p) {
    const double(&g)[4][9] = plg_;
    double t[14] = {};
    const double cd32 = sim::cos(kDr * (in_.doy - p[31]));
    const double cd18 = sim::cos(2.0 * kDr * (in_.doy - p[17]));
    const double cd14 = sim::cos(kDr * (in_.doy - p[13]));
    const double cd39 = sim::cos(2.0 * kDr * (in_.doy - p[38]));

    const double df = in_.f107 - in_.f107a;
    const double dfa = in_.f107a - 150.0;
    t[0] = p[19] * df * (1.0 + p[59] * dfa) + p[20] * df * df + p[21] * dfa + p[29] * sim::pow(dfa, 2.0);
    const double f1 = 1.0 + (p[47] * dfa + p[19] * df + p[20] * df * df);
    const double f2 = 1.0 + (p[49] * dfa + p[19] * df + p[20] * df * df);
    t[1] = (p[1] * g[0][2] + p[2] * g[0][4] + p[22] * g[0][6]) + (p[14] * g[0][2]) * dfa + p[26] * g[0][1];
    t[2] = p[18] * cd32;
    t[3] = (p[15] + p[16] * g[0][2]) * cd18;
    t[4] = f1 * (p[9] * g[0][1] + p[10] * g[0][3]) * cd14;
    t[5] = p[37] * g[0][1] * cd39;
    // Diurnal, semidiurnal, terdiurnal.
    const double t71 = (p[11] * g[1][2]) * cd14;
    const double t72 = (p[12] * g[1][2]) * cd14;
    t[6] = f2 *
        ((p[3] * g[1][1] + p[4] * g[1][3] + p[27] * g[1][5] + t71) * ctloc_ +
         (p[6] * g[1][1] + p[7] * g[1][3] + p[28] * g[1][5] + t72) * stloc_);
    const double t81 = (p[23] * g[2][3] + p[35] * g[2][5]) * cd14;
    const double t82 = (p[33] * g[2][3] + p[36] * g[2][5]) * cd14;
    t[7] =
        f2 * ((p[5] * g[2][2] + p[41] * g[2][4] + t81) * c2tloc_ + (p[8] * g[2][2] + p[42] * g[2][4] + t82) * s2tloc_);
    t[13] = f2 *
        ((p[39] * g[3][3] + (p[93] * g[3][4] + p[46] * g[3][6]) * cd14) * s3tloc_ +
         (p[40] * g[3][3] + (p[94] * g[3][4] + p[48] * g[3][6]) * cd14) * c3tloc_);
    // Magnetic activity by the daily index.
    apdf_ = MagneticFactor(p, in_.ap);
    t[8] = apdf_ *
        (p[32] + p[45] * g[0][2] + p[34] * g[0][4] + (p[100] * g[0][1] + p[101] * g[0][3] + p[102] * g[0][5]) * cd14 +
         (p[121] * g[1][1] + p[122] * g[1][3] + p[123] * g[1][5]) * sim::cos(kHr * (in_.lst - p[124])));
    // Longitude.
    t[10] = (1.0 + p[80] * dfa) *
        ((p[64] * g[1][2] + p[65] * g[1][4] + p[66] * g[1][6] + p[103] * g[1][1] + p[104] * g[1][3] + p[105] * g[1][5] +
          (p[109] * g[1][1] + p[110] * g[1][3] + p[111] * g[1][5]) * cd14) *
             sim::cos(kDgtr * in_.lng) +
         (p[90] * g[1][2] + p[91] * g[1][4] + p[92] * g[1][6] + p[106] * g[1][1] + p[107] * g[1][3] + p[108] * g[1][5] +
          (p[112] * g[1][1] + p[113] * g[1][3] + p[114] * g[1][5]) * cd14) *
             sim::sin(kDgtr * in_.lng));
    // Universal time, and it mixed with longitude.
    t[11] = (1.0 + p[95] * g[0][1]) * (1.0 + p[81] * dfa) * (1.0 + p[119] * g[0][1] * cd14) *
        ((p[68] * g[0][1] + p[69] * g[0][3] + p[70] * g[0][5]) * sim::cos(kSr * (in_.sec - p[71])));
    t[11] += (p[76] * g[2][3] + p[77] * g[2][5] + p[78] * g[2][7]) *
        sim::cos(kSr * (in_.sec - p[79]) + 2.0 * kDgtr * in_.lng) * (1.0 + p[137] * dfa);
    // Universal time and longitude with magnetic activity.
    t[12] = apdf_ * (1.0 + p[120] * g[0][1]) *
            ((p[60] * g[1][2] + p[61] * g[1][4] + p[62] * g[1][6]) * sim::cos(kDgtr * (in_.lng - p[63]))) +
        apdf_ * (p[115] * g[1][1] + p[116] * g[1][3] + p[117] * g[1][5]) * cd14 * sim::cos(kDgtr * (in_.lng - p[118])) +
        apdf_ * (p[83] * g[0][1] + p[84] * g[0][3] + p[85] * g[0][5]) * sim::cos(kSr * (in_.sec - p[75]));
    double tinf = p[30];
    for (const double term : t) tinf = tinf + term;
    return tinf;
}

// The same for the lower atmosphere's parameter sets.
double Evaluation::LowerGlobal(const double* p) const {
    const double(&g)[4][9] = plg_;
    double t[14] = {};
    const double cd32 = sim::cos(kDr * (in_.doy - p[31]));
    const double cd18 = sim::cos(2.0 * kDr * (in_.doy - p[17]));
    const double cd14 = sim::cos(kDr * (in_.doy - p[13]));
    const double cd39 = sim::cos(2.0 * kDr * (in_.doy - p[38]));
    const double dfa = 0.0;  // never set in the simulator's model (see the top)
    t[0] = p[21] * dfa;
    t[1] = p[1] * g[0][2] + p[2] * g[0][4] + p[22] * g[0][6] + p[26] * g[0][1] + p[14] * g[0][3] + p[59] * g[0][5];
    t[2] = (p[18] + p[47] * g[0][2] + p[29] * g[0][4]) * cd32;
    t[3] = (p[15] + p[16] * g[0][2] + p[30] * g[0][4]) * cd18;
    t[4] = (p[9] * g[0][1] + p[10] * g[0][3] + p[20] * g[0][5]) * cd14;
    t[5] = (p[37] * g[0][1]) * cd39;
    const double t71 = p[11] * g[1][2] * cd14;
    const double t72 = p[12] * g[1][2] * cd14;
    t[6] = ((p[3] * g[1][1] + p[4] * g[1][3] + t71) * ctloc_ + (p[6] * g[1][1] + p[7] * g[1][3] + t72) * stloc_);
    const double t81 = (p[23] * g[2][3] + p[35] * g[2][5]) * cd14;
    const double t82 = (p[33] * g[2][3] + p[36] * g[2][5]) * cd14;
    t[7] = ((p[5] * g[2][2] + p[41] * g[2][4] + t81) * c2tloc_ + (p[8] * g[2][2] + p[42] * g[2][4] + t82) * s2tloc_);
    t[13] = p[39] * g[3][3] * s3tloc_ + p[40] * g[3][3] * c3tloc_;
    t[8] = apdf_ * (p[32] + p[45] * g[0][2]);
    t[10] =
        (1.0 + g[0][1] * (p[80] * sim::cos(kDr * (in_.doy - p[81])) + p[85] * sim::cos(2.0 * kDr * (in_.doy - p[86]))) +
         p[83] * sim::cos(kDr * (in_.doy - p[84])) + p[87] * sim::cos(2.0 * kDr * (in_.doy - p[88]))) *
        ((p[64] * g[1][2] + p[65] * g[1][4] + p[66] * g[1][6] + p[74] * g[1][1] + p[75] * g[1][3] + p[76] * g[1][5]) *
             sim::cos(kDgtr * in_.lng) +
         (p[90] * g[1][2] + p[91] * g[1][4] + p[92] * g[1][6] + p[77] * g[1][1] + p[78] * g[1][3] + p[79] * g[1][5]) *
             sim::sin(kDgtr * in_.lng));
    double tt = 0;
    for (const double term : t) tt += term;
    return tt;
}

// The thermosphere's temperature (Bates's profile, above the lower
// thermosphere's spline) and the density of a species of molecular weight
// xm (0: the temperature only) with thermal diffusion alpha, from its density
// dlb at the lower boundary zlb [km]; s2 is the profile's shape.
double Evaluation::Upper(double alt, double dlb, double tinf, double tlb, double xm, double alpha, double& tz,
                         double zlb, double s2) {
    const double za = zn1_[0];
    const double z = alt > za ? alt : za;
    const double zg2 = Zeta(z, zlb);
    const double tt = tinf - (tinf - tlb) * sim::exp(-s2 * zg2);
    const double ta = tt;
    tz = tt;
    double density = tz;
    Layer lower;
    if (alt < za) {
        // Below the join, a spline in the inverse temperature whose upper end
        // meets Bates's profile and its gradient.
        const double arg = (re_ + zlb) / (re_ + za);
        const double dta = (tinf - ta) * s2 * (arg * arg);
        tgn1_[0] = dta;
        tn1_[0] = ta;
        lower = SplineLayer(zn1_, tn1_, tgn1_, 5, alt > zn1_[4] ? alt : zn1_[4]);
        tz = lower.t;
        density = tz;
    }
    if (xm == 0) return density;

    // The density above the join.
    const double arg = 1.0 + zlb / re_;
    const double glb = gsurf_ / (arg * arg);
    const double gamma = xm * glb / (s2 * kRgas * tinf);
    double expl = sim::exp(-s2 * gamma * zg2);
    if (expl > 50.0) expl = 50.0;
    if (tt <= 0) expl = 50.0;
    density = dlb * sim::pow(tlb / tt, 1.0 + alpha + gamma) * expl;
    if (alt >= za) return density;

    // Below it, by the spline's integral.
    expl = Fall(lower, xm);
    if (expl > 50.0) expl = 50.0;
    if (tz <= 0) expl = 50.0;
    return density * sim::pow(lower.t1 / tz, 1.0 + alpha) * sim::exp(-expl);
}

Evaluation::Layer Evaluation::SplineLayer(const double* zn, const double* tn, const double* tgn, int mn,
                                          double z) const {
    Layer l;
    l.mn = mn;
    l.z1 = zn[0];
    const double z2 = zn[mn - 1];
    l.t1 = tn[0];
    const double t2 = tn[mn - 1];
    const double zg = Zeta(z, l.z1);
    l.zgdif = Zeta(z2, l.z1);
    for (int k = 0; k < mn; k++) {
        l.xs[k] = Zeta(zn[k], l.z1) / l.zgdif;
        l.ys[k] = 1.0 / tn[k];
    }
    const double yd1 = -tgn[0] / (l.t1 * l.t1) * l.zgdif;
    const double arg = (re_ + z2) / (re_ + l.z1);
    const double yd2 = -tgn[1] / (t2 * t2) * l.zgdif * (arg * arg);
    Spline(l.xs, l.ys, mn, yd1, yd2, l.y2);
    l.x = zg / l.zgdif;
    l.t = 1.0 / SplineAt(l.xs, l.ys, l.y2, mn, l.x);
    return l;
}

double Evaluation::Fall(const Layer& l, double xm) const {
    const double arg = 1.0 + l.z1 / re_;
    const double glb = gsurf_ / (arg * arg);
    const double gamm = xm * glb * l.zgdif / kRgas;
    return gamm * SplineIntegral(l.xs, l.ys, l.y2, l.mn, l.x);
}

// The middle atmosphere below 72.5 km: the temperature by the mesosphere's
// and then the stratosphere's splines, and a mixed density d0 at 72.5 km of
// mean molecular weight xm carried down them (0: the temperature only).
double Evaluation::Middle(double alt, double d0, double xm, double& tz) const {
    double density = d0;
    if (alt > kZn2[0]) return xm == 0.0 ? tz : d0;
    // Down each layer: the temperature at alt, the density carried from its top.
    const auto down = [&](const Layer& l) {
        tz = l.t;
        if (xm == 0.0) return;
        double expl = Fall(l, xm);
        if (expl > 50.0) expl = 50.0;
        density = density * (l.t1 / tz) * sim::exp(-expl);
    };
    down(SplineLayer(kZn2, tn2_, tgn2_, 4, alt > kZn2[3] ? alt : kZn2[3]));
    if (alt > kZn3[0]) return xm == 0.0 ? tz : density;
    down(SplineLayer(kZn3, tn3_, tgn3_, 5, alt));
    return xm == 0.0 ? tz : density;
}

Evaluation::Result Evaluation::Thermosphere(double alt) {
    Result out;
    const double(&pdm)[8][10] = kMixing;
    const double(&pdl)[2][25] = kTurbopause;
    const double(&ptl)[4][100] = kLowerThermosphere;
    const double(&pma)[10][100] = kMesosphere;
    const double* pt = kTemperature;
    const double* ptm = kLowerBoundary;
    zn1_[0] = pdl[1][15];

    // The exospheric temperature, the gradient and temperature at the lower
    // boundary; their variations do not matter below it.
    const double tinf = alt > zn1_[0] ? ptm[0] * pt[0] * (1.0 + Global(pt)) : ptm[0] * pt[0];
    const double g0 = alt > zn1_[4] ? ptm[3] * kGradient[0] * (1.0 + Global(kGradient)) : ptm[3] * kGradient[0];
    const double tlb = ptm[1] * (1.0 + Global(kDensity[3])) * kDensity[3][0];
    const double s = g0 / (tinf - tlb);
    const double arg = ptm[4] * ptl[3][0];
    if (alt < 300.0) {
        // The lower thermosphere's variations matter only below 300 km.
        tn1_[1] = ptm[6] * ptl[0][0] / (1.0 - LowerGlobal(ptl[0]));
        tn1_[2] = ptm[2] * ptl[1][0] / (1.0 - LowerGlobal(ptl[1]));
        tn1_[3] = ptm[7] * ptl[2][0] / (1.0 - LowerGlobal(ptl[2]));
        tn1_[4] = ptm[4] * ptl[3][0] / (1.0 - LowerGlobal(ptl[3]));
        tgn1_[1] = ptm[8] * pma[8][0] * (1.0 + LowerGlobal(pma[8])) * tn1_[4] * tn1_[4] / (arg * arg);
    } else {
        tn1_[1] = ptm[6] * ptl[0][0];
        tn1_[2] = ptm[2] * ptl[1][0];
        tn1_[3] = ptm[7] * ptl[2][0];
        tn1_[4] = ptm[4] * ptl[3][0];
        tgn1_[1] = ptm[8] * pma[8][0] * tn1_[4] * tn1_[4] / (arg * arg);
    }

    const double xmm = pdm[2][4];  // the mixed air's molecular weight
    const double z = alt;
    const double zlb = ptm[5];
    double tz = 0;
    const double flux = 1.0 + pdl[0][23] * (in_.f107a - 150.0);

    // N2 first: the others mix from its turbopause, which varies with the
    // season and latitude. b28 is its mixed density there.
    const double zhf = pdl[1][24] * (1.0 + pdl[0][24] * sim::sin(kDgtr * in_.lat) * sim::cos(kDr * (in_.doy - pt[13])));
    const double zhm28 = pdm[2][3] * pdl[1][5];
    const double db28 = pdm[2][0] * sim::exp(Global(kDensity[2])) * kDensity[2][0];
    out.d[2] = Upper(z, db28, tinf, tlb, 28.0, 0.0, tz, zlb, s);
    const double b28 = Upper(pdm[2][2] * zhf, db28, tinf, tlb, 28.0 - xmm, -1.0, tz, zlb, s);
    if (z <= 160.0) {
        dm28_ = Upper(z, b28, tinf, tlb, xmm, 0.0, tz, zlb, s);
        out.d[2] = Joined(out.d[2], dm28_, zhm28, xmm, 28.0);
    }

    // Another species of weight xm: its diffusive density at z and, where it
    // mixes, that joined with its mixed density over N2's scale; `b` is its
    // mixed density at its turbopause (m[2]).
    struct Profile {
        double d, b;
    };
    const auto profile = [&](const double* pd, const double* m, double xm, double alpha, bool mixes) {
        const double db = m[0] * sim::exp(Global(pd)) * pd[0];
        Profile p{Upper(z, db, tinf, tlb, xm, alpha, tz, zlb, s), 0};
        if (mixes) {
            p.b = Upper(m[2], db, tinf, tlb, xm - xmm, alpha - 1.0, tz, zlb, s);
            p.d = Joined(p.d, Upper(z, p.b, tinf, tlb, xmm, 0.0, tz, zlb, s), zhm28, xmm, xm);
        }
        return p;
    };

    // He, O, O2, Ar, H and N: corrected to their mixing ratios at the ground
    // and for chemistry where they mix.
    const Profile he = profile(kDensity[0], pdm[0], 4.0, -0.38, z < 200.0);
    out.d[0] = he.d;
    if (z < 200.0)
        out.d[0] *= Correction(z, sim::log(b28 * pdm[0][1] / he.b), pdm[0][5] * pdl[1][1], pdm[0][4] * pdl[1][0]);

    const Profile o = profile(kDensity[1], pdm[1], 16.0, 0.0, z <= 300.0);
    out.d[1] = o.d;
    if (z <= 300.0) {
        out.d[1] *= Correction2(z, pdm[1][1] * pdl[1][16] * flux, pdm[1][5] * pdl[1][3], pdm[1][4] * pdl[1][2],
                                pdm[1][5] * pdl[1][4]);
        out.d[1] *= Correction(z, pdm[1][3] * pdl[1][14], pdm[1][7] * pdl[1][13], pdm[1][6] * pdl[1][12]);
    }

    const Profile o2 = profile(kDensity[4], pdm[3], 32.0, 0.0, z <= 250.0);
    out.d[3] = o2.d;
    if (z <= 250.0)
        out.d[3] *= Correction(z, sim::log(b28 * pdm[3][1] / o2.b), pdm[3][5] * pdl[1][7], pdm[3][4] * pdl[1][6]);
    // O2 departs from diffusive equilibrium above the boundary too.
    out.d[3] *= Correction2(z, pdm[3][3] * pdl[1][23] * flux, pdm[3][7] * pdl[1][22], pdm[3][6] * pdl[1][21],
                            pdm[3][7] * pdl[0][22]);

    const Profile ar = profile(kDensity[5], pdm[4], 40.0, 0.17, z <= 240.0);
    out.d[4] = ar.d;
    if (z <= 240.0)
        out.d[4] *= Correction(z, sim::log(b28 * pdm[4][1] / ar.b), pdm[4][5] * pdl[1][9], pdm[4][4] * pdl[1][8]);

    const Profile h = profile(kDensity[6], pdm[5], 1.0, -0.38, z <= 320.0);
    out.d[6] = h.d;
    if (z <= 320.0) {
        const double rl = sim::log(b28 * pdm[5][1] * std::sqrt(pdl[1][17] * pdl[1][17]) / h.b);
        out.d[6] *= Correction(z, rl, pdm[5][5] * pdl[1][11], pdm[5][4] * pdl[1][10]);
        out.d[6] *= Correction(z, pdm[5][3] * pdl[1][20], pdm[5][7] * pdl[1][19], pdm[5][6] * pdl[1][18]);
    }

    const Profile n = profile(kDensity[7], pdm[6], 14.0, 0.0, z <= 450.0);
    out.d[7] = n.d;
    if (z <= 450.0) {
        const double rl = sim::log(b28 * pdm[6][1] * std::sqrt(pdl[0][2] * pdl[0][2]) / n.b);
        out.d[7] *= Correction(z, rl, pdm[6][5] * pdl[0][1], pdm[6][4] * pdl[0][0]);
        out.d[7] *= Correction(z, pdm[6][3] * pdl[0][5], pdm[6][7] * pdl[0][4], pdm[6][6] * pdl[0][3]);
    }

    // The hot oxygen's set is the thermosphere's last: its density is in no
    // figure the simulator takes, its magnetic factor is (see the top).
    apdf_ = MagneticFactor(kDensity[8], in_.ap);

    out.d[5] = 1.66E-24 *
        (4.0 * out.d[0] + 16.0 * out.d[1] + 28.0 * out.d[2] + 32.0 * out.d[3] + 40.0 * out.d[4] + out.d[6] +
         14.0 * out.d[7]);
    Upper(std::fabs(alt), 1.0, tinf, tlb, 0.0, 0.0, out.t, zlb, s);
    return out;
}

Evaluation::Result Evaluation::At(double alt) {
    const Result th = Thermosphere(alt > kZn2[0] ? alt : kZn2[0]);
    if (alt >= kZn2[0]) return th;
    const double(&pma)[10][100] = kMesosphere;
    const double* pavgm = kMiddleAverages;
    const double(&pdm)[8][10] = kMixing;

    // The mesosphere's and stratosphere's nodes: inverse temperatures linear
    // in the harmonics.
    tgn2_[0] = tgn1_[1];
    tn2_[0] = tn1_[4];
    tn2_[1] = pma[0][0] * pavgm[0] / (1.0 - LowerGlobal(pma[0]));
    tn2_[2] = pma[1][0] * pavgm[1] / (1.0 - LowerGlobal(pma[1]));
    tn2_[3] = pma[2][0] * pavgm[2] / (1.0 - LowerGlobal(pma[2]));
    tgn2_[1] =
        pavgm[8] * pma[9][0] * (1.0 + LowerGlobal(pma[9])) * tn2_[3] * tn2_[3] / sim::pow(pma[2][0] * pavgm[2], 2.0);
    tn3_[0] = tn2_[3];
    if (alt <= kZn3[0]) {
        tgn3_[0] = tgn2_[1];
        for (int k = 1; k <= 4; k++) tn3_[k] = pma[k + 2][0] * pavgm[k + 2] / (1.0 - LowerGlobal(pma[k + 2]));
        tgn3_[1] = pma[7][0] * pavgm[7] * (1.0 + LowerGlobal(pma[7])) * tn3_[4] * tn3_[4] /
            sim::pow(pma[6][0] * pavgm[6], 2.0);
    }

    // Fully mixed below 62.5 km, linearly towards the thermosphere's
    // composition above.
    constexpr double kZmix = 62.5;
    const double dmc = alt > kZmix ? 1.0 - (kZn2[0] - alt) / (kZn2[0] - kZmix) : 0.0;
    const double dz28 = th.d[2];
    Result out;
    double tz = 0;
    double dmr = th.d[2] / dm28_ - 1.0;
    out.d[2] = Middle(alt, dm28_, pdm[2][4], tz);
    out.d[2] = out.d[2] * (1.0 + dmr * dmc);
    const auto mixed = [&](int d, int m) {
        dmr = th.d[d] / (dz28 * pdm[m][1]) - 1.0;
        out.d[d] = out.d[2] * pdm[m][1] * (1.0 + dmr * dmc);
    };
    mixed(0, 0);
    mixed(3, 3);
    mixed(4, 4);
    out.d[5] = 1.66E-24 *
        (4.0 * out.d[0] + 16.0 * out.d[1] + 28.0 * out.d[2] + 32.0 * out.d[3] + 40.0 * out.d[4] + out.d[6] +
         14.0 * out.d[7]);
    Middle(alt, 1.0, 0, out.t);
    return out;
}

// The whole days' count the model's day of the year was taken for (its
// first call's), as the simulator's module keeps it: C's truncation to an
// int, whose out-of-range values the Windows compilers give as INT_MIN.
int TruncatedDay(double mjd) {
    if (!(mjd > -2147483648.0 && mjd < 2147483648.0)) return -2147483647 - 1;
    return static_cast<int>(mjd);
}

}  // namespace

AirParams Nrlmsise00Air(double alt, double lng, double lat, double mjd, Nrlmsise00Day& day) {
    double ijd;
    const double h = 24.0 * std::modf(mjd, &ijd);  // hour of the day
    if (TruncatedDay(mjd) != day.mjd_day) {
        // The year's start by the calendar (Julian before 1582 October 15),
        // in the module's integer arithmetic.
        double c;
        if (ijd < -100840) {
            c = ijd + 2401525.0;
        } else {
            const int b = TruncatedDay((ijd + 532784.75) / 36524.25);
            const int century_days = b - b / 4;  // whole days, as the module counts them
            c = ijd + 2401526.0 + century_days;
        }
        const int a = TruncatedDay((c - 122.1) / 365.25);
        const int leap_days = a / 4;
        const double e = 365.0 * a + leap_days;
        const int f = TruncatedDay((c - e) / 30.6001);
        const int m = f - 1 - 12 * (f / 14);
        const int y = a - 4715 - ((7 + m) / 10) - 1;
        const double a2 = static_cast<double>(10000 * y + 1231);
        const int b = a2 <= 15821004.1 ? (y + 4716) / 4 - 1181 : y / 400 - y / 100 + y / 4;
        const double year_start = 365.0 * y + b - 678576.0;
        day.doy = TruncatedDay(mjd - year_start);
        day.mjd_day = TruncatedDay(mjd);
    }
    constexpr double kDeg = 180.0 / 3.14159265358979323846;
    Inputs in{};
    in.doy = day.doy;
    in.sec = h * 3600.0;
    in.lng = lng * kDeg;
    in.lat = lat * kDeg;
    in.lst = h + in.lng / 15.0;
    in.f107a = 140.0;
    in.f107 = in.f107a;
    in.ap = 3.0;
    Evaluation model(in);
    const Evaluation::Result r = model.At(alt * 1e-3);
    const double n = r.d[0] + r.d[1] + r.d[2] + r.d[3] + r.d[4] + r.d[6] + r.d[7];  // [1/cm^3]
    constexpr double k = 1.38066e-23 * 1e6;  // Boltzmann's constant, per cm^3 as per m^3
    AirParams out;
    out.T = r.t;
    out.p = n * k * out.T;
    out.rho = r.d[5] * 1e3;  // g/cm^3 as kg/m^3
    return out;
}

}  // namespace sim
