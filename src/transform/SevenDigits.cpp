// SPDX-License-Identifier: GPL-3.0-or-later
#include "transform/SevenDigits.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace moyan {

namespace {

// Every power of ten up to 1E+22 is a double exactly; beyond it the scaling below would round.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMostExactPower = 22;

// |x| * 10^k to the nearest whole number, halves to even, judged on the exact product. `scaled`
// is the rounded product; the exact one is needed only when `scaled` lies exactly halfway.
double roundScaled(double ax, int k, double scaled) {
    const double whole = std::nearbyint(scaled);
    const double fraction = scaled - whole;  // exact: both are within one unit of each other
    if (std::fabs(fraction) != 0.5) return whole;
    // The product was rounded onto a half: the exact product's side of it decides. The
    // remainder is exact with a fused multiply-add, and this case is rare, so its cost is too.
    double excess = 0.0;  // the sign of (exact product - scaled)
    if (k >= 0) {
        excess = std::fma(ax, kPowersOfTen[k], -scaled);
    } else {
        excess = std::fma(-scaled, kPowersOfTen[-k], ax);  // ax - scaled * 10^-k
    }
    if (excess > 0 && fraction > 0) return whole + 1.0;
    if (excess < 0 && fraction < 0) return whole - 1.0;
    return whole;
}

// The digits as a whole number, 1E+6 to 1E+7 (1E+7 when rounding carried into an eighth digit),
// and the power of ten k that scaled |x| to them.
struct ScaledDigits {
    double digits;
    int k;
};

std::optional<ScaledDigits> scaledDigits(float x) {
    const auto bits = std::bit_cast<std::uint32_t>(x);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    if (biased == 0 || biased == 0xFF) return std::nullopt;  // zero, subnormal, not finite
    // A first guess at the decimal exponent, floor(binary exponent * log10 2), is off by at most
    // one; the scaled value shows which way.
    const int guess = ((biased - 127) * 78913) >> 18;
    int k = 6 - guess;  // the scale that should bring |x| into [1E+6, 1E+7)
    if (k - 1 < -kMostExactPower || k + 1 > kMostExactPower) return std::nullopt;
    const double ax = std::fabs(static_cast<double>(x));
    auto scale = [ax](int power) {
        return power >= 0 ? ax * kPowersOfTen[power] : ax / kPowersOfTen[-power];
    };
    double scaled = scale(k);
    if (scaled >= 1e7) {
        scaled = scale(--k);
    } else if (scaled < 1e6) {
        scaled = scale(++k);
    }
    return ScaledDigits{roundScaled(ax, k, scaled), k};
}

}  // namespace

std::optional<SevenDigitDecimal> sevenDigitDecimal(float x) {
    const auto scaled = scaledDigits(x);
    if (!scaled) return std::nullopt;
    int exponent = 6 - scaled->k;
    auto digits = static_cast<std::int32_t>(scaled->digits);
    if (digits == 10000000) {  // 9.9999995 and up carry into the next power of ten
        digits = 1000000;
        ++exponent;
    }
    return SevenDigitDecimal{digits, exponent, std::signbit(x)};
}

double keptSevenDigitsByText(float x) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, static_cast<double>(x),
                                       std::chars_format::scientific, 6);
    double kept = 0.0;
    std::from_chars(text, written.ptr, kept);
    return kept;
}

double keptSevenDigits(float x) {
    const auto scaled = scaledDigits(x);
    if (!scaled) {
        if (x == 0.0f) return static_cast<double>(x);
        return keptSevenDigitsByText(x);
    }
    const int k = scaled->k;
    // Digits and power are both exact, so one division (or product) is the correctly rounded
    // value of the seven-digit decimal, as reading its text gives.
    const double kept =
        k >= 0 ? scaled->digits / kPowersOfTen[k] : scaled->digits * kPowersOfTen[-k];
    return std::signbit(x) ? -kept : kept;
}

}  // namespace moyan
