// The simulator's explicit Runge-Kutta schemes of sixth and eighth order,
// as its BodyIntegrator.cpp has them: the propagator's higher levels and
// Encke's method share them.
#pragma once

#include <cstddef>

namespace sim {

// An explicit Runge-Kutta scheme: stage i starts from the weights a[i][j] of
// the stages before it, at the time fraction c[i] of the substep.
template <std::size_t N>
struct Tableau {
    double c[N];
    double a[N][N];
    double b[N];
};

// The simulator's sixth-order scheme, of eight stages.
inline constexpr Tableau<8> kRk6{
    {0, 1.0 / 6, 4.0 / 15, 2.0 / 3, 5.0 / 6, 1, 1.0 / 15, 1},
    {{},
     {1.0 / 6},
     {4.0 / 75, 16.0 / 75},
     {5.0 / 6, -8.0 / 3, 5.0 / 2},
     {-165.0 / 64, 55.0 / 6, -425.0 / 64, 85.0 / 96},
     {12.0 / 5, -8, 4015.0 / 612, -11.0 / 36, 88.0 / 255},
     {-8263.0 / 15000, 124.0 / 75, -643.0 / 680, -81.0 / 250, 2484.0 / 10625, 0},
     {3501.0 / 1720, -300.0 / 43, 297275.0 / 52632, -319.0 / 2322, 24068.0 / 84065, 0, 3850.0 / 26703}},
    {3.0 / 40, 0, 875.0 / 2244, 23.0 / 72, 264.0 / 1955, 0, 125.0 / 11592, 43.0 / 616}};

// The simulator's eighth-order scheme: Fehlberg's thirteen stages.
inline constexpr Tableau<13> kRk8{
    {0, 2.0 / 27, 1.0 / 9, 1.0 / 6, 5.0 / 12, 0.5, 5.0 / 6, 1.0 / 6, 2.0 / 3, 1.0 / 3, 1, 0, 1},
    {{},
     {2.0 / 27},
     {1.0 / 36, 1.0 / 12},
     {1.0 / 24, 0, 1.0 / 8},
     {5.0 / 12, 0, -25.0 / 16, 25.0 / 16},
     {1.0 / 20, 0, 0, 1.0 / 4, 1.0 / 5},
     {-25.0 / 108, 0, 0, 125.0 / 108, -65.0 / 27, 125.0 / 54},
     {31.0 / 300, 0, 0, 0, 61.0 / 225, -2.0 / 9, 13.0 / 900},
     {2, 0, 0, -53.0 / 6, 704.0 / 45, -107.0 / 9, 67.0 / 90, 3},
     {-91.0 / 108, 0, 0, 23.0 / 108, -976.0 / 135, 311.0 / 54, -19.0 / 60, 17.0 / 6, -1.0 / 12},
     {2383.0 / 4100, 0, 0, -341.0 / 164, 4496.0 / 1025, -301.0 / 82, 2133.0 / 4100, 45.0 / 82, 45.0 / 164, 18.0 / 41},
     {3.0 / 205, 0, 0, 0, 0, -6.0 / 41, -3.0 / 205, -3.0 / 41, 3.0 / 41, 6.0 / 41, 0},
     {-1777.0 / 4100, 0, 0, -341.0 / 164, 4496.0 / 1025, -289.0 / 82, 2193.0 / 4100, 51.0 / 82, 33.0 / 164, 12.0 / 41,
      0, 1}},
    {0, 0, 0, 0, 0, 34.0 / 105, 9.0 / 35, 9.0 / 35, 9.0 / 280, 9.0 / 280, 0, 41.0 / 840, 41.0 / 840}};

// What every coefficient of a scheme must meet, so that a mistyped one fails
// the build: each stage's weights add up to its time fraction, and the final
// weights integrate c^k exactly for every power k below the order.
constexpr bool Near(double x, double y) { return (x > y ? x - y : y - x) <= 1e-14; }
template <std::size_t N>
constexpr bool Consistent(const Tableau<N>& t, int order) {
    for (std::size_t i = 0; i < N; ++i) {
        double sum = 0;
        for (std::size_t j = 0; j < i; ++j) sum += t.a[i][j];
        if (!Near(sum, t.c[i])) return false;
    }
    for (int k = 0; k < order; ++k) {
        double sum = 0;
        for (std::size_t i = 0; i < N; ++i) {
            double power = 1;
            for (int p = 0; p < k; ++p) power *= t.c[i];
            sum += t.b[i] * power;
        }
        if (!Near(sum, 1.0 / (k + 1))) return false;
    }
    return true;
}
static_assert(Consistent(kRk6, 6), "the sixth-order scheme as the simulator has it");
static_assert(Consistent(kRk8, 8), "the eighth-order scheme as the simulator has it");
static_assert(!Consistent(kRk6, 7) && !Consistent(kRk8, 9), "and of no higher order");

}  // namespace sim
