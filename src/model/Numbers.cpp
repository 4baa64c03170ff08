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

bool fitsFloat(double v) {
    return std::isfinite(v) &&
           std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

float toSingle(double v) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (v > kMax) return std::numeric_limits<float>::infinity();
    if (v < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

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

    std::string normal;  // the number without blanks, in from_chars syntax
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        take();
        c = peek();
    }
    bool seenPoint = false;
    while (c >= 0) {
        if (c >= '0' && c <= '9') {
            normal += static_cast<char>(c);
            scan.anyDigit = true;
        } else if (c == '.' && !seenPoint) {
            normal += '.';
            seenPoint = true;
        } else {
            break;
        }
        take();
        c = peek();
    }
    if (!scan.anyDigit) {
        scan.end = 0;
        return scan;
    }
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        const std::size_t beforeExponent = scan.end;
        take();
        std::string exponent;
        c = peek();
        if (c == '+' || c == '-') {
            exponent += static_cast<char>(c);
            take();
            c = peek();
        }
        bool expDigit = false;
        std::size_t significant = 0;  // leading zeros of the exponent do not count
        while (c >= '0' && c <= '9') {
            if (c != '0' || significant > 0) ++significant;
            if (significant > 0 && significant <= 8) exponent += static_cast<char>(c);
            expDigit = true;
            take();
            c = peek();
        }
        if (expDigit)
            normal += "e" + exponent;
        else if (exponent.empty())
            scan.end = beforeExponent + 1;  // "1E" reads as 1; the E is used up
    }
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves value untouched on overflow/underflow; tell them apart by the exponent.
        const auto e = normal.find('e');
        const bool tiny = e != std::string::npos && normal[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    (void)ptr;
    scan.value = negative ? -value : value;
    return scan;
}

}  // namespace

double readLeadingNumber(std::string_view text) { return scanNumber(text).value; }

std::optional<double> parseAnswerNumber(std::string_view text) {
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
