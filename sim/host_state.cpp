/*
 * Converts between a vessel's state and its scenario lines: ParseHostStateLine applies one line,
 * WriteHostState emits the same keys in a fixed order. Angles are degrees in the text and radians
 * in the vessel. Attitude, rotation rate and tank levels are also stored as read, next to the
 * state they produced; the writer repeats them while that state is exactly unchanged. Malformed
 * values are reported through the LoadStatus rather than returned.
 */
#include "sim/host_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "sim/number_text.h"
#include "sim/portable_math.h"
#include "sim/scenario_block.h"
#include "sim/text_lines.h"

namespace sim {
namespace {

constexpr double kDeg = 0.017453292519943295;  // [rad/deg]

bool ReadFinite(std::string_view word, double& out) { return ParseDouble(word, out) && std::isfinite(out); }

// Four words are the key and its three numbers. On failure out may be partly written, so the
// caller reads into a scratch vector.
bool ReadVector(const std::vector<std::string_view>& words, VECTOR3& out) {
    return words.size() == 4 && ReadFinite(words[1], out.x) && ReadFinite(words[2], out.y) &&
           ReadFinite(words[3], out.z);
}

// Without a status the message is dropped; without a block there is no file or line to put before
// it.
void Report(void* status, const std::string& message) {
    auto* st = static_cast<LoadStatus*>(status);
    if (st == nullptr) return;
    if (st->block == nullptr) {
        st->errors.push_back(message);
        return;
    }
    // The number is that of the line handed over last, so a fault must be reported before the next
    // line is fetched.
    st->errors.push_back(Where(st->block->file, st->block->current_line_number(), message));
}

// The three numbers in their shortest form, built in one buffer. Adding 0
// turns a negative zero into 0: no "-0" in a scenario.
std::string Vec(const VECTOR3& v) {
    // The shortest form of a double takes at most 24 characters, so 32 for each leaves room for
    // the blanks and to_chars cannot run out.
    char buf[3 * 32];
    char* p = buf;
    for (double c : {v.x + 0.0, v.y + 0.0, v.z + 0.0}) {
        if (p != buf) *p++ = ' ';
        p = std::to_chars(p, buf + sizeof buf, c).ptr;
    }
    return std::string(buf, p);
}

// Exact comparison on purpose: any change, even in the last bit, must count as a change.
bool Same(const VECTOR3& a, const VECTOR3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

bool Same(const Mat3& a, const Mat3& b) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.m[i][j] != b.m[i][j]) return false;
    return true;
}

// Entries are applied one by one, so those before a bad entry stay in force. With max_mass 200,
// "0:0.5" sets tank 0 to 100.
bool ReadLevels(Vessel& v, const std::vector<std::string_view>& words, void* status) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view entry = words[i];
        const std::size_t colon = entry.find(':');
        int index = 0;
        double level = 0;
        if (colon == std::string_view::npos || !ParseInt(entry.substr(0, colon), index) ||
            !ReadFinite(entry.substr(colon + 1), level) || index < 0 || level < 0 || level > 1) {
            Report(status, "PRPLEVEL entry \"" + std::string(entry) + "\" is not INDEX:LEVEL with LEVEL in 0..1");
            return false;
        }
        // index is known not to be negative here, so the cast keeps its value.
        if (static_cast<std::size_t>(index) >= v.tanks.size()) {
            Report(status, "PRPLEVEL names tank " + FormatInt(index) + ", which the vessel lacks");
            return false;
        }
        Tank& tank = *v.tanks[index];
        tank.mass = level * tank.max_mass;
        tank.level_read = level;
        // Kept so that WriteHostState can tell whether the mass has changed since level_read was
        // stored.
        tank.mass_read = tank.mass;
    }
    return true;
}

}  // namespace

