/*
 * Cuts text into lines and words, makes it fit for messages, and reads whole files. CheckLineEnds
 * belongs before SplitLines, which knows only '\n' as a line end. The views that SplitLines,
 * SplitWords and Trim return point into the caller's text, which must outlive them. Printable and
 * IsPrintableWord share one UTF-8 check, so they agree on which characters beyond ASCII may be
 * shown.
 */
#include "sim/text/text_lines.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

#include "sim/text/device_names.h"
#include "sim/text/native_path.h"
#include "sim/text/number_text.h"

namespace sim {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    return text;
}

// Length of the well-formed UTF-8 character at the start of `s` that is no
// C1 control, or 0.
std::size_t PrintableCharacterLength(std::string_view s) {
    // Past the end this gives 0, which is below every allowed range, so a character cut short by
    // the end of the text gets length 0.
    const auto byte = [&](std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    const unsigned lead = byte(0);
    std::size_t n = 0;
    unsigned low = 0x80, high = 0xBF;  // range of the byte after the lead
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
        if (lead == 0xC2) low = 0xA0;  // U+0080..U+009F are the C1 controls
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // Only the second byte has a narrowed range: ED A0 80, a surrogate, fails here because A0 is
    // above 9F.
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return n;
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    text = WithoutByteOrderMark(text);
    // A '\n' at the very end opens no further line: "a\n" gives one line, "a\n\n" gives "a" and an
    // empty one.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // "\r\n", and the "\r\r\n" of a file converted twice: no text keeps a
        // carriage return at its end, which its next save could not give back.
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool CheckLineEnds(std::string_view text, const std::string& file, std::string& error) {
    text = WithoutByteOrderMark(text);
    std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos || text[end] == '\n') return true;
    // A run of carriage returns passes when '\n' or the end of the text follows: "a\r\r\nb" and
    // "a\r" pass, "a\rb" does not. Only the first line end is looked at.
    end = text.find_first_not_of('\r', end);
    if (end == std::string_view::npos || text[end] == '\n') return true;
    error = Where(file, 1,
                  "the lines end in a carriage return alone (classic Mac OS line ends); "
                  "save the file with LF or CR LF line ends");
    return false;
}

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::string_view Trim(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Works on A to Z alone, whatever the locale; bytes of UTF-8 characters must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

std::string Where(const std::string& file, int line, const std::string& message) {
    return file + ":" + FormatInt(line) + ": " + message;
}

std::string OutOfMemoryReading(const std::string& file) { return "out of memory reading " + file; }
// Goes by the opening words of OutOfMemoryReading, so the two texts must change together.
bool IsOutOfMemory(const std::string& error) { return error.rfind("out of memory", 0) == 0; }

// The try covers the whole body, so a std::bad_alloc from building the path also ends as false.
// The caller's text is assigned only on success.
bool ReadTextFile(const std::string& path, std::string& text, std::string& error) try {
    // With ec, a path that does not exist throws nothing and is simply no directory; opening it
    // then fails below.
    std::error_code ec;
    const std::filesystem::path native = NativePath(path);
    if (std::filesystem::is_directory(native, ec)) {
        error = "cannot read " + path + ": is a directory";
        return false;
    }
#if defined(_WIN32)
    const std::string name = Utf8Path(native.filename());
    if (IsWindowsDeviceFileName(name)) {
        error = path + ": cannot read a device name of Windows (" + kWindowsDeviceNames + ")";
        return false;
    }
#endif
    std::ifstream in(native, std::ios::binary);
    if (!in) {
        error = path + ": cannot open file";
        return false;
    }
    // Read in pieces into the one string: a file too large for memory ends in
    // std::bad_alloc, never in a text cut short.
    std::string whole;
    char piece[1 << 16];
    // A short last piece makes read fail, yet gcount still holds its bytes. 70000 bytes come as
    // 65536 and 4464, and the next read with 0 ends the loop.
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        const std::size_t n = static_cast<std::size_t>(in.gcount());
        // Past the longest string (2 GiB in a 32-bit program) is out of memory too.
        if (n > whole.max_size() - whole.size()) throw std::bad_alloc();
        whole.append(piece, n);
    }
    // The end of the file sets eofbit and failbit only, so badbit marks a real read error.
    if (in.bad()) {
        error = path + ": cannot read file";
        return false;
    }
    text = std::move(whole);
    return true;
} catch (const std::bad_alloc&) {
    error = OutOfMemoryReading(path);
    return false;
}

std::string Printable(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text[0]);
        std::size_t n = c >= 0x20 && c < 0x7F ? 1 : c >= 0x80 ? PrintableCharacterLength(text) : 0;
        if (n > 0) {
            out.append(text.data(), n);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
            // Only the one bad byte is passed over, so the next is judged afresh: the bytes E2 41
            // become "\xE2A".
            n = 1;
        }
        text.remove_prefix(n);
    }
    return out;
}

bool IsPrintableWord(std::string_view text) {
    if (text.empty()) return false;
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text[0]);
        // The blank is refused here, where Printable lets it through.
        const std::size_t n = c > 0x20 && c < 0x7F ? 1 : c >= 0x80 ? PrintableCharacterLength(text) : 0;
        if (n == 0) return false;
        text.remove_prefix(n);
    }
    return true;
}

std::string Quoted(std::string_view text) {
    if (text.size() <= kQuotedBytes) return "\"" + std::string(text) + "\"";
    // text[200] exists, since the text is longer. A three-byte character that starts at byte 199
    // has its second byte there, so cut steps back to 199 and the character is left out whole.
    std::size_t cut = kQuotedBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // a character's start
    return "\"" + std::string(text.substr(0, cut)) + "...\" (cut: " + std::to_string(text.size()) + " bytes in all)";
}

}  // namespace sim
