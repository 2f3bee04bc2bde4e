/*
 * Walks the reference output once, copying ordinary lines and replacing each four-line pose block
 * with a header and transformed vertices. Line order is kept, so the result can be compared line
 * by line with the other host's output. The first bad pose ends the walk, leaving in `out` only
 * what was written before it.
 */
#include "drawn_poses.h"

#include <vector>

#include "sim/math/math.h"
#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"

namespace realhost {

bool DrawPoses(std::string_view reference, const sim::Mesh& mesh, std::string& out, std::string& error) {
    const std::vector<std::string_view> lines = sim::SplitLines(reference);
    // `lines` holds views into `reference`, so `out` must not be the string behind it.
    out.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string_view> words = sim::SplitWords(lines[i]);
        int group = -1;
        if (words.size() != 2 || words[0] != "pose" || !sim::ParseInt(words[1], group)) {
            out.append(lines[i]).append("\n");
            continue;
        }
        // Errors in the rows below also give this line's number, the pose line's, counted from 1.
        const std::string where = "line " + sim::FormatInt(static_cast<long long>(i) + 1) + ": ";
        if (group < 0 || static_cast<std::size_t>(group) >= mesh.groups.size()) {
            error = where + "pose of group " + sim::FormatInt(group) + ", and the mesh has " +
                sim::FormatInt(static_cast<long long>(mesh.groups.size()));
            return false;
        }
        sim::Affine pose;
        double* t[3] = {&pose.t.x, &pose.t.y, &pose.t.z};
        for (int row = 0; row < 3; ++row) {
            const std::size_t at = i + 1 + static_cast<std::size_t>(row);
            const std::vector<std::string_view> numbers =
                at < lines.size() ? sim::SplitWords(lines[at]) : std::vector<std::string_view>{};
            // The count is checked first, so numbers[3] is not read from a short or absent row.
            bool read = numbers.size() == 4;
            for (int col = 0; read && col < 3; ++col) read = sim::ParseDouble(numbers[col], pose.R.m[row][col]);
            if (!read || !sim::ParseDouble(numbers[3], *t[row])) {
                error = where + "the pose's row " + sim::FormatInt(row + 1) + " is not four numbers";
                return false;
            }
        }
        // Skips the three rows just read; the loop's own step passes the pose line.
        i += 3;
        const std::vector<VECTOR3>& vertices = mesh.groups[static_cast<std::size_t>(group)].vertices;
        out += "pose " + sim::FormatInt(group) + " vertices " +
            sim::FormatInt(static_cast<long long>(vertices.size())) + "\n";
        for (const VECTOR3& v : vertices) {
            const VECTOR3 p = pose * v;
            out += "vertex " + sim::FormatG17(p.x) + ' ' + sim::FormatG17(p.y) + ' ' + sim::FormatG17(p.z) + "\n";
        }
    }
    return true;
}

}  // namespace realhost
