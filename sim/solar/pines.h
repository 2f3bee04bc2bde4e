// A body's nonspherical gravity as the simulator computes it with its
// NonsphericalGravitySources option on: spherical harmonics by Pines's
// method, from the normalised coefficients of its gravity model file, to the
// degree and order its configuration cuts them at. The point mass is left
// out (the coefficient of degree 0 is 0): this is the perturbation alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/api_export.h"
#include "host/types.h"

namespace sim {

class OAPIFUNC PinesModel {
public:
    // The model file's text (a header line "radius, GM, -, order, degree,
    // normalised, lat, lon", then one line "n, m, C, S, -, -" a coefficient
    // from degree 1), the coefficients to degree and order `cutoff` kept (or
    // as many as the file holds). False with error when it does not read.
    bool Read(std::string_view text, int cutoff, std::string& error);

    // The perturbation at a position in the body's frame, right-handed [km],
    // in the same frame [km/s^2].
    VECTOR3 Acceleration(const VECTOR3& pos_km) const;

    int cutoff() const { return cutoff_; }

private:
    static std::size_t NM(std::size_t n, std::size_t m) { return (n * n + n) / 2 + m; }
    double radius_ = 0, gm_ = 0;  // [km, km^3/s^2]
    int cutoff_ = 0;
    std::vector<double> C_, S_;
    mutable std::vector<double> A_, R_, I_;  // scratch of each evaluation
};

}  // namespace sim
