#include "sim/host_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "sim/number_text.h"
#include "sim/scenario_block.h"

namespace sim {
namespace {

constexpr double kDeg = 0.017453292519943295;

// The words of a line one after another, split at white space as a stream
// reads them, without copying the line: it is read once per line of every
// scenario block.
class Words {
public:
    explicit Words(std::string_view text) : rest_(text) {}
    bool next(std::string_view& word) {
        const std::size_t start = rest_.find_first_not_of(kBlanks);
        if (start == std::string_view::npos) return false;
        rest_.remove_prefix(start);
        word = rest_.substr(0, rest_.find_first_of(kBlanks));
        rest_.remove_prefix(word.size());
        return true;
    }

private:
    static constexpr std::string_view kBlanks = " \t\n\v\f\r";
    std::string_view rest_;
};

// Exactly three numbers.
bool ReadVector(Words& words, VECTOR3& out) {
    std::string_view x, y, z, extra;
    if (!words.next(x) || !words.next(y) || !words.next(z) || words.next(extra)) return false;
    return ParseDouble(x, out.x) && ParseDouble(y, out.y) && ParseDouble(z, out.z);
}

void Report(void* status, const std::string& message) {
    auto* st = static_cast<LoadStatus*>(status);
    if (st == nullptr) return;
    std::string where = st->block ? st->block->file + ":" + std::to_string(st->block->current_line_number()) : "";
    st->errors.push_back(where + ": " + message);
}

// Three numbers in their shortest form, built in one buffer.
std::string Vec(const VECTOR3& v) {
    char buf[3 * 32];
    char* p = buf;
    for (double c : {v.x, v.y, v.z}) {
        if (p != buf) *p++ = ' ';
        p = std::to_chars(p, buf + sizeof buf, c).ptr;
    }
    return std::string(buf, p);
}

}  // namespace

Mat3 AttitudeFromAngles(const VECTOR3& a) {
    return rotation({0, 0, 1}, a.z) * rotation({0, 1, 0}, a.y) * rotation({1, 0, 0}, a.x);
}

VECTOR3 AnglesFromAttitude(const Mat3& R) {
    const double beta = std::asin(std::clamp(-R.m[2][0], -1.0, 1.0));
    const double alpha = std::atan2(R.m[2][1], R.m[2][2]);
    const double gamma = std::atan2(R.m[1][0], R.m[0][0]);
    return {alpha, beta, gamma};
}

void ParseHostStateLine(Vessel& v, const char* line, void* status) {
    if (line == nullptr) return;
    const std::string_view text(line);
    Words words(text);
    std::string_view key;
    if (!words.next(key)) return;
    VECTOR3 vec{};
    if (key == "RPOS" || key == "RVEL" || key == "AROT" || key == "VROT") {
        if (!ReadVector(words, vec)) return Report(status, std::string(key) + " needs three numbers");
        if (key == "RPOS") v.pos = vec;
        else if (key == "RVEL") v.vel = vec;
        else if (key == "AROT") v.R = AttitudeFromAngles(vec * kDeg);
        else v.angvel = vec * kDeg;
    } else if (key == "STATUS") {
        std::size_t at = text.find("STATUS") + 6;
        std::size_t start = text.find_first_not_of(" \t", at);
        v.status = start == std::string_view::npos ? std::string() : std::string(text.substr(start));
    } else if (key == "PRPLEVEL") {
        for (std::string_view entry; words.next(entry);) {
            std::size_t colon = entry.find(':');
            int index = 0;
            double level = 0;
            if (colon == std::string_view::npos || !ParseInt(entry.substr(0, colon), index) ||
                !ParseDouble(entry.substr(colon + 1), level) || index < 0 || level < 0 || level > 1)
                return Report(status,
                              "PRPLEVEL entry \"" + std::string(entry) + "\" is not INDEX:LEVEL with LEVEL in 0..1");
            if (static_cast<std::size_t>(index) >= v.tanks.size())
                return Report(status, "PRPLEVEL names tank " + std::to_string(index) + ", which the vessel lacks");
            v.tanks[index]->mass = level * v.tanks[index]->max_mass;
        }
    }
}

void WriteHostState(const Vessel& v, FILEHANDLE scn) {
    WriteScenarioLine(scn, "STATUS", v.status.c_str());
    WriteScenarioLine(scn, "RPOS", Vec(v.pos).c_str());
    WriteScenarioLine(scn, "RVEL", Vec(v.vel).c_str());
    WriteScenarioLine(scn, "AROT", Vec(AnglesFromAttitude(v.R) * (1 / kDeg)).c_str());
    WriteScenarioLine(scn, "VROT", Vec(v.angvel * (1 / kDeg)).c_str());
    if (!v.tanks.empty()) {
        std::string levels;
        for (std::size_t i = 0; i < v.tanks.size(); ++i) {
            const Tank& t = *v.tanks[i];
            if (!levels.empty()) levels += ' ';
            levels += std::to_string(i) + ":" + FormatShortest(t.max_mass > 0 ? t.mass / t.max_mass : 0.0);
        }
        WriteScenarioLine(scn, "PRPLEVEL", levels.c_str());
    }
}

}  // namespace sim
