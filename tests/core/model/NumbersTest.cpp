#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/Numbers.h"

namespace moyan {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double in, out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-12.5, -12}, {12.5, 12}, {13.5, 14},
                 {0.5, 0}, {1.5, 2}, {2.4999, 2},  {-0.6, -1}};
    for (auto c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

TEST(ToInt16, ChecksTheRangeAfterRounding) {
    EXPECT_EQ(toInt16(32767.4), 32767);
    EXPECT_EQ(toInt16(-32768.5), -32768);  // halves to even stays in range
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
    for (auto c : cases)
        EXPECT_DOUBLE_EQ(readLeadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadLeadingNumber, AnAbsurdExponentIsInfiniteNotACrash) {
    EXPECT_TRUE(std::isinf(readLeadingNumber("1e999")));
    EXPECT_FALSE(fitsFloat(readLeadingNumber("1e39")));
    EXPECT_TRUE(fitsFloat(readLeadingNumber("1e38")));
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
    };
    for (auto c : cases) EXPECT_EQ(parseAnswerNumber(c.text), c.value) << '"' << c.text << '"';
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
    for (auto c : cases) EXPECT_EQ(formatNumber(c.v), c.text) << c.v;
}

TEST(FormatNumber, WhatItWritesReadsBackTheSame) {
    for (double v : {12345678.0, 0.0000025, -1.5e-20, 3.4e38, 0.1}) {
        const double back = readLeadingNumber(formatNumber(v));
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-6) << formatNumber(v);
    }
}

}  // namespace
}  // namespace moyan
