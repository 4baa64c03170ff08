// SPDX-License-Identifier: GPL-3.0-or-later
#include "survey/NodeElevationFile.h"

#include <cmath>
#include <cstdlib>

#include "model/Numbers.h"
#include "survey/SurveyTexts.h"
#include "transform/SevenDigits.h"

namespace moyan {

namespace {

constexpr const char* kLineEnd = "\r\n";

void quotedLine(std::string& out, const char* text) {
    out += '"';
    out += text;
    out += '"';
    out += kLineEnd;
}

// Writes the seven digits from `at` on with a decimal point after the first `pointAfter` of
// them (none for 7, or for -1 when the point is already written), leaving out zeros that
// trail after the point; returns the end.
char* trimmedDigits(char* at, std::int32_t digits, int pointAfter) {
    char text[7];
    for (int i = 6; i >= 0; --i) {
        text[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    int last = 6;  // the last digit kept: trailing zeros go when they follow the point
    while (last >= pointAfter && text[last] == '0') --last;
    for (int i = 0; i <= last; ++i) {
        if (i == pointAfter) *at++ = '.';
        *at++ = text[i];
    }
    return at;
}

}  // namespace

void appendNumberText(std::string& out, float v) {
    const auto decimal = sevenDigitDecimal(v);
    if (!decimal) {
        out += formatNumber(v);  // zero, not finite, or magnitudes the arithmetic leaves alone
        return;
    }
    char text[32];
    char* at = text;
    if (decimal->negative) *at++ = '-';
    const int e = decimal->exponent;
    if (e < -5 || e >= 7) {
        at = trimmedDigits(at, decimal->digits, 1);
        *at++ = 'E';
        *at++ = e < 0 ? '-' : '+';
        const int magnitude = std::abs(e);
        if (magnitude >= 100) *at++ = static_cast<char>('0' + magnitude / 100);
        *at++ = static_cast<char>('0' + magnitude / 10 % 10);
        *at++ = static_cast<char>('0' + magnitude % 10);
    } else if (e >= 0) {
        at = trimmedDigits(at, decimal->digits, e + 1);
    } else {
        *at++ = '0';
        *at++ = '.';
        for (int i = -1; i > e; --i) *at++ = '0';
        at = trimmedDigits(at, decimal->digits, -1);
    }
    out.append(text, at);
}

std::string nodeElevationFileBytes(std::span<const SurveyPoint> points,
                                   const NodeElevations& elevations) {
    std::string out;
    // A line is at most three numbers of 14 characters, two commas and the line end.
    out.reserve((points.size() + kGridNodes * kGridNodes) * 46 + 256);
    auto numberLine = [&out](float x, float y, float z) {
        appendNumberText(out, x);
        out += ',';
        appendNumberText(out, y);
        out += ',';
        appendNumberText(out, z);
        out += kLineEnd;
    };
    quotedLine(out, texts::kPointsHeadingGbk);
    quotedLine(out, texts::kPointColumns);
    for (const SurveyPoint& p : points) numberLine(p.x, p.y, p.z);
    quotedLine(out, texts::kNodesHeadingGbk);
    quotedLine(out, texts::kNodeColumns);
    for (int a = 0; a < kGridNodes; ++a)
        for (int b = 0; b < kGridNodes; ++b) numberLine(nodeX(a), nodeY(b), elevations[a][b]);
    return out;
}

}  // namespace moyan
