// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/Numbers.h"

namespace moyan {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double in, out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-12.5, -12}, {12.5, 12}, {13.5, 14},
                 {0.5, 0}, {1.5, 2}, {2.4999, 2},  {-0.6, -1}};
    // 2.4999 and -0.6 show that only exact halves go to the even neighbour; anything else rounds
    // to the nearer integer.
    for (auto c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

TEST(ToInt16, ChecksTheRangeAfterRounding) {
    EXPECT_EQ(toInt16(32767.4), 32767);
    // -32768.5 lies between -32769 and -32768; the even neighbour is -32768, which is still in
    // range.
    EXPECT_EQ(toInt16(-32768.5), -32768);  // halves to even stays in range
    // 32767.5 rounds to the even 32768, one past the largest 16-bit value, so the range check must
    // run on the rounded value.
    EXPECT_EQ(toInt16(32767.5), std::nullopt);
    EXPECT_EQ(toInt16(-32769), std::nullopt);
    EXPECT_EQ(toInt16(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(toInt16(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(toInt16(1.5), 2);
    EXPECT_EQ(toInt16(2.5), 2);
}

TEST(ReadLeadingNumber, TakesTheLeadingNumberOfATypedBox) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},
        {"12,5", 12},
        {"1 2.5", 12.5},
        {"1.5E1", 15},
        {"1D2", 100},
        {"&H1F", 31},
        {"&h1f", 31},
        {"&O17", 15},
        {"abc", 0},
        {"-0.25", -0.25},
        {"  +7", 7},
        {"\t- 3", -3},
        {"1.2.3", 1.2},
        {".5", 0.5},
        {"5.", 5},
        {"-", 0},
        {"1e-2", 0.01},
        {"2E", 2},
        {"2E+", 2},
        {"3x4", 3},
        {"1\n2", 12},
        {"&HFFFF", -1},
        {"&H10000", 65536},
        {"&Hz", 0},
        {"&", 0},
        {"1e-400", 0},
        {"1E+0000000003", 1000},
        {"1e0000000000002", 100},
        {"1E000", 1},
    };
    // The cases show the expected reading: a comma or other letter ends the number, blanks and
    // newlines inside it are skipped, D works like E, and a dangling exponent marker is ignored.
    // Four hex digits read as a signed 16-bit value ("&HFFFF" is -1), while "&H10000" keeps its
    // full value 65536.
    for (auto c : cases)
        EXPECT_DOUBLE_EQ(readLeadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadLeadingNumber, AnAbsurdExponentIsInfiniteNotACrash) {
    EXPECT_TRUE(std::isinf(readLeadingNumber("1e999")));
    // 1e39 is finite as a double but beyond the largest float, so the reader's result is fine
    // while fitsFloat rejects it.
    EXPECT_FALSE(fitsFloat(readLeadingNumber("1e39")));
    EXPECT_TRUE(fitsFloat(readLeadingNumber("1e38")));
}

// The size of a number decides whether it is too large or too small, not the sign of its written
// exponent.
TEST(ReadLeadingNumber, JudgesExtremesByTheirValue) {
    // 400 zeros puts the written digits far outside the double range, so only the combined value
    // of digits and exponent decides the result.
    const std::string zeros(400, '0');
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"0." + zeros + "1", 0},            // 1E-401
        {"-0." + zeros + "1", -0.0},        //
        {"1" + zeros + "E-1", inf},         // 1E+399
        {"-1" + zeros + "D-1", -inf},       //
        {"1" + zeros, inf},                 //
        {"1" + zeros + "E-400", 1},         // the exponent brings it back
        {"0." + zeros + "25E+401", 2.5},    //
        {"0.0000" + zeros + "E+99999", 0},  // zero stays zero whatever the exponent
        {"1e-330", 0},                      // below the smallest double
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"1e99999999999999999999", inf},  // an exponent of absurd length
        {"1e-99999999999999999999", 0},   //
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1.8e308", inf},
    };
    // EXPECT_EQ treats 0.0 and -0.0 as equal, so the sign bit is compared separately to catch a
    // lost sign on zero or infinity.
    for (const auto& c : cases) {
        const double v = readLeadingNumber(c.text);
        EXPECT_EQ(v, c.value) << c.text.substr(0, 40);
        EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text.substr(0, 40);
    }
    // An overflow to infinity makes the whole answer invalid, while an underflow to zero is still
    // accepted as 0.
    EXPECT_EQ(parseAnswerNumber("1" + zeros + "E-1"), std::nullopt);
    EXPECT_EQ(parseAnswerNumber("0." + zeros + "1"), 0.0);
}

