/*
 * Turns a script's text into a list of checked commands, and supplies the thruster group names and
 * the help text. ParseScript takes the text line by line: the comment is cut off first, then the
 * words are split, with quotes honoured for commands that name a file, and ParseCommand fills one
 * ScriptCommand from them. LineReader carries the line's words and the caller's error string
 * through these checks, so a failed check sets the message and returns false in one step. Parsing
 * stops at the first bad line, and no command is carried out here.
 */
#include "sim/script/script.h"

#include <algorithm>

#include <cmath>
#include <new>

#include "sim/world/group_types.h"
#include "sim/script/key_names.h"
#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"

namespace sim {
namespace {

// A row serves both directions: ParseCommand finds the type from the name, GroupTypeName the name
// from the type.
struct GroupName {
    const char* name;
    THGROUP_TYPE type;
};

// In THGROUP_TYPE order, so that a type indexes its own row.
constexpr GroupName kGroupNames[] = {
    {"main", THGROUP_MAIN},
    {"retro", THGROUP_RETRO},
    {"hover", THGROUP_HOVER},
    {"pitchup", THGROUP_ATT_PITCHUP},
    {"pitchdown", THGROUP_ATT_PITCHDOWN},
    {"yawleft", THGROUP_ATT_YAWLEFT},
    {"yawright", THGROUP_ATT_YAWRIGHT},
    {"bankleft", THGROUP_ATT_BANKLEFT},
    {"bankright", THGROUP_ATT_BANKRIGHT},
    {"right", THGROUP_ATT_RIGHT},
    {"left", THGROUP_ATT_LEFT},
    {"up", THGROUP_ATT_UP},
    {"down", THGROUP_ATT_DOWN},
    {"forward", THGROUP_ATT_FORWARD},
    {"back", THGROUP_ATT_BACK},
};
// GroupTypeName indexes the table by type, so a missing row would read past its end. This checks
// the count alone; the order of the rows has to be kept by hand.
static_assert(sizeof(kGroupNames) / sizeof(kGroupNames[0]) == kGroupTypes, "a name for every group type");

// Long enough for any flight, short enough that the count is exact.
constexpr double kMaxSteps = 1e9;
// Widest and tallest picture [pixels]: its drawing buffers stay within a few hundred MiB.
constexpr long long kMaxPicture = 4096;

// Changes the letters A to Z and leaves other bytes alone, so the result does not depend on the
// locale.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return out;
}

// Holds references, so the file name, the error string and the words must outlive it. ParseScript
// makes a new one for a line once its words are final.
struct LineReader {
    const std::string& file;
    int line;
    std::string& error;
    const std::vector<std::string_view>& words;

    // Returns false so that a check can set the message and leave in one expression, as in `return
    // in.fail(...)`.
    bool fail(const std::string& message) {
        error = Where(file, line, message);
        return false;
    }
    std::string usage(const char* form) { return std::string("usage: ") + form; }

