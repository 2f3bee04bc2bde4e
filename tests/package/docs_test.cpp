// The documentation says what the vessel does: the key tables of the README
// and of the add-on's Doc/Vantrel/Vantrel.txt hold the vessel's own key
// tables, the HUD table its HUD lines, and the scenario table and example the
// lines a new vessel saves.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "attitude/reaction_wheels.h"
#include "crew/hud.h"
#include "crew/key_commands.h"
#include "mechanisms/sequencer.h"
#include "mechanisms/sun_tracking.h"
#include "module/codes.h"
#include "sim/formats/scenario_block.h"
#include "support/vessel_fixture.h"

namespace {

using vantrel::HUD_GREEN;
using vantrel::HUD_YELLOW;
using vantrel::HudLine;
using vantrel::kDampingMarker;
using vantrel::kWheelHint;
using Rows = std::vector<std::vector<std::string>>;

const std::string kReadme = std::string(VANTREL_SOURCE_DIR) + "/README.md";
const std::string kAddonDoc = std::string(VANTREL_SOURCE_DIR) + "/data/Doc/Vantrel/Vantrel.txt";

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A cell without its surrounding blanks, and without the backticks or double
// quotes that enclose it as a whole (`G`, "Tracking").
std::string Cell(const std::string& text) {
    std::size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
    std::string cell = a == std::string::npos ? "" : text.substr(a, b - a + 1);
    for (char mark : {'`', '"'})
        if (cell.size() >= 2 && cell.front() == mark && cell.find(mark, 1) == cell.size() - 1)
            cell = cell.substr(1, cell.size() - 2);
    return cell;
}

// The body rows of the first table after the line `heading`.
Rows Table(const std::string& path, const std::string& heading) {
    const std::vector<std::string> lines = Lines(path);
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != heading) ++at;
    EXPECT_LT(at, lines.size()) << path << " has no heading \"" << heading << "\"";
    while (at < lines.size() && lines[at].rfind("|", 0) != 0) ++at;
    Rows rows;
    for (at += 2; at < lines.size() && lines[at].rfind("|", 0) == 0; ++at) {  // past the header and its rule
        std::vector<std::string> cells;
        const std::string& line = lines[at];
        for (std::size_t from = 1, bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1)
            cells.push_back(Cell(line.substr(from, bar - from)));
        rows.push_back(cells);
    }
    return rows;
}

std::vector<std::string> Column(const Rows& rows, std::size_t i) {
    std::vector<std::string> cells;
    for (const auto& row : rows) cells.push_back(i < row.size() ? row[i] : "");
    return cells;
}

std::string Hex(COLORREF c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%06lX", static_cast<unsigned long>(c));
    return buf;
}

// A world for the vessel that saves its lines.
class Docs : public vt::VesselTest {};

TEST_F(Docs, KeyTablesAreTheVesselsKeyTables) {
    std::vector<std::string> keys, actions;
    for (const vantrel::KeyCommand& k : vantrel::kKeyCommands)
        keys.push_back(k.label), actions.push_back(k.description);
    for (const vantrel::WheelKey& k : vantrel::kWheelKeys) keys.push_back(k.label), actions.push_back(k.description);

    const Rows readme = Table(kReadme, "## Keys");
    const Rows doc = Table(kAddonDoc, "Keys");
    EXPECT_EQ(Column(readme, 0), keys);
    EXPECT_EQ(Column(readme, 1), actions);
    EXPECT_EQ(doc, readme) << "the add-on's key table differs from the README's";
}

