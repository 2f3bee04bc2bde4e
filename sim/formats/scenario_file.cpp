/*
 * Parses a scenario's text into its description, environment, focus and ships. ParseScenario feeds
 * the lines in order to a Reader, a state machine whose current section decides what a line means:
 * opening words enter a section, closing words leave it, and ship blocks nest inside the ships
 * section. The first failure stops the parse with the file and line in the error. What can be
 * judged only at the end, an unclosed section or a focus without its ship, is left to finish().
 */
#include "sim/formats/scenario_file.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "sim/formats/class_config.h"
#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"

namespace sim {
namespace {

// The order matters: finish() uses the values from None to Ship as indexes into its table of
// closing words. Skipped has no entry there and must stay out of that lookup.
enum class Section { None, Desc, Environment, Focus, Ships, Ship, Skipped };

// Sections the simulator writes that this host has no use for (the saved
// state's picture, the camera): read over up to their closing word.
struct SkippedSection {
    std::string_view opening, closing;
};
constexpr SkippedSection kSkippedSections[] = {
    {"BEGIN_URLDESC", "END_URLDESC"},
    {"BEGIN_CAMERA", "END_CAMERA"},
};

// Holds references to the caller's file name, output and error, so it must not outlive the call
// that made it.
struct Reader {
    Reader(const std::string& file_, ScenarioText& out_, std::string& error_) : file(file_), out(out_), error(error_) {}

    const std::string& file;
    ScenarioText& out;
    std::string& error;
    Section section = Section::None;
    int section_line = 0;
    bool seen_desc = false, seen_environment = false, seen_focus = false, seen_ships = false;
    std::string_view skipped_closing;  // of the section being read over
    std::set<std::string> names;  // of the ships so far

    bool fail(int line, const std::string& message) {
        error = Where(file, line, message);
        return false;
    }

    bool open(std::string_view word, int line) {
        struct Opening {
            std::string_view word;
            Section section;
            bool Reader::*seen;
        };
        static constexpr Opening kOpenings[] = {
            {"BEGIN_DESC", Section::Desc, &Reader::seen_desc},
            {"BEGIN_ENVIRONMENT", Section::Environment, &Reader::seen_environment},
            {"BEGIN_FOCUS", Section::Focus, &Reader::seen_focus},
            {"BEGIN_SHIPS", Section::Ships, &Reader::seen_ships},
        };
        for (const Opening& o : kOpenings) {
            if (word != o.word) continue;
            // Each of these sections may come once, in any order. The skipped sections below have
            // no such flag and may repeat.
            if (this->*o.seen) return fail(line, "second " + std::string(word) + " section");
            this->*o.seen = true;
            section = o.section;
            section_line = line;
            // Tells a description section without lines from no section at all.
            if (o.section == Section::Desc) out.has_description = true;
            return true;
        }
        for (const SkippedSection& s : kSkippedSections) {
            if (word != s.opening) continue;
            section = Section::Skipped;
            section_line = line;
            skipped_closing = s.closing;
            return true;
        }
        return fail(line, "expected BEGIN_DESC, BEGIN_ENVIRONMENT, BEGIN_FOCUS or BEGIN_SHIPS, found " + Quoted(word));
    }

    bool environment(const std::vector<std::string_view>& words, std::string_view text, int line) {
        if (words[0] == "END_ENVIRONMENT") return close(words, line);
        if (words[0] == "System") {
            if (words.size() < 2) return fail(line, "System needs a name");
            // The rest of the line after the six letters of "System" is the name, so inner blanks
            // survive: "System Sol Two" gives "Sol Two".
            out.system = std::string(Trim(text.substr(text.find("System") + 6)));
            return true;
        }
        if (words[0] == "Date") {
            double mjd = 0;
            // ParseDouble's success alone is not relied on: the date must also be finite. A second
            // Date line replaces the first.
            if (words.size() != 3 || words[1] != "MJD" || !ParseDouble(words[2], mjd) || !std::isfinite(mjd))
                return fail(line, "expected \"Date MJD DAYS\"");
            out.mjd = mjd;
            out.date_line = line;
            return true;
        }
        return fail(line, "unknown environment line " + Quoted(words[0]));
    }

    bool focus(const std::vector<std::string_view>& words, int line) {
        if (words[0] == "END_FOCUS") return close(words, line);
        if (words[0] != "Ship" || words.size() != 2) return fail(line, "expected \"Ship NAME\"");
        // Not checked against the ships here, since the focus section may come before them; the
        // line is kept for the message finish() may give.
        out.focus = std::string(words[1]);
        out.focus_line = line;
        return true;
    }