    // The limits count the arguments without the command word. Callers run this before they index
    // words, because the other readers do not check that word i exists. The line must have at
    // least one word, or the subtraction would wrap.
    bool count(std::size_t min, std::size_t max, const char* form) {
        const std::size_t n = words.size() - 1;
        return (n >= min && n <= max) || fail(usage(form));
    }
    bool number(std::size_t i, double& out, const char* what) {
        // A value that reads as infinite or not-a-number is refused too, so later range checks
        // work on finite numbers.
        if (ParseDouble(words[i], out) && std::isfinite(out)) return true;
        return fail(std::string(what) + " " + Quoted(words[i]) + " is not a number");
    }
    // The word is read as an int, so a number too large for one fails like any other bad word,
    // whatever max is. out changes on success alone.
    bool whole(std::size_t i, long long& out, long long min, long long max, const char* what) {
        int n = 0;
        if (ParseInt(words[i], n) && n >= min && n <= max) {
            out = n;
            return true;
        }
        return fail(std::string(what) + " " + Quoted(words[i]) + " is not a whole number from " + FormatInt(min) +
                    " to " + FormatInt(max));
    }
    // Words i and i + 1 as a surface's width and height [pixels].
    bool size(std::size_t i, long long min, long long max, ScriptCommand& c) {
        long long width = 0, height = 0;
        if (!whole(i, width, min, max, "width") || !whole(i + 1, height, min, max, "height")) return false;
        c.width = static_cast<int>(width);
        c.height = static_cast<int>(height);
        return true;
    }
    bool chord(std::string_view word, KeyChord& out) {
        const std::string name = Lower(word);
        // A view into name: taking the prefix off moves the view and leaves name whole. "Shift+G"
        // gives shift = true, the key "g" and the stored name "shift+g", while an error quotes the
        // word as the script spelt it.
        std::string_view key = name;
        out.shift = key.rfind("shift+", 0) == 0;
        if (out.shift) key.remove_prefix(6);
        if (!KeyCode(key, out.key)) return fail("unknown key " + Quoted(word));
        out.name = name;
        return true;
    }
};

// Fills c from one line's words, or sets the error and returns false, in which case c may be half
// filled and is to be dropped. Command words are matched exactly, in lower case.
bool ParseCommand(LineReader& in, std::string_view line_text, ScriptCommand& c) {
    const std::string_view op = in.words[0];
    const auto& w = in.words;
    long long n = 0;
    if (op == "step") {
        c.op = ScriptOp::Step;
        if (!in.count(1, 2, "step DT [N]") || !in.number(1, c.dt, "step length")) return false;
        // A length of 0 is accepted here, unlike in run, which divides by it.
        if (c.dt < 0) return in.fail("step length must not be negative");
        // Three words are the command, DT and N. Without N, c.steps keeps its initial value.
        if (w.size() == 3 && !in.whole(2, c.steps, 0, 2147483647, "step count")) return false;
        return true;
    }
    if (op == "run") {
        c.op = ScriptOp::Run;
        double t = 0;
        c.dt = 0.02;
        if (!in.count(1, 2, "run T [DT]") || !in.number(1, t, "run time")) return false;
        if (w.size() == 3 && !in.number(2, c.dt, "step length")) return false;
        if (t < 0) return in.fail("run time must not be negative");
        // Has to come before the division below.
        if (c.dt <= 0) return in.fail("step length must be more than 0");
        // Rounded to whole steps, so the time flown can differ from T: `run 1 0.3` gives 3.33, so
        // 3 steps and 0.9 s.
        const double steps = std::round(t / c.dt);
        // A huge T over a tiny DT can overflow to infinity, which this refuses as well, before the
        // cast to an integer that could not hold it.
        if (!(steps <= kMaxSteps)) return in.fail("run of more than 1e9 steps");
        c.steps = static_cast<long long>(steps);
        return true;
    }
    if (op == "press") {
        c.op = ScriptOp::Press;
        c.keys.resize(1);
        // The count is checked first; && then keeps chord from reading a word that is not there.
        return in.count(1, 1, "press [shift+]KEY") && in.chord(w[1], c.keys[0]);
    }
    if (op == "hold" || op == "release") {
        c.op = op == "hold" ? ScriptOp::Hold : ScriptOp::Release;
        if (!in.count(1, 256, op == "hold" ? "hold [shift+]KEY ..." : "release KEY ... | release all")) return false;
        // "all" has this meaning when it stands alone. Among other words it is looked up as a key
        // name. The list of keys stays empty for ReleaseAll.
        if (c.op == ScriptOp::Release && w.size() == 2 && w[1] == "all") {
            c.op = ScriptOp::ReleaseAll;
            return true;
        }
        c.keys.resize(w.size() - 1);
        // Word 0 is the command, so word i fills key i - 1. One unknown key refuses the whole
        // line.
        for (std::size_t i = 1; i < w.size(); ++i)
            if (!in.chord(w[i], c.keys[i - 1])) return false;
        return true;
    }
    if (op == "thrust") {
        c.op = ScriptOp::Thrust;
        if (!in.count(2, 2, "thrust GROUP LEVEL")) return false;
        bool found = false;
        for (const GroupName& g : kGroupNames)
            if (w[1] == g.name) {
                c.group = g.type;
                found = true;
            }
        if (!found) {
            // The list of known names comes from the same table as the search, so the message
            // follows any change to it.
            std::string known;
            for (const GroupName& g : kGroupNames) known += std::string(known.empty() ? "" : ", ") + g.name;
            return in.fail("unknown thruster group " + Quoted(w[1]) + " (one of " + known + ")");
        }
        if (!in.number(2, c.level, "level")) return false;
        if (c.level < 0 || c.level > 1) return in.fail("level must be from 0 to 1");
        return true;
    }
    if (op == "hud") {
        c.op = ScriptOp::Hud;
        // A size of 0 is allowed here, whereas a picture needs at least 1 pixel each way.
        return in.count(2, 2, "hud W H") && in.size(1, 0, 100000, c);
    }
    if (op == "picture") {
        c.op = ScriptOp::Picture;
        c.width = 1024;
        c.height = 768;
        // Either no size or both numbers: a width alone is refused, which count could not express,
        // since it takes a range.
        if (w.size() != 2 && w.size() != 4) return in.fail(in.usage("picture FILE.png [W H]"));
        c.text = std::string(w[1]);
        // The length test must come first, as size() - 4 would wrap for a shorter name and substr
        // would throw. The ending may be in any letter case, so "a.PNG" passes.
        if (c.text.size() < 4 || Lower(c.text.substr(c.text.size() - 4)) != ".png")
            return in.fail("a picture is a PNG file: its name ends in .png");
        return w.size() == 2 || in.size(2, 1, kMaxPicture, c);
    }
    if (op == "view") {
        c.op = ScriptOp::View;
        if (!in.count(2, 3, "view AZIMUTH ELEVATION [DISTANCE]") || !in.number(1, c.view.azimuth_deg, "azimuth") ||
            !in.number(2, c.view.elevation_deg, "elevation"))
            return false;
        if (c.view.elevation_deg < -90 || c.view.elevation_deg > 90)
            return in.fail("elevation must be from -90 to 90 degrees");
        if (w.size() == 4 && !in.number(3, c.view.distance_m, "distance")) return false;
        // A distance of 0 means "fit the vessel" in CameraView, and a script asks for that by
        // leaving the number out, so a written distance has to be positive.
        if (w.size() == 4 && !(c.view.distance_m > 0)) return in.fail("distance must be more than 0 m");
        // Angles given by a script count from the nose; without this they would be added to the
        // sun's direction in FromNose.
        c.view.from_sun = false;
        return true;
    }
    if (op == "pose") {
        c.op = ScriptOp::Pose;
        if (!in.count(0, 1, "pose [G]")) return false;
        // c.mesh_group keeps its initial value, which stands for every group.
        if (w.size() == 1) return true;  // every group
        if (!in.whole(1, n, 0, 2147483646, "mesh group")) return false;
        c.mesh_group = static_cast<UINT>(n);
        return true;
    }
    if (op == "save" || op == "focus" || op == "body") {
        c.op = op == "save" ? ScriptOp::Save : op == "focus" ? ScriptOp::Focus : ScriptOp::Body;
        if (!in.count(1, 1, op == "save" ? "save FILE" : op == "focus" ? "focus NAME" : "body NAME")) return false;
        c.text = std::string(w[1]);
        // Can happen with a quoted file name: `save ""` has two words, the second one empty.
        if (c.text.empty()) return in.fail(std::string(op) + ": empty name");
        return true;
    }
    if (op == "echo") {
        c.op = ScriptOp::Echo;
        // Taken from the line and not from the words, so blanks inside the text survive. The inner
        // Trim puts "echo" at the start, where 4 is its length; the outer one removes the blanks
        // after it. A comment is already gone by then.
        c.text = std::string(Trim(Trim(line_text).substr(4)));
        return true;
    }
    struct Plain {
        std::string_view name;
        ScriptOp op;
    };
    // Commands without arguments differ in name and op alone, so a new one needs just a row here.
    static constexpr Plain kPlain[] = {{"anim", ScriptOp::Anim},       {"angvel", ScriptOp::Angvel},
                                       {"groups", ScriptOp::Groups},   {"state", ScriptOp::State},
                                       {"summary", ScriptOp::Summary}, {"clock", ScriptOp::Clock},
                                       {"air", ScriptOp::Air}};
    for (const Plain& p : kPlain) {
        if (op != p.name) continue;
        c.op = p.op;
        if (w.size() != 1) return in.fail(std::string(p.name) + " takes no arguments");
        return true;
    }
    return in.fail("unknown command " + Quoted(op));
}

// Whether a line's command names a file, which may be given in double
// quotes (a name with blanks or a '#' in it).
bool NamesAFile(std::string_view line) {
    // Looks at the first word alone, so it gives the same answer before and after the comment is
    // cut off; WithoutComment and ParseScript both rely on that.
    const std::vector<std::string_view> words = SplitWords(line);
    return !words.empty() && (words[0] == "save" || words[0] == "picture");
}

// The words of a file-naming command: a word in double quotes is what they
// enclose, blanks and '#' included; false when a quote is left open.
bool QuotedWords(std::string_view line, std::vector<std::string_view>& words) {
    // Replaces the plain split, which would have broken a quoted name at its blanks.
    words.clear();
    std::size_t i = 0;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; };
    while (true) {
        while (i < line.size() && blank(line[i])) ++i;
        if (i == line.size()) return true;
        // A quote counts at the start of a word; inside a word it is an ordinary character, so a"b
        // stays one word with its quote.
        if (line[i] == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) return false;
            words.push_back(line.substr(i + 1, end - i - 1));
            // The next word may start right after the closing quote: "a"b gives the two words a
            // and b, which the argument count then judges.
            i = end + 1;
        } else {
            const std::size_t start = i;
            while (i < line.size() && !blank(line[i])) ++i;
            words.push_back(line.substr(start, i - start));
        }
    }
}

