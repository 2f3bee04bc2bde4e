// The host's scenario file reader under arbitrary text.
//
// A text the reader refuses gets an error naming the file and one of its
// lines. One it accepts holds ships with one-word names, each once, of
// classes named only with letters, digits, '_' and '-' (so that no scenario
// points the host at a library elsewhere), with every block line where the
// file has it. The accepted scenario is then loaded into the world; when that
// works, what the host saves must read and load again, and from that second
// save on the text must not change. (The first save may differ from the
// second as the simulator's do: a rate just above the rest threshold, or a
// fill fraction below half a millionth, is written rounded and reads back as
// rest or an empty tank.)
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "sim/formats/scenario_file.h"
#include "sim/files/scenario_load.h"
#include "sim/files/scenario_save.h"
#include "sim/text/text_lines.h"
#include "sim/world/module_loader.h"
#include "sim/world/world.h"

namespace {

bool NameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
    return s;
}

void CheckAccepted(const sim::ScenarioText& scn, std::string_view text) {
    const std::vector<std::string_view> lines = sim::SplitLines(text);
    std::set<std::string> names;
    for (const sim::ScenarioShip& ship : scn.ships) {
        fuzz::Require(!ship.name.empty() && ship.name.find_first_of(" \t") == std::string::npos, "one-word names");
        fuzz::Require(names.insert(ship.name).second, "each name once");
        fuzz::Require(!ship.class_name.empty(), "a class name");
        for (char c : ship.class_name) fuzz::Require(NameChar(c), "class names of letters, digits, _ and -");
        fuzz::Require(ship.lines.size() == ship.line_numbers.size(), "a line number for every block line");
        int previous = ship.line;
        for (std::size_t i = 0; i < ship.lines.size(); ++i) {
            const int n = ship.line_numbers[i];
            fuzz::Require(n > previous && std::size_t(n) <= lines.size(), "block lines in file order");
            fuzz::Require(Trimmed(lines[n - 1]) == ship.lines[i], "a block line as the file has it");
            previous = n;
        }
    }
    fuzz::Require(scn.focus.empty() || names.count(scn.focus) == 1, "the focus names a ship");
}

// The built module stays open across inputs, so that each world's own
// opening and closing of it is cheap.
void KeepModuleOpen() {
    static const std::unique_ptr<sim::Module> module = [] {
        std::string error;
        auto m =
            sim::Module::open(std::string(VANTREL_FUZZ_ROOT) + "/Modules/" + sim::ModuleFileName("Vantrel"), error);
        fuzz::Require(m != nullptr, "the built module opens");
        return m;
    }();
}

// Loads a scenario text into a fresh world; false if the world refuses it.
bool LoadFresh(const sim::ScenarioText& scn, std::string& error) {
    sim::World& world = sim::World::get();
    world.reset();
    world.set_root(VANTREL_FUZZ_ROOT);
    return sim::LoadScenario(world, scn, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KeepModuleOpen();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string file = "Scenarios/fuzz.scn";
    sim::ScenarioText scn;
    std::string error;
    if (!sim::ParseScenario(text, file, scn, error)) {
        fuzz::RequireWhere(error, file, fuzz::LineCount(text));
        return 0;
    }
    CheckAccepted(scn, text);
    if (scn.ships.size() > 16) return 0;  // a few ships show everything

    sim::World& world = sim::World::get();
    if (!LoadFresh(scn, error)) {
        fuzz::RequireWhere(error, file, fuzz::LineCount(text));
        world.reset();
        return 0;
    }
    std::string saved = sim::ScenarioFileText(world);
    for (int round = 0; round < 2; ++round) {
        sim::ScenarioText again;
        fuzz::Require(sim::ParseScenario(saved, "saved.scn", again, error), "a saved scenario reads");
        fuzz::Require(again.ships.size() == scn.ships.size(), "every ship saved");
        fuzz::Require(LoadFresh(again, error), "a saved scenario loads");
        const std::string resaved = sim::ScenarioFileText(world);
        fuzz::Require(round == 0 || resaved == saved, "a loaded save of a save saves to the same text");
        saved = resaved;
    }
    world.reset();
    return 0;
}
