#include "sim/solar/elp82.h"

#include <cmath>

#include "sim/math/portable_math.h"
#include "sim/solar/series_numbers.h"

namespace sim {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kArcsec = 648000.0 / kPi;  // arcseconds per radian
constexpr double kDeg = kPi / 180.0;
constexpr double kJ2000 = 51544.5;  // [MJD]
constexpr double kDaysPerCentury = 36525.0;
constexpr double kMeanDistance = 384747.9806743165;  // the theory's [km]
// In At the ratio of this to kMeanDistance scales the distance, taking about 3 cm off at the
// Moon's mean distance.
constexpr double kFitDistance = 384747.9806448954;  // the distance the fit scales to [km]

// The mean arguments, polynomials in Julian centuries from J2000 [rad].
struct Polynomial {
    double k[5];
    double rate(double T) const { return k[1] + T * (2 * k[2] + T * (3 * k[3] + T * 4 * k[4])); }
};

// start + k[0] + k[1] T + ... + k[4] T^4, added term by term from the left
// with the powers Tn (1, T, T^2, T^3, T^4), as the simulator's Moon adds
// them: summed any other way, the Moon's place parts from its by up to 0.5 mm
// a century from J2000.
double PowerSum(double start, const double* k, const double (&Tn)[5]) {
    for (int n = 0; n < 5; ++n) start += k[n] * Tn[n];
    return start;
}
constexpr double Dms(double d, double m, double s) { return (d + m / 60.0 + s / 3600.0) * kDeg; }
constexpr Polynomial kMoonLongitude{
    {Dms(218, 18, 59.95571), 1732559343.73604 / kArcsec, -5.8883 / kArcsec, 0.6604e-2 / kArcsec, -0.3169e-4 / kArcsec}};
constexpr Polynomial kMoonPerigee{
    {Dms(83, 21, 11.67475), 14643420.2632 / kArcsec, -38.2776 / kArcsec, -0.45047e-1 / kArcsec, 0.21301e-3 / kArcsec}};
constexpr Polynomial kMoonNode{
    {Dms(125, 2, 40.39816), -6967919.3622 / kArcsec, 6.3622 / kArcsec, 0.7625e-2 / kArcsec, -0.3586e-4 / kArcsec}};
constexpr Polynomial kEarthLongitude{
    {Dms(100, 27, 59.22059), 129597742.2758 / kArcsec, -0.0202 / kArcsec, 0.9e-5 / kArcsec, 0.15e-6 / kArcsec}};
constexpr Polynomial kEarthPerihelion{
    {Dms(102, 56, 14.42753), 1161.2283 / kArcsec, 0.5327 / kArcsec, -0.138e-3 / kArcsec, 0}};

// The corrections of the fit to DE200.
constexpr double kDelNu = 0.55604 / kArcsec / (1732559343.73604 / kArcsec);
// These corrections are in radians, while kDelNu and kDelNp are pure ratios: there kArcsec
// cancels, and kDelNu comes to about 3.2e-10.
constexpr double kDelE = 0.01789 / kArcsec;
constexpr double kDelG = -0.08066 / kArcsec;
constexpr double kDelNp = -0.06424 / kArcsec / (1732559343.73604 / kArcsec);
constexpr double kDelEp = -0.12879 / kArcsec;
constexpr double kAm = 0.074801329518;
constexpr double kAlpha = 0.002571881335;
constexpr double kDtasm = 2 * kAlpha / (3 * kAm);

// Laskar's precession of the ecliptic, P and Q over Julian centuries.
constexpr double kP[5] = {0.10180391e-4, 0.47020439e-6, -0.5417367e-9, -0.2507948e-11, 0.463486e-14};
// Neither P nor Q has a constant term: these coefficients start at the first power of T, and At
// multiplies by T once more after Poly5.
constexpr double kQ[5] = {-0.113469002e-3, 0.12372674e-6, 0.1265417e-8, -0.1371808e-11, -0.320334e-14};

double Poly5(const double (&c)[5], double T) { return c[0] + T * (c[1] + T * (c[2] + T * (c[3] + T * c[4]))); }

const char* const kSeriesName[3] = {"longitude", "latitude", "distance"};

}  // namespace

