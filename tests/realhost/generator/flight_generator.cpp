#include "flight_generator.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace realhost {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAu = 1.495978707e11;  // [m]
constexpr double kGmSun = 1.32712444e20;  // [m^3/s^2]
constexpr long long kMaxFrames = 10000;

// splitmix64: the same numbers from the same seed on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1.0p-53; }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(double p) { return uniform(0, 1) < p; }
    template <typename T, std::size_t N>
    const T& pick(const T (&items)[N]) {
        return items[below(static_cast<int>(N))];
    }

private:
    std::uint64_t state_;
};

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The frame lengths a flight may use [s]: the propagator's changes of method
// and substeps lie between them.
constexpr double kFrames[] = {0.01, 0.02, 0.05, 0.1, 0.13, 0.2, 0.25, 0.3, 0.5, 0.7, 1.0};
// Status codes, in range and out of it, as a saved file may hold them.
constexpr int kMechanismStatus[] = {0, 1, 2, 3, 0, 1, 2, 3, -1, 4, 7};
constexpr int kSolarStatus[] = {0, 1, 2, 4, 0, 1, 2, 4, 3, -2, 9};
constexpr int kTrackMode[] = {0, 1, 2, 3, 0, 1, 2, 3, 5, -1};
constexpr int kEngineCode[] = {0, 1, 2, 3, 0, 1, 2, 3, 4, -1, 7};
constexpr std::string_view kMechanismKeys[] = {"Magnet", "PANEL1", "PANELEXT", "PANELEND", "VHF", "HF"};
constexpr double kLevels[] = {0, 0.1, 0.25, 0.5, 0.73, 1, 1};
constexpr std::string_view kGroups[] = {"main",    "retro",    "hover",    "pitchup",   "pitchdown",
                                        "yawleft", "yawright", "bankleft", "bankright", "right",
                                        "left",    "up",       "down",     "forward",   "back"};
// Keys without Shift: the vessel's commands, and keys it passes on that the
// simulator has no binding for (those it acts on itself are never pressed).
constexpr std::string_view kPlainKeys[] = {"g", "k", "1", "2", "3", "4", "5", "b", "c", "e", "j", "o", "u", "y"};
// Keys with Shift, which the vessel always takes.
constexpr std::string_view kShiftKeys[] = {"g",       "k",       "1",       "2", "3", "4", "5",
                                           "numpad5", "numpad1", "numpad8", "t", "r", "b", "numpad0"};
constexpr std::string_view kWheelKeys[] = {"numpad1", "numpad2", "numpad3", "numpad4",
                                           "numpad6", "numpad7", "numpad8", "numpad9"};

// The longitudes [rad] where the generator places ships: away from Earth
// (about 154 degrees) and Mars (about 106) at MJD 60000 (on the other dates
// a ship may pass them, and flies on as the simulator flies it).
double Longitude(Random& r) {
    const double deg = r.chance(0.75) ? r.uniform(180, 360) : r.uniform(0, 80);
    return deg * kPi / 180;
}

// Most flights keep every ship below 4 degrees a frame, where the
// simulator's lower orders (RK2, RK4) fly it; the flights at time
// acceleration (a third, drawn apart) take frames of 1 to 100 s and turns of
// up to 60 degrees a frame, where its sixth- and eighth-order schemes and,
// near a body, Encke's method take over. An attitude group at full level
// turns the vessel by up to 24 deg/s^2; the wheels by 2 deg/s^2 an axis, to
// 10 deg/s.
constexpr double kMaxTurnPerFrame = 3.6;  // [deg]
constexpr double kLongFrames[] = {1, 2, 5, 10, 20, 50, 100};  // [s]
constexpr double kMaxTurnPerLongFrame = 60;  // [deg]
constexpr double kGroupAcceleration = 24.0;  // [deg/s^2] at level 1
constexpr double kWheelAcceleration = 2.0;  // [deg/s^2] an axis
constexpr double kWheelRate = 10.0;  // [deg/s] an axis

