// Scenario value texts: the "%0.4f" writer, the scanf-like reader and the key test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "scenario/value_text.h"

namespace {

using vantrel::FormatValues;
using vantrel::kMaxFixed4Chars;
using vantrel::ScanValues;
using vantrel::StartsWithKey;
using vantrel::ValueRef;
using vantrel::ValueView;
using vantrel::ValueText;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr int kUnset = -99;
constexpr double kUnsetD = -9.5;

struct Scanned {
    int stored;
    int a = kUnset;
    double b = kUnsetD;
    int c = kUnset;
    double d = kUnsetD;
};

// Scans into int, double, int, double, as the formats of the block take them.
Scanned Scan(const std::string& text, const char* format) {
    Scanned s{0};
    const ValueRef refs[] = {{&s.a, nullptr}, {nullptr, &s.b}, {&s.c, nullptr}, {nullptr, &s.d}};
    s.stored = ScanValues(text, format, refs, 4);
    return s;
}

// Where the C library is glibc, its own sscanf is the reference: the same
// count and the same bits in every value.
void ExpectSameAsTheCLibrary(const std::string& text, const char* format) {
#if defined(__GLIBC__)
    const auto Bits = [](double d) {
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        return bits;
    };
    Scanned c{0};
    const std::string f = format;
    if (f == "%d %lf")
        c.stored = std::sscanf(text.c_str(), format, &c.a, &c.b);
    else if (f == "%d%lf%d%lf")
        c.stored = std::sscanf(text.c_str(), format, &c.a, &c.b, &c.c, &c.d);
    else if (f == "%d8")
        c.stored = std::sscanf(text.c_str(), format, &c.a);
    else
        FAIL() << "no C library call for " << format;
    c.stored = std::max(c.stored, 0);  // EOF before any value: none stored
    const Scanned s = Scan(text, format);
    EXPECT_EQ(s.stored, c.stored) << '"' << text << "\" " << format;
    EXPECT_EQ(s.a, c.a) << '"' << text << "\" " << format;
    EXPECT_EQ(s.c, c.c) << '"' << text << "\" " << format;
    for (const auto& [ours, theirs] : {std::pair{s.b, c.b}, std::pair{s.d, c.d}})
        EXPECT_EQ(Bits(ours), Bits(theirs)) << '"' << text << "\" " << format << ": " << ours << " vs " << theirs;
#else
    (void)text;
    (void)format;
#endif
}

TEST(ValueScan, ReadsAsScanfDoes) {
    const struct {
        const char* text;
        const char* format;
        int stored, a;
        double b;
    } cases[] = {
        {"3 0.5", "%d %lf", 2, 3, 0.5},
        {"3\t \t0.5", "%d %lf", 2, 3, 0.5},
        {"30.5", "%d %lf", 2, 30, 0.5},  // the blank matches no white space at all
        {"  -7   +2.5e1", "%d %lf", 2, -7, 25.0},
        {"+4 -0x1.8p1", "%d %lf", 2, 4, -3.0},
        {"3 0xaF", "%d %lf", 2, 3, 175.0},  // hexadecimal digits to the end of the letters, in either case
        {"0 2.5E-1x", "%d %lf", 2, 0, 0.25},
        {"3 .5", "%d %lf", 2, 3, 0.5},
        {"3 5.", "%d %lf", 2, 3, 5.0},
        {"3 1e", "%d %lf", 2, 3, 1.0},  // an exponent without digits is left over
        {"3 0x", "%d %lf", 1, 3, kUnsetD},  // "0x" alone is no number
        {"3 0xg", "%d %lf", 1, 3, kUnsetD},
        {"3 0x.", "%d %lf", 2, 3, 0.0},  // but with a point it is 0
        {"3 0x1p", "%d %lf", 2, 3, 1.0},
        {"3 00x1", "%d %lf", 2, 3, 0.0},
        {"3 0xp3", "%d %lf", 1, 3, kUnsetD},
        {"3 infin", "%d %lf", 1, 3, kUnsetD},  // begun as "infinity", so it must be that
        {"3 infx", "%d %lf", 2, 3, kInf},
        {"3 in", "%d %lf", 1, 3, kUnsetD},
        {"3 .e3", "%d %lf", 1, 3, kUnsetD},
        {"3 -.", "%d %lf", 1, 3, kUnsetD},
        {"3 1..2", "%d %lf", 2, 3, 1.0},
        {"3 inf", "%d %lf", 2, 3, kInf},
        {"3 -INFINITY", "%d %lf", 2, 3, -kInf},
        {"3 0,5", "%d %lf", 2, 3, 0.0},  // a comma is no decimal separator
        {"3,5", "%d %lf", 1, 3, kUnsetD},
        {"3", "%d %lf", 1, 3, kUnsetD},
        {"3 x", "%d %lf", 1, 3, kUnsetD},
        {"3 +-1", "%d %lf", 1, 3, kUnsetD},
        {"3 1e999", "%d %lf", 2, 3, kInf},  // beyond the range of a double, as strtod reads it
        {"3 -1e99999", "%d %lf", 2, 3, -kInf},
        {"3 1e-400", "%d %lf", 2, 3, 0.0},
        {"3 4e-320", "%d %lf", 2, 3, 4e-320},  // subnormal
        {"3 0x1p-1080", "%d %lf", 2, 3, 0.0},
        {"", "%d %lf", 0, kUnset, kUnsetD},
        {"   ", "%d %lf", 0, kUnset, kUnsetD},
        {"x 0.5", "%d %lf", 0, kUnset, kUnsetD},
        {"+-3 0.5", "%d %lf", 0, kUnset, kUnsetD},
        {"- 3 0.5", "%d %lf", 0, kUnset, kUnsetD},
        {"0.5 1", "%d %lf", 2, 0, 0.5},
        {"2147483647 1", "%d %lf", 2, 2147483647, 1.0},
        {"-2147483648 1", "%d %lf", 2, -2147483648, 1.0},
        {"28", "%d8", 1, 28, kUnsetD},
        {"2 ", "%d8", 1, 2, kUnsetD},
        {"2 8", "%d8", 1, 2, kUnsetD},
        {"007", "%d8", 1, 7, kUnsetD},
    };
    for (const auto& c : cases) {
        const Scanned s = Scan(c.text, c.format);
        EXPECT_EQ(s.stored, c.stored) << '"' << c.text << '"';
        EXPECT_EQ(s.a, c.a) << '"' << c.text << '"';
        EXPECT_EQ(s.b, c.b) << '"' << c.text << '"';
        EXPECT_EQ(s.c, kUnset) << '"' << c.text << '"';
        ExpectSameAsTheCLibrary(c.text, c.format);
    }
    // An integer beyond 32 bits, which the C standard leaves undefined (glibc
    // keeps its low bits on 64-bit Linux and saturates it on 32-bit): the
    // scan stops there on every platform.
    for (const char* text : {"2147483648 0.5", "-2147483649 0.5", "99999999999999999999 0.5"}) {
        const Scanned s = Scan(text, "%d %lf");
        EXPECT_EQ(s.stored, 0) << text;
        EXPECT_EQ(s.a, kUnset) << text;
    }
    EXPECT_TRUE(std::isnan(Scan("1 nan", "%d %lf").b));
    EXPECT_TRUE(std::isnan(Scan("1 -NaN(7)", "%d %lf").b));
}

TEST(ValueScan, FourValuesStopAtTheFirstThatDoesNotFit) {
    const Scanned all = Scan("0 0.3 2 0.7", "%d%lf%d%lf");
    EXPECT_EQ(all.stored, 4);
    EXPECT_EQ(all.c, 2);
    EXPECT_EQ(all.d, 0.7);
    const Scanned part = Scan("0 0.3 99999999999 0.7", "%d%lf%d%lf");
    EXPECT_EQ(part.stored, 2);
    EXPECT_EQ(part.b, 0.3);
    EXPECT_EQ(part.c, kUnset);
    EXPECT_EQ(part.d, kUnsetD);
    EXPECT_EQ(Scan("0", "%d%lf%d%lf").stored, 1);

    // A number's characters are taken whole, whether or not they end as a number.
    const struct {
        const char* text;
        int stored;
        double b;
        int c;
    } taken[] = {
        {"0 1e 2 0.7", 4, 1.0, 2},  // "1e" is taken: the 2 is the next value
        {"0 3e+ 4 0.7", 4, 3.0, 4},         {"0 0x1p- 5 0.7", 4, 1.0, 5},
        {"0 nan(5) 2 0.7", 2, 0.0, kUnset},  // "nan" only: "(5)" is no integer
        {"0 infinity2 0.7", 4, kInf, 2},    {"0 inf2 0.7", 4, kInf, 2},
    };
    for (const auto& t : taken) {
        const Scanned s = Scan(t.text, "%d%lf%d%lf");
        EXPECT_EQ(s.stored, t.stored) << t.text;
        if (!std::isnan(s.b)) {
            EXPECT_EQ(s.b, t.b) << t.text;
        }
        EXPECT_EQ(s.c, t.c) << t.text;
        ExpectSameAsTheCLibrary(t.text, "%d%lf%d%lf");
    }
}

// Every text of up to four characters from those that make numbers, and
// longer ones drawn from them, read exactly as the C library reads them.
TEST(ValueScan, EveryShortTextReadsAsTheCLibraryReadsIt) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "the reference is glibc's sscanf; the tables above hold its results everywhere";
#else
    const std::string alphabet = "01aexp.+-infty( ";
    std::string text;
    for (std::size_t length = 1; length <= 4; ++length) {
        std::size_t total = 1;
        for (std::size_t i = 0; i < length; ++i) total *= alphabet.size();
        for (std::size_t n = 0; n < total; ++n) {
            text.clear();
            for (std::size_t i = 0, k = n; i < length; ++i, k /= alphabet.size()) text += alphabet[k % alphabet.size()];
            ExpectSameAsTheCLibrary("7 " + text, "%d%lf%d%lf");
            ExpectSameAsTheCLibrary("7" + text + " 1", "%d%lf%d%lf");
            if (::testing::Test::HasFailure()) return;  // one text shows the fault
        }
    }
    std::uint32_t seed = 12345;  // a fixed draw: the same texts every run
    const std::string longer = alphabet + "23456789EXPIN";
    for (int n = 0; n < 20000; ++n) {
        text = "7 ";
        seed = seed * 1664525u + 1013904223u;
        const std::size_t length = 5 + (seed >> 24) % 20;
        for (std::size_t i = 0; i < length; ++i) {
            seed = seed * 1664525u + 1013904223u;
            text += longer[(seed >> 16) % longer.size()];
        }
        ExpectSameAsTheCLibrary(text, "%d%lf%d%lf");
        if (::testing::Test::HasFailure()) return;
    }
#endif
}

