#include "sim/host_state.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "sim/number_text.h"
#include "sim/scenario_block.h"

namespace sim {
namespace {

constexpr double kDeg = 0.017453292519943295;

std::vector<std::string> Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

bool ReadVector(const std::vector<std::string>& tok, VECTOR3& out) {
    if (tok.size() != 4) return false;
    return ParseDouble(tok[1], out.x) && ParseDouble(tok[2], out.y) && ParseDouble(tok[3], out.z);
}

void Report(void* status, const std::string& message) {
    auto* st = static_cast<LoadStatus*>(status);
    if (st == nullptr) return;
    std::string where = st->block ? st->block->file + ":" + std::to_string(st->block->current_line_number()) : "";
    st->errors.push_back(where + ": " + message);
}

std::string Vec(const VECTOR3& v) {
    return FormatShortest(v.x) + " " + FormatShortest(v.y) + " " + FormatShortest(v.z);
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
    const std::string text(line);
    const std::vector<std::string> tok = Tokens(text);
    if (tok.empty()) return;
    const std::string& key = tok[0];
    VECTOR3 vec{};
    if (key == "RPOS" || key == "RVEL" || key == "AROT" || key == "VROT") {
        if (!ReadVector(tok, vec)) return Report(status, key + " needs three numbers");
        if (key == "RPOS") v.pos = vec;
        else if (key == "RVEL") v.vel = vec;
        else if (key == "AROT") v.R = AttitudeFromAngles(vec * kDeg);
        else v.angvel = vec * kDeg;
    } else if (key == "STATUS") {
        std::size_t at = text.find("STATUS") + 6;
        std::size_t start = text.find_first_not_of(" \t", at);
        v.status = start == std::string::npos ? std::string() : text.substr(start);
    } else if (key == "PRPLEVEL") {
        for (std::size_t i = 1; i < tok.size(); ++i) {
            std::size_t colon = tok[i].find(':');
            int index = 0;
            double level = 0;
            if (colon == std::string::npos || !ParseInt(std::string_view(tok[i]).substr(0, colon), index) ||
                !ParseDouble(std::string_view(tok[i]).substr(colon + 1), level) || index < 0 ||
                level < 0 || level > 1)
                return Report(status, "PRPLEVEL entry \"" + tok[i] + "\" is not INDEX:LEVEL with LEVEL in 0..1");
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
