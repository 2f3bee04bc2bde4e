// The NRLMSISE-00 atmosphere's coefficient sets (sim/solar/air/nrlmsise00.cpp
// reads them).
#pragma once

namespace sim::msis {

extern const double kTemperature[150];  // exospheric temperature
extern const double kDensity[9][150];  // He, O, N2, lower-boundary temperature, O2, Ar, H, N, hot O
extern const double kGradient[150];  // temperature gradient at the lower boundary
extern const double kTurbopause[2][25];
extern const double kLowerBoundary[10];
extern const double kMixing[8][10];  // He, O, N2, O2, Ar, H, N, hot O
extern const double kLowerThermosphere[4][100];
extern const double kMesosphere[10][100];
extern const double kMiddleAverages[10];

}  // namespace sim::msis