// Literal characters, and directives that do not fit the values given.
TEST(ValueScan, LiteralsAndDirectivesThatDoNotFitStopTheScan) {
    int i = -1;
    double d = -1;
    const ValueRef id[] = {{&i, nullptr}, {nullptr, &d}};
    const struct {
        const char* text;
        const char* format;
        int stored;
    } cases[] = {
        {"3,0.5", "%d,%lf", 2},  // a literal character matches itself
        {"3;0.5", "%d,%lf", 1},  // and stops the scan where it does not
        {"3", "%d,%lf", 1},  // or where the text ends
        {"3 0.5", "%x %lf", 0},  // an unknown directive stops it
        {"3 0.5", "%lf %lf", 0},  // so does a directive of the other kind
        {"3 0.5", "%d %lf %d", 2},  // more directives than values
        {"3 0.5", "%d %", 1},  // an incomplete directive
    };
    for (const auto& c : cases) EXPECT_EQ(ScanValues(c.text, c.format, id, 2), c.stored) << c.format;
}

std::string Fixed4(double value) {
    ValueText t;
    EXPECT_TRUE(t.append_fixed4(value));
    return std::string(t.view());
}

TEST(ValueFormat, FixedFourPlacesAsGlibcPrintsThem) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0.0000"},      {0.25, "0.2500"},    {0.03125, "0.0312"},   {0.09375, "0.0938"},
        {0.123456, "0.1235"}, {0.99996, "1.0000"}, {-0.00001, "-0.0000"}, {-3.25, "-3.2500"},
        {kInf, "inf"},        {-kInf, "-inf"},     {std::nan(""), "nan"}, {-std::nan(""), "-nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(Fixed4(c.value), c.text);
}