// A failure leaves the series read so far in terms_, the last perhaps in part, so the object needs
// a successful Read before it is used.
bool Elp82::Read(std::string_view text, double error_limit, std::string& error) {
    // The Delaunay arguments D, l', l, F.
    Polynomial del[4];
    // The arguments are differences of mean longitudes, taken power by power. The half turn in D
    // belongs to the constant alone, as the sun is seen opposite to the Earth's heliocentric
    // longitude: 218.317 - 100.466 + 180 = 297.850 degrees.
    for (int k = 0; k < 5; ++k) {
        del[0].k[k] = kMoonLongitude.k[k] - kEarthLongitude.k[k] + (k == 0 ? kPi : 0.0);
        del[1].k[k] = kEarthLongitude.k[k] - kEarthPerihelion.k[k];
        del[2].k[k] = kMoonLongitude.k[k] - kMoonPerigee.k[k];
        del[3].k[k] = kMoonLongitude.k[k] - kMoonNode.k[k];
    }
    SeriesNumbers in(text);
    for (int series = 0; series < 3; ++series) {
        terms_[series].clear();
        const std::string where = std::string("the ") + kSeriesName[series] + " series";
        int n = 0;
        if (!in.count(n)) {
            error = where + ": no count of terms";
            return false;
        }
        // The limit in the series' own unit: 1e-5 becomes about 2.06 arcseconds for the two angles
        // and 3.85 km for the distance.
        const double least = error_limit * (series == 2 ? kMeanDistance : kArcsec);
        for (int i = 0; i < n; ++i) {
            int ilu[4];
            double coef[7];
            bool read = true;
            for (int& m : ilu) read = read && in.whole(m, -1e6);
            for (double& c : coef) read = read && in.next(c);
            if (!read) {
                error = where + ": term " + std::to_string(i + 1) + " does not read";
                return false;
            }
            // Judged on the amplitude as read, before any correction, and only after the whole
            // term has been taken from the text, so that the next term starts at the right number.
            if (std::fabs(coef[0]) < least) continue;
            const double tgv = coef[1] + kDtasm * coef[5];
            // By Kepler's third law the distance goes as the mean motion to the power -2/3; a term
            // of 385,000 km loses about 8 cm.
            if (series == 2) coef[0] -= 2 * coef[0] * kDelNu / 3;
            // Zeroed, because the loop below adds into arg.
            Term t{};
            t.amplitude =
                coef[0] + tgv * (kDelNp - kAm * kDelNu) + coef[2] * kDelG + coef[3] * kDelE + coef[4] * kDelEp;
            // Multipliers 2, 0, -1, 0 give 2D - l, with the constant 2 * 297.850 - 134.963 =
            // 460.737 degrees. At then evaluates one polynomial per term instead of four.
            for (int k = 0; k < 5; ++k)
                for (int j = 0; j < 4; ++j) t.arg[k] += ilu[j] * del[j].k[k];
            if (series == 2) t.arg[0] += kPi / 2;  // the distance's series is of cosines
            terms_[series].push_back(t);
        }
    }
    return true;
}

BodyState Elp82::At(double mjd) const {
    const double T = (mjd - kJ2000) / kDaysPerCentury;
    const double Tn[5] = {1.0, T, T * T, T * T * T, T * T * T * T};
    double value[3], rate[3];  // per Julian century
    for (int series = 0; series < 3; ++series) {
        double sum = 0, dsum = 0;
        for (const Term& t : terms_[series]) {
            const double* a = t.arg;
            const double y = PowerSum(0.0, a, Tn);
            const double dy = a[1] + T * (2 * a[2] + T * (3 * a[3] + T * 4 * a[4]));
            sum += t.amplitude * sim::sin(y);
            dsum += t.amplitude * sim::cos(y) * dy;
        }
        value[series] = sum;
        rate[series] = dsum;
    }
    const double l = PowerSum(value[0] / kArcsec, kMoonLongitude.k, Tn);
    const double dl = rate[0] / kArcsec + kMoonLongitude.rate(T);
    const double b = value[1] / kArcsec, db = rate[1] / kArcsec;
    const double r = value[2] * kFitDistance / kMeanDistance, dr = rate[2] * kFitDistance / kMeanDistance;
    const double cl = sim::cos(l), sl = sim::sin(l), cb = sim::cos(b), sb = sim::sin(b);
    const double x[3] = {r * cb * cl, r * cb * sl, r * sb};
    const double v[3] = {dr * cb * cl - r * sb * db * cl - r * cb * sl * dl,
                         dr * cb * sl - r * sb * db * sl + r * cb * cl * dl, dr * sb + r * cb * db};
    // To the ecliptic and equinox of J2000. The rotation turns too, and its
    // rate is taken as the simulator takes it, measured: its terms in pw^2,
    // qw^2 and the root lack the rates of pw and qw (up to 1e-5 m/s of the
    // Moon's velocity, which then parts from the rate of its position by
    // that much). Rates per Julian century.
    const double p = Poly5(kP, T), q = Poly5(kQ, T);
    const double pw = p * T, qw = q * T;
    const double dpw = kP[0] + T * (2 * kP[1] + T * (3 * kP[2] + T * (4 * kP[3] + T * 5 * kP[4])));
    const double dqw = kQ[0] + T * (2 * kQ[1] + T * (3 * kQ[2] + T * (4 * kQ[3] + T * 5 * kQ[4])));
    const double ra = 2 * std::sqrt(1 - pw * pw - qw * qw), dra = -4 * (pw + qw) / ra;
    const double pwqw = 2 * pw * qw, pw2 = 1 - 2 * pw * pw, qw2 = 1 - 2 * qw * qw;
    const double P = pw * ra, Q = qw * ra;
    const double dpwqw = 2 * (dpw * qw + pw * dqw), dpw2 = -4 * pw, dqw2 = -4 * qw;
    const double dP = dpw * ra + P * dra, dQ = dqw * ra + Q * dra;
    const double m[3][3] = {{pw2, pwqw, P}, {pwqw, qw2, -Q}, {-P, Q, pw2 + qw2 - 1}};
    const double dm[3][3] = {{dpw2, dpwqw, dP}, {dpwqw, dqw2, -dQ}, {-dP, dQ, dpw2 + dqw2}};
    double X[3], V[3];
    for (int i = 0; i < 3; ++i) {
        X[i] = m[i][0] * x[0] + m[i][1] * x[1] + m[i][2] * x[2];
        V[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] + dm[i][0] * x[0] + dm[i][1] * x[1] + dm[i][2] * x[2];
    }
    constexpr double kMetresPerKm = 1000.0, kVelocity = 1000.0 / (kDaysPerCentury * 86400.0);
    return {{X[0] * kMetresPerKm, X[2] * kMetresPerKm, X[1] * kMetresPerKm},
            {V[0] * kVelocity, V[2] * kVelocity, V[1] * kVelocity}};
}

}  // namespace sim
