/*
 * Turns an exact, word-based log into lines a person can read. PilotLog splits the text into lines
 * and picks a formatter by the first word; each formatter returns an empty string for a line it
 * cannot read, and that line is then copied unchanged. Number and Fixed are the shared steps for
 * reading and rounding values. The only state carried from line to line is whether a run of
 * animation lines is open.
 */
#include "tools/pilot_log.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"

namespace vantrelsim {
namespace {

constexpr double kDegPerRad = 180.0 / 3.14159265358979323846;

// The Vantrel's animations, in creation order.
constexpr const char* kAnimationNames[] = {
    "Magnet assembly",         "VHF antennas",    "HF antenna booms", "solar wings (fold)", "solar arrays' tracking",
    "solar arrays' extension", "solar wing ends",
};

std::string Fixed(double x, int decimals) {
    // For example -0.004 at two decimals comes out as "-0.00" and is returned as "0.00", while
    // "-0.01" keeps its sign because of the 1.
    std::string s = sim::FormatFixed(x, decimals);
    // A value that rounds to zero is zero, whatever its sign.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

// Infinities and NaN are refused as well, so a line holding one stays in its exact form.
bool Number(std::string_view word, double& x) { return sim::ParseDouble(word, x) && std::isfinite(x); }

// "summary NAME t T mass M speed S rate R"
std::string Summary(const std::vector<std::string_view>& w) {
    double t = 0, mass = 0, speed = 0, rate = 0;
    // Values sit at the odd positions after the name. The labels between them are not checked,
    // only the count of ten words, so a name containing a blank leaves the line as it was.
    if (w.size() != 10 || !Number(w[3], t) || !Number(w[5], mass) || !Number(w[7], speed) || !Number(w[9], rate))
        return "";
    return std::string(w[1]) + " at " + Fixed(t, 1) + " s: mass " + Fixed(mass, 1) + " kg, speed " + Fixed(speed, 2) +
        " m/s, turning at " + Fixed(rate * kDegPerRad, 2) + " deg/s";
}

// "angvel X Y Z" [rad/s], vessel frame: x pitch, y yaw, z bank.
std::string Rates(const std::vector<std::string_view>& w) {
    double r[3];
    if (w.size() != 4 || !Number(w[1], r[0]) || !Number(w[2], r[1]) || !Number(w[3], r[2])) return "";
    return "turning: pitch " + Fixed(r[0] * kDegPerRad, 2) + ", yaw " + Fixed(r[1] * kDegPerRad, 2) + ", bank " +
        Fixed(r[2] * kDegPerRad, 2) + " deg/s";
}

// "anim I STATE"
std::string Animation(const std::vector<std::string_view>& w) {
    int i = 0;
    double state = 0;
    if (w.size() != 3 || !sim::ParseInt(w[1], i) || !Number(w[2], state) || i < 0) return "";
    const std::size_t index = static_cast<std::size_t>(i);
    // The name depends on position alone, so the table must keep the creation order. Index 7 and
    // above fall back to the number, as in "animation 7".
    const std::string name =
        index < std::size(kAnimationNames) ? kAnimationNames[index] : "animation " + std::string(w[1]);
    // The tracking's state is the arrays' turn about their axis, 0..1.
    return "  " + name + ": " + Fixed(state, 3) + (index == 4 ? " (" + Fixed(state * 360.0, 0) + " deg)" : "");
}

// "text X Y COLOUR "TEXT"": the text alone, without its quotes and blanks.
std::string HudText(std::string_view line) {
    // The first and last quotes bound the text, so escaped quotes inside it are kept.
    const std::size_t open = line.find('"'), close = line.rfind('"');
    if (open == std::string_view::npos || close <= open) return "";
    std::string text;
    for (std::size_t i = open + 1; i < close; ++i) {
        // A backslash is dropped and the character after it is taken literally. The bound keeps
        // the closing quote out of the text.
        if (line[i] == '\\' && i + 1 < close) ++i;
        text += line[i];
    }
    // The indent makes the result non-empty even for blank text, so PilotLog does not fall back to
    // the raw line.
    return "  " + std::string(sim::Trim(text));
}

// "key K consumed" / "key K passed"
std::string Key(const std::vector<std::string_view>& w) {
    if (w.size() != 3) return "";
    return "pressed " + std::string(w[1]) +
        (w[2] == "consumed" ? ": the vessel took it" : ": the vessel passed it on to the simulator");
}

// "group TYPE N: i ..."
std::string Group(const std::vector<std::string_view>& w) {
    if (w.size() < 3) return "";
    std::string members;
    for (std::size_t i = 3; i < w.size(); ++i) members += (i > 3 ? " " : "") + std::string(w[i]);
    // The last character of the count word is its colon: "group 5 2: 13 23" becomes "thruster
    // group 5: 2 thrusters (13 23)".
    std::string n(w[2].substr(0, w[2].size() - 1));
    return "thruster group " + std::string(w[1]) + ": " + n + (n == "1" ? " thruster" : " thrusters") +
        (members.empty() ? "" : " (" + members + ")");
}

// A scenario line: its numbers' zeros without sign.
std::string StateLine(std::string_view line) {
    std::string out;
    std::size_t i = 0;
    while (i < line.size()) {
        // Splitting at single blanks gives empty words for runs of them, so the line's indent and
        // spacing survive.
        const std::size_t end = line.find(' ', i);
        std::string word(line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
        // "-0.000" becomes "0.000", "-0.5" is kept because of its 5, and a lone "-" is spared by
        // the size test.
        if (word.size() > 1 && word[0] == '-' && word.find_first_not_of("-0.") == std::string::npos) word.erase(0, 1);
        out += word;
        if (end == std::string_view::npos) break;
        out += ' ';
        i = end + 1;
    }
    return out;
}

}  // namespace

std::string PilotLog(std::string_view exact) {
    std::string out;
    bool in_animations = false;
    for (std::string_view line : sim::SplitLines(exact)) {
        const std::vector<std::string_view> w = sim::SplitWords(line);
        const std::string_view key = w.empty() ? std::string_view() : w[0];
        std::string said;
        if (key == "anim") {
            // The heading is written once for each unbroken run; any other line, even an empty
            // one, ends the run.
            if (!in_animations) out += "animations:\n";
            in_animations = true;
            said = Animation(w);
        } else {
            in_animations = false;
            if (key == "summary")
                said = Summary(w);
            else if (key == "angvel")
                said = Rates(w);
            else if (key == "hud")
                said = "HUD:";
            else if (key == "text")
                said = HudText(line);
            else if (key == "key")
                said = Key(w);
            else if (key == "group")
                said = Group(w);
            else if (!line.empty() && line[0] == ' ')
                said = StateLine(line);
        }
        // An empty result means an unknown or malformed line, which is passed through so that
        // nothing in the log is lost.
        out += said.empty() ? std::string(line) : said;
        out += '\n';
    }
    return out;
}

}  // namespace vantrelsim
