/*
 * Read() parses a series' text into lists of cosine terms by coordinate and power of time,
 * dropping the small ones, and At() sums what was kept. Read() must have succeeded before At()
 * means anything, and a second Read() replaces the lists.
 */
#include "sim/solar/vsop87.h"

#include <cmath>
#include <cstdlib>

#include "sim/math/portable_math.h"
#include "sim/solar/series_numbers.h"

namespace sim {
namespace {

constexpr double kDaysPerMillennium = 365250.0;
constexpr double kJ2000 = 51544.5;  // [MJD]

}  // namespace

bool Vsop87Series::Read(std::string_view text, double error_limit, double third_scale, std::string& error) {
    SeriesNumbers in(text);
    int powers = 0;
    if (!in.count(powers) || powers > 20) {
        error = "the series does not start with its highest power of time";
        return false;
    }
    for (int coord = 0; coord < 3; ++coord) {
        terms_[coord].clear();
        bool ended = false;
        for (int power = 0; power <= powers; ++power) {
            int n = 0;
            if (!in.count(n)) {
                error = "coordinate " + std::to_string(coord + 1) + ", power " + std::to_string(power) +
                    ": no count of terms";
                return false;
            }
            std::vector<Term> kept;
            bool cut = false;
            for (int i = 0; i < n; ++i) {
                Term t{};
                if (!in.next(t.a) || !in.next(t.b) || !in.next(t.c)) {
                    error = "coordinate " + std::to_string(coord + 1) + ", power " + std::to_string(power) + ": term " +
                        std::to_string(i + 1) + " does not read";
                    return false;
                }
                const double amplitude = coord == 2 ? t.a / third_scale : t.a;
                // Once a term fails, cut stays set, yet the remaining terms are still read to
                // bring the reader to the next count. With a limit of 1e-6, the fourth term (i =
                // 3) of power 0 needs an amplitude of at least 2.5e-7, and of power 1 at least
                // 5e-8.
                cut = cut || 2 * std::sqrt(i + 1.0) * std::fabs(amplitude) * std::pow(5.0, power) < error_limit;
                if (!cut) kept.push_back(t);
            }
            // An empty list ends the coordinate: later powers are read but not stored, so an index
            // in terms_ always equals its power.
            ended = ended || kept.empty();
            if (!ended) terms_[coord].push_back(std::move(kept));
        }
    }
    return true;
}

SeriesValue Vsop87Series::At(double mjd) const {
    const double T = (mjd - kJ2000) / kDaysPerMillennium;
    SeriesValue out;
    for (int coord = 0; coord < 3; ++coord) {
        double value = 0, rate = 0, Tp = 1, Tp_less = 0;  // T^power, power T^(power - 1)
        for (std::size_t power = 0; power < terms_[coord].size(); ++power) {
            double sum = 0, dsum = 0;
            for (const Term& t : terms_[coord][power]) {
                const double arg = t.b + t.c * T;
                sum += t.a * sim::cos(arg);
                dsum -= t.c * t.a * sim::sin(arg);
            }
            value += Tp * sum;
            // Product rule for T^power * sum. At power 2, Tp is T^2 and Tp_less is 2T; at power 0,
            // Tp_less is 0.
            rate += Tp * dsum + Tp_less * sum;
            Tp_less = static_cast<double>(power + 1) * Tp;
            Tp *= T;
        }
        out.c[coord] = value;
        out.rate[coord] = rate;
    }
    return out;
}

std::size_t Vsop87Series::kept_terms() const {
    std::size_t n = 0;
    for (const auto& coord : terms_)
        for (const auto& power : coord) n += power.size();
    return n;
}

}  // namespace sim
