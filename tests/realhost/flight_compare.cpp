#include "flight_compare.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sim/math/rotation.h"
#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"

namespace realhost {
namespace {

// How closely a number must agree: what the vessel decides by itself (keys,
// mechanisms, engine groups) exactly; what the host's physics gives within
// the differences that remain between the two hosts, each named. A tolerance
// may grow with the flight's length T and its frames N: absolute +
// per_frame N, and the terms that grow with the last place u of the
// flight's global coordinates: u (per_frame_ulps N + per_second_ulps T +
// per_second2_ulps T^2).
struct Tolerance {
    const char* name;
    double absolute;
    double relative;
    double per_frame = 0;
    // Growth in units of the last place of the flight's global coordinates.
    double per_frame_ulps = 0, per_second_ulps = 0, per_second2_ulps = 0;
};

constexpr Tolerance kExact{"", 0, 0};
constexpr Tolerance kTime{"time", 1e-9, 0};  // [s] the same fixed frames, summed
// The same torques through the same propagator: the last bits of the sums.
constexpr Tolerance kRate{"angular velocity", 1e-15, 1e-9};  // [rad/s]
constexpr Tolerance kMass{"mass", 0, 1e-12};  // [kg] the same burn
// Position and velocity: the same bodies and propagator, every body moved
// alike to the last place of its coordinates. Over days what the last places
// leave grows as a pull apart would, by half of it times T^2 over a flight of
// T seconds, and the pull grows with the last place, u: up to 3e-8 u /s^2
// (measured, every body in: 1.2 cm after 3.2 days 10,000 km above Mars in
// 100 s frames, seed 276, 3e-13 m/s^2, u = 3e-5 m; 6 mm after 2.1 days 270
// km above it at MJD 71870, seed 438; 2.6 cm after 1.4 days 9,000 km above
// Saturn in 100 s frames, seed 371, 3.4e-12 m/s^2, u = 2.4e-4 m).
constexpr double kResidualPull = 3e-8;  // [1/s^2] times the last place
constexpr Tolerance kSpeed{"speed", 1e-6, 0, 0, 0, kResidualPull};  // [m/s] relative to the reference body
// The bodies' positions themselves agree to a unit or two of the last place
// of their global coordinates (1.5e-5 m at 0.7 AU, 1.2e-4 m at 5.2 AU: the
// platforms' cosines in their series), and so does the vessel's; low over a
// body, its pull from a place so displaced moves the vessel a little each
// frame, and the orbit carries it on: up to 0.024 of that unit a frame
// (measured: 3 mm after 8362 frames of 5 s 457 km above Venus, 0.024; 1.2
// cm after 8362 frames of 5 s 230 km above Io, 0.012; in both architectures
// alike).
constexpr double kBodyUlpDrift = 0.03;  // of the last place, a frame
constexpr Tolerance kPosition{"position", 1e-3, 0, 0, kBodyUlpDrift, 0, kResidualPull / 2};  // [m]
constexpr Tolerance kVelocity{"velocity", 1e-6, 0, 0, 0, kResidualPull};  // [m/s]
// Tracking position, 0..1 of the arrays' turn: the vessel computes it with
// the same arctangent in both hosts (portable_math/), from the sun's
// direction in its frame, which both hosts give to the last places of the
// vessel's barycentric position (the origin the vessel takes for the sun):
// what remains is those places' share (measured: 2.1e-15 at worst over
// generated seeds 1 to 150, both architectures).
constexpr Tolerance kTracking{"tracking", 1e-12, 0};
constexpr Tolerance kPropellant{"tank level", 1e-9, 0};  // tank level 0..1: the same burn
// The attitude as a rotation (AROT's angles turned into the matrix), to the
// angles' printed digits; the angles themselves swing at the poles.
constexpr Tolerance kAttitude{"attitude", 1e-12, 0};  // [rad]
constexpr Tolerance kExactLevel{"thruster level", 1e-15, 0};  // to the printed digits

// A rule for the numbers of a kind of line, from the word at `first_number` on
// ("*" in `key` matches any first word; a `second` word, when given, must match too).
struct LineRule {
    std::string_view key;
    std::string_view second;
    std::size_t first_number;
    Tolerance tolerance;
};

// A vertex of a posed mesh group [m]: the graphics client keeps vertices as
// floats (1e-6 m at the mesh's 10 m) and, in each frame an animation moves,
// transforms them by each moving component's change since the frame before,
// once for every component that carries them (up to six nested ones, half a
// float's unit, 4.8e-7 m, each). So its rounding gathers frame by frame,
// whatever the frame's length: measured at worst 5.6e-7 m a frame (0.02 s
// frames, 1050 of them, the mechanisms deploying and the arrays turning),
// 2.8e-7 m in 1 s frames and 1.6e-7 m in 0.1 s frames.
constexpr Tolerance kVertex{"vertex", 1e-5, 0, 1e-6};

constexpr LineRule kRules[] = {
    {"vertex", "", 1, kVertex}, {"angvel", "", 1, kRate},   {"anim", "4", 2, kTracking},  // the arrays' sun tracking
    {"SOLP", "", 2, kTracking},  // status, tracking position, the lock's state and position
    {"RPOS", "", 1, kPosition}, {"RVEL", "", 1, kVelocity}, {"VROT", "", 1, kRate},
};

// body NAME X Y Z VX VY VZ: a body's global position and velocity.
constexpr Tolerance kBodyPosition{"body position", 1e-3, 0};  // [m]
constexpr Tolerance kBodyVelocity{"body velocity", 1e-6, 0};  // [m/s]

// air BODY ALT RHO T P Q MACH VX VY VZ: the altitude as a position; the
// atmosphere's numbers at altitudes that agree to a millimetre (the density
// falls by 1e-3 / H there, its scale height H down to 7 km near the ground);
// the airflow as a velocity.
constexpr Tolerance kAirState{"air", 0, 1e-7};
constexpr Tolerance kAirFields[] = {kExact,    kExact,    kPosition, kAirState, kAirState, kAirState,
                                    kAirState, kAirState, kVelocity, kVelocity, kVelocity};

// summary NAME t T mass M speed S rate R: each number with its own tolerance.
constexpr Tolerance kSummaryFields[] = {kExact, kExact, kExact, kTime, kExact, kMass, kExact, kSpeed, kExact, kRate};

// What a comparison of one flight knows besides its two lines.
struct Context {
    double seconds;
    double frames;
    double ulp;  // the last place of the flight's global coordinates [m]
    Margins* margins;
};

// Within the tolerance, beyond `slack` (what the texts' digits allow); the
// margin is recorded either way.
bool Close(double a, double b, const Tolerance& t, double slack, const Context& ctx) {
    if (a == b) return true;
    const double scale = std::max(std::fabs(a), std::fabs(b));
    const double allowed = std::max(t.absolute + t.per_frame * ctx.frames +
                                        ctx.ulp *
                                            (t.per_frame_ulps * ctx.frames + t.per_second_ulps * ctx.seconds +
                                             t.per_second2_ulps * ctx.seconds * ctx.seconds),
                                    t.relative * scale);
    const double excess = std::max(0.0, std::fabs(a - b) - slack);
    if (ctx.margins != nullptr) {
        Margin& m = (*ctx.margins)[t.name];
        m.worst = std::max(m.worst, excess);
        m.share = std::max(m.share, excess / allowed);
    }
    return !(excess > allowed);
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

// Words equal, or numbers within tolerance ("0:1" and "0:1.000000" are the
// same level; `listed` is the tolerance of such INDEX:LEVEL entries).
bool WordsAgree(std::string_view a, std::string_view b, const Tolerance& t, const Context& ctx,
                const Tolerance& listed = kPropellant, bool rounded = true) {
    if (a == b) return true;
    const std::size_t ca = a.find(':'), cb = b.find(':');
    if (ca != std::string_view::npos && cb != std::string_view::npos)
        return a.substr(0, ca) == b.substr(0, cb) && WordsAgree(a.substr(ca + 1), b.substr(cb + 1), listed, ctx);
    double x = 0, y = 0;
    if (!sim::ParseDouble(a, x) || !sim::ParseDouble(b, y)) return false;
    if (t.absolute == 0 && t.relative == 0) return x == y;
    return Close(x, y, t, rounded ? PrintedResolution(a) + PrintedResolution(b) : 0.0, ctx);
}

// AROT: the two attitudes as rotations, each element within what the angles'
// printed digits allow (an element moves at most one radian a radian of each
// of the three angles). The simulator writes "nan" for an attitude whose
// middle angle rounds past 90 degrees, and outer angles that are not the
// attitude's for one that stands at 90 (it reads them from two elements that
// rounding left near 0): the reference host keeps the angles read, and a line
// at the pole agrees with such a line at the same pole.
std::string AttitudesDisagree(const std::vector<std::string_view>& ref, const std::vector<std::string_view>& real,
                              const Context& ctx) {
    if (ref.size() != 4 || real.size() != 4) return "different numbers of words";
    VECTOR3 angles[2];
    double slack = 0;
    bool pole_nan = false;
    for (int h = 0; h < 2; ++h) {
        const auto& words = h == 0 ? ref : real;
        double* out[3] = {&angles[h].x, &angles[h].y, &angles[h].z};
        for (int i = 0; i < 3; ++i) {
            if (!sim::ParseDouble(words[i + 1], *out[i])) return "word " + sim::FormatInt(i + 2) + " differs";
            pole_nan = pole_nan || (h == 1 && std::isnan(*out[i]));
            slack += PrintedResolution(words[i + 1]) * sim::kRadPerDeg;
        }
    }
    if (pole_nan) return std::fabs(std::fabs(angles[0].y) - 90) < 0.01 ? "" : "word 3 differs";
    if (std::fabs(std::fabs(angles[0].y) - 90) < 0.001 && angles[0].y == angles[1].y) return "";
    const sim::Mat3 a = sim::AttitudeFromAngles(angles[0] * sim::kRadPerDeg);
    const sim::Mat3 b = sim::AttitudeFromAngles(angles[1] * sim::kRadPerDeg);
    bool agree = true;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) agree = Close(a.m[i][j], b.m[i][j], kAttitude, slack, ctx) && agree;
    return agree ? "" : "the attitudes differ";
}

std::string Disagreement(const std::vector<std::string_view>& ref, const std::vector<std::string_view>& real,
                         const Context& ctx) {
    if (ref.empty() || real.empty() || ref[0] != real[0]) return "different lines";
    const std::string_view key = ref[0];
    // The pilot cannot learn whether the vessel took a key; the key's name must agree.
    if (key == "key") return ref.size() >= 2 && real.size() >= 2 && ref[1] == real[1] ? "" : "different keys";
    if (key == "AROT") return AttitudesDisagree(ref, real, ctx);
    if (ref.size() != real.size()) return "different numbers of words";
    Tolerance tol = kExact;
    std::size_t from = ref.size();
    for (const LineRule& r : kRules)
        if (key == r.key && (r.second.empty() || (ref.size() > 1 && ref[1] == r.second))) {
            tol = r.tolerance;
            from = r.first_number;
        }
    // Both hosts print these lines' numbers in full (the shortest text that
    // reads back the same number); the scenario state's lines are rounded.
    // (a vertex: the reference's in full, the client's floats to the digits
    // that read back the same float).
    const bool rounded =
        key != "angvel" && key != "anim" && key != "summary" && key != "body" && key != "vertex" && key != "air";
    for (std::size_t i = 1; i < ref.size(); ++i) {
        Tolerance t = i >= from ? tol : kExact;
        if (key == "summary" && i < std::size(kSummaryFields)) t = kSummaryFields[i];
        if (key == "air" && i < std::size(kAirFields)) t = kAirFields[i];
        if (key == "PRPLEVEL") t = kPropellant;
        if (key == "body" && i >= 2) t = i < 5 ? kBodyPosition : kBodyVelocity;
        // A thruster's level is what was set, or 0 once its tank ran dry: exact.
        if (!WordsAgree(ref[i], real[i], t, ctx, key == "THLEVEL" ? kExactLevel : kPropellant, rounded))
            return "word " + sim::FormatInt(static_cast<long long>(i) + 1) + " differs";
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

std::string CompareFlights(std::string_view reference, std::string_view real_host, const FlightLength& length,
                           Margins* margins) {
    const double ulp = length.reach > 0 ? std::ldexp(1.0, std::ilogb(length.reach) - 52) : 0.0;
    const Context ctx{length.seconds, static_cast<double>(length.frames), ulp, margins};
    const std::vector<std::string_view> ref = Lines(reference), real = Lines(real_host);
    std::string report;
    const std::size_t n = std::max(ref.size(), real.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view a = i < ref.size() ? ref[i] : "(no line)";
        const std::string_view b = i < real.size() ? real[i] : "(no line)";
        const std::string why = Disagreement(sim::SplitWords(a), sim::SplitWords(b), ctx);
        if (why.empty()) continue;
        report += "line " + sim::FormatInt(static_cast<long long>(i) + 1) + ": " + why +
            "\n  reference: " + std::string(a) + "\n  real host: " + std::string(b) + "\n";
    }
    return report;
}

}  // namespace realhost
