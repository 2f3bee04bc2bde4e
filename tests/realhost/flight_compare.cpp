#include "flight_compare.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"

namespace realhost {
namespace {

// How closely a number must agree. The real host adds the planets' gravity
// and integrates with its own method, and its global origin is the solar
// system's barycentre, not the sun: positions, velocities and what the sun's
// direction drives (the arrays' tracking) drift apart slowly; everything the
// vessel decides by itself (keys, mechanisms, engine groups) must not.
struct Tolerance {
    double absolute;
    double relative;
};

constexpr Tolerance kExact{0, 0};
constexpr Tolerance kTime{1e-9, 0};              // [s] a sum of fixed frames
constexpr Tolerance kRate{1e-9, 1e-6};           // [rad/s]
constexpr Tolerance kSpeed{0, 1e-6};             // [m/s] heliocentric speed
constexpr Tolerance kPosition{1, 1e-9};          // [m]
constexpr Tolerance kVelocity{1e-4, 1e-8};       // [m/s]
constexpr Tolerance kAttitude{0.01, 0};          // [deg]
// Tracking position, 0..1 of the arrays' turn: the simulator's sun stands up
// to 1.35e9 m from the origin the vessel takes it at, 0.009 rad (0.0014 of a
// turn) off the vessel's line at 1 AU.
constexpr Tolerance kTracking{2e-3, 0};
constexpr Tolerance kPropellant{1e-6, 0};        // tank level 0..1

// A rule for the numbers of a kind of line, from the word at `first_number` on
// ("*" in `key` matches any first word; a `second` word, when given, must match too).
struct LineRule {
    std::string_view key;
    std::string_view second;
    std::size_t first_number;
    Tolerance tolerance;
};

constexpr LineRule kRules[] = {
    {"angvel", "", 1, kRate},
    {"anim", "4", 2, kTracking},  // the arrays' sun tracking
    {"SOLP", "", 2, kTracking},   // status, tracking position, the lock's state and position
    {"RPOS", "", 1, kPosition},
    {"RVEL", "", 1, kVelocity},
    {"AROT", "", 1, kAttitude},
    {"VROT", "", 1, kRate},
};

// summary NAME t T mass M speed S rate R: each number with its own tolerance.
constexpr Tolerance kSummaryFields[] = {kExact, kExact, kExact, kTime, kExact, {0, 1e-12}, kExact, kSpeed, kExact, kRate};

bool Close(double a, double b, Tolerance t) {
    if (a == b) return true;
    const double scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= std::max(t.absolute, t.relative * scale);
}

// Half a unit of the last digit a number's text shows: the host writes its
// own lines with few digits (3 significant for a position in a vessel's saved
// state, "1.5e+11"), so two numbers, each rounded to its own digits, can agree
// no closer than the sum of their halves.
double PrintedResolution(std::string_view word) {
    const std::size_t e = word.find_first_of("eE");
    int exponent = 0;
    if (e != std::string_view::npos && !sim::ParseInt(word.substr(word[e + 1] == '+' ? e + 2 : e + 1), exponent))
        return 0;
    const std::string_view mantissa = word.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    return 0.5 * std::pow(10.0, exponent - decimals);
}

// Words equal, or numbers within tolerance ("0:1" and "0:1.000000" are the same tank level).
bool WordsAgree(std::string_view a, std::string_view b, Tolerance t) {
    if (a == b) return true;
    const std::size_t ca = a.find(':'), cb = b.find(':');
    if (ca != std::string_view::npos && cb != std::string_view::npos)
        return a.substr(0, ca) == b.substr(0, cb) && WordsAgree(a.substr(ca + 1), b.substr(cb + 1), kPropellant);
    double x = 0, y = 0;
    if (!sim::ParseDouble(a, x) || !sim::ParseDouble(b, y)) return false;
    if (t.absolute == 0 && t.relative == 0) return x == y;
    t.absolute = std::max(t.absolute, PrintedResolution(a) + PrintedResolution(b));
    return Close(x, y, t);
}

std::string Disagreement(const std::vector<std::string_view>& ref, const std::vector<std::string_view>& real) {
    if (ref.empty() || real.empty() || ref[0] != real[0]) return "different lines";
    const std::string_view key = ref[0];
    // The pilot cannot learn whether the vessel took a key; the key's name must agree.
    if (key == "key") return ref.size() >= 2 && real.size() >= 2 && ref[1] == real[1] ? "" : "different keys";
    if (ref.size() != real.size()) return "different numbers of words";
    Tolerance tol = kExact;
    std::size_t from = ref.size();
    for (const LineRule& r : kRules)
        if (key == r.key && (r.second.empty() || (ref.size() > 1 && ref[1] == r.second))) {
            tol = r.tolerance;
            from = r.first_number;
        }
    for (std::size_t i = 1; i < ref.size(); ++i) {
        Tolerance t = i >= from ? tol : kExact;
        if (key == "summary" && i < std::size(kSummaryFields)) t = kSummaryFields[i];
        if (key == "PRPLEVEL") t = kPropellant;
        if (!WordsAgree(ref[i], real[i], t)) return "word " + sim::FormatInt(static_cast<long long>(i) + 1) + " differs";
    }
    return "";
}

bool EmptyGroup(std::string_view line) {
    const std::vector<std::string_view> words = sim::SplitWords(line);
    return words.size() == 3 && words[0] == "group" && words[2] == "0:";
}

// The hosts list thruster groups in different orders (creation, type): each
// run of "group" lines compares as a set. The host simulator keeps a main,
// retro and hover group whether the vessel made one or not: an empty group is
// no group.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines = sim::SplitLines(text);
    lines.erase(std::remove_if(lines.begin(), lines.end(), EmptyGroup), lines.end());
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t end = i;
        while (end < lines.size() && lines[end].substr(0, 6) == "group ") ++end;
        if (end == i) {
            ++i;
            continue;
        }
        std::sort(lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(end));
        i = end;
    }
    return lines;
}

}  // namespace

std::string CompareFlights(std::string_view reference, std::string_view real_host) {
    const std::vector<std::string_view> ref = Lines(reference), real = Lines(real_host);
    std::string report;
    const std::size_t n = std::max(ref.size(), real.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view a = i < ref.size() ? ref[i] : "(no line)";
        const std::string_view b = i < real.size() ? real[i] : "(no line)";
        const std::string why = Disagreement(sim::SplitWords(a), sim::SplitWords(b));
        if (why.empty()) continue;
        report += "line " + sim::FormatInt(static_cast<long long>(i) + 1) + ": " + why + "\n  reference: " +
                  std::string(a) + "\n  real host: " + std::string(b) + "\n";
    }
    return report;
}

}  // namespace realhost