// The command of a line, without its comment: a '#' starts one, except in the
// name of `focus NAME`, which is read whole (ship names may hold a '#'), and
// in a quoted file name; a comment may follow the name after a blank.
std::string_view WithoutComment(std::string_view line) {
    const std::vector<std::string_view> words = SplitWords(line);
    // The search for '#' starts at this offset, so everything before it is kept as part of the
    // command.
    std::size_t from = 0;
    // The offset is a pointer difference, which works because the words are views into line. In
    // `focus A#1 # x` the name ends at offset 9, so the '#' at 10 starts the comment and the one
    // in the name is kept.
    if (words.size() >= 2 && words[0] == "focus")
        from = static_cast<std::size_t>(words[1].data() + words[1].size() - line.data());
    if (NamesAFile(line)) {
        // Past every closed pair of quotes.
        for (std::size_t open = line.find('"'); open != std::string_view::npos && open < line.find('#', from);) {
            // In `save "a#b" # c` the quotes are at 5 and 9, so from becomes 10 and the '#' at 11
            // is the one that cuts. The loop stops at a quote that lies beyond the next '#', since
            // that quote belongs to the comment.
            const std::size_t close = line.find('"', open + 1);
            // With an open quote the line may be cut at a '#' inside the name, but the opening
            // quote stays, so QuotedWords still reports it.
            if (close == std::string_view::npos) break;
            from = close + 1;
            open = line.find('"', from);
        }
    }
    // Without a '#' the find gives npos, and substr then returns the whole line.
    return line.substr(0, line.find('#', from));
}

}  // namespace

