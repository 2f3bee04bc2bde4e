#include "sim/files/host_state.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "sim/formats/scenario_block.h"
#include "sim/math/rotation.h"
#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"
#include "sim/world/world.h"

namespace sim {
namespace {

// Below this |w|^2 [rad^2/s^2] the simulator writes no VROT line: the vessel is at rest.
constexpr double kRestRate2 = 1e-8;

// The second test refuses infinities and NaN whatever ParseDouble accepts, so neither can enter
// the vessel's state from a file.
bool ReadFinite(std::string_view word, double& out) { return ParseDouble(word, out) && std::isfinite(out); }

// words[0] is the key, so exactly four words are needed: "RPOS 1 2 3" reads, while two or four
// numbers are refused. After a failure out may be partly filled and must not be used.
bool ReadVector(const std::vector<std::string_view>& words, VECTOR3& out) {
    return words.size() == 4 && ReadFinite(words[1], out.x) && ReadFinite(words[2], out.y) &&
        ReadFinite(words[3], out.z);
}

// status must be null or point to a LoadStatus, as the cast cannot check it. With null the message
// is dropped; without a block it is kept, but names no file or line.
void Report(void* status, const std::string& message) {
    auto* st = static_cast<LoadStatus*>(status);
    if (st == nullptr) return;
    if (st->block == nullptr) {
        st->errors.push_back(message);
        return;
    }
    st->errors.push_back(Where(st->block->file, st->block->current_line_number(), message));
}

// The three numbers in fixed notation, as the simulator writes its vectors.
std::string Fixed(const VECTOR3& v, int decimals) {
    return FormatFixed(v.x, decimals) + ' ' + FormatFixed(v.y, decimals) + ' ' + FormatFixed(v.z, decimals);
}

// Entries take effect as they are read: if the second is bad, the first has already changed its
// tank. Tanks not listed keep their mass, which is why LoadShip empties them all beforehand.
bool ReadLevels(Vessel& v, const std::vector<std::string_view>& words, void* status) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view entry = words[i];
        const std::size_t colon = entry.find(':');
        int index = 0;
        double level = 0;
        // The colon test has to come first: with npos, colon + 1 wraps to 0 and the level would be
        // read from the start of the entry.
        if (colon == std::string_view::npos || !ParseInt(entry.substr(0, colon), index) ||
            !ReadFinite(entry.substr(colon + 1), level) || index < 0 || level < 0 || level > 1) {
            Report(status, "PRPLEVEL entry " + Quoted(entry) + " is not INDEX:LEVEL with LEVEL in 0..1");
            return false;
        }
        if (static_cast<std::size_t>(index) >= v.tanks.size()) {
            Report(status, "PRPLEVEL names tank " + FormatInt(index) + ", which the vessel lacks");
            return false;
        }
        Tank& tank = *v.tanks[index];
        // The file holds a fraction, the tank a mass: "0:0.5" with a max_mass of 200 sets 100.
        v.set_propellant(tank, level * tank.max_mass);
    }
    return true;
}

// THLEVEL: every thruster's level to 0, then each one listed (INDEX, any one
// character, LEVEL, as the simulator scans them) to its level, as it was set.
bool ReadThrusterLevels(Vessel& v, const std::vector<std::string_view>& words, void* status) {
    // Indices count only the thrusters not deleted, as ThrusterLevels does when writing. With A, a
    // deleted B and C, index 1 means C.
    std::vector<Thruster*> live;
    for (const auto& t : v.thrusters)
        if (!t->deleted) live.push_back(t.get());
    // Levels are gathered first and applied after the loop, so a bad entry leaves every thruster
    // as it was.
    std::vector<std::pair<Thruster*, double>> levels;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view entry = words[i];
        // Position of the separator: in "12:0.5" it is 2, giving index 12 and the level from
        // position 3. The test below refuses an entry without an index, a separator or a level.
        std::size_t digits = entry.find_first_not_of("0123456789");
        int index = 0;
        double level = 0;
        if (digits == 0 || digits == std::string_view::npos || digits + 1 >= entry.size() ||
            !ParseInt(entry.substr(0, digits), index) || !ReadFinite(entry.substr(digits + 1), level)) {
            Report(status, "THLEVEL entry " + Quoted(entry) + " is not INDEX:LEVEL");
            return false;
        }
        if (static_cast<std::size_t>(index) >= live.size()) {
            Report(status, "THLEVEL names thruster " + FormatInt(index) + ", which the vessel lacks");
            return false;
        }
        levels.emplace_back(live[static_cast<std::size_t>(index)], level);
    }
    for (Thruster* t : live) t->level_permanent = 0.0;
    // If an index is listed twice, the later entry wins.
    for (const auto& [t, level] : levels) t->level_permanent = level;
    v.refresh_controls();
    return true;
}

