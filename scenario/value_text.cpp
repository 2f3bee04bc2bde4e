#include "scenario/value_text.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>

namespace vantrel {
namespace {

// White space as the C locale's isspace knows it, independent of the locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

const char* SkipSpace(const char* p, const char* end) {
    while (p != end && IsSpace(*p)) ++p;
    return p;
}

// "%d": optional white space, optional sign, at least one digit, within int.
bool ScanInt(const char*& p, const char* end, int& out) {
    const char* start = SkipSpace(p, end);
    const char* digits = start;
    if (digits != end && (*digits == '+' || *digits == '-')) ++digits;
    if (digits == end || !IsDigit(*digits)) return false;
    // from_chars takes a minus sign itself but not a plus sign.
    int value = 0;
    const auto r = std::from_chars(*start == '-' ? start : digits, end, value);
    if (r.ec != std::errc()) return false;  // out of range: does not fit
    out = value;
    p = r.ptr;
    return true;
}

// What strtod gives for a number beyond the range of a double: infinity when
// it is too large, and when it is too small the nearest value a double holds
// (a subnormal or zero).
double OutOfRangeValue(std::string_view number) {
    const bool hex = number.size() > 1 && (number[1] == 'x' || number[1] == 'X');
    long double wide = 0;
    const auto r = hex ? std::from_chars(number.data() + 2, number.data() + number.size(), wide, std::chars_format::hex)
                       : std::from_chars(number.data(), number.data() + number.size(), wide);
    if (r.ec == std::errc()) {
        if (wide > std::numeric_limits<double>::max()) return std::numeric_limits<double>::infinity();
        return static_cast<double>(wide);
    }
    // Beyond even a long double: a negative exponent makes it tiny, and so do
    // only zeros before the point without an exponent.
    const std::size_t exponent = number.find_first_of(hex ? "pP" : "eE");
    if (exponent != std::string_view::npos)
        return exponent + 1 < number.size() && number[exponent + 1] == '-' ? 0.0
                                                                           : std::numeric_limits<double>::infinity();
    for (char c : number.substr(hex ? 2 : 0)) {
        if (c == '.') break;
        if (c != '0') return std::numeric_limits<double>::infinity();
    }
    return 0.0;
}

// Takes the characters of `word` (lower case) from p, in any letter case;
// false at the first that differs or at the end of the text.
bool TakeWord(const char*& p, const char* end, std::string_view word) {
    for (char c : word) {
        if (p == end || Lower(*p) != c) return false;
        ++p;
    }
    return true;
}

// The value of a run of number characters as strtod reads it: its longest
// leading number ("1e+" is 1). False when no number begins the run (".").
bool RunValue(std::string_view run, bool hex, double& value) {
    const char* first = run.data() + (hex ? 2 : 0);
    const char* last = run.data() + run.size();
    const auto r = std::from_chars(first, last, value, hex ? std::chars_format::hex : std::chars_format::general);
    if (r.ec == std::errc::invalid_argument) {
        if (!hex) return false;
        value = 0;  // "0x" without hexadecimal digits reads as the 0 before it
    } else if (r.ec == std::errc::result_out_of_range) {
        value = OutOfRangeValue({run.data(), std::size_t(r.ptr - run.data())});
    }
    return true;
}

// "%lf" as the C library's scanf reads it in the C locale. After white space
// and a sign it takes "nan", "inf" or "infinity" (any letter case; "nan" is
// not followed by a parenthesised text), or else the longest run of
// characters that could go on to be a number: an optional "0x", digits
// (hexadecimal ones after "0x"), one point, then an exponent letter ('e', 'p'
// after "0x") once a digit was seen, a sign right after it and digits. The
// whole run is taken even where its end is no number ("1e+" takes three
// characters and gives 1); a run that holds no number (".", "0x", "infin")
// is no match, and nothing is stored.
bool ScanDouble(const char*& p, const char* end, double& out) {
    const char* q = SkipSpace(p, end);
    bool negative = false;
    if (q != end && (*q == '+' || *q == '-')) negative = *q++ == '-';
    if (q == end) return false;
    double value = 0;
    if (Lower(*q) == 'n') {
        if (!TakeWord(q, end, "nan")) return false;
        value = std::numeric_limits<double>::quiet_NaN();
    } else if (Lower(*q) == 'i') {
        if (!TakeWord(q, end, "inf")) return false;
        if (q != end && Lower(*q) == 'i' && !TakeWord(q, end, "inity")) return false;
        value = std::numeric_limits<double>::infinity();
    } else {
        const char* const run = q;
        bool hex = false, got_digit = false, got_exponent = false, got_point = false;
        if (*q == '0') {
            ++q;
            hex = q != end && Lower(*q) == 'x';
            if (hex) ++q;
            got_digit = !hex;
        }
        const char exponent = hex ? 'p' : 'e';
        for (; q != end; ++q) {
            const char c = *q;
            const bool exponent_sign = got_exponent && Lower(q[-1]) == exponent && (c == '+' || c == '-');
            if (IsDigit(c) || (hex && !got_exponent && IsHexDigit(c))) {
                got_digit = true;
            } else if (got_digit && !got_exponent && Lower(c) == exponent) {
                got_exponent = got_point = true;  // no point in the exponent
            } else if (c == '.' && !got_point) {
                got_point = true;
            } else if (!exponent_sign) {
                break;
            }
        }
        if (q == run || (hex && q == run + 2)) return false;  // nothing, or only "0x"
        if (!RunValue({run, std::size_t(q - run)}, hex, value)) return false;
    }
    out = negative ? -value : value;
    p = q;
    return true;
}

// Splits off a directive "%...x" at the start of format; returns its length, 0 if incomplete.
std::size_t DirectiveLength(std::string_view format) {
    for (std::size_t n = 1; n < format.size(); ++n)
        if ((format[n] >= 'a' && format[n] <= 'z') && format[n] != 'l') return n + 1;
    return 0;
}

}  // namespace

bool ValueText::append(std::string_view s) {
    if (s.size() > kCapacity - size_) return false;
    std::memcpy(buf_.data() + size_, s.data(), s.size());
    size_ += s.size();
    buf_[size_] = '\0';
    return true;
}

bool ValueText::append_int(int value) {
    char text[kMaxIntChars];
    const auto r = std::to_chars(text, text + sizeof text, value);
    return r.ec == std::errc() && append({text, std::size_t(r.ptr - text)});
}

bool ValueText::append_fixed4(double value) {
    char text[kMaxFixed4Chars];
    const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    return r.ec == std::errc() && append({text, std::size_t(r.ptr - text)});
}

bool FormatValues(std::string_view format, const ValueView* values, std::size_t count, ValueText& out) {
    std::size_t next = 0;
    while (!format.empty()) {
        if (format[0] != '%') {
            if (!out.append(format.substr(0, 1))) return false;
            format.remove_prefix(1);
            continue;
        }
        const std::size_t n = DirectiveLength(format);
        if (n == 0 || next == count) return false;
        const std::string_view directive = format.substr(0, n);
        const ValueView& v = values[next++];
        if (directive == "%d" && v.i != nullptr) {
            if (!out.append_int(*v.i)) return false;
        } else if (directive == "%0.4f" && v.d != nullptr) {
            if (!out.append_fixed4(*v.d)) return false;
        } else {
            return false;
        }
        format.remove_prefix(n);
    }
    return true;
}

int ScanValues(std::string_view text, std::string_view format, const ValueRef* values, std::size_t count) {
    const char* p = text.data();
    const char* const end = p + text.size();
    int stored = 0;
    std::size_t next = 0;
    while (!format.empty()) {
        if (IsSpace(format[0])) {
            p = SkipSpace(p, end);
            format.remove_prefix(1);
            continue;
        }
        if (format[0] != '%') {
            if (p == end || *p != format[0]) break;
            ++p;
            format.remove_prefix(1);
            continue;
        }
        const std::size_t n = DirectiveLength(format);
        if (n == 0 || next == count) break;
        const std::string_view directive = format.substr(0, n);
        const ValueRef& v = values[next++];
        if (directive == "%d" && v.i != nullptr) {
            if (!ScanInt(p, end, *v.i)) break;
        } else if (directive == "%lf" && v.d != nullptr) {
            if (!ScanDouble(p, end, *v.d)) break;
        } else {
            break;
        }
        ++stored;
        format.remove_prefix(n);
    }
    return stored;
}

bool StartsWithKey(const char* line, std::string_view key) {
    for (std::size_t i = 0; i < key.size(); ++i)
        if (line[i] == '\0' || Lower(line[i]) != Lower(key[i])) return false;
    return true;
}

}  // namespace vantrel