TEST(FitsFloat, AcceptsEverythingThatRoundsToAFiniteSingle) {
    constexpr float kMax = std::numeric_limits<float>::max();
    const struct {
        const char* text;
        std::optional<float> single;
    } cases[] = {
        {"3.40282347e+38", kMax},  // the largest single as most programs print it
        {"-3.40282347E+38", -kMax},
        {"3.4028235677973362e38", kMax},          // just below half a unit beyond it
        {"3.4028235677973366e38", std::nullopt},  // exactly half a unit: rounds to infinity
        {"3.4028236e38", std::nullopt},
        {"1e39", std::nullopt},
        {"1e38", 1e38f},
        {"1e-50", 0.0f},  // underflows to zero, which is finite
        {"1.5", 1.5f},
    };
    // fitsFloat and checkedSingle must agree: checkedSingle yields a value exactly when fitsFloat
    // accepts the double.
    for (const auto& c : cases) {
        const double v = readLeadingNumber(c.text);
        EXPECT_EQ(fitsFloat(v), c.single.has_value()) << c.text;
        EXPECT_EQ(checkedSingle(v), c.single) << c.text;
    }
    EXPECT_EQ(checkedSingle(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(checkedSingle(-std::numeric_limits<double>::infinity()), std::nullopt);
    // toSingle converts without a check: the value just below the rounding limit becomes the
    // largest float, an overflow becomes infinity and NaN stays NaN.
    EXPECT_EQ(toSingle(3.4028235e38), kMax);
    EXPECT_EQ(toSingle(-1e39), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(toSingle(std::numeric_limits<double>::quiet_NaN())));
}

TEST(ParseAnswerNumber, TheWholeAnswerMustBeANumber) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"2", 2.0},
        {" -1.5 ", -1.5},
        {"1E3", 1000.0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"abc", std::nullopt},
        {"12,5", std::nullopt},
        {"3a", std::nullopt},
        {"1e999", std::nullopt},
        {"-", std::nullopt},
        {"0", 0.0},
        {"90\r\n", 90.0},
        {"2abc", std::nullopt},
        {"0,5", std::nullopt},
        {"&H2", 2.0},
        {"5D-1", 0.5},
        {"1 2.5", 12.5},  // blanks inside are skipped, as in the X/Y boxes
        {"3.40282347e+38", 3.40282347e+38},
    };
    // The optional is compared exactly, so an accepted text must give precisely the listed double.
    for (auto c : cases) EXPECT_EQ(parseAnswerNumber(c.text), c.value) << '"' << c.text << '"';
}

// A plain decimal is read in one step; the general reader must give the same double, sign of
// zero included, and the forms around it ("5.", ".5", "+-1") must be judged as before.
TEST(ParseAnswerNumber, PlainDecimalsReadAsTheGeneralReaderReadsThem) {
    // memcmp compares the bit patterns, so 0.0 and -0.0 count as different here.
    auto sameBits = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    std::vector<std::string> texts = {"-0",
                                      "+0",
                                      "0.000",
                                      "-0.0",
                                      "+5",
                                      "5.",
                                      ".5",
                                      "-.5",
                                      "+-1",
                                      "1..2",
                                      "00012.3400",
                                      "-",
                                      "+",
                                      ".",
                                      "1.2.3",
                                      "9007199254740993",
                                      "0.1000000000000000055511151231257827",
                                      std::string(40, '9'),
                                      std::string(41, '9'),
                                      "1" + std::string(39, '0'),
                                      "-" + std::string(39, '7')};
    // A fixed seed makes the 20000 random decimals the same on every run. The second form draw
    // only happens when the first is not 0, so "-" comes a quarter of the time, "+" 3/16 of it,
    // and three in four texts get a fraction.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> digit(0, 9), length(1, 12), form(0, 3);
    for (int n = 0; n < 20000; ++n) {
        std::string t = form(random) == 0 ? "-" : form(random) == 0 ? "+" : "";
        for (int i = length(random); i > 0; --i) t += static_cast<char>('0' + digit(random));
        if (form(random) != 0) {
            t += '.';
            for (int i = length(random); i > 0; --i) t += static_cast<char>('0' + digit(random));
        }
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        const std::optional<double> read = parseAnswerNumber(t);
        const double general = readLeadingNumber(t);
        // Predicts acceptance: a text needs a digit and must hold none of the malformed patterns
        // among the fixed cases. Random texts have one sign and at most one dot, so for them only
        // the digit test matters. "5." and ".5" are accepted.
        const bool whole = t.find_first_of("0123456789") != std::string::npos &&
                           t.find("..") == std::string::npos &&
                           t.find("1.2.") == std::string::npos && t.find("+-") == std::string::npos;
        ASSERT_EQ(read.has_value(), whole) << '"' << t << '"';
        // Only accepted texts are compared, bit for bit, with what the general reader makes of the
        // same text.
        if (read) EXPECT_TRUE(sameBits(*read, general)) << '"' << t << '"';
    }
}

TEST(FormatNumber, SevenSignificantDigitsWithoutTrailingZeros) {
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {12.5, "12.5"},
        {-0.25, "-0.25"},
        {-130, "-130"},
        {0, "0"},
        {-0.0, "0"},
        {static_cast<double>(127.44f), "127.44"},
        {static_cast<double>(-83.42f), "-83.42"},
        {1.0 / 3.0, "0.3333333"},
        {123456.78, "123456.8"},
        {9999999.0, "9999999"},
        {12345678.0, "1.234568E+07"},
        {0.00001, "0.00001"},
        {0.0000025, "2.5E-06"},
        {9.99999996, "10"},
        {5.0, "5"},
    };
    // Seven significant digits decide the form. 12345678 needs eight integer digits and so
    // switches to E notation with a signed two-digit exponent. 0.0000025 also takes E form while
    // 0.00001 stays fixed. -0.0 prints as "0". 9.99999996 rounds up to 10.
    for (auto c : cases) EXPECT_EQ(formatNumber(c.v), c.text) << c.v;
}

TEST(FormatNumber, WhatItWritesReadsBackTheSame) {
    for (double v : {12345678.0, 0.0000025, -1.5e-20, 3.4e38, 0.1}) {
        const double back = readLeadingNumber(formatNumber(v));
        // The tolerance is one part in a million, matching seven digits. For example, 12345678
        // writes as 1.234568E+07, reads back as 12345680, and is off by 2, well within 12.3.
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-6) << formatNumber(v);
    }
}

}  // namespace
}  // namespace moyan