TEST(ValueFormat, AnyDoubleGivesItsFullTextAndReadsBack) {
    for (double value : {1e300, -kMax, kMax, 4.9e-324}) {
        const std::string text = Fixed4(value);
        ASSERT_GE(text.size(), 6u);
        EXPECT_EQ(text.substr(text.size() - 5, 1), ".");
        if (std::fabs(value) >= 1) {
            double back = 0;
            const ValueRef ref{nullptr, &back};
            EXPECT_EQ(ScanValues(text, "%lf", &ref, 1), 1);
            EXPECT_EQ(back, value) << "no digit cut";
        }
    }
    EXPECT_EQ(Fixed4(-kMax).size(), kMaxFixed4Chars);
    EXPECT_EQ(Fixed4(1e300).size(), 301u + 5u);

    // The widest line of the block.
    int low = std::numeric_limits<int>::min();
    double high = -kMax;
    const ValueView refs[] = {{&low, nullptr}, {nullptr, &high}, {&low, nullptr}, {nullptr, &high}};
    ValueText line;
    ASSERT_TRUE(FormatValues("%d %0.4f %d %0.4f", refs, 4, line));
    EXPECT_EQ(line.view().size(), 2 * (11 + 1 + 315) + 1);
    EXPECT_EQ(line.view().substr(0, 12), "-2147483648 ");
}