    bool ship_header(std::string_view text, int line) {
        // The first colon splits the header: "GL-01:Glider" gives name "GL-01" and class "Glider".
        // A further colon would land in the class name, where NameRefusal rejects it.
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos) return fail(line, "expected \"NAME:CLASS\" to start a ship block");
        const std::string name(Trim(text.substr(0, colon)));
        const std::string class_name(Trim(text.substr(colon + 1)));
        // A control character would not survive the name's next save and load
        // (a carriage return at the end of the focus line is part of its line
        // end), and the name goes to terminals as it is: one word of
        // well-formed UTF-8 with no C0 or C1 control and no DEL.
        if (!IsPrintableWord(name))
            return fail(line, "ship name " + Quoted(name) + " must be one word of printable characters");
        if (const char* refusal = NameRefusal(class_name))
            return fail(line, "class name " + Quoted(class_name) + " refused: " + refusal);
        // insert() reports false when the name is already there, so one call both tests and
        // records it. Names differing in letter case count as different.
        if (!names.insert(name).second) return fail(line, "second ship named " + Quoted(name));
        // From here to the END line, line() appends to ships.back(), so the new ship must be the
        // last element.
        out.ships.push_back({name, class_name, line, {}, {}});
        section = Section::Ship;
        section_line = line;
        return true;
    }

    bool close(const std::vector<std::string_view>& words, int line) {
        if (words.size() != 1) return fail(line, "unexpected text after " + std::string(words[0]));
        // The end of a ship leads back to the ships section, where another header or END_SHIPS may
        // follow; the end of any other section leads to the top level.
        section = section == Section::Ship ? Section::Ships : Section::None;
        return true;
    }

    bool line(std::string_view raw, int number) {
        const std::vector<std::string_view> words = SplitWords(raw);
        switch (section) {
            // Description, skipped and ship lines are handled before the test for blank lines
            // below, so that a description keeps its blank lines. There, anything but END_DESC
            // alone on its line is text, even "END_DESC x".
            case Section::Desc:
                if (!words.empty() && words[0] == "END_DESC" && words.size() == 1) return close(words, number);
                out.description.emplace_back(raw);
                return true;
            case Section::Skipped:
                if (words.size() == 1 && words[0] == skipped_closing) section = Section::None;
                return true;
            case Section::Ship:
                // A line that begins with the word END always ends the block, as
                // the host's line reader sees it.
                if (!words.empty() && words[0] == "END") return close(words, number);
                if (words.empty()) return true;
                // Caught here, as otherwise a forgotten END would let END_SHIPS be stored as one
                // of the ship's own lines.
                if (words[0] == "END_SHIPS")
                    return fail(number, "ship " + Quoted(out.ships.back().name) + " has no END line");
                out.ships.back().lines.emplace_back(Trim(raw));
                // Kept in step with lines, one number per stored line; blank lines are left out of
                // both, so the numbers may have gaps.
                out.ships.back().line_numbers.push_back(number);
                return true;
            default: break;
        }
        if (words.empty()) return true;
        switch (section) {
            case Section::None:
                if (!open(words[0], number)) return false;
                // Checked after open() so that an unknown word is reported as such first. The
                // section has already changed by then, which does no harm because a failure ends
                // the parse.
                if (words.size() != 1) return fail(number, "unexpected text after " + std::string(words[0]));
                return true;
            case Section::Environment: return environment(words, Trim(raw), number);
            case Section::Focus: return focus(words, number);
            case Section::Ships:
                if (words[0] == "END_SHIPS") return close(words, number);
                return ship_header(Trim(raw), number);
            default: return true;
        }
    }

    bool finish(int last_line) {
        static constexpr std::string_view kClosers[] = {"",          "END_DESC",  "END_ENVIRONMENT",
                                                        "END_FOCUS", "END_SHIPS", "END"};
        if (section != Section::None) {
            // The skipped sections share one state, so their closing word comes from the one noted
            // at opening. A file ending inside a ship block reports END, not END_SHIPS.
            const std::string_view closer = section == Section::Skipped ? skipped_closing : kClosers[int(section)];
            return fail(last_line,
                        "file ends inside the section begun at line " + FormatInt(section_line) + ": " +
                            std::string(closer) + " missing");
        }
        // An empty focus passes: the section is optional.
        if (!out.focus.empty() && names.count(out.focus) == 0) {
            return fail(out.focus_line, "the focus names no ship of the scenario: " + Quoted(out.focus));
        }
        return true;
    }
};

}  // namespace

bool ParseScenario(std::string_view text, const std::string& file, ScenarioText& out, std::string& error) {
    // Cleared first, so that nothing from an earlier parse remains; after a failure it holds what
    // was read before the bad line.
    out = ScenarioText{};
    out.file = file;
    if (!CheckLineEnds(text, file, error)) return false;
    Reader reader(file, out, error);
    const std::vector<std::string_view> lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!reader.line(lines[i], static_cast<int>(i) + 1)) return false;
    return reader.finish(static_cast<int>(lines.size()));
}

// Ten decimals of a day are steps of about 8.64 microseconds (86400 s times 1e-10).
std::string FormatDate(double mjd) { return FormatFixed(mjd, 10); }

}  // namespace sim
