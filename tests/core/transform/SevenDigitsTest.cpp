// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "transform/SevenDigits.h"

namespace moyan {
namespace {

// Bit for bit, so a sign of zero or a last-bit difference cannot hide; NaN matches any NaN.
void expectSameAsText(float x) {
    const double fast = keptSevenDigits(x);
    const double text = keptSevenDigitsByText(x);
    if (std::isnan(fast) && std::isnan(text)) return;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(text))
        << "x = " << std::hexfloat << x << std::defaultfloat << " (" << x << ")";
}

void expectNeighboursSameAsText(float x, int each) {
    float below = x;
    float above = x;
    for (int i = 0; i < each; ++i) {
        expectSameAsText(below);
        expectSameAsText(above);
        below = std::nextafter(below, -std::numeric_limits<float>::infinity());
        above = std::nextafter(above, std::numeric_limits<float>::infinity());
    }
}

TEST(KeptSevenDigits, MatchesTheTextOnAStrideThroughEveryBitPattern) {
    // 509 is prime, so the stride visits every exponent and sign with varied low bits.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 509)
        expectSameAsText(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
}

TEST(KeptSevenDigits, MatchesTheTextAroundEveryPowerOfTen) {
    // Where the decimal exponent changes, and where rounding carries into an eighth digit.
    for (int e = -45; e <= 38; ++e) {
        const double p = std::pow(10.0, e);
        expectNeighboursSameAsText(static_cast<float>(p), 300);
        expectNeighboursSameAsText(static_cast<float>(p * 0.99999995), 300);
        expectNeighboursSameAsText(static_cast<float>(-p), 20);
    }
}

TEST(KeptSevenDigits, MatchesTheTextOnAndNextToHalfwayCases) {
    // d.dddddd5 x 10^e: exact ties where a float can hold them (halves to even), and the floats
    // either side, at every scale the arithmetic handles differently.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> digits(1000000, 9999999);
    for (int e = -20; e <= 30; ++e) {
        for (int i = 0; i < 4000; ++i) {
            const double halfway = (digits(random) + 0.5) * std::pow(10.0, e - 6);
            expectNeighboursSameAsText(static_cast<float>(halfway), 2);
        }
    }
    // 1.0078125 = 1.007812|5 and 12345675 = 1.234567|5E+07 are floats exactly.
    for (const float tie : {1.0078125f, 12345675.0f, 1234567.5f, 0.5078125f})
        expectNeighboursSameAsText(tie, 3);
}

TEST(KeptSevenDigits, ExamplesAndSpecialValues) {
    EXPECT_EQ(keptSevenDigits(16777215.0f), 16777220.0);
    EXPECT_EQ(keptSevenDigits(0.1f), 0.1);
    EXPECT_EQ(keptSevenDigits(1.0078125f), 1.007812);  // the tie goes to the even digit
    EXPECT_EQ(keptSevenDigits(1.0234375f), 1.023438);
    EXPECT_TRUE(std::signbit(keptSevenDigits(-0.0f)));
    EXPECT_EQ(keptSevenDigits(0.0f), 0.0);
    EXPECT_EQ(keptSevenDigits(std::numeric_limits<float>::infinity()),
              std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(keptSevenDigits(std::numeric_limits<float>::quiet_NaN())));
    for (const float x : {std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(), -3.4e37f, 7e-20f})
        expectSameAsText(x);
}

}  // namespace
}  // namespace moyan