// On failure out may hold the commands read before the bad line, so it is to be used after true
// alone.
bool ParseScript(std::string_view text, const std::string& file, Script& out, std::string& error) try {
    out.file = file;
    out.commands.clear();
    if (!CheckLineEnds(text, file, error)) return false;
    const std::vector<std::string_view> lines = SplitLines(text);
    // A double holds whole numbers exactly far beyond this cap, and adding one more int-sized
    // count cannot overflow it.
    double total_steps = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = WithoutComment(lines[i]);
        std::vector<std::string_view> words = SplitWords(line);
        // Blank lines and lines with just a comment make no command but still count in the
        // numbering, because c.line comes from i.
        if (words.empty()) continue;
        ScriptCommand c;
        c.line = static_cast<int>(i) + 1;
        // QuotedWords rewrites words in place, so it must run before ParseCommand reads them.
        // Other commands keep the plain split, where quotes are ordinary characters.
        if (NamesAFile(line) && !QuotedWords(line, words)) {
            error = Where(file, c.line, "a quoted file name has no closing quote");
            return false;
        }
        LineReader in{file, c.line, error, words};
        if (!ParseCommand(in, line, c)) return false;
        // One cap on the whole script's steps, of any length (0 s too).
        total_steps += static_cast<double>(c.op == ScriptOp::Step || c.op == ScriptOp::Run ? c.steps : 0);
        // Also catches a single large step count: `step 0 2000000000` passes its own range check
        // in ParseCommand and is refused here.
        if (total_steps > kMaxSteps) return in.fail("more than 1e9 steps in the script in all");
        out.commands.push_back(std::move(c));
    }
    return true;
} catch (const std::bad_alloc&) {  // caught here: no exception leaves the host library
    error = OutOfMemoryReading(file);
    return false;
}

