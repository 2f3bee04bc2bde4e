/*
 * Turns mesh text into a Mesh in one forward pass. ParseMesh checks the line ends, then passes a
 * single MeshReader through the section readers in the order the format fixes, so each starts
 * where the one before stopped. The reader holds the position and the caller's error string: a
 * failure writes its message there and false travels straight back up. Groups and materials are
 * appended as they are read, so a failed ParseMesh can leave its output partly filled;
 * LoadMeshFile drops such a mesh and returns null.
 */
#include "sim/formats/mesh_file.h"

#include <array>
#include <cmath>
#include <vector>

#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"

namespace sim {
namespace {

// Walks the lines of a mesh text, skipping blank ones, and reports where it stands.
class MeshReader {
public:
    // Keeps views into the text and references to the file name and error string, so all three
    // must outlive the reader.
    MeshReader(std::string_view text, const std::string& file, std::string& error)
        : lines_(SplitLines(text)), file_(file), error_(error) {}

    // The next nonblank line split into words; false (with an error) at the end.
    bool next(std::vector<std::string_view>& words, const char* expected) {
        while (at_ < lines_.size()) {
            words = SplitWords(lines_[at_++]);
            if (!words.empty()) return true;
        }
        return fail(std::string("unexpected end of file: expected ") + expected,
                    lines_.empty() ? 1 : static_cast<int>(lines_.size()));
    }
    // Moves past blank lines as it looks, so trailing blank lines do not count as content after
    // the mesh.
    bool at_end() {
        while (at_ < lines_.size() && SplitWords(lines_[at_]).empty()) ++at_;
        return at_ >= lines_.size();
    }
    // The next nonblank line, looked at without taking it.
    std::vector<std::string_view> peek() {
        // Called for its skipping alone. At the end of the text the result is empty, so callers
        // test at_end() before they index the words.
        at_end();
        return at_ < lines_.size() ? SplitWords(lines_[at_]) : std::vector<std::string_view>{};
    }
    // Valid only straight after a successful next(): before that at_ - 1 would wrap around, and
    // at_end() or peek() may have moved on over blank lines.
    std::string_view raw_line() const { return lines_[at_ - 1]; }
    bool fail(const std::string& message, int line = -1) {
        // next() has already advanced at_ past the line it took, which makes it that line's
        // 1-based number: after lines_[0] it is 1.
        error_ = Where(file_, line < 0 ? static_cast<int>(at_) : line, message);
        return false;
    }

private:
    std::vector<std::string_view> lines_;
    std::size_t at_ = 0;
    const std::string& file_;
    std::string& error_;
};

// Parsed as an int although stored in a long, so a count too large for an int is refused and
// ReadGroup can narrow a material index without loss.
bool ReadCount(std::string_view word, long& out) {
    int n = 0;
    if (!ParseInt(word, n) || n < 0) return false;
    out = n;
    return true;
}

bool ReadFinite(std::string_view word, double& out) { return ParseDouble(word, out) && std::isfinite(out); }

// "KEY n" as the whole line.
bool ReadHeader(MeshReader& in, const char* key, long& n) {
    std::vector<std::string_view> w;
    if (!in.next(w, key)) return false;
    if (w.size() != 2 || w[0] != key || !ReadCount(w[1], n))
        return in.fail(std::string("expected \"") + key + " COUNT\" with a count of 0 or more");
    return true;
}

bool ReadVertex(MeshReader& in, MeshGroup& g) {
    std::vector<std::string_view> w;
    if (!in.next(w, "a vertex line")) return false;
    if (w.size() != 3 && w.size() != 6 && w.size() != 8)
        return in.fail("a vertex line holds x y z, optionally with nx ny nz and u v (3, 6 or 8 numbers)");
    // Only the first w.size() entries are filled. The size check above guarantees at least the
    // three used below and no more than the eight that fit.
    double c[8];
    for (std::size_t i = 0; i < w.size(); ++i)
        if (!ReadFinite(w[i], c[i])) return in.fail(Quoted(w[i]) + " is not a finite number");
    // Normals and texture coordinates have been checked as numbers and are dropped here.
    g.vertices.push_back({c[0], c[1], c[2]});
    return true;
}

bool ReadTriangle(MeshReader& in, MeshGroup& g) {
    std::vector<std::string_view> w;
    if (!in.next(w, "a triangle line")) return false;
    if (w.size() != 3) return in.fail("a triangle line holds three vertex indices");
    std::array<int, 3> t{};
    for (int i = 0; i < 3; ++i) {
        // Indices are 0-based: with 3 vertices, 0 to 2 pass and 3 is refused. This relies on all
        // the group's vertices being read before its first triangle. The sign is tested before the
        // cast, which would turn a negative index into a huge one.
        if (!ParseInt(w[i], t[i]) || t[i] < 0 || static_cast<std::size_t>(t[i]) >= g.vertices.size())
            return in.fail("vertex index " + Quoted(w[i]) + " is not one of the group's " +
                           FormatInt(static_cast<long long>(g.vertices.size())) + " vertices");
    }
    g.triangles.push_back(t);
    return true;
}

// The index, counted from 0, serves only to name the group in messages.
bool ReadGroup(MeshReader& in, Mesh& mesh, long index) {
    MeshGroup g;
    const std::string what = "group " + FormatInt(index);
    std::vector<std::string_view> w;
    for (;;) {
        if (!in.next(w, ("GEOM of " + what).c_str())) return false;
        if (w[0] == "GEOM") break;
        if (w[0] == "LABEL") {
            // Cut from the raw line rather than the words, so blanks inside the label survive:
            // "LABEL left  wing" gives "left  wing". The inner Trim puts LABEL at the front, where
            // substr(5) removes exactly that word.
            g.label = std::string(Trim(Trim(in.raw_line()).substr(5)));
        } else if (w[0] == "MATERIAL" || w[0] == "TEXTURE") {
            long i = 0;
            if (w.size() != 2 || !ReadCount(w[1], i)) return in.fail(std::string(w[0]) + " needs one index");
            if (w[0] == "MATERIAL") g.material = static_cast<int>(i);
        } else if (w[0] == "GROUPS" || w[0] == "MATERIALS" || w[0] == "TEXTURES") {
            // A section word here means the group has no GEOM. Without this test it would be
            // skipped like an unknown flag and the error would surface further down.
            return in.fail("expected GEOM of " + what + ", found " + std::string(w[0]));
        }
        // Other group flags the reference host has no use for are skipped.
    }
    // The loop ended on GEOM, so w still holds that line's words.
    long nvtx = 0, ntri = 0;
    if (w.size() != 3 || !ReadCount(w[1], nvtx) || !ReadCount(w[2], ntri))
        return in.fail("expected \"GEOM NVTX NTRI\" with counts of 0 or more");
    for (long i = 0; i < nvtx; ++i)
        if (!ReadVertex(in, g)) return false;
    for (long i = 0; i < ntri; ++i)
        if (!ReadTriangle(in, g)) return false;
    // Appended only once complete, so the mesh never holds half a group.
    mesh.groups.push_back(std::move(g));
    return true;
}

// Each material keeps its name and its diffuse colour (the first of its four colour lines).
bool ReadMaterials(MeshReader& in, Mesh& mesh) {
    long n = 0;
    if (!ReadHeader(in, "MATERIALS", n)) return false;
    std::vector<std::string_view> w;
    for (long i = 0; i < n; ++i) {
        if (!in.next(w, "a material name")) return false;
        mesh.materials.push_back({std::string(Trim(in.raw_line())), {1, 1, 1, 1}});
    }
    // Blocks belong to names by position: the i-th block colours the i-th name, and the name
    // repeated in the block is not compared.
    for (long i = 0; i < n; ++i) {
        if (!in.next(w, "a MATERIAL block")) return false;
        if (w[0] != "MATERIAL" || w.size() < 2) return in.fail("expected \"MATERIAL NAME\"");
        for (int c = 0; c < 4; ++c) {
            if (!in.next(w, "a colour line")) return false;
            double x[5] = {};
            if (w.size() != 4 && w.size() != 5) return in.fail("a colour line holds r g b a [power]");
            for (std::size_t k = 0; k < w.size(); ++k)
                if (!ReadFinite(w[k], x[k])) return in.fail(Quoted(w[k]) + " is not a finite number");
            if (c == 0) mesh.materials[i].diffuse = {x[0], x[1], x[2], x[3]};
        }
    }
    return true;
}

bool SkipTextures(MeshReader& in) {
    long n = 0;
    if (!ReadHeader(in, "TEXTURES", n)) return false;
    std::vector<std::string_view> w;
    for (long i = 0; i < n; ++i)
        if (!in.next(w, "a texture name")) return false;
    return true;
}

}  // namespace

// Clears groups and materials but leaves out.name as the caller set it.
bool ParseMesh(std::string_view text, const std::string& file, Mesh& out, std::string& error) {
    out.groups.clear();
    out.materials.clear();
    if (!CheckLineEnds(text, file, error)) return false;
    MeshReader in(text, file, error);
    std::vector<std::string_view> w;
    if (!in.next(w, "MSHX1")) return false;
    if (w.size() != 1 || w[0] != "MSHX1") return in.fail("not a mesh file: the first line must be MSHX1");
    long ngroups = 0;
    if (!ReadHeader(in, "GROUPS", ngroups)) return false;
    for (long i = 0; i < ngroups; ++i)
        if (!ReadGroup(in, out, i)) return false;
    // Both sections are optional, but their order is fixed: MATERIALS after TEXTURES ends up as
    // unexpected text below.
    if (!in.at_end() && in.peek()[0] == "MATERIALS" && !ReadMaterials(in, out)) return false;
    if (!in.at_end() && in.peek()[0] == "TEXTURES" && !SkipTextures(in)) return false;
    if (!in.at_end()) {
        // Takes the offending line so that fail() reports its number; at_end() has just shown that
        // there is one.
        in.next(w, "");
        return in.fail("unexpected " + Quoted(w[0]) + " after the mesh");
    }
    return true;
}

std::unique_ptr<Mesh> LoadMeshFile(const std::string& path, std::string& error) {
    std::string text;
    if (!ReadTextFile(path, text, error)) return nullptr;
    auto mesh = std::make_unique<Mesh>();
    if (!ParseMesh(text, path, *mesh, error)) return nullptr;
    return mesh;
}

}  // namespace sim
