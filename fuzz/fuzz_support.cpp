/*
 * Gives the fuzz targets their worlds and vessels and checks their invariants; a broken one aborts
 * the process, so that the run stops at that input.
 */
#include "fuzz_support.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "module/vantrel.h"
#include "support/linked_class.h"

namespace fuzz {
void FreshWorld() { vt::ResetWorldWithPlaceholderMesh(); }

sim::Vessel* NewVessel(const std::string& name) {
    sim::Vessel* v = sim::World::get().fleet().create(vt::InProcessModule(), name, "Vantrel");
    Require(v != nullptr, "the class makes a vessel");
    v->clbk()->clbkSetClassCaps(nullptr);
    return v;
}

std::vector<std::string> SplitLines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(static_cast<char>(data[i]));
    }
    // A final line break has opened an empty last line, dropped here: "a\n" gives one line,
    // "a\n\n" two and empty input none.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void Require(bool holds, const char* invariant) {
    if (holds) return;
    // On both streams: fuzzing runs with the target's stderr closed.
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    std::printf("invariant broken: %s\n", invariant);
    // abort() need not flush stdio buffers, so without this the report on stdout could be lost.
    std::fflush(stdout);
    std::abort();
}

std::size_t LineCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) n += c == '\n';
    // An unterminated last line adds one: "a\nb" counts 2, "a\n" counts 1.
    return n + (!text.empty() && text.back() != '\n');
}

void RequireWhere(const std::string& error, const std::string& file, std::size_t line_count) {
    // The colon is compared too, so past this check the error holds at least file.size() + 1
    // characters and digits stays within it.
    Require(error.compare(0, file.size() + 1, file + ":") == 0, "an error names the file");
    const char* digits = error.data() + file.size() + 1;
    const char* end = error.data() + error.size();
    std::size_t line = 0;
    const auto r = std::from_chars(digits, end, line);
    Require(r.ec == std::errc() && r.ptr != digits, "an error names a line");
    Require(line >= 1 && line <= (line_count == 0 ? 1 : line_count), "the line is one of the file's");
    Require(std::string_view(r.ptr, std::size_t(end - r.ptr)).substr(0, 2) == ": " && std::size_t(end - r.ptr) > 2,
            "a message follows the line");
}

}  // namespace fuzz
