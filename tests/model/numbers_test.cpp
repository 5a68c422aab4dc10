/*
 * Checks the conversions between numbers, pixels and field text. Rounding to a 32-bit integer
 * comes first, with halves to even and saturation, and the same rules show again in the integer
 * division and the pixel mapping. The text half reads a field as one whole number or none, tells
 * whether a typed key can start one, and writes finite numbers in a form that the reader takes
 * back. Cases with NaN, infinity and overflow pin down a defined result.
 */
#include "model/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace trindel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(RoundHalfEven, RoundsToNearestWithHalvesToEven) {
    // The last two rows are halves at the very ends of the range: 2147483646 and -2147483648 are
    // the even neighbours, and both still fit.
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {
        {0.0, 0},
        {0.4999999999999999, 0},
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {-3.5, -4},
        {2.6, 3},
        {-2.6, -3},
        {2.4, 2},
        {-2.4, -2},
        {1e-300, 0},
        {-0.0, 0},
        {670, 670},
        {2147483646.5, 2147483646},
        {-2147483647.5, -2147483648},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;
}

TEST(RoundHalfEven, SaturatesWhatAnIntCannotHold) {
    EXPECT_EQ(roundHalfEven(kNaN), 0);
    EXPECT_EQ(roundHalfEven(kInf), kMax);
    EXPECT_EQ(roundHalfEven(-kInf), kMin);
    EXPECT_EQ(roundHalfEven(2147483647.0), kMax);
    EXPECT_EQ(roundHalfEven(2147483647.5), kMax);  // rounds to 2^31, one beyond
    EXPECT_EQ(roundHalfEven(-2147483648.5), kMin);
    EXPECT_EQ(roundHalfEven(3e9), kMax);
    EXPECT_EQ(roundHalfEven(-3e9), kMin);
    EXPECT_EQ(roundHalfEven(5e9 + 0.5), kMax);
    EXPECT_EQ(roundHalfEven(1e300), kMax);
    EXPECT_EQ(roundHalfEven(-1e300), kMin);
}

TEST(IntDiv, RoundsBothOperandsThenTruncatesTowardZero) {
    // Rounding first changes results: 7.5 / 2 becomes 8 / 2 = 4, 6.5 / 2 becomes 6 / 2 = 3, and 9
    // / 3.5 becomes 9 / 4, cut to 2. Truncation makes -7 / 2 give -3, not -4.
    const struct {
        double dividend, divisor;
        std::int32_t expected;
    } cases[] = {
        {7, 2, 3},     {-7, 2, -3}, {7, -2, -3}, {-7, -2, 3}, {7.5, 2, 4},   {6.5, 2, 3},
        {2.5, 1.5, 1}, {9, 2.5, 4}, {9, 3.5, 2}, {0, 5, 0},   {1e3, 20, 50}, {10000, 20, 500},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(intDiv(c.dividend, c.divisor), c.expected) << c.dividend << " \\ " << c.divisor;
    }
}

TEST(IntDiv, DegenerateOperandsGiveDefinedResults) {
    EXPECT_EQ(intDiv(7, 0), 0);
    EXPECT_EQ(intDiv(7, 0.4), 0);  // the divisor rounds to 0
    EXPECT_EQ(intDiv(7, kNaN), 0);
    EXPECT_EQ(intDiv(kNaN, 2), 0);
    // The true quotient 2147483648 is one too large, and plain int division would be undefined
    // here.
    EXPECT_EQ(intDiv(kMin, -1), kMax);
    EXPECT_EQ(intDiv(-kInf, -1), kMax);
    EXPECT_EQ(intDiv(kInf, 2), kMax / 2);
    EXPECT_EQ(intDiv(1e12, 1e12), 1);  // both saturate first
    EXPECT_EQ(intDiv(5, kInf), 0);
}

TEST(Pix, MapsTheRangeOntoThePixels) {
    // A variable, not a literal, because pix takes maxi by reference and may widen it; the last
    // check shows that a wide enough range is left alone.
    double maxi = 10;
    EXPECT_EQ(pix(0, 100, 0, maxi, 5), 50);
    EXPECT_EQ(pix(0, 100, 0, maxi, 0), 0);
    EXPECT_EQ(pix(0, 100, 0, maxi, 10), 100);
    EXPECT_EQ(pix(20, 120, 0, maxi, 5), 70);
    // A vertical axis whose values grow upward.
    EXPECT_EQ(pix(200, 0, 0, maxi, 2.5), 150);
    EXPECT_EQ(pix(200, 0, -10, maxi, 10), 0);
    // Values outside the range land outside the pixels.
    EXPECT_EQ(pix(0, 100, 0, maxi, 20), 200);
    EXPECT_EQ(pix(0, 100, 0, maxi, -5), -50);
    EXPECT_EQ(maxi, 10);
}

