// Jacchia 1971 as Gill fitted it: below 90 km the US Standard Atmosphere
// 1976, above it polynomial fits of density, helium and molecular weight in
// altitude and exospheric temperature, with the daily, geomagnetic,
// semi-annual and seasonal-latitudinal terms. The simulator's model puts the
// vessel at longitude and latitude 0 and takes a mean solar flux of 140 and a
// geomagnetic index of 3: so do these.
#include <cmath>

#include "sim/math/portable_math.h"
#include <iterator>

#include "sim/solar/air/models.h"

namespace sim {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPi05 = kPi / 2;
constexpr double kPi2 = 2 * kPi;

double Pow10(double x) { return sim::pow(10.0, x); }

// The US Standard Atmosphere's layers by geometric altitude [km]: one is
// taken below its top (strictly), each on its geopotential base.
struct StandardLayer {
    double top;  // [km]
    double hbase;  // geopotential base [km]
    double tbase;  // [K]
    double tgrad;  // [K/km]
    // Set where tgrad is 0, since LowDensity divides by tgrad in the other layers.
    bool isothermal;
    // Only LowDensity reads it, so kTemperatureLayers leaves it at 0.
    double pbase;  // pressure at the base over the sea level's
};

// The temperature's boundaries and the density's differ by a kilometre (the
// density's are taken at or below).
constexpr StandardLayer kTemperatureLayers[] = {
    {12, 0.0, 288.15, -6.5, false, 0},  {21, 11.0, 216.65, 0, true, 0},   {33, 20.0, 216.65, 1, false, 0},
    {48, 32.0, 228.65, 2.8, false, 0},  {52, 47.0, 270.65, 0.0, true, 0}, {72, 51.0, 270.65, -2.8, false, 0},
    {86, 71.0, 214.65, -2.0, false, 0},
};
constexpr StandardLayer kDensityLayers[] = {
    {11, 0.0, 288.15, -6.5, false, 1.0},           {20, 11.0, 216.65, 0, true, 2.233611e-1},
    {32, 20.0, 216.65, 1, false, 5.403295e-2},     {47, 32.0, 228.65, 2.8, false, 8.5666784e-3},
    {51, 47.0, 270.65, 0.0, true, 1.0945601e-3},   {71, 51.0, 270.65, -2.8, false, 6.6063531e-4},
    {85, 71.0, 214.65, -2.0, false, 3.9046834e-5},
};

// Temperature [K] at altitude Z [km] for an exospheric temperature Tinf [K].
double Temperature(double Z, double Tinf) {
    // The geopotential height h allows for gravity weakening with altitude and lies a little below
    // Z: 11 km gives 11 * 6369 / 6380 = 10.981, hence 288.15 - 6.5 * 10.981 = 216.77 K. The layer
    // is picked by Z, but the temperature is reckoned from h.
    if (Z < 86.0) {
        const double h = Z * 6369.0 / (Z + 6369.0);
        const StandardLayer* l = kTemperatureLayers;
        while (l != std::end(kTemperatureLayers) - 1 && !(Z < l->top)) ++l;
        return l->isothermal ? l->tbase : l->tbase + l->tgrad * (h - l->hbase);
    }
    // This return also guards the formulas below, which divide by Z - 90, by Tx - 188 and by Tinf
    // - Tx. J71GAir passes a Tinf of 0 below 90 km and so gets 188 K from 86 km up.
    if (Z < 91 || Tinf < 188.1) return 188.0;
    const double x = 0.0045 * (Tinf - 188.0);
    // The temperature at 125 km, where the two profiles below meet. The logarithm is the inverse
    // hyperbolic sine of x: for Tinf = 1000, x = 3.654 and Tx is about 409.8 K.
    const double Tx = 188.0 + 110.5 * sim::log(x + std::sqrt(x * x + 1.0));
    // The slope at 125 km times pi/2; the profiles divide by kPi05 again. For Tx = 409.8 the slope
    // itself is 1.9 * 221.8 / 35, about 12 K/km, and both profiles have it there, so the curve has
    // no kink at 125 km.
    const double Gx = kPi05 * 1.9 * (Tx - 188.0) / (125.0 - 90.0);
    if (Z < 126)
        return Tx +
            ((Tx - 188.0) / kPi05) *
            sim::atan((Gx / (Tx - 188.0)) * (Z - 125.0) * (1.0 + 1.7 * sim::pow((Z - 125.0) / (Z - 90.0), 2)));
    // The arctangent tends to pi/2 with altitude, so the temperature climbs from Tx towards Tinf
    // without passing it.
    return Tx +
        ((Tinf - Tx) / kPi05) * sim::atan((Gx / (Tinf - Tx)) * (Z - 125.0) * (1.0 + 5.5e-5 * sim::pow(Z - 125.0, 2)));
}

constexpr double kWm0 = 28.96;  // molecular weight at sea level [g/mol]

// Molecular weight below 90 km [g/mol].
double LowMolecularWeight(double Z) {
    // y is the share by which the weight falls short of its sea-level value. At 85 km it is
    // 10^-3.7469, or 1.79e-4, and the weight 28.9548; at 90 km it is about 1.72e-3 and the weight
    // 28.910. Near the ground y is too small to matter.
    const double y = Pow10(-3.7469 + (Z - 85.0) * (0.226434 - (Z - 85.0) * 5.945e-3));
    return kWm0 * (1 - y);
}

// Mass density below 90 km [kg/m^3]: the standard layers to 85 km, then the
// barometric equation in kilometre steps with the weight's fudge, as the
// model integrates it.
double LowDensity(double Z) {
    // CM is the number of particles per cubic centimetre until the last lines turn it into a mass
    // density. The caller must keep Z below 90: from there on neither branch sets CM and the
    // result is 0.
    double CM = 0.0, y;
    if (Z <= 85.0) {
        const double h = Z * 6369.0 / (Z + 6369.0);
        const StandardLayer* l = kDensityLayers;
        while (l != std::end(kDensityLayers) - 1 && !(Z <= l->top)) ++l;
        double T, x;
        // x is the pressure over that at the layer's base, by the hydrostatic law; 34.163195 K/km
        // is gravity times molecular weight over the gas constant. With a gradient it is a power:
        // at 11 km T is 216.77 K and x about 0.224, close to the next layer's pbase. Without one
        // it is an exponential in height, as the power would divide by 0.
        if (!l->isothermal) {
            T = l->tbase + l->tgrad * (h - l->hbase);
            x = sim::pow(l->tbase / T, 34.163195 / l->tgrad);
        } else {
            T = l->tbase;
            x = sim::exp(-34.163195 * (h - l->hbase) / l->tbase);
        }
        // The ideal gas law as a ratio to sea level: particles go with pressure over temperature.
        // 2.547e19 per cubic centimetre is the sea-level value, at 288.15 K and pbase 1.
        CM = 2.547E19 * (288.15 / T) * l->pbase * x;
    } else if (Z < 90) {
        // The integration starts from the values at 85 km and ends at the next whole kilometre at
        // or above Z. For Z = 87.3, hZ is 88 and the steps are 86, 87 and 88.
        double pZ = 85.0, pT = 188.8889, pCM = 1.7083677e14, pWM = 28.954813;
        const double hZ = std::ceil(Z);
        for (double sZ = 86.0; sZ <= hZ + 0.5; sZ += 1.0) {
            const double T = 188.0;
            y = sim::pow(10.0, (-3.7469 + (sZ - 85) * (0.226434 - (sZ - 85) * 5.945e-3)));
            double WM = kWm0 * (1 - y);
            // One trapezoidal step: 0.5897446 is half of gravity over the gas constant for one
            // kilometre, and the powers of -2 weaken gravity with altitude. The step's length is
            // built into that factor, so sZ must advance by exactly 1.
            CM = pCM * (pT / T) * (WM / pWM) *
                sim::exp(
                     -0.5897446 *
                     ((pWM / pT) * sim::pow((1 + pZ / 6356.766), -2) + (WM / T) * sim::pow((1 + sZ / 6356.766), -2)));
            // The last step is not carried over, so that pZ and pCM stay one kilometre below CM
            // for the interpolation. The halves here and in the loop's condition keep the
            // comparisons clear of rounding.
            if (sZ <= hZ - 0.5) {
                WM = kWm0 * (1 - y);
                pZ = sZ;
                pT = T;
                pCM = CM;
                pWM = WM;
            }
        }
        // Linear between the two whole kilometres: Z = 87.3 takes 0.3 of the way from the value at
        // 87 to that at 88. No division is needed, as they are 1 km apart.
        CM = (Z - pZ) * (CM - pCM) + pCM;
    }
    y = Pow10((-3.7469 + (Z - 85) * (0.226434 - (Z - 85) * 5.945e-3)));
    const double WM = kWm0 * (1 - y);
    // 1e6 cubic centimetres per cubic metre times 1e-3 kg per gram gives the 1e3. At sea level
    // 28.96 * 2.547e19 * 1e3 / 6.02257e23 is 1.2247 kg/m^3.
    const double iN = 1e3 / 6.02257e23;  // particles to kilograms, per g/mol
    return WM * CM * iN;
}

// Polynomials in exospheric temperature (rows) and altitude (columns), in
// the units each fit was made in.
constexpr int kFitRows = 5, kFitColumns = 6;
using Fit = double[kFitRows][kFitColumns];

// Sums c[m][n] * Tinf^m * Z^n, raising each power by one multiplication a turn. Z and Tinf must
// already be in the units of the fit: thousands for the density, plain km and K for helium.
double Polynomial(const Fit& c, double Z, double Tinf) {
    double sum = 0.0, pow_Tm = 1.0;
    for (int m = 0; m < kFitRows; ++m) {
        double pow_Zn = 1.0;
        for (int n = 0; n < kFitColumns; ++n) {
            sum += c[m][n] * pow_Tm * pow_Zn;
            pow_Zn *= Z;
        }
        pow_Tm *= Tinf;
    }
    return sum;
}

// log10 of density [cg/m^3]: sections by altitude [1000 km], each for
// exospheric temperatures [1000 K] to 0.85 and above.
constexpr double kDensityTops[] = {0.18e0, 0.50e0, 1.00e0, 2.50e0};
// The first index is the altitude section of kDensityTops, the second is 0 for exospheric
// temperatures up to 0.85 and 1 above it, as LogDensity chooses them.
constexpr Fit kDensityFits[std::size(kDensityTops)][2] = {
    {{{-0.352085629e+02, 0.112921028e+04, -0.152747516e+05, 0.930204177e+05, -0.273439442e+06, 0.314969634e+06},
      {0.391262208e+01, 0.119815810e+04, -0.355848094e+05, 0.364655435e+06, -0.157609709e+07, 0.248772280e+07},
      {-0.864925858e+02, 0.863379360e+03, 0.189924264e+05, -0.329036395e+06, 0.168583089e+07, -0.289912393e+07},
      {0.150411921e+03, -0.357709109e+04, 0.250824047e+05, -0.120963117e+05, -0.428294274e+06, 0.111190398e+07},
      {-0.710942779e+02, 0.197055758e+04, -0.196825320e+05, 0.843813722e+05, -0.134559332e+06, 0.329409498e+04}},
     {{-0.533541178e+02, 0.197753256e+04, -0.299362006e+05, 0.211206780e+06, -0.720972149e+06, 0.962596639e+06},
      {0.290055675e+02, -0.709147804e+03, 0.518728595e+04, -0.448302904e+04, -0.768410087e+05, 0.212312699e+06},
      {-0.204643854e+02, 0.439853751e+03, -0.198979486e+04, -0.134997048e+05, 0.125623620e+06, -0.262279285e+06},
      {0.797714877e+01, -0.156871952e+03, 0.364316576e+03, 0.951001182e+04, -0.680569856e+05, 0.133712984e+06},
      {-0.133585294e+01, 0.261546624e+02, -0.570066884e+02, -0.165372508e+04, 0.118125702e+05, -0.232999509e+05}}},
    {{{0.231191014e+02, -0.105777591e+04, 0.117722961e+05, -0.582766334e+05, 0.125458876e+06, -0.945292227e+05},
      {0.135529793e+03, 0.608797320e+03, -0.316413234e+05, 0.218816743e+06, -0.543470990e+06, 0.440802570e+06},
      {-0.842431012e+03, 0.869056563e+04, -0.107632268e+04, -0.242291149e+06, 0.812301589e+06, -0.737940971e+06},
      {0.128733075e+04, -0.171592213e+05, 0.630262927e+05, 0.246128588e+05, -0.449043841e+06, 0.509527260e+06},
      {-0.618120934e+03, 0.905267060e+04, -0.431245935e+05, 0.604409552e+05, 0.500745829e+05, -0.115419197e+06}},
     {{0.404176122e+02, -0.812772013e+03, 0.513004248e+04, -0.160017007e+05, 0.238471768e+05, -0.136310388e+05},
      {-0.130571901e+03, 0.227356511e+04, -0.150130763e+05, 0.477046885e+05, -0.719906407e+05, 0.415349930e+05},
      {0.146680893e+03, -0.257726141e+04, 0.171714170e+05, -0.547349228e+05, 0.828465304e+05, -0.479358081e+05},
      {-0.712029554e+02, 0.125904483e+04, -0.844169798e+04, 0.269966778e+05, -0.409835788e+05, 0.237785404e+05},
      {0.126960539e+02, -0.225497799e+03, 0.151879634e+04, -0.487030568e+04, 0.741192600e+04, -0.431023262e+04}}},
    {{{-0.181572147e+04, 0.985122122e+04, -0.182293162e+05, 0.129811344e+05, -0.153350954e+04, -0.126367969e+04},
      {0.979297163e+04, -0.539752453e+05, 0.100242982e+06, -0.711343013e+05, 0.781553694e+04, 0.726579206e+04},
      {-0.183137427e+05, 0.999316898e+05, -0.178448116e+06, 0.110637478e+06, 0.703756219e+04, -0.209290906e+05},
      {0.138525479e+05, -0.725945601e+05, 0.114517833e+06, -0.382577652e+05, -0.467463592e+05, 0.293609410e+05},
      {-0.345123396e+04, 0.162255300e+05, -0.164193391e+05, -0.166691482e+05, 0.351694860e+05, -0.149167582e+05}},
     {{-0.402133495e+02, 0.425578905e+03, -0.182166204e+04, 0.307023080e+04, -0.219684753e+04, 0.549495863e+03},
      {-0.132698258e+03, 0.352812623e+03, 0.790535705e+03, -0.294154027e+04, 0.258511809e+04, -0.660422507e+03},
      {0.377886396e+03, -0.207788843e+04, 0.393427057e+04, -0.327663903e+04, 0.138277623e+04, -0.332807663e+03},
      {-0.280866017e+03, 0.172654309e+04, -0.396933359e+04, 0.442021654e+04, -0.253300602e+04, 0.633570336e+03},
      {0.651353118e+02, -0.419147661e+03, 0.102799073e+04, -0.123077830e+04, 0.745138710e+03, -0.187981171e+03}}},
    {{{0.354869756e+03, -0.537085151e+03, -0.234958642e+02, 0.340707342e+03, -0.169847098e+03, 0.249797337e+02},
      {-0.250868544e+04, 0.418258598e+04, -0.894184106e+03, -0.153158821e+04, 0.898569661e+03, -0.138961772e+03},
      {0.625274219e+04, -0.115111424e+05, 0.441792700e+04, 0.217904521e+04, -0.170479728e+04, 0.282005813e+03},
      {-0.675537591e+04, 0.133891525e+05, -0.673281743e+04, -0.884134055e+03, 0.136309843e+04, -0.247286186e+03},
      {0.267576301e+04, -0.561058041e+04, 0.331260819e+04, -0.136976861e+03, -0.381241735e+03, 0.789643901e+02}},
     {{0.128106144e+02, 0.202425105e+03, -0.575074276e+03, 0.510620714e+03, -0.189895280e+03, 0.256957682e+02},
      {-0.338917904e+03, 0.166830201e+03, 0.825982311e+03, -0.103201223e+04, 0.434750107e+03, -0.628271027e+02},
      {0.686193462e+03, -0.114787559e+04, 0.232983196e+03, 0.485187352e+03, -0.298601120e+03, 0.497107699e+02},
      {-0.466762722e+03, 0.991894020e+03, -0.650335882e+03, 0.821409740e+02, 0.542317977e+02, -0.140438474e+02},
      {0.102966235e+03, -0.243021528e+03, 0.199798890e+03, -0.652704815e+02, 0.503945902e+01, 0.845050002e+00}}},
};

// Takes km and K and scales both by 1e-3 for the fits. These reach from 90 to 2500 km, which is
// also the altitude limit of the J71G module's constants.
double LogDensity(double Z, double Tinf) {
    Tinf *= 1e-3;
    Z *= 1e-3;
    if (!(Z >= 0.09e0)) return 0;
    // The first top at or above Z wins, so a boundary belongs to the section below it. 300 km and
    // 900 K become 0.3 and 0.9 and take section 1 with fit 1.
    for (std::size_t i = 0; i < std::size(kDensityTops); ++i)
        if (Z <= kDensityTops[i]) return Polynomial(kDensityFits[i][Tinf > 0.85e0 ? 1 : 0], Z, Tinf);
    return 0;
}

// log10 of helium's number density [1/m^3], by altitude [km] and exospheric
// temperature [K].
constexpr double kHeliumTops[] = {500.0, 1000.0, 2500.0};
constexpr Fit kHeliumFits[std::size(kHeliumTops)] = {
    {{0.183154936e+02, -0.737400840e-01, 0.438416419e-03, -0.141119464e-05, 0.215363863e-08, -0.125513854e-11},
     {0.588755629e-02, -0.125107697e-03, 0.865702730e-06, -0.248383435e-08, 0.342194382e-11, -0.182725298e-14},
     {-0.481325706e-05, 0.103926920e-06, -0.721694577e-09, 0.200410722e-11, -0.262896070e-14, 0.132158108e-17},
     {0.170173800e-08, -0.367927971e-10, 0.248153370e-12, -0.624498540e-15, 0.708565525e-18, -0.288739764e-21},
     {-0.212837367e-12, 0.455525822e-14, -0.285907444e-16, 0.556100355e-19, -0.327980417e-22, -0.782717842e-26}},
    {{0.162708865e+02, -0.195829652e-01, 0.251425106e-04, -0.298331353e-07, 0.180202809e-10, -0.424306744e-14},
     {-0.178681641e-01, 0.138612645e-03, -0.380633890e-06, 0.585585083e-09, -0.438287770e-12, 0.126883016e-15},
     {0.307907898e-04, -0.253246272e-06, 0.769237606e-09, -0.121066317e-11, 0.920153031e-15, -0.269580744e-18},
     {-0.204343061e-07, 0.171418298e-09, -0.539476570e-12, 0.856163162e-15, -0.654393514e-18, 0.192546917e-21},
     {0.464341888e-11, -0.393423008e-13, 0.126030389e-15, -0.200903018e-18, 0.154021961e-21, -0.454232921e-25}},
    {{0.187334592e+02, -0.236253018e-01, 0.189389910e-04, -0.113219809e-07, 0.346501347e-11, -0.415670958e-15},
     {0.228568321e-01, -0.690761294e-04, 0.114595980e-06, -0.743832646e-10, 0.230894316e-13, -0.279192982e-17},
     {-0.686077568e-04, 0.225167974e-06, -0.318325867e-09, 0.204028767e-12, -0.632046641e-16, 0.763279237e-20},
     {0.537962260e-07, -0.179593742e-09, 0.246107555e-12, -0.157319125e-15, 0.487141850e-19, -0.588111152e-23},
     {-0.132755885e-10, 0.446365926e-13, -0.604042307e-16, 0.385703179e-19, -0.119413886e-22, 0.144145505e-26}},
};

// Unlike LogDensity, this leaves its arguments in km and K, and each section has one fit for all
// temperatures.
double LogHelium(double Z, double Tinf) {
    if (!(Z >= 90.0)) return 0;
    for (std::size_t i = 0; i < std::size(kHeliumTops); ++i)
        if (Z <= kHeliumTops[i]) return Polynomial(kHeliumFits[i], Z, Tinf);
    return 0;
}

// Molecular weight [g/mol]: log10 of it as a polynomial in altitude (rows,
// 1000 km) and exospheric temperature (columns, 1000 K), 90 to 2500 km.
constexpr double kWeightFit[9][5] = {
    {3.60906627e+00, -1.35761290e+01, 2.55465982e+01, -1.77204699e+01, 4.07696683e+00},
    {-1.35606636e+01, 1.29084956e+02, -2.84612534e+02, 2.12822504e+02, -5.11308350e+01},
    {-1.25207810e+01, -3.19579690e+02, 9.77718751e+02, -8.21851276e+02, 2.09837747e+02},
    {6.98268484e+01, 4.02801988e+02, -1.69988881e+03, 1.57164796e+03, -4.21561534e+02},
    {-8.44186988e+01, -2.88755547e+02, 1.67090876e+03, -1.67274401e+03, 4.67667119e+02},
    {4.42735679e+01, 1.24592950e+02, -9.68963604e+02, 1.03850337e+03, -3.01006087e+02},
    {-7.92712088e+00, -3.81200493e+01, 3.34875778e+02, -3.77385160e+02, 1.12634338e+02},
    {-1.14988223e+00, 9.20028301e+00, -6.52157331e+01, 7.51024325e+01, -2.28683127e+01},
    {4.13670214e-01, -1.18725773e+00, 5.60433585e+00, -6.36983671e+00, 1.95706136e+00},
};

// Here the rows are powers of altitude and the columns powers of temperature, the other way round
// from Polynomial, so the sum has a loop of its own.
double MolecularWeight(double Z, double Tinf) {
    Tinf *= 1e-3;
    Z *= 1e-3;
    double sum = 0.0, pow_Zn = 1.0;
    for (const auto& row : kWeightFit) {
        double pow_Tm = 1.0;
        for (double c : row) {
            sum += c * pow_Tm * pow_Zn;
            pow_Tm *= Tinf;
        }
        pow_Zn *= Z;
    }
    return Pow10(sum);
}

}  // namespace