// Bodies a fleet may fly near, each above its radius by the height given;
// half the fleets near a body with an atmosphere fly low, in its upper air.
struct NearBody {
    const char* name;
    double gm;  // [m^3/s^2], G times the simulator's mass
    double radius;  // [m]
    double lowest;  // least height above the radius [m]
    double lowest_in_air;  // the same for the low fleets [m]; 0 for a body without air
};
constexpr double kG = 6.67259e-11;
constexpr NearBody kNearBodies[] = {
    {"Earth", kG * 5.973698968e24, 6.37101e6, 3000e3, 200e3}, {"Moon", kG * 7.347673176382784e22, 1.738e6, 100e3, 0},
    {"Mars", kG * 6.418542e23, 3.39e6, 1000e3, 150e3},        {"Venus", kG * 4.86855374e24, 6.05184e6, 1000e3, 200e3},
    {"Mercury", kG * 3.301880e23, 2.4394e6, 100e3, 0},
};
// The giant planets and their large moons, near which a share of the fleets
// near a body fly instead (drawn apart, so that the others stay as they were).
constexpr NearBody kOuterBodies[] = {
    {"Jupiter", kG * 1.8986111e27, 6.9911e7, 3500e3, 2000e3},
    {"Io", kG * 8.933e22, 1.821e6, 100e3, 0},
    {"Europa", kG * 4.797e22, 1.565e6, 100e3, 0},
    {"Ganymede", kG * 1.482e23, 2.634e6, 100e3, 0},
    {"Callisto", kG * 1.076e23, 2.403e6, 100e3, 0},
    {"Saturn", kG * 5.6846272e26, 5.8232e7, 3500e3, 2000e3},
    {"Titan", kG * 1.35e23, 2.575e6, 700e3, 450e3},
    {"Rhea", kG * 2.49e21, 7.64e5, 50e3, 0},
};

// A place and velocity near the body: at one to four times the least
// height, moving across the radius at 1 to 1.15 times the circular speed,
// so that the orbit climbs from there and never comes lower.
std::vector<double> NearPlace(Random& r, const NearBody& b) {
    const double d = b.radius + b.lowest * r.uniform(1, 4);
    double u[3] = {r.uniform(-1, 1), r.uniform(-1, 1), r.uniform(-1, 1)};
    const double un = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]) + 1e-9;
    for (double& c : u) c /= un;
    // A direction across u: u x (a fixed axis not along it), made unit.
    const double a[3] = {std::fabs(u[1]) < 0.9 ? 0.0 : 1.0, std::fabs(u[1]) < 0.9 ? 1.0 : 0.0, 0.0};
    double w[3] = {u[1] * a[2] - u[2] * a[1], u[2] * a[0] - u[0] * a[2], u[0] * a[1] - u[1] * a[0]};
    const double wn = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    const double speed = std::sqrt(b.gm / d) * r.uniform(1.0, 1.15);
    for (double& c : w) c *= speed / wn;
    return {u[0] * d, u[1] * d, u[2] * d, w[0], w[1], w[2]};
}

std::string Ship(Random& r, int index, std::vector<double>& place, double top_rate, const char* body) {
    std::string s = "G" + std::to_string(index) + ":Vantrel\n";
    for (std::string_view key : kMechanismKeys) {
        if (!r.chance(0.7)) continue;
        const double pos = r.chance(0.3) ? (r.chance(0.5) ? 0.0 : 1.0) : r.uniform(0, 1);
        s += "  " + std::string(key) + " " + std::to_string(r.pick(kMechanismStatus)) + Format(" %.4f", pos) + "\n";
    }
    if (r.chance(0.8))
        s += "  SOLP " + std::to_string(r.pick(kSolarStatus)) + Format(" %.4f", r.uniform(0, 1)) + " " +
            std::to_string(r.pick(kTrackMode)) + Format(" %.4f", r.uniform(0, 1)) + "\n";
    if (r.chance(0.8)) s += "  eng_conf " + std::to_string(r.pick(kEngineCode)) + " \n";

    // Ships after the first fly close to it, some kilometres apart.
    if (place.empty()) {
        const double dist = r.uniform(0.95, 1.6) * kAu, lon = Longitude(r), lat = r.uniform(-0.05, 0.05);
        const double speed = std::sqrt(kGmSun / dist) * r.uniform(0.9, 1.1);
        place = {dist * std::cos(lat) * std::cos(lon), dist * std::sin(lat),
                 dist * std::cos(lat) * std::sin(lon), -speed * std::sin(lon),
                 speed * r.uniform(-0.02, 0.02),       speed * std::cos(lon)};
    }
    s += std::string("  STATUS Orbiting ") + body + "\n";
    s += "  RPOS" + Format(" %.3f", place[0] + r.uniform(-5e3, 5e3)) +
        Format(" %.3f", place[1] + r.uniform(-5e3, 5e3)) + Format(" %.3f", place[2] + r.uniform(-5e3, 5e3)) + "\n";
    s += "  RVEL" + Format(" %.4f", place[3] + r.uniform(-1, 1)) + Format(" %.4f", place[4] + r.uniform(-1, 1)) +
        Format(" %.4f", place[5] + r.uniform(-1, 1)) + "\n";

    // Attitudes anywhere: the middle angle at, near and away from the poles;
    // the outer ones large and negative too.
    double beta = r.uniform(-90, 90);
    const int pole = r.below(6);
    if (pole == 0) beta = r.chance(0.5) ? 90 : -90;
    if (pole == 1) beta = (r.chance(0.5) ? 1 : -1) * r.uniform(89.9, 90);
    const double span = r.chance(0.3) ? 720 : 180;
    s += "  AROT" + Format(" %.3f", r.uniform(-span, span)) + Format(" %.3f", beta) +
        Format(" %.3f", r.uniform(-span, span)) + "\n";
    if (r.chance(0.7)) {
        // Up to top_rate in all, on all three axes [deg/s].
        const double top = (r.chance(0.5) ? 1.0 : 0.1) * top_rate / std::sqrt(3.0);
        s += "  VROT";
        for (int axis = 0; axis < 3; ++axis) s += Format(" %.4f", r.chance(0.8) ? r.uniform(-top, top) : 0.0);
        s += "\n";
    }
    const int tank = r.below(5);
    if (tank == 0) s += "  PRPLEVEL 0:1\n";
    if (tank == 1 || tank == 2) s += "  PRPLEVEL 0:" + Format("%.6f", r.uniform(0.001, 1)) + "\n";
    if (tank == 3) s += "  PRPLEVEL 0:" + Format("%.9f", std::pow(10.0, r.uniform(-7, -4))) + "\n";
    if (r.chance(0.2)) {  // main engines left firing at the save (on the axis: they turn nothing)
        std::string levels = "  THLEVEL";
        for (int th = 0; th < 4; ++th)
            if (r.chance(0.6)) levels += " " + std::to_string(th) + ":" + Format("%.6f", r.pick(kLevels));
        // Not near a body, where a burn for the whole flight may bring the
        // ship down into it (drawn all the same, so the rest stays as it was).
        if (std::string_view(body) == "Sun") s += levels + "\n";
    }
    return s + "END\n";
}

}  // namespace