TEST(ValueFormat, LiteralsAndDirectivesThatDoNotFitFail) {
    int i = 7;
    double d = 0.5;
    const ValueView id[] = {{&i, nullptr}, {nullptr, &d}};
    const struct {
        const char* format;
        const char* text;  // null: the format fails
    } cases[] = {
        {"%d:%0.4f", "7:0.5000"}, {"%d %x", nullptr}, {"%0.4f", nullptr},  // an int given to a double's directive
        {"%d %0.4f %d", nullptr}, {"%d %", nullptr},
    };
    for (const auto& c : cases) {
        ValueText out;
        EXPECT_EQ(FormatValues(c.format, id, 2, out), c.text != nullptr) << c.format;
        if (c.text != nullptr) {
            EXPECT_EQ(out.view(), c.text);
        }
    }
    ValueText full;
    ASSERT_TRUE(full.append(std::string(ValueText::kCapacity, 'a')));
    EXPECT_FALSE(FormatValues(" ", id, 0, full)) << "not even a literal fits a full text";
}

TEST(ValueFormat, FullBufferAppendsNothing) {
    ValueText t;
    const std::string chunk(ValueText::kCapacity - 3, 'a');
    ASSERT_TRUE(t.append(chunk));
    EXPECT_FALSE(t.append_fixed4(0.5));  // "0.5000" needs six
    EXPECT_FALSE(t.append_int(-1234));
    EXPECT_EQ(t.view(), chunk);
    EXPECT_TRUE(t.append_int(123));
    EXPECT_EQ(t.view().size(), ValueText::kCapacity);
    EXPECT_EQ(t.c_str()[ValueText::kCapacity], '\0');
}

TEST(KeyMatch, CaseInsensitivePrefixOfTheKeysLength) {
    const struct {
        const char* line;
        const char* key;
        bool match;
    } cases[] = {
        {"Magnet 0 0.0", "Magnet", true},  {"magnet 3 0.5", "Magnet", true}, {"MAGNET", "Magnet", true},
        {"Magnetx", "Magnet", true},       {"Magne", "Magnet", false},       {"", "HF", false},
        {"VHF 1 0.3", "HF", false},        {"HF 0 0.7", "VHF", false},       {"PANELEXT 1", "PANEL1", false},
        {"PANELEND 1", "PANELEXT", false}, {"Eng_Conf 1", "eng_conf", true},
    };
    for (const auto& c : cases) {
        // An exact-size copy: reading past the line's end would be caught.
        const std::size_t n = std::char_traits<char>::length(c.line) + 1;
        std::unique_ptr<char[]> line(new char[n]);
        std::char_traits<char>::copy(line.get(), c.line, n);
        EXPECT_EQ(StartsWithKey(line.get(), c.key), c.match) << c.line << " / " << c.key;
    }
}

}  // namespace
