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
    const auto r = hex ? std::from_chars(number.data() + 2, number.data() + number.size(), wide,
                                         std::chars_format::hex)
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

// "%lf": optional white space, then what strtod reads.
bool ScanDouble(const char*& p, const char* end, double& out) {
    const char* q = SkipSpace(p, end);
    bool negative = false;
    if (q != end && (*q == '+' || *q == '-')) negative = *q++ == '-';
    if (q == end || *q == '+' || *q == '-') return false;
    double value = 0;
    std::from_chars_result r{q, std::errc::invalid_argument};
    if (end - q > 2 && q[0] == '0' && (q[1] == 'x' || q[1] == 'X') && (IsHexDigit(q[2]) || q[2] == '.'))
        r = std::from_chars(q + 2, end, value, std::chars_format::hex);
    // Without hexadecimal digits after it, "0x" reads as the number 0.
    if (r.ec == std::errc::invalid_argument) r = std::from_chars(q, end, value, std::chars_format::general);
    if (r.ec == std::errc::invalid_argument) return false;  // no number
    if (r.ec == std::errc::result_out_of_range) value = OutOfRangeValue({q, std::size_t(r.ptr - q)});
    out = negative ? -value : value;
    p = r.ptr;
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

bool FormatValues(std::string_view format, const ValueRef* values, std::size_t count, ValueText& out) {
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
        const ValueRef& v = values[next++];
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