TEST_F(Docs, HudTableHoldsEveryLineTheVesselDraws) {
    std::vector<std::string> texts, colours;
    auto add = [&](std::string_view text, COLORREF colour) {
        texts.emplace_back(text);
        colours.push_back(Hex(colour));
    };
    for (const HudLine& l : vantrel::kEngineLines) add(l.text, l.color);
    for (const HudLine& l : vantrel::kSolarPrompts) add(l.text, l.color);
    for (const HudLine& l : vantrel::kTrackWords) add(l.text, l.color);
    add(kWheelHint, HUD_GREEN);
    add(kDampingMarker.substr(kDampingMarker.find_first_not_of(' ')), HUD_YELLOW);  // its words, as seen

    const Rows doc = Table(kAddonDoc, "HUD");
    EXPECT_EQ(Column(doc, 0), texts);
    std::vector<std::string> doc_colours;
    for (const std::string& cell : Column(doc, 1)) doc_colours.push_back(cell.substr(0, cell.find(' ')));
    EXPECT_EQ(doc_colours, colours);
}

TEST_F(Docs, ScenarioLinesAreTheLinesANewVesselSaves) {
    sim::Vessel* v = Create();
    ASSERT_NE(v, nullptr);
    sim::ScenarioBlock block;
    v->clbk()->clbkSaveState(block.handle());

    const std::vector<std::string> keys = Column(Table(kAddonDoc, "Scenario lines"), 0);
    ASSERT_GT(block.written.size(), keys.size());
    std::vector<std::string> saved_keys, saved_lines;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string line = block.written[i].substr(0, block.written[i].find_last_not_of(' ') + 1);
        saved_lines.push_back(line);
        saved_keys.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    EXPECT_EQ(keys, saved_keys);
    EXPECT_EQ(block.written[keys.size()].rfind("  STATUS ", 0), 0u)
        << "the vessel's own lines go on past the table: " << block.written[keys.size()];

    // The example: the lines after "A new probe, saved, writes:", as saved but for the blank at the end of one.
    const std::vector<std::string> doc = Lines(kAddonDoc);
    std::vector<std::string> example;
    for (std::size_t at = 0; at < doc.size(); ++at) {
        if (doc[at] != "A new probe, saved, writes:") continue;
        for (at += 2; at < doc.size() && doc[at].rfind("  ", 0) == 0; ++at) example.push_back(doc[at]);
    }
    EXPECT_EQ(example, saved_lines);
}

// A document as one line of text, its words one blank apart.
std::string Prose(const std::string& path) {
    std::string text;
    for (const std::string& line : Lines(path)) text += line + ' ';
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

// What both documents promise, each with the words that carry the figure and
// the vessel's own figure.
TEST(DocsPromises, TheReadmeAndTheAddonsDocumentGiveTheVesselsOwnFigures) {
    constexpr double kDegPerRad = 57.295779513082323;
    const char* const kNumberWords[] = {"no", "one", "two", "three", "four"};
    struct Promise {
        const char* pattern;  // the figure is its first group
        double figure;
        const char* word;  // or, for a figure in words, the word
    };
    const Promise promises[] = {
        {"([0-9.]+) of their travel per second", vantrel::MECH_RATE, nullptr},
        {"up to ([0-9.]+) revolution per second", vantrel::TRACK_RATE, nullptr},
        {"by ([0-9.]+) degrees per second per second", vantrel::RW_ANG_ACCEL * kDegPerRad, nullptr},
        {"up to ([0-9.]+) degrees per second", vantrel::RW_MAX_RATE * kDegPerRad, nullptr},
        {"no lines of its own,? gets its ([a-z]+)-engine group", 0, kNumberWords[EnginesSelected(ENG_FOUR)]},
    };
    for (const std::string& path : {kReadme, kAddonDoc}) {
        const std::string text = Prose(path);
        for (const Promise& p : promises) {
            std::smatch m;
            ASSERT_TRUE(std::regex_search(text, m, std::regex(p.pattern)))
                << path << " does not say \"" << p.pattern << '"';
            if (p.word != nullptr)
                EXPECT_EQ(m[1].str(), p.word) << path << ": \"" << m[0].str() << '"';
            else
                EXPECT_NEAR(std::stod(m[1].str()), p.figure, 1e-12) << path << ": \"" << m[0].str() << '"';
        }
    }
}

}  // namespace
