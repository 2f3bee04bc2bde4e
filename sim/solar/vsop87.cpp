#include "sim/solar/vsop87.h"

#include <cmath>
#include <cstdlib>

#include "sim/math/portable_math.h"

namespace sim {
namespace {

constexpr double kAu = 299792458.0 * 499.004783806;  // [m], as the simulator has it
constexpr double kDaysPerMillennium = 365250.0;
constexpr double kJ2000 = 51544.5;  // [MJD]

// Whitespace-separated numbers from a text, one at a time.
class Numbers {
public:
    explicit Numbers(std::string_view text) : text_(text) {}
    bool next(double& value) {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' ||
                                       text_[pos_] == '\n'))
            ++pos_;
        if (pos_ >= text_.size()) return false;
        const std::string word(text_.substr(pos_, text_.find_first_of(" \t\r\n", pos_) - pos_));
        pos_ += word.size();
        char* end = nullptr;
        value = std::strtod(word.c_str(), &end);
        return end == word.c_str() + word.size();
    }
    bool count(int& n) {
        double v = 0;
        if (!next(v) || v < 0 || v != std::floor(v) || v > 1e6) return false;
        n = static_cast<int>(v);
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

bool Vsop87Series::Read(std::string_view text, double error_limit, std::string& error) {
    Numbers in(text);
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
                    error = "coordinate " + std::to_string(coord + 1) + ", power " + std::to_string(power) +
                            ": term " + std::to_string(i + 1) + " does not read";
                    return false;
                }
                cut = cut || 2 * std::sqrt(i + 1.0) * std::fabs(t.a) * std::pow(5.0, power) < error_limit;
                if (!cut) kept.push_back(t);
            }
            ended = ended || kept.empty();
            if (!ended) terms_[coord].push_back(std::move(kept));
        }
    }
    return true;
}

BodyState Vsop87Series::At(double mjd) const {
    const double T = (mjd - kJ2000) / kDaysPerMillennium;
    double x[3], v[3];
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
            rate += Tp * dsum + Tp_less * sum;
            Tp_less = static_cast<double>(power + 1) * Tp;
            Tp *= T;
        }
        x[coord] = value * kAu;
        v[coord] = rate * (kAu / (kDaysPerMillennium * 86400.0));
    }
    return {{x[0], x[2], x[1]}, {v[0], v[2], v[1]}};
}

std::size_t Vsop87Series::kept_terms() const {
    std::size_t n = 0;
    for (const auto& coord : terms_)
        for (const auto& power : coord) n += power.size();
    return n;
}

}  // namespace sim