TEST(Pix, RoundsHalvesToEven) {
    double maxi = 2;
    EXPECT_EQ(pix(0, 1, 0, maxi, 1), 0);  // 0.5
    EXPECT_EQ(pix(0, 3, 0, maxi, 1), 2);  // 1.5
    EXPECT_EQ(pix(0, 5, 0, maxi, 1), 2);  // 2.5
    EXPECT_EQ(pix(0, -5, 0, maxi, 1), -2);
}

// With maxi equal to mini the mapping would divide by 0. Since the caller's own variable is
// widened, later calls that pass it use the same scale.
TEST(Pix, WidensANarrowRangeInTheCallersVariable) {
    const double mini = 1;
    double maxi = 1;
    EXPECT_EQ(pix(0, 100, mini, maxi, mini), 0);
    EXPECT_EQ(maxi, mini + 0.00001);
    EXPECT_EQ(pix(0, 100, mini, maxi, mini + 0.00001), 100);

    double closeMaxi = 1.000001;
    pix(0, 100, mini, closeMaxi, 1);
    EXPECT_EQ(closeMaxi, mini + 0.00001);

    // A reversed range narrower than the limit is widened the same way.
    double below = 0.999999;
    pix(0, 100, mini, below, 1);
    EXPECT_EQ(below, mini + 0.00001);

    // Exactly 0.00001 apart is not narrow.
    double wide = 0.00001;
    pix(0, 100, 0, wide, 0);
    EXPECT_EQ(wide, 0.00001);

    // All energies zero: the energy bars' scale becomes 0 .. 0.00001.
    double energyMax = 0;
    EXPECT_EQ(pix(300, 0, 0, energyMax, 0), 300);
    EXPECT_EQ(energyMax, 0.00001);
}

TEST(Pix, NonFiniteValuesGiveDefinedPixels) {
    double maxi = 10;
    // A NaN in the value or the range gives a zero offset, which leaves the start pixel, 7; an
    // infinite offset saturates.
    EXPECT_EQ(pix(7, 100, 0, maxi, kNaN), 7);
    EXPECT_EQ(pix(7, 100, 0, maxi, kInf), kMax);
    EXPECT_EQ(pix(7, 100, 0, maxi, -kInf), kMin);
    EXPECT_EQ(pix(7, 100, kNaN, maxi, 3), 7);
    EXPECT_EQ(pix(0, 100, 0, maxi, 1e300), kMax);
    EXPECT_EQ(maxi, 10);

    double nanMaxi = kNaN;
    EXPECT_EQ(pix(7, 100, 0, nanMaxi, 3), 7);
    EXPECT_TRUE(std::isnan(nanMaxi));

    double infMaxi = kInf;
    // 3 / inf is 0, so the value sits at the start. With both ends infinite the width is inf -
    // inf, a NaN, which gives the start as well.
    EXPECT_EQ(pix(7, 100, 0, infMaxi, 3), 7);
    double infBoth = kInf;
    EXPECT_EQ(pix(7, 100, kInf, infBoth, 3), 7);
}

TEST(Pix, SaturatesBeyondThirtyTwoBits) {
    double maxi = 1;
    EXPECT_EQ(pix(0, kMax, 0, maxi, 2), kMax);
    EXPECT_EQ(pix(kMin, kMax, 0, maxi, 1), kMax);
    EXPECT_EQ(pix(kMax, kMin, 0, maxi, 1), kMin);
    EXPECT_EQ(pix(kMax, kMax - 1, 0, maxi, -5), kMax);
    // An offset beyond 32 bits that the start of the range brings back onto the surface.
    double half = 2;
    // Only the final sum is clamped: -2147483648 + 2147483648 = 0, whereas an offset clamped first
    // would give -1.
    EXPECT_EQ(pix(kMin, kMax, 0, half, 1), 0);  // 2147483647.5 rounds to 2^31
    EXPECT_EQ(pix(kMin, kMax, 0, half, 2), kMax);
}