// Below 90 km the result depends on altitude alone; above, the sun's position sets the exospheric
// temperature, from which temperature, density and weight follow. The sun's angles are in radians,
// alt is in metres.
AirParams J71GAir(double alt, double mjd, double sun_lng, double sun_lat) {
    constexpr double c = 6.02257e26;  // Avogadro's number, per kmol
    constexpr double k = 1.38066e-23;  // Boltzmann's constant [J/K]
    // The gas constant per kmol, about 8315 J/(kmol K), to go with a molecular weight in kg/kmol,
    // which is the same number as in g/mol.
    constexpr double ck = c * k;
    constexpr double m_He = 4.002;  // [g/mol]
    constexpr double lng = 0, lat = 0;  // where the model puts every vessel
    constexpr double Fbar = 140.0;  // mean solar flux
    constexpr double Kp = 3.0;  // geomagnetic index

    const double Z = alt * 1e-3;
    AirParams a;
    double mw;
    if (Z < 90.0) {
        a.T = Temperature(Z, 0);
        a.rho = LowDensity(Z);
        mw = LowMolecularWeight(Z);
    } else {
        // The exospheric temperature: night-time, by the sun's hour angle,
        // and the geomagnetic share, blended at 350 km.
        const double Tc = 379.0 + 3.24 * Fbar;
        const double H = lng - sun_lng;
        // The hour angle, shifted and slightly distorted so that the warmest hour lags behind
        // noon. The 3 pi are an odd number of half turns: they keep the dividend of fmod positive
        // for ordinary angles, and the pi taken off below cancels the rest. With H = 0, tau comes
        // out as -0.574.
        double tau = H - 0.64577 + 0.10472 * sim::sin(H + 0.7505) + 3.0 * kPi;
        tau = std::fmod(tau, kPi2) - kPi;
        const double R = 0.3;
        // Half of one minus a cosine is the squared sine of half the angle, so the base is not
        // negative and the broken exponent is allowed. The same holds for ceta with the cosine.
        const double stheta = sim::pow((0.5 * (1.0 - sim::cos(sun_lat + lat))), 1.1);
        const double ceta = sim::pow((0.5 * (1.0 + sim::cos(sun_lat - lat))), 1.1);
        // Tc is 379 + 3.24 * 140 = 832.6 K, the night-time minimum. With the sun over the equator
        // stheta is 0 and ceta 1, so TL runs from 832.6 K at tau = -pi to 1.3 times that, 1082.4
        // K, at tau = 0.
        const double TL = Tc * (1.0 + R * (stheta + (ceta - stheta) * sim::pow(sim::cos(0.5 * tau), 3.0)));
        const double expKp = sim::exp(Kp);
        const double d_Tg18 = 28.0 * Kp + 0.03 * expKp;
        const double d_Tg20 = 14.0 * Kp + 0.02 * expKp;
        const double d_Gm20 = 0.012 * Kp + 1.2e-5 * expKp;
        // F goes smoothly from 0 to 1 around 350 km: 0.018 at 300, 0.5 at 350, 0.982 at 400. Low
        // down the geomagnetic effect is a density term and a rise of about 42.4 K; high up the
        // density term fades and the rise becomes 84.6 K.
        const double F = 0.5 * (sim::tanh(0.04 * (Z - 350.0)) + 1.0);
        const double d_Gm = d_Gm20 * (1.0 - F);
        const double d_Tg = d_Tg20 * (1.0 - F) + d_Tg18 * F;
        const double Tinf = TL + d_Tg;
        // The semi-annual and seasonal-latitudinal terms, and helium's.
        const double phi = std::fmod((mjd - 36204.0) / 365.2422, 1.0);
        // (The model's phase correction, reckoned from phi, is not used by
        // it: its semi-annual amplitude takes the night-time temperature.)
        const double gt =
            0.02835 + 0.3817 * (1.0 + 0.4671 * sim::sin(kPi2 * Tc + 4.137)) * sim::sin(4.0 * kPi * Tc + 4.259);
        // fz carries the altitude, gt the rest. As gt is reckoned from Tc, which is constant here,
        // d_Sa changes with altitude only.
        const double fz = (5.876e-7 * sim::pow(Z, 2.33) + 0.06328) * sim::exp(-2.868e-3 * Z);
        const double d_Sa = fz * gt;
        // The squared sine of lat makes this term 0 at latitude 0, whatever the date.
        const double d_Sl = 0.014 * (Z - 90) * sim::exp(-0.0013 * sim::pow(Z - 90, 2)) * (lat >= 0 ? 1 : -1) *
            sim::sin(kPi2 * phi + 1.72) * sim::pow(sim::sin(lat), 2);
        // 0.3535534 is the cube of sin(pi/4), so at latitude 0 the bracket all but vanishes,
        // whatever the sun's latitude.
        double d_He = 0.65 * std::fabs(sun_lat) / 0.4091609 *
            (sim::pow(sim::sin(0.25 * kPi - 0.5 * lat * (sun_lat >= 0 ? 1 : -1)), 3) - 0.3535534);
        // Turns helium from a logarithm of particles per cubic metre into kg/m^3. The variable
        // changes its meaning here, from a correction of the logarithm to a density, so the order
        // of these two statements matters.
        d_He = Pow10(LogHelium(Z, Tinf) + (d_He - 1.0)) * m_He / c;
        a.T = Temperature(Z, Tinf);
        // The corrections are added to the logarithm and so act as factors: a d_Gm of 0.036 raises
        // the density by about 8.7 percent. Helium is a density already and is added outside the
        // power.
        a.rho = Pow10(LogDensity(Z, Tinf) + d_Gm + d_Sa + d_Sl) + d_He;
        mw = MolecularWeight(Z, Tinf);
    }
    // The ideal gas law for both branches, so T, rho and mw must be set by then. At sea level
    // 1.2247 * 8315 / 28.96 * 288.15 gives about 101.3 kPa.
    a.p = a.rho * ck / mw * a.T;
    return a;
}

}  // namespace sim
