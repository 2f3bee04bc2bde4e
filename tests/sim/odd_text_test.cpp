// What every reader of the host's text files does with text as other tools
// write it: a byte order mark, classic Mac OS line ends, and what of a text
// may reach a terminal in a message.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sim/api/library_entry.h"
#include "sim/formats/class_config.h"
#include "sim/formats/mesh_file.h"
#include "sim/formats/scenario_file.h"
#include "sim/script/script.h"
#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"

namespace {

struct Reader {
    const char* name;
    std::string text;  // a good file, LF line ends
    std::function<bool(const std::string& text, std::string& error)> read;
};

const Reader kReaders[] = {
    {"scenario", "BEGIN_SHIPS\nP:Vantrel\n  HF 0 0.5\nEND\nEND_SHIPS\n",
     [](const std::string& t, std::string& e) {
         sim::ScenarioText s;
         return sim::ParseScenario(t, "f", s, e) && s.ships.size() == 1 && s.ships[0].name == "P" &&
             s.ships[0].line_numbers == std::vector<int>{3};
     }},
    {"script", "echo hello\nstep 1\n",
     [](const std::string& t, std::string& e) {
         sim::Script s;
         return sim::ParseScript(t, "f", s, e) && s.commands.size() == 2 && s.commands[0].text == "hello";
     }},
    {"class", "; the probe\nModule = Vantrel\n",
     [](const std::string& t, std::string& e) {
         sim::ClassConfig c;
         return sim::ParseClassConfig(t, "f", c, e) && c.module == "Vantrel" && c.items.size() == 1;
     }},
    {"mesh", "MSHX1\nGROUPS 1\nGEOM 1 0\n0 0 0\n",
     [](const std::string& t, std::string& e) {
         sim::Mesh m;
         return sim::ParseMesh(t, "f", m, e) && m.groups.size() == 1;
     }},
};

TEST(OddText, EveryReaderSkipsAByteOrderMarkReadsCrLfAndALastLineWithoutItsEnd) {
    for (const Reader& r : kReaders) {
        std::string error;
        EXPECT_TRUE(r.read(r.text, error)) << r.name << ": " << error;
        EXPECT_TRUE(r.read("\xEF\xBB\xBF" + r.text, error)) << r.name << " with a byte order mark: " << error;
        std::string crlf;
        for (char c : r.text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        EXPECT_TRUE(r.read("\xEF\xBB\xBF" + crlf, error)) << r.name << " with CR LF: " << error;
        // A last line without its line end is read whole (the text in a
        // buffer of exactly its size, where a read past the end would show).
        const std::string cut = r.text.substr(0, r.text.size() - 1);
        EXPECT_TRUE(r.read(std::string(cut.data(), cut.size()), error))
            << r.name << " without a last line end: " << error;
        EXPECT_TRUE(r.read(crlf.substr(0, crlf.size() - 2), error))
            << r.name << " with CR LF, none at the end: " << error;
    }
}

TEST(OddText, EveryReaderRefusesLinesEndedByACarriageReturnAlone) {
    for (const Reader& r : kReaders) {
        std::string cr;
        for (char c : r.text) cr += c == '\n' ? '\r' : c;
        for (const std::string& text : {cr, "\xEF\xBB\xBF" + cr}) {
            std::string error;
            EXPECT_FALSE(r.read(text, error)) << r.name;
            EXPECT_EQ(error.rfind("f:1: the lines end in a carriage return alone", 0), 0u) << r.name << ": " << error;
            EXPECT_EQ(error.find('\r'), std::string::npos) << r.name << ": " << error;
        }
    }
    // A carriage return inside a later line of a file with proper line ends is
    // left to the reader, as before.
    std::string error;
    sim::ScenarioText s;
    EXPECT_TRUE(sim::ParseScenario("BEGIN_SHIPS\nP:Vantrel\n  HF 0\r0.5\nEND\nEND_SHIPS\n", "f", s, error)) << error;
    EXPECT_TRUE(sim::CheckLineEnds("one line\r", "f", error));
    EXPECT_TRUE(sim::CheckLineEnds("one line\r\r\n two\r", "f", error));
}

// The edges of what the readers take: a line end converted twice, a number's
// leading '+', the key of a class's module in any letter case, and a ship
// name's last printable character.
TEST(OddText, TheReadersEdges) {
    EXPECT_EQ(sim::SplitLines("a\r\r\nb\r\n"), (std::vector<std::string_view>{"a", "b"}));
    double x = 0;
    EXPECT_TRUE(sim::ParseDouble("+1.5", x));
    EXPECT_EQ(x, 1.5);
    EXPECT_FALSE(sim::ParseDouble("++1.5", x));
    sim::ClassConfig c;
    std::string error;
    EXPECT_TRUE(sim::ParseClassConfig("MODULE = Vantrel\n", "f", c, error)) << error;
    EXPECT_EQ(c.module, "Vantrel");
    sim::ScenarioText scn;
    EXPECT_TRUE(sim::ParseScenario("BEGIN_SHIPS\nProbe~1:Vantrel\nEND\nEND_SHIPS\n", "f", scn, error)) << error;
    EXPECT_FALSE(sim::ParseScenario("BEGIN_SHIPS\nProbe\x7F:Vantrel\nEND\nEND_SHIPS\n", "f", scn, error));
    EXPECT_NE(error.find("f:2: ship name"), std::string::npos) << error;
}

// The module's build date as the host reads it: "Mon DD YYYY", the day from
// 1 to 31 and the year to 9999; anything else is 0.
TEST(OddText, DatesAsTheHostReadsThem) {
    const struct {
        const char* date;
        int value;
    } kDates[] = {
        {"Jun 21 2018", 20180621}, {"Jan 1 0", 101},     {"Dec 31 9999", 99991231},
        {"Dec 32 2018", 0},        {"Dec 0 2018", 0},    {"Dec 1 10000", 0},
        {"June 21 2018", 0},       {"Jun 21 2018 x", 0}, {"Jun 21", 0},
        {"jun 21 2018", 0},
    };
    for (const auto& d : kDates) {
        std::string text = d.date;
        EXPECT_EQ(Date2Int(text.data()), d.value) << d.date;
    }
}

// UTF-8 at the edges of each lead byte's range, a blank inside a word, and
// a quotation at its size limit and one past it.
TEST(OddText, TheEdgesOfUtf8WordsAndQuotations) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"\xC1\xBF", "\\xC1\\xBF"},  // an overlong two-byte form
        {"\xDF\xBF", "\xDF\xBF"},  // U+07FF, the last two-byte character
        {"\xE0\xA0\x80", "\xE0\xA0\x80"},  // U+0800, the first three-byte character
        {"\xE0\x9F\xBF", "\\xE0\\x9F\\xBF"},  // an overlong three-byte form
        {"\xF0\x90\x80\x80", "\xF0\x90\x80\x80"},  // U+10000, the first four-byte character
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},  // U+FFFD, from the last three-byte lead
        {"\xE2\x82\xBF", "\xE2\x82\xBF"},  // U+20BF: a continuation byte of 0xBF
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},  // U+10FFFF, the last character
    };
    for (const auto& c : cases) EXPECT_EQ(sim::Printable(c.text), c.shown) << c.shown;
    EXPECT_TRUE(sim::IsPrintableWord("Probe-1\xDF\xBF"));
    EXPECT_FALSE(sim::IsPrintableWord("Probe 1"));
    const std::string whole(sim::kQuotedBytes, 'x');
    EXPECT_EQ(sim::Quoted(whole), "\"" + whole + "\"");
    EXPECT_EQ(sim::Quoted(whole + "y"), "\"" + whole + "...\" (cut: 201 bytes in all)");
    // Nothing but continuation bytes: no character starts before the cut.
    EXPECT_EQ(sim::Quoted(std::string(201, '\x80')), "\"...\" (cut: 201 bytes in all)");
}

TEST(OddText, PrintableTextEscapesWhatATerminalWouldObey) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"Probe-1 \"x\" C:\\path", "Probe-1 \"x\" C:\\path"},
        {"\x1B]0;title\a", "\\x1B]0;title\\x07"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"tab\there\r\n\x7F", "tab\\x09here\\x0D\\x0A\\x7F"},
        {"Sonde \xC3\xBC \xE2\x82\xAC \xF0\x9F\x9A\x80",
         "Sonde \xC3\xBC \xE2\x82\xAC \xF0\x9F\x9A\x80"},  // UTF-8 as it is
        {"\xC2\x9B"
         "31m",
         "\\xC2\\x9B31m"},  // the C1 control CSI, encoded
        {"\x9B"
         "31m",
         "\\x9B31m"},  // and raw
        {"\xC3", "\\xC3"},  // a character cut short
        {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80",
         "\\xC0\\xAF \\xED\\xA0\\x80 \\xF4\\x90\\x80\\x80"},  // overlong, surrogate, too large
    };
    for (const auto& c : cases) EXPECT_EQ(sim::Printable(c.text), c.shown) << c.shown;
}

}  // namespace