TEST(Min2Max2, PickTheSmallestAndLargest) {
    EXPECT_EQ(Min2(3, -2), -2);
    EXPECT_EQ(Max2(3, -2), 3);
    EXPECT_EQ(Min4(3, -2, 7, -5), -5);
    EXPECT_EQ(Max4(3, -2, 7, -5), 7);
    EXPECT_EQ(Max4(-1, -2, -3, -4), -1);
    EXPECT_EQ(Min4(1, 2, 3, 4), 1);
}

// A std::string, so that it can be joined to literals with +; in UTF-8 this sign takes several
// bytes, unlike the ASCII hyphen.
const std::string MINUS = "\u2212";

// One number, with blanks around it at most: read whole.
TEST(ReadNumber, ReadsATextThatIsOneNumber) {
    // Point and comma are both decimal marks, not thousands separators: 12,345 is 12.345. A zero
    // mantissa stays 0 whatever the exponent, as in 0.000e999.
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {" 670", 670},
        {"670", 670},
        {"-20", -20},
        {"+3", 3},
        {"  0.1", 0.1},
        {"\t7", 7},
        {"7 ", 7},
        {" 6\t ", 6},
        {"007", 7},
        {".5", 0.5},
        {",5", 0.5},
        {"-.5", -0.5},
        {"-,5", -0.5},
        {"5.", 5},
        {"5,", 5},
        {"1,5", 1.5},
        {"-0,15", -0.15},
        {"12,345", 12.345},
        {"1e3", 1000},
        {"1E3", 1000},
        {"2.5e-2", 0.025},
        {"1e+2", 100},
        {".5e1", 5},
        {"-0.3", -0.3},
        {MINUS + "60", -60},
        {MINUS + ".5", -0.5},
        {MINUS + "0,3", -0.3},
        {" " + MINUS + "1,5e2", -150},
        {"1,5e" + MINUS + "2", 0.015},
        {"0.000e999", 0},
        {"40.5", 40.5},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
    };
    for (const auto& c : cases) {
        const std::optional<double> read = readNumber(c.text);
        ASSERT_TRUE(read.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*read, c.expected) << '"' << c.text << '"';
    }
}

// Anything else is no number at all, not the number it begins with.
TEST(ReadNumber, RefusesATextThatIsNotOneNumber) {
    // Among these are texts that strtod would take whole or in part: hex, inf, nan, and a number
    // followed by something else. Only spaces and tabs around the number are skipped, so an inner
    // space or a newline is refused.
    const std::string refused[] = {
        "abc",
        "",
        "   ",
        "\t",
        "12abc",
        "5 00",
        " 6 0",
        "0x10",
        "0.1.2",
        "1,5,3",
        "1.5,3",
        "1,5.3",
        "1 , 5",
        "1 000",
        "-",
        "+",
        MINUS,
        ".",
        ",",
        "-.",
        "+-3",
        "- 3",
        "+" + MINUS + "3",
        "--3",
        "5" + MINUS + "3",
        "5-",
        "e5",
        ".e5",
        "1e",
        "1e+",
        "1e-",
        "1ex",
        "1e5,3",
        "1e2.5",
        "1e 5",
        "2.5e-2x",
        "inf",
        "nan",
        " inf",
        "1..2",
        "\u2013"
        "5",
        "5\u00b0",
        "x5",
        "5\n",
    };
    for (const std::string& text : refused)
        EXPECT_EQ(readNumber(text), std::nullopt) << '"' << text << '"';
}

TEST(ReadNumber, OutOfRangeNumbersReadAsInfinityOrZero) {
    // An empty optional is unequal to a double, so these lines also prove that the text was
    // accepted.
    EXPECT_EQ(readNumber("1e400"), kInf);
    EXPECT_EQ(readNumber("-1e400"), -kInf);
    EXPECT_EQ(readNumber(MINUS + "1,5e400"), -kInf);
    // An exponent too long for a 64-bit integer still has to end as infinity, not wrap round.
    EXPECT_EQ(readNumber("1e99999999999999999999"), kInf);
    // Mantissa and exponent decide together: 0.0001e313 is 1e309, too large, but 0.0001e312 is
    // 1e308 and fits.
    EXPECT_EQ(readNumber("0.0001e313"), kInf);
    EXPECT_EQ(readNumber("0.0001e312"), 1e308);
    EXPECT_EQ(readNumber("1000e306"), kInf);
    EXPECT_EQ(readNumber("1e-400"), 0);
    EXPECT_EQ(readNumber("1e-99999999999999999999"), 0);
    EXPECT_EQ(readNumber("1000e-500"), 0);
    EXPECT_EQ(readNumber("1e308"), 1e308);
    EXPECT_EQ(readNumber("0.001e310"), 1e307);
    const std::optional<double> negativeTiny = readNumber("-1e-400");
    ASSERT_TRUE(negativeTiny.has_value());
    EXPECT_EQ(*negativeTiny, 0);
    // -0.0 equals 0, so the sign needs a check of its own.
    EXPECT_TRUE(std::signbit(*negativeTiny));
}