GeneratedFlight GenerateFlight(std::uint64_t seed) {
    Random r(seed * 0x2545F4914F6CDD1Dull + 1);
    GeneratedFlight f;
    const int ships = 1 + (r.chance(0.5) ? 0 : r.below(4));
    double dt = r.pick(kFrames);
    // Time acceleration, drawn apart so that the other flights stay as they were.
    Random pace(seed * 0xD6E8FEB86659FD93ull + 11);
    const bool accelerated = pace.chance(0.3);
    if (accelerated) dt = pace.pick(kLongFrames);
    const double rate_limit = (accelerated ? kMaxTurnPerLongFrame : kMaxTurnPerFrame) / dt;  // [deg/s], every frame
    const double start_rate = std::min(30.0, rate_limit / 2);  // the rest is left for the flight
    // A fifth of the flights on another date, MJD 20,000 to 100,000 (1913 to
    // 2132), drawn apart too; the others at MJD 60000.
    Random when(seed * 0xA0761D6478BD642Full + 13);
    const double mjd = when.chance(0.2) ? std::floor(when.uniform(20000, 100000)) : 60000.0;
    f.scenario = "BEGIN_DESC\nA generated flight, seed " + std::to_string(seed) + ".\nEND_DESC\n\n" +
        "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD " + Format("%.1f", mjd) + "\nEND_ENVIRONMENT\n\n" +
        "BEGIN_FOCUS\n  Ship G1\nEND_FOCUS\n\nBEGIN_SHIPS\n";
    // A third of the fleets fly near a planet or the Moon, drawn apart from
    // the rest so that the flights in solar orbit stay as they were.
    Random where(seed * 0x9E3779B97F4A7C15ull + 7);
    std::vector<double> place;
    const char* body = "Sun";
    if (where.chance(0.35)) {
        NearBody b = where.pick(kNearBodies);
        Random outer(seed * 0xBF58476D1CE4E5B9ull + 19);
        if (outer.chance(0.3)) b = outer.pick(kOuterBodies);
        // Low in the air, drawn apart too.
        Random air(seed * 0xE7037ED1A0B428DBull + 17);
        if (b.lowest_in_air != 0 && air.chance(0.5)) b.lowest = b.lowest_in_air;
        body = b.name;
        place = NearPlace(where, b);
    }
    for (int i = 1; i <= ships; ++i) f.scenario += Ship(r, i, place, start_rate, body);
    f.scenario += "END_SHIPS\n";

    const long long frames = std::min(kMaxFrames, std::llround(std::pow(10.0, r.uniform(1, 4))));
    std::string& s = f.script;
    s = "# A generated flight, seed " + std::to_string(seed) + ": " + std::to_string(frames) + " frames of " +
        Format("%g", dt) + " s\n";
    // The rate each ship may have reached, at most [deg/s]: what it started
    // with, and what the thrust and the wheels may have added since, on any ship.
    double rate_bound = start_rate;
    std::vector<std::pair<std::string, double>> firing;  // attitude groups set to a level above 0
    int wheel_keys = 0;
    bool holding = false;
    // The angular acceleration [deg/s^2] that what fires may give, without end.
    const auto push = [&] {
        double sum = 0;
        for (const auto& g : firing) sum += kGroupAcceleration * g.second;
        return sum;
    };
    for (long long left = frames; left > 0;) {
        const int actions = r.below(4);
        for (int a = 0; a < actions; ++a) {
            switch (r.below(8)) {
                case 0:
                case 1: {  // a key storm
                    const int presses = 1 + r.below(6);
                    for (int p = 0; p < presses; ++p)
                        s += r.chance(0.35) ? "press shift+" + std::string(r.pick(kShiftKeys)) + "\n"
                                            : "press " + std::string(r.pick(kPlainKeys)) + "\n";
                    break;
                }
                case 2:
                case 3: {  // thrust on one group or several
                    const int groups = 1 + r.below(3);
                    for (int g = 0; g < groups; ++g) {
                        const std::string group(r.pick(kGroups));
                        double level = r.pick(kLevels);
                        const bool attitude = group != "main" && group != "retro" && group != "hover";
                        // An attitude group fires only if one frame of it leaves room.
                        if (attitude && rate_bound + (push() + kGroupAcceleration * level) * dt > rate_limit) level = 0;
                        s += "thrust " + group + Format(" %g", level) + "\n";
                        if (attitude && level > 0) firing.emplace_back(group, level);
                    }
                    break;
                }
                case 4:  // the reaction wheels, or their release
                    if (holding || rate_bound + (push() + 2 * kWheelAcceleration) * dt > rate_limit) {
                        if (holding) s += "release all\n";
                        holding = false;
                        wheel_keys = 0;
                    } else {
                        wheel_keys = r.chance(0.3) ? 2 : 1;
                        s += "hold shift+" + std::string(r.pick(kWheelKeys)) +
                            (wheel_keys == 2 ? " " + std::string(r.pick(kWheelKeys)) : "") + "\n";
                        holding = true;
                    }
                    break;
                case 5:  // another ship, once the thrust of this one is off
                    if (ships == 1) break;
                    for (const auto& g : firing) s += "thrust " + g.first + " 0\n";
                    firing.clear();
                    s += "focus G" + std::to_string(1 + r.below(ships)) + "\n";
                    break;
                case 6: s += r.chance(0.5) ? "angvel\nsummary\n" : "anim\n"; break;
                default: s += r.chance(0.3) ? "state\n" : "groups\n"; break;
            }
        }
        long long n = std::min(left, 1 + static_cast<long long>(r.uniform(0, 1) * r.uniform(0, 1) * frames));
        // The frames the rate bound allows with what fires and turns now.
        // The wheels turn an axis by 2 deg/s^2 up to 10 deg/s: however long
        // they are held, each axis they turn adds at most (10 deg/s)^2 to the
        // square of the rate; for a few frames, 2 deg/s^2 each.
        const double thrust = push(), wheels = kWheelAcceleration * wheel_keys;
        const double wheel_cap = std::sqrt(rate_bound * rate_bound + kWheelRate * kWheelRate * wheel_keys);
        if (thrust > 0 || (wheels > 0 && wheel_cap > rate_limit)) {
            const double turning = thrust + wheels;
            const long long allowed = static_cast<long long>((rate_limit - rate_bound) / (turning * dt));
            n = std::max(1LL, std::min(n, allowed));
            rate_bound += turning * static_cast<double>(n) * dt;
        } else if (wheels > 0) {
            rate_bound = std::min(wheel_cap, rate_bound + wheels * static_cast<double>(n) * dt);
        }
        s += "step " + Format("%g", dt) + " " + std::to_string(n) + "\n";
        left -= n;
        // What fires stops, once the rate has no room left for another frame of it.
        if ((thrust > 0 || wheels > 0) && rate_bound + (thrust + wheels) * dt > rate_limit) {
            for (const auto& g : firing) s += "thrust " + g.first + " 0\n";
            firing.clear();
            if (holding) s += "release all\n";
            holding = false;
            wheel_keys = 0;
        }
    }
    if (holding) s += "release all\n";
    s += "angvel\nsummary\n";
    return f;
}

}  // namespace realhost
