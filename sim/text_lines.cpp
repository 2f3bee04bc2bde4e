/*
 * Reads a text file into one string and cuts it into lines, words and trimmed pieces for the
 * readers built on it. The pieces are views into the text passed in, so its buffer must outlive
 * them. Where builds the "file:line: message" form of an error.
 */
#include "sim/text_lines.h"

#include <fstream>
#include <sstream>

#include "sim/number_text.h"

namespace sim {

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // "\r\n", and the "\r\r\n" of a file converted twice: no text keeps a
        // carriage return at its end, which its next save could not give back.
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // A text ending in "\n" leaves the loop by becoming empty, so no extra empty line follows
        // its last one.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Nothing is added when only blanks were left, so "a  b " gives two words.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::string_view Trim(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r");
    // A text of nothing but blanks gives an empty view.
    if (start == std::string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

std::string Where(const std::string& file, int line, const std::string& message) {
    return file + ":" + FormatInt(line) + ": " + message;
}

bool ReadTextFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open file";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = path + ": cannot read file";
        return false;
    }
    // Set only on success; an empty file succeeds with an empty text.
    text = buffer.str();
    return true;
}

}  // namespace sim