// The first key typed into a field replaces its text when it starts a number.
TEST(BeginsNumber, DigitsSignsAndDecimalPoints) {
    for (char c = '0'; c <= '9'; ++c)
        EXPECT_TRUE(beginsNumber(std::string(1, c))) << c;
    for (const std::string& typed :
         {std::string("-"), std::string("+"), std::string("."), std::string(","), MINUS})
        EXPECT_TRUE(beginsNumber(typed)) << typed;
    // One character at a time: 12 and -- are refused although they begin well. The slash and the
    // colon are the ASCII neighbours of 0 and 9, and an e needs digits before it.
    for (const char* typed :
         {"", "a", "e", "E", " ", "x", "\u2013", "\u00e5", "12", "--", "/", ":", "\u00b0"}) {
        EXPECT_FALSE(beginsNumber(typed)) << typed;
    }
}

TEST(NumberText, WritesABlankBeforeNonNegativeNumbers) {
    // Fifteen significant digits hide rounding in the last bits: 0.1 + 0.2 is 0.30000000000000004
    // as a double and comes out as 0.3. Negative zero loses its sign and gets the blank.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {670, " 670"},
        {-20, "-20"},
        {0, " 0"},
        {-0.0, " 0"},
        {0.1, " 0.1"},
        {-0.3, "-0.3"},
        {10, " 10"},
        {1e20, " 1e+20"},
        {-1e20, "-1e+20"},
        {1.0 / 3, " 0.333333333333333"},
        {0.1 + 0.2, " 0.3"},
        {123456789012345678.0, " 1.23456789012346e+17"},
        {0.075 * 1000, " 75"},  // the defaults in grams and millimetres come out whole
        {0.438 * 1000, " 438"},
        {0.541 * 1000, " 541"},
        {0.67 * 1000, " 670"},
        {0.565 * 1000, " 565"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value), c.expected) << c.value;
}

TEST(NumberText, ReadsBackToTheSameValueToFifteenDigits) {
    for (double v : {670.0, -20.0, 0.1, 1.0 / 3, -2.0 / 7, 1e20, 6.02214076e23, 1e-7, -1e-300}) {
        // An unread text becomes NaN, which fails the comparison below. Rounding to fifteen digits
        // costs at most 5e-15 of the value, within the tolerance of 1e-14.
        const double back = readNumber(numberText(v)).value_or(kNaN);
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << v;
    }
}

TEST(NumberText, NonFiniteValuesStillGiveText) {
    EXPECT_FALSE(numberText(kNaN).empty());
    EXPECT_EQ(numberText(kInf), " inf");
    EXPECT_EQ(numberText(-kInf), "-inf");
}

// The arms' angles as a drag writes them: always one decimal, blank or minus first.
TEST(TenthsText, WritesOneDecimalWithTheFieldsSignRule) {
    struct Case {
        std::int32_t tenths;
        const char* text;
    };
    // -5 / 10 is 0 in integers, so the minus sign cannot come from the whole part; and the lowest
    // int32 has no positive counterpart to format in its place.
    for (const Case c :
         {Case{400, " 40.0"}, Case{-5, "-0.5"}, Case{0, " 0.0"}, Case{1800, " 180.0"},
          Case{-1799, "-179.9"}, Case{7, " 0.7"}, Case{-200, "-20.0"},
          Case{std::numeric_limits<std::int32_t>::min(), "-214748364.8"}}) {
        EXPECT_EQ(tenthsText(c.tenths), c.text) << c.tenths;
        // And the field reads it back as the tenths it was written from.
        if (c.tenths > -100000) {
            EXPECT_EQ(readNumber(tenthsText(c.tenths)), c.tenths / 10.0) << c.tenths;
        }
    }
}

}  // namespace
}  // namespace trindel