const char* GroupTypeName(THGROUP_TYPE type) {
    // A value outside the table gives "unknown" instead of reading past either end.
    const int i = static_cast<int>(type);
    return i >= 0 && i < kGroupTypes ? kGroupNames[i].name : "unknown";
}

std::string ScriptCommandsHelp() {
    // The left text is the syntax and the right one its meaning. These rows are written by hand,
    // so a change in ParseCommand has to be repeated here.
    static constexpr const char* kLines[][2] = {
        {"step DT [N]", "N steps (default 1) of DT seconds"},
        {"run T [DT]", "round(T/DT) steps of DT (default 0.02)"},
        {"press [shift+]KEY", "one key press to the focus vessel"},
        {"hold [shift+]KEY ...", "keys held for the following steps"},
        {"release KEY ... | release all", "keys no longer held"},
        {"thrust GROUP LEVEL", "control level 0..1 of a thruster group (main, retro, hover, pitchup, ...)"},
        {"hud W H", "the HUD drawn on a W x H surface, text by text"},
        {"anim | angvel | groups", "animation states, angular velocity, thruster groups"},
        {"pose [G]", "the transform of mesh group G (without G, of every group)"},
        {"state | summary", "the focus vessel's scenario block, or one line of its state"},
        {"body NAME", "a body of the solar system where it is now"},
        {"air",
         "the atmosphere about the focus vessel: its body, altitude, density, temperature, pressure, "
         "dynamic pressure, Mach number and the airflow in the vessel's frame"},
        {"focus NAME | save FILE", "another focus vessel; the scenario saved (\"FILE\" in double quotes for blanks)"},
        {"echo TEXT | clock", "the text; the wall-clock seconds since the flight began"},
        {"picture FILE.png [W H]", "a picture of the focus vessel and its HUD (default 1024 x 768; a quoted name)"},
        {"view AZ EL [DISTANCE]", "where the camera of the next pictures stands"},
    };
    std::string out;
    for (const auto& line : kLines) {
        std::string syntax = line[0];
        // Pads the syntax to 32 columns so that the meanings line up, or by two blanks if it is
        // longer than 30: "step DT [N]" has 11 characters and gets 21 blanks.
        syntax.resize(std::max<std::size_t>(syntax.size() + 2, 32), ' ');
        out += "  " + syntax + line[1] + "\n";
    }
    return out;
}

}  // namespace sim
