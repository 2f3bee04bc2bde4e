// Value texts of scenario lines: written and read the same on every machine,
// whatever the process's locale (a point as the decimal separator).
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>

namespace vantrel {

// A member a scenario value is read into (ValueRef) or written from
// (ValueView): one of the two is set.
template <typename Int, typename Double>
struct BasicValueRef {
    Int* i = nullptr;
    Double* d = nullptr;
};
using ValueRef = BasicValueRef<int, double>;
using ValueView = BasicValueRef<const int, const double>;

// Longest texts of one value: "-2147483648", and "%0.4f" of -DBL_MAX (309
// digits before the point).
constexpr std::size_t kMaxIntChars = 11;
constexpr std::size_t kMaxFixed4Chars = 1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + 4;

// A value text in a buffer of fixed size; an append that would not fit
// appends nothing and reports false, so no number is ever cut.
class ValueText {
public:
    // Room for four values of the longest kind, each with a separator.
    static constexpr std::size_t kCapacity = 4 * (kMaxFixed4Chars + 1);

    bool append(std::string_view s);
    bool append_int(int value);
    // The text of "%0.4f": four places, ties rounded to even as glibc does,
    // "inf", "-inf", "nan", "-nan" for the non-finite values.
    bool append_fixed4(double value);

    const char* c_str() const { return buf_.data(); }
    char* data() { return buf_.data(); }  // for the host's writer, which takes a mutable text
    std::string_view view() const { return {buf_.data(), size_}; }

private:
    std::array<char, kCapacity + 1> buf_{};  // always NUL-terminated
    std::size_t size_ = 0;
};

// Formats values with a format of "%d" (int), "%0.4f" (double) and literal
// characters. False if a directive is unknown, does not match its value's
// type or the text does not fit.
bool FormatValues(std::string_view format, const ValueView* values, std::size_t count, ValueText& out);

// Scans text the way scanf does with "%d", "%lf", blanks and literal
// characters: "%d" and "%lf" skip leading white space, a blank matches any
// white space (none included), any other character must match itself. Values
// are stored one by one; scanning stops at the first that does not fit (no
// number, an integer beyond 32 bits), leaving it and the rest unchanged.
// "%lf" reads exactly what the C library's scanf reads in the C locale (glibc
// is the reference): sign, exponent, hexadecimal, "inf", "infinity", "nan";
// the characters that could begin a number are taken whole ("1e+" is 1 and
// takes its three characters), and "0x", "infin" or "." alone store nothing.
// A number too large for a double reads as infinity, one too small as zero or
// the nearest subnormal. Returns the number of values stored.
int ScanValues(std::string_view text, std::string_view format, const ValueRef* values, std::size_t count);

// True when the line begins with the key, ignoring letter case; a line
// shorter than the key does not. Stops at the line's end.
bool StartsWithKey(const char* line, std::string_view key);

}  // namespace vantrel
