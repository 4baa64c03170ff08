// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace moyan {

double roundHalfEven(double v) { return std::nearbyint(v); }

std::optional<std::int16_t> toInt16(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double r = roundHalfEven(v);
    if (r < std::numeric_limits<std::int16_t>::min() ||
        r > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(r);
}

namespace {

// Half a unit in the last place above the largest single: a double below this rounds to a finite
// single (3.40282347E+38, as most programs print the largest one, among them), from here on to
// infinity.
constexpr double kSingleOverflow = 0x1.ffffffp+127;

}  // namespace

bool fitsFloat(double v) { return std::fabs(v) < kSingleOverflow; }

float toSingle(double v) {
    constexpr float kMax = std::numeric_limits<float>::max();
    if (std::isnan(v) || std::fabs(v) <= kMax) return static_cast<float>(v);
    // Spelled out: between the largest single and infinity the language leaves the choice open.
    return std::copysign(fitsFloat(v) ? kMax : std::numeric_limits<float>::infinity(),
                         static_cast<float>(v > 0 ? 1 : -1));
}

std::optional<float> checkedSingle(double v) {
    if (!fitsFloat(v)) return std::nullopt;
    return toSingle(v);
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

constexpr std::int64_t kExponentCap = 1'000'000'000'000;

// The nearest double to 0.d1d2d3… × 10^(pointAt + exponent), where `digits` are d1 d2 d3 …,
// judged by the value and not by how it is written: "0." with hundreds of zeros before a 1 is
// tiny (0), a 1 with hundreds of zeros before "E-1" is huge (infinity).
double decimalValue(std::string_view digits, std::size_t pointAt, std::int64_t exponent) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return 0.0;
    const std::size_t last = digits.find_last_not_of('0');
    // The value is 0.(significant digits) × 10^scale, with a first digit that is not 0: its
    // magnitude lies in [10^(scale-1), 10^scale).
    const std::int64_t scale =
        static_cast<std::int64_t>(pointAt) - static_cast<std::int64_t>(first) + exponent;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (scale > 400) return kInfinity;
    if (scale < -400) return 0.0;
    std::string normal = "0.";
    normal.append(digits.substr(first, last - first + 1));
    normal += 'e';
    normal += std::to_string(scale);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    (void)ptr;
    // from_chars leaves value untouched when the result is out of range; the scale says which
    // way, now that it is the value's own.
    if (ec == std::errc::result_out_of_range) return scale > 0 ? kInfinity : 0.0;
    return value;
}

// Scans text (blanks anywhere skipped) for the leading number. Reports how far the scan got, in
// original characters, so callers can tell whether anything follows the number.
struct Scan {
    double value = 0.0;
    bool anyDigit = false;
    std::size_t end = 0;  // index just past the last character that belonged to the number
};

Scan scanNumber(std::string_view text) {
    Scan scan;
    std::size_t pos = 0;
    auto peek = [&]() -> int {
        while (pos < text.size() && isBlank(text[pos])) ++pos;
        return pos < text.size() ? static_cast<unsigned char>(text[pos]) : -1;
    };
    auto take = [&]() {
        ++pos;
        scan.end = pos;
    };

    int c = peek();
    if (c == '&') {
        const std::size_t amp = pos;
        ++pos;
        const int kind = peek();
        const int base = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
        if (base == 0) {
            pos = amp;
            return scan;
        }
        ++pos;
        std::uint64_t value = 0;
        for (int d = peek(); d >= 0; d = peek()) {
            int digit = -1;
            if (d >= '0' && d <= '9')
                digit = d - '0';
            else if (base == 16 && d >= 'a' && d <= 'f')
                digit = d - 'a' + 10;
            else if (base == 16 && d >= 'A' && d <= 'F')
                digit = d - 'A' + 10;
            if (digit < 0 || digit >= base) break;
            if (value <= 0xFFFFFFFFull) value = value * static_cast<unsigned>(base) + digit;
            scan.anyDigit = true;
            take();
        }
        if (!scan.anyDigit) return scan;
        // Like the old BASIC reader: up to four hex digits are a 16-bit integer, more a 32-bit one.
        if (value <= 0xFFFF)
            scan.value = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
        else if (value <= 0xFFFFFFFFull)
            scan.value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        else
            scan.value = std::numeric_limits<double>::infinity();
        return scan;
    }

    std::string digits;       // the mantissa's digits without blanks and point
    std::size_t pointAt = 0;  // how many of them stand before the decimal point
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        take();
        c = peek();
    }
    bool seenPoint = false;
    while (c >= 0) {
        if (c >= '0' && c <= '9') {
            digits += static_cast<char>(c);
            scan.anyDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            pointAt = digits.size();
        } else {
            break;
        }
        take();
        c = peek();
    }
    if (!seenPoint) pointAt = digits.size();
    if (!scan.anyDigit) {
        scan.end = 0;
        return scan;
    }
    std::int64_t exponent = 0;
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        const std::size_t beforeExponent = scan.end;
        take();
        bool expNegative = false;
        bool expSign = false;
        c = peek();
        if (c == '+' || c == '-') {
            expNegative = c == '-';
            expSign = true;
            take();
            c = peek();
        }
        bool expDigit = false;
        while (c >= '0' && c <= '9') {
            // Far beyond any exponent that matters, and far from the int64 limit.
            if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
            expDigit = true;
            take();
            c = peek();
        }
        if (expNegative) exponent = -exponent;
        if (!expDigit && !expSign)
            scan.end = beforeExponent + 1;  // "1E" reads as 1; the E is used up
    }
    const double value = decimalValue(digits, pointAt, exponent);
    scan.value = negative ? -value : value;
    return scan;
}

}  // namespace

