// SPDX-License-Identifier: GPL-3.0-or-later
// The result file built in one buffer against the plain form: one formatNumber string per
// number, joined line by line.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/Numbers.h"
#include "survey/Interpolation.h"
#include "survey/NodeElevationFile.h"
#include "survey/SurveyTexts.h"

namespace moyan {
namespace {

// Compares the fast writers with plain reference forms: appendNumberText against formatNumber on
// about a million bit patterns and around the layout boundaries, nodeElevationFileBytes against
// plainFileBytes on random points, and interpolateNodes against interpolateElevation node by node.
// plainFileBytes builds the reference result file: a quoted heading and a column line before the
// points, another such pair before the nodes, and one x,y,z line per point and per node, each
// ended with CR LF.
std::string plainFileBytes(const std::vector<SurveyPoint>& points, const NodeElevations& e) {
    std::string out;
    auto quoted = [&out](const char* t) { out += std::string("\"") + t + "\"\r\n"; };
    auto line = [&out](float x, float y, float z) {
        out += formatNumber(x) + ',' + formatNumber(y) + ',' + formatNumber(z) + "\r\n";
    };
    quoted(texts::kPointsHeadingGbk);
    quoted(texts::kPointColumns);
    for (const auto& p : points) line(p.x, p.y, p.z);
    quoted(texts::kNodesHeadingGbk);
    quoted(texts::kNodeColumns);
    // Nodes are written with the first index outermost, pairing nodeX(a) with nodeY(b) and the
    // elevation e[a][b].
    for (int a = 0; a < kGridNodes; ++a)
        for (int b = 0; b < kGridNodes; ++b) line(nodeX(a), nodeY(b), e[a][b]);
    return out;
}

void expectSameText(float v) {
    std::string fast;
    appendNumberText(fast, v);
    // Hex float output names the failing bits exactly, where a decimal print could hide them.
    ASSERT_EQ(fast, formatNumber(v)) << std::hexfloat << v;
}

TEST(NumberText, WritesWhatFormatNumberWritesOnAStrideThroughEveryBitPattern) {
    // The stride of 4093 visits about 1.05 million of the 2^32 patterns, including subnormals and
    // NaNs along the way. The 64-bit counter lets the loop end once it passes 0xFFFFFFFF.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 4093)
        expectSameText(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
}

TEST(NumberText, WritesWhatFormatNumberWritesWhereTheLayoutChanges) {
    // Plain and exponent layouts meet at 1E-5 and 1E+7; rounding can carry across either.
    for (int e = -45; e <= 38; ++e) {
        for (const double at : {1.0, 9.9999995, 5.0, 1.5, 1.0000005}) {
            float v = static_cast<float>(at * std::pow(10.0, e));
            // Forty steps toward zero from each starting value reach the representable singles
            // just below a rounding edge, in both signs.
            for (int i = 0; i < 40; ++i) {
                expectSameText(v);
                expectSameText(-v);
                v = std::nextafter(v, 0.0f);
            }
        }
    }
    for (const float v :
         {0.0f, -0.0f, std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
          1234567.5f, 12345675.0f, 0.00001f, 9999999.0f, 10000000.0f, 123.456f, -50.0f})
        expectSameText(v);
}

TEST(NodeElevationFileBytes, SameBytesAsThePlainFormOnVariedPoints) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> near(-60, 60);
    std::uniform_real_distribution<float> exponent(-12, 12);
    for (const int count : {0, 1, 100, 5000}) {
        std::vector<SurveyPoint> points;
        for (int i = 0; i < count; ++i) {
            // Magnitudes spread from 1E-12 to 1E12, with every third elevation negative, so the
            // file carries both number layouts.
            const float z = (i % 3 == 0 ? -1.0f : 1.0f) * std::pow(10.0f, exponent(random));
            points.push_back({near(random), std::round(near(random)), z});
        }
        const NodeElevations e = interpolateNodes(points);
        EXPECT_EQ(nodeElevationFileBytes(points, e), plainFileBytes(points, e)) << count;
    }
}

// All nodes at once against interpolateElevation node by node: the same bits, also where
// weights underflow, sums overflow or points sit on a node.
TEST(InterpolateNodes, EveryNodeIsInterpolateElevationToTheBit) {
    std::mt19937 random(9);
    const struct {
        float spread, height;
        int count;
    } cases[] = {{60, 500, 1},   {60, 500, 1000},  {5, 1e30f, 300},
                 {1e20f, 1, 50}, {50, -3e38f, 20}, {0, 7, 10}};
    for (const auto& c : cases) {
        std::uniform_real_distribution<float> at(-c.spread, c.spread);
        std::vector<SurveyPoint> points;
        for (int i = 0; i < c.count; ++i)
            points.push_back({std::round(at(random)), at(random), c.height * (i % 7 - 3)});
        const NodeElevations e = interpolateNodes(points);
        for (int a = 0; a < kGridNodes; ++a)
            for (int b = 0; b < kGridNodes; ++b) {
                const float plain = interpolateElevation(nodeX(a), nodeY(b), points);
                // Two NaNs count as agreeing, since their bit patterns need not match.
                if (std::isnan(plain) && std::isnan(e[a][b])) continue;
                ASSERT_EQ(std::bit_cast<std::uint32_t>(e[a][b]),
                          std::bit_cast<std::uint32_t>(plain))
                    << c.count << " points, node " << a << "," << b;
            }
    }
    const NodeElevations none = interpolateNodes({});
    EXPECT_TRUE(std::isnan(none[3][4]));
}

}  // namespace
}  // namespace moyan
