// Scenario value texts: the "%0.4f" writer, the scanf-like reader and the key test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "scenario/value_text.h"

namespace {

using vantrel::FormatValues;
using vantrel::kMaxFixed4Chars;
using vantrel::ScanValues;
using vantrel::StartsWithKey;
using vantrel::ValueRef;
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
        {"0 2.5E-1x", "%d %lf", 2, 0, 0.25},
        {"3 .5", "%d %lf", 2, 3, 0.5},
        {"3 5.", "%d %lf", 2, 3, 5.0},
        {"3 1e", "%d %lf", 2, 3, 1.0},  // an exponent without digits is left over
        {"3 0x", "%d %lf", 2, 3, 0.0},  // so is "x" without hexadecimal digits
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
        {"2147483648 0.5", "%d %lf", 0, kUnset, kUnsetD},  // too large for 32 bits: stops there
        {"-2147483649 0.5", "%d %lf", 0, kUnset, kUnsetD},
        {"99999999999999999999 0.5", "%d %lf", 0, kUnset, kUnsetD},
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
        {"3,0.5", "%d,%lf", 2},      // a literal character matches itself
        {"3;0.5", "%d,%lf", 1},      // and stops the scan where it does not
        {"3", "%d,%lf", 1},          // or where the text ends
        {"3 0.5", "%x %lf", 0},      // an unknown directive stops it
        {"3 0.5", "%lf %lf", 0},     // so does a directive of the other kind
        {"3 0.5", "%d %lf %d", 2},   // more directives than values
        {"3 0.5", "%d %", 1},        // an incomplete directive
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
        {0.0, "0.0000"},     {0.25, "0.2500"},   {0.03125, "0.0312"}, {0.09375, "0.0938"},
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
    const ValueRef refs[] = {{&low, nullptr}, {nullptr, &high}, {&low, nullptr}, {nullptr, &high}};
    ValueText line;
    ASSERT_TRUE(FormatValues("%d %0.4f %d %0.4f", refs, 4, line));
    EXPECT_EQ(line.view().size(), 2 * (11 + 1 + 315) + 1);
    EXPECT_EQ(line.view().substr(0, 12), "-2147483648 ");
}

TEST(ValueFormat, LiteralsAndDirectivesThatDoNotFitFail) {
    int i = 7;
    double d = 0.5;
    const ValueRef id[] = {{&i, nullptr}, {nullptr, &d}};
    const struct {
        const char* format;
        const char* text;  // null: the format fails
    } cases[] = {
        {"%d:%0.4f", "7:0.5000"},
        {"%d %x", nullptr},
        {"%0.4f", nullptr},  // an int given to a double's directive
        {"%d %0.4f %d", nullptr},
        {"%d %", nullptr},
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
        {"Magnet 0 0.0", "Magnet", true}, {"magnet 3 0.5", "Magnet", true}, {"MAGNET", "Magnet", true},
        {"Magnetx", "Magnet", true},      {"Magne", "Magnet", false},      {"", "HF", false},
        {"VHF 1 0.3", "HF", false},       {"HF 0 0.7", "VHF", false},      {"PANELEXT 1", "PANEL1", false},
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