// NAVFREQ: a channel for each receiver, in order (receivers not named keep
// theirs); XPDR: the transponder's channel.
bool ReadChannels(const std::vector<std::string_view>& words, std::uint32_t* channels, std::size_t count,
                  void* status) {
    // words holds at least the key, so this cannot wrap below 0.
    const std::size_t given = words.size() - 1;
    bool ok = given >= 1 && given <= count;
    // Room for two values, so count must not exceed 2; checking given against count first keeps
    // the loop inside the array.
    std::uint32_t read[2] = {0, 0};
    for (std::size_t i = 0; ok && i < given; ++i) ok = ParseUnsigned(words[i + 1], read[i]);
    if (!ok) {
        Report(status,
               std::string(words[0]) + " needs " + (count == 1 ? "one channel" : "one or two channels") +
                   " (whole numbers from 0 to 4294967295)");
        return false;
    }
    // Copied only once all words have parsed: a bad second channel leaves the first unchanged too.
    for (std::size_t i = 0; i < given; ++i) channels[i] = read[i];
    return true;
}

std::string Levels(const Vessel& v) {
    std::string levels;
    for (std::size_t i = 0; i < v.tanks.size(); ++i) {
        const Tank& t = *v.tanks[i];
        // The skip also keeps a tank with both mass and max_mass 0 away from the division below.
        // Indices do not close up: if tank 0 is empty and tank 1 holds 50 of 200, the result is
        // "1:0.250000".
        if (t.mass <= 0.0) continue;  // an empty tank is left out, and reads back empty
        if (!levels.empty()) levels += ' ';
        levels += FormatInt(static_cast<long long>(i)) + ":" + FormatFixed(t.mass / t.max_mass, 6);
    }
    return levels;
}

// The thrusters whose level is not 0, by index among the thrusters there are.
std::string ThrusterLevels(const Vessel& v, int decimals) {
    std::string levels;
    long long index = 0;
    for (const auto& t : v.thrusters) {
        if (t->deleted) continue;
        if (t->level_permanent != 0.0) {
            if (!levels.empty()) levels += ' ';
            levels += FormatInt(index) + ":" + FormatFixed(t->level_permanent, decimals);
        }
        // Counts idle thrusters too, so that the index matches the reader's list: levels 0, 0.5, 0
        // with 4 decimals give "1:0.5000".
        ++index;
    }
    return levels;
}

}  // namespace

void ParseHostStateLine(Vessel& v, const char* line, void* status) {
    if (line == nullptr) return;
    const std::string_view text(line);
    const std::vector<std::string_view> words = SplitWords(text);
    if (words.empty()) return;
    const std::string_view key = words[0];
    VECTOR3 vec{};
    auto* load = static_cast<LoadStatus*>(status);
    if (key == "RPOS" || key == "RVEL" || key == "AROT" || key == "VROT") {
        if (!ReadVector(words, vec)) return Report(status, std::string(key) + " needs three finite numbers");
        // RPOS and RVEL are relative to the STATUS body, wherever the lines
        // stand in the block; without a block to collect them, to the sun.
        if (key == "RPOS") {
            if (load == nullptr) return v.set_pos(vec + World::get().body_now(0).pos);
            // Only stored here, because a STATUS line further down may still change the body it is
            // relative to.
            load->rpos = vec;
            if (load->block != nullptr) load->place_line = load->block->current_line_number();
        } else if (key == "RVEL") {
            if (load == nullptr) return v.set_vel(vec + World::get().body_now(0).vel);
            load->rvel = vec;
        } else if (key == "AROT") {
            // Angles are in degrees in the file and in radians in the vessel; VROT is converted
            // the same way.
            v.set_attitude(AttitudeFromAngles(vec * kRadPerDeg));
        } else {
            v.angvel() = vec * kRadPerDeg;
        }
    } else if (key == "STATUS") {
        // "Orbiting BODY": a body of the solar system this host moves. It
        // has no surfaces to land on.
        const std::string_view value = Trim(text.substr(text.find("STATUS") + 6));
        if (words.size() >= 2 && words[1] == "Landed")
            return Report(status,
                          "STATUS " + Quoted(value) + ": the reference host has no surfaces for " +
                              (words.size() >= 3 ? std::string(words[2]) : "a landed vessel") + " to stand on");
        if (words.size() != 3 || words[1] != "Orbiting")
            return Report(status, "STATUS " + Quoted(value) + " is not \"Orbiting BODY\"");
        const std::string body(words[2]);
        const int index = SolarSystem::Find(body);
        if (index < 0)
            return Report(status, "STATUS " + Quoted(value) + ": the solar system has no body " + Quoted(body));
        if (!SolarSystem::Built(index))
            return Report(status,
                          "STATUS " + Quoted(value) + ": the reference host does not move " + body +
                              " (its ephemeris is not built in), so the vessel would be flown relative "
                              "to the wrong place");
        // Without a LoadStatus the line is still checked, but a valid one changes nothing.
        if (load != nullptr) {
            load->body = index;
            if (load->block != nullptr && load->place_line == 0) load->place_line = load->block->current_line_number();
        }
    } else if (key == "PRPLEVEL") {
        ReadLevels(v, words, status);
    } else if (key == "THLEVEL") {
        ReadThrusterLevels(v, words, status);
    } else if (key == "NAVFREQ") {
        ReadChannels(words, v.navfreq.data(), v.navfreq.size(), status);
    } else if (key == "XPDR") {
        ReadChannels(words, &v.xpdr, 1, status);
    }
}