double readLeadingNumber(std::string_view text) { return scanNumber(text).value; }

namespace {

// A plain decimal, [+-]digits[.digits] and nothing else, as data files hold them by the ten
// thousand: read in one step. The value is the nearest double to the decimal either way, so it
// is the one scanNumber gives.
std::optional<double> plainDecimal(std::string_view text) {
    constexpr std::size_t kLongest = 40;  // far from any overflow
    if (text.empty() || text.size() > kLongest) return std::nullopt;
    const bool negative = text[0] == '-';
    const std::string_view magnitude = text.substr(negative || text[0] == '+' ? 1 : 0);
    std::size_t i = 0;
    while (i < magnitude.size() && magnitude[i] >= '0' && magnitude[i] <= '9') ++i;
    if (i == 0) return std::nullopt;
    if (i < magnitude.size()) {
        if (magnitude[i] != '.' || i + 1 == magnitude.size()) return std::nullopt;
        for (std::size_t j = i + 1; j < magnitude.size(); ++j)
            if (magnitude[j] < '0' || magnitude[j] > '9') return std::nullopt;
    }
    double value = 0.0;
    const auto [ptr, ec] =
        std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), value);
    if (ec != std::errc() || ptr != magnitude.data() + magnitude.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<double> parseAnswerNumber(std::string_view text) {
    if (const auto plain = plainDecimal(text)) return plain;
    const Scan scan = scanNumber(text);
    if (!scan.anyDigit || !std::isfinite(scan.value)) return std::nullopt;
    for (std::size_t i = scan.end; i < text.size(); ++i) {
        const char c = text[i];
        if (!isBlank(c) && c != '\r') return std::nullopt;
    }
    return scan.value;
}

std::string formatNumber(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    if (v == 0.0) return "0";

    char sci[32];
    auto res = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, 6);
    std::string s(sci, res.ptr);
    const auto ePos = s.find('e');
    const int exponent = std::atoi(s.c_str() + ePos + 1);

    auto trimZeros = [](std::string t) {
        if (t.find('.') != std::string::npos) {
            while (!t.empty() && t.back() == '0') t.pop_back();
            if (!t.empty() && t.back() == '.') t.pop_back();
        }
        return t;
    };

    if (exponent < -5 || exponent >= 7) {
        std::string mantissa = trimZeros(s.substr(0, ePos));
        char expText[16];
        std::snprintf(expText, sizeof expText, "E%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        return mantissa + expText;
    }
    char fixed[64];
    res = std::to_chars(fixed, fixed + sizeof fixed, v, std::chars_format::fixed, 6 - exponent);
    std::string out = trimZeros(std::string(fixed, res.ptr));
    if (out == "-0") out = "0";
    return out;
}

}  // namespace moyan