// The order of the factors matters, since rotations do not commute; AnglesFromAttitude takes the
// angles out of this same product, so the two must change together.
Mat3 AttitudeFromAngles(const VECTOR3& a) {
    return rotation({0, 0, 1}, a.z) * rotation({0, 1, 0}, a.y) * rotation({1, 0, 0}, a.x);
}

VECTOR3 AnglesFromAttitude(const Mat3& R) {
    // Rounding can push the element slightly past 1, where asin would give NaN. The result lies
    // within 90 degrees of zero, so an angle read as 100 cannot be recovered from the matrix.
    const double beta = sim::asin(std::clamp(-R.m[2][0], -1.0, 1.0));
    const double alpha = sim::atan2(R.m[2][1], R.m[2][2]);
    const double gamma = sim::atan2(R.m[1][0], R.m[0][0]);
    return {alpha, beta, gamma};
}

// A null or blank line and an unknown key are ignored without a report.
void ParseHostStateLine(Vessel& v, const char* line, void* status) {
    if (line == nullptr) return;
    const std::string_view text(line);
    const std::vector<std::string_view> words = SplitWords(text);
    if (words.empty()) return;
    const std::string_view key = words[0];
    VECTOR3 vec{};
    if (key == "RPOS" || key == "RVEL" || key == "AROT" || key == "VROT") {
        if (!ReadVector(words, vec)) return Report(status, std::string(key) + " needs three finite numbers");
        if (key == "RPOS") {
            v.pos = vec;
        } else if (key == "RVEL") {
            v.vel = vec;
        } else if (key == "AROT") {
            v.R = AttitudeFromAngles(vec * kDeg);
            // Keeps the degrees as read together with the matrix they gave, for WriteHostState to
            // compare.
            v.arot_read = {true, vec, v.R};
        } else {
            v.angvel = vec * kDeg;
            v.vrot_read = {true, vec, v.angvel};
        }
    } else if (key == "STATUS") {
        v.status = std::string(Trim(text.substr(text.find("STATUS") + 6)));
    } else if (key == "PRPLEVEL") {
        // The result can be ignored because ReadLevels has already reported any fault.
        ReadLevels(v, words, status);
    }
}

void WriteHostState(const Vessel& v, FILEHANDLE scn) {
    // Angles and levels that read in unchanged are written as read: converting
    // them back from the state they gave could change their last digit.
    const VECTOR3 arot = v.arot_read.set && Same(v.arot_read.R, v.R) ? v.arot_read.deg
                                                                     : AnglesFromAttitude(v.R) * (1 / kDeg);
    // The rate is compared in radians, as the vessel holds it, but the degrees are what gets
    // written.
    const VECTOR3 vrot = v.vrot_read.set && Same(v.vrot_read.rad, v.angvel) ? v.vrot_read.deg
                                                                            : v.angvel * (1 / kDeg);
    WriteScenarioLine(scn, "STATUS", v.status.c_str());
    WriteScenarioLine(scn, "RPOS", Vec(v.pos).c_str());
    WriteScenarioLine(scn, "RVEL", Vec(v.vel).c_str());
    WriteScenarioLine(scn, "AROT", Vec(arot).c_str());
    WriteScenarioLine(scn, "VROT", Vec(vrot).c_str());
    if (!v.tanks.empty()) {
        std::string levels;
        for (std::size_t i = 0; i < v.tanks.size(); ++i) {
            const Tank& t = *v.tanks[i];
            // A tank without capacity is written as level 0, which avoids dividing by zero.
            double level = t.max_mass > 0 ? t.mass / t.max_mass : 0.0;
            // A negative level_read counts as none read. Dividing back is not exact: level 0.1
            // with max_mass 3 would return as 0.10000000000000002.
            if (t.level_read >= 0 && t.mass_read == t.mass) level = t.level_read;
            if (!levels.empty()) levels += ' ';
            levels += FormatInt(static_cast<long long>(i)) + ":" + FormatShortest(level);
        }
        WriteScenarioLine(scn, "PRPLEVEL", levels.c_str());
    }
}

}  // namespace sim