bool PlaceLoadedVessel(Vessel& v, const LoadStatus& status, std::string& error) {
    World& world = World::get();
    const BodyState& body = world.body_now(status.body);
    v.set_pos(body.pos + status.rpos);
    v.set_vel(body.vel + status.rvel);
    // (Every body has a finite place: a date where one has none is refused at
    // its Date line, and RPOS and RVEL are finite.)
    // Inside a body the simulator would move the vessel out to the surface
    // (radially; from the centre, along +z): refused instead, as a place the
    // scenario did not mean. The sun's very centre is where a block without
    // a position leaves the vessel (and its save puts it back), as tests
    // place one.
    for (std::size_t i = 0; i < kBodyCount; ++i) {
        if (!SolarSystem::Built(static_cast<int>(i))) continue;
        const double d = length(v.pos() - world.body_now(static_cast<int>(i)).pos);
        if (i == 0 && d == 0) continue;
        if (d < kBodies[i].size) {
            const std::string file = status.block != nullptr ? status.block->file : "";
            error = Where(file, status.place_line,
                          "the block puts " + Quoted(v.name) + " inside " + kBodies[i].name + ", " + FormatFixed(d, 0) +
                              " m from its centre (its radius is " + FormatFixed(kBodies[i].size, 0) + " m)");
            return false;
        }
    }
    return true;
}

// reference_body indexes kBodies and must be valid. RPOS and RVEL are taken relative to the same
// body that STATUS names; otherwise the block would read back at another place.
void WriteHostState(const Vessel& v, FILEHANDLE scn) {
    const BodyState& body = World::get().body_now(v.reference_body);
    WriteScenarioLine(scn, "STATUS", (std::string("Orbiting ") + kBodies[v.reference_body].name).c_str());
    WriteScenarioLine(scn, "RPOS", Fixed(v.pos() - body.pos, 3).c_str());
    WriteScenarioLine(scn, "RVEL", Fixed(v.vel() - body.vel, 4).c_str());
    WriteScenarioLine(scn, "AROT", Fixed(AnglesFromAttitude(v.R()) * (1 / kRadPerDeg), 3).c_str());
    // The simulator writes THLEVEL with the decimals of the last line before
    // it: PRPLEVEL's 6, else VROT's 4, else AROT's 3.
    int decimals = 3;
    // Compares squares, so the limit is 1e-4 rad/s: 5e-5 gives 2.5e-9 and no line, 2e-4 gives 4e-8
    // and a line.
    if (dot(v.angvel(), v.angvel()) > kRestRate2) {
        WriteScenarioLine(scn, "VROT", Fixed(v.angvel() * (1 / kRadPerDeg), 4).c_str());
        decimals = 4;
    }
    const std::string levels = Levels(v);
    if (!levels.empty()) {
        WriteScenarioLine(scn, "PRPLEVEL", levels.c_str());
        decimals = 6;
    }
    // Has to follow the VROT and PRPLEVEL steps, which settle decimals: a level of 0.5 is written
    // 0.500 after AROT but 0.500000 after PRPLEVEL.
    const std::string thrusters = ThrusterLevels(v, decimals);
    if (!thrusters.empty()) WriteScenarioLine(scn, "THLEVEL", thrusters.c_str());
    const std::string navfreq = FormatInt(v.navfreq[0]) + ' ' + FormatInt(v.navfreq[1]);
    WriteScenarioLine(scn, "NAVFREQ", navfreq.c_str());
    if (v.caps.transponder) WriteScenarioLine(scn, "XPDR", FormatInt(v.xpdr).c_str());
}

}  // namespace sim
