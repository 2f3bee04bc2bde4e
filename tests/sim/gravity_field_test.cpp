// A body's own gravity field by Pines's method, from a model file as the
// simulator's GravityModels/ hold them, against the closed form of its J2
// term: on the pole 3 mu J2 R^2 / r^4 outward, on the equator half that
// inward.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sim/solar/pines.h"

namespace {

constexpr double kRadius = 1738.0, kGm = 4902.8, kJ2 = 2.0e-4;  // [km, km^3/s^2]

// Degree 2 only: the zonal coefficient normalised, C20 = -J2 / sqrt(5).
std::string ZonalModel(const char* point) {
    std::string text = std::string(point) + "1738000000000000E+04, " + std::string(point) +
        "4902800000000000E+04, 0.0, 10, 10, 1, 0.0, 0.0\n";
    char c20[64];
    std::snprintf(c20, sizeof c20, "%.17e", -kJ2 / std::sqrt(5.0));
    for (int n = 1; n <= 10; ++n)
        for (int m = 0; m <= n; ++m)
            text += std::to_string(n) + ", " + std::to_string(m) + ", " + (n == 2 && m == 0 ? c20 : "0.0") +
                ", 0.0, 0.0, 0.0\n";
    return text;
}

TEST(Pines, TheZonalTermIsJ2sClosedForm) {
    // Both ways the model files write their numbers, "0.17E+04" and ".17E+04".
    for (const char* point : {"0.", "."}) {
        sim::PinesModel model;
        std::string error;
        ASSERT_TRUE(model.Read(ZonalModel(point), 10, error)) << error;
        EXPECT_EQ(model.cutoff(), 10);
        const double r = 2000.0;  // [km]
        const double pole = 3 * kGm * kJ2 * kRadius * kRadius / (r * r * r * r);
        const VECTOR3 up = model.Acceleration({0, 0, r});
        EXPECT_NEAR(up.z, pole, 1e-12 * pole) << point;
        EXPECT_NEAR(up.x, 0, 1e-15);
        const VECTOR3 side = model.Acceleration({r, 0, 0});
        EXPECT_NEAR(side.x, -pole / 2, 1e-12 * pole);
        EXPECT_NEAR(side.z, 0, 1e-15);
    }
}

// A file with fewer terms than asked is cut to what it holds; a header or a
// coefficient that does not read is refused with its line.
TEST(Pines, TheCutIsWhatTheFileHoldsAndBadLinesAreNamed) {
    sim::PinesModel model;
    std::string error;
    ASSERT_TRUE(model.Read("1.0, 1.0, 0.0, 4, 4, 1, 0.0, 0.0\n1, 0, 0.0, 0.0, 0.0, 0.0\n", 10, error)) << error;
    EXPECT_EQ(model.cutoff(), 4);
    EXPECT_FALSE(model.Read("radius, gm\n", 10, error));
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    EXPECT_FALSE(model.Read("1.0, 1.0, 0.0, 4, 4, 1, 0.0, 0.0\n1, 0, x, 0.0\n", 10, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

}  // namespace
