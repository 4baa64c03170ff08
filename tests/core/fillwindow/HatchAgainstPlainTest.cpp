// SPDX-License-Identifier: GPL-3.0-or-later
// The hatch against its plain form (a selection sort for the intercept range, every edge tested
// for every line), and cancelling its progress.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "fillwindow/FillWindowTexts.h"
#include "fillwindow/HatchFill.h"
#include "support/CoreFixture.h"

namespace moyan {
namespace {

using testing::RecordingCanvas;

// Reference hatch built on the same helpers as hatchFigure. It sorts all intercepts to find their
// range, then tests every hatch line c = bmin + m·d, for m = 1..floor((bmax - bmin)/d), against
// every edge. Its outcome, the nudged figure lists and the drawn coordinates must match
// hatchFigure bit for bit.
HatchOutcome plainHatch(CommandContext& ctx, float d, float angleDegrees) {
    // A zero increment is refused first, even for an empty figure.
    if (d == 0.0f) return HatchOutcome::ZeroIncrement;
    DrawingState& s = ctx.state;
    const int n = s.figureCount;
    // With no vertices there is nothing to hatch, and the outcome is Drawn.
    if (n < 1) return HatchOutcome::Drawn;
    const float k = hatchSlope(angleDegrees);
    // b holds one value per vertex from index 1, as sorted[1] and sorted[n] below rely on.
    const std::vector<float> b = vertexIntercepts(s, k);
    // The copy is sorted so that b stays in vertex order for the edge tests.
    std::vector<float> sorted = b;
    sortAscending(sorted, n);
    // bmin is the lowest intercept. Line m = 0 would pass through it and is never drawn, so
    // hatching starts one increment above it.
    const float bmin = sorted[1];
    // Intercepts 0 and 10 with d = 3 give floor(10 / 3) = 3 lines, at c = 3, 6 and 9. A negative d
    // gives a negative count, so the loop draws nothing. A range that overflows to infinity gives
    // an infinite count.
    const float lines = std::floor((sorted[n] - bmin) / d);
    // Written as a negated comparison, so a NaN count is refused along with any count above
    // kMaxHatchLines.
    if (!(lines <= static_cast<float>(kMaxHatchLines))) return HatchOutcome::TooManyLines;
    auto& fx = s.figureX;
    auto& fy = s.figureY;
    std::vector<HatchPoint> out;
    // The counter is compared as a float against the float line count.
    for (int m = 1; static_cast<float>(m) <= lines; ++m) {
        const float c = d * static_cast<float>(m) + bmin;
        // Crossings are gathered afresh for each line.
        out.clear();
        for (int i = 1; i <= n; ++i) {
            // The last edge runs from vertex n back to vertex 1, so the figure is hatched as
            // closed whether or not it was closed.
            const int j = i < n ? i + 1 : 1;
            // An edge is kept only when c lies between its two end intercepts, ends included. The
            // negated test also skips a NaN product.
            if (!((b[j] - c) * (b[i] - c) <= 0.0f)) continue;
            // A vertical edge has its first vertex moved by 0.0001, added in double and rounded to
            // float, so that the slope below is finite. The change stays in the figure afterwards.
            if (fx[i] == fx[j]) fx[i] = static_cast<float>(fx[i] + 0.0001);
            const float ke = (fy[i] - fy[j]) / (fx[i] - fx[j]);
            // The edge's intercept is taken through vertex i, except on the closing edge, where it
            // is taken through vertex 1.
            const int from = i < n ? i : j;
            const float be = fy[from] - ke * fx[from];
            // When c equals the edge's lower end intercept, the edge adds nothing. A vertex on the
            // line therefore counts once for each of its edges that rises above the line: none for
            // a lowest vertex, one for a side vertex and two for a peak.
            if (lowerOf(b[i], b[j]) == c) continue;
            float x = 0.0f;
            // The X values can still be equal when the nudge was lost to float rounding. The
            // crossing is then taken at that X.
            if (fx[i] == fx[j]) {
                x = fx[i];
            } else if (ke == k) {
                continue;
            } else {
                // Solves ke·x + be = k·x + c for x.
                x = (c - be) / (ke - k);
            }
            const float y = k * x + c;
            // Crossings that are not finite are dropped.
            if (std::isfinite(x) && std::isfinite(y)) out.push_back({x, y});
        }
        // By X; a crossing at -0 and one at +0 are the same point, -0 taken first.
        std::sort(out.begin(), out.end(), [](const HatchPoint& p, const HatchPoint& q) {
            return p.x < q.x || (p.x == q.x && std::signbit(p.x) && !std::signbit(q.x));
        });
        // Crossings are joined in pairs, the first to the second and the third to the fourth. An
        // odd last crossing is not drawn.
        for (std::size_t i = 0; i + 1 < out.size(); i += 2)
            ctx.canvas.drawLine(out[i].x, out[i].y, out[i + 1].x, out[i + 1].y, s.drawColor);
    }
    return HatchOutcome::Drawn;
}

// Raw bit patterns of entries 1..n, so -0 against +0, or any difference in the last bit, counts as
// a mismatch.
std::vector<std::uint32_t> bitsOf(const std::vector<float>& v, int n) {
    std::vector<std::uint32_t> out;
    for (int i = 1; i <= n; ++i) out.push_back(std::bit_cast<std::uint32_t>(v[i]));
    return out;
}

// The four coordinates of every drawn line as raw bits, in drawing order.
std::vector<std::uint32_t> bitsOf(const RecordingCanvas& c) {
    std::vector<std::uint32_t> out;
    for (const auto& l : c.lines())
        for (const float v : {l.x1, l.y1, l.x2, l.y2})
            out.push_back(std::bit_cast<std::uint32_t>(v));
    return out;
}

using Points = std::vector<std::pair<float, float>>;

// Vertices evenly spaced round a circle centred on (ox, oy): even-numbered vertices on the outer
// radius, odd-numbered ones on the inner radius.
Points star(int vertices, float outer, float inner, float ox = 0, float oy = 0) {
    Points p;
    for (int i = 0; i < vertices; ++i) {
        const double a = 2 * 3.14159265358979 * i / vertices;
        const double r = i % 2 == 0 ? outer : inner;
        p.emplace_back(ox + static_cast<float>(r * std::cos(a)),
                       oy + static_cast<float>(r * std::sin(a)));
    }
    return p;
}

// Coordinates uniform in [-size, size). onGrid snaps them to quarter steps of size, so size 50
// gives multiples of 12.5.
Points randomPolygon(std::mt19937& random, int vertices, float size, bool onGrid) {
    std::uniform_real_distribution<float> u(-size, size);
    Points p;
    for (int i = 0; i < vertices; ++i) {
        float x = u(random), y = u(random);
        if (onGrid) {  // shared X values give vertical edges and shared intercepts
            x = std::round(x / size * 4) * size / 4;
            y = std::round(y / size * 4) * size / 4;
        }
        p.emplace_back(x, y);
    }
    return p;
}

// A rectilinear comb: many vertical edges, so many vertices are nudged along the way.
Points comb(int teeth) {
    // Starts at (0, 0). Each tooth adds four vertices: up to 10, across 1, down to 2 and across 1.
    // The figure ends at (2·teeth, 0), so comb(10) has 42 vertices.
    Points p{{0, 0}};
    for (int t = 0; t < teeth; ++t) {
        const float x = static_cast<float>(t * 2);
        p.insert(p.end(), {{x, 10}, {x + 1, 10}, {x + 1, 2}, {x + 2, 2}});
    }
    p.emplace_back(static_cast<float>(teeth * 2), 0);
    return p;
}

// Each run owns its state, canvas, dialogs and settings, so the two forms nudge separate copies of
// the same figure. ctx is declared after the members it binds to, since members are built in
// declaration order.
struct HatchRun {
    DrawingState state;
    RecordingCanvas canvas;
    testing::ScriptedDialogs dialogs;
    ProgramSettings settings;
    CommandContext ctx{state, canvas, dialogs, settings};
    explicit HatchRun(const Points& points) {
        // Every vertex must be accepted by the figure list.
        for (auto [x, y] : points) EXPECT_TRUE(state.addFigureVertex(x, y));
    }
};

// A fixed seed makes the random cases repeat from run to run. Each case checks the outcome, both
// nudged figure lists and every drawn coordinate bit for bit.
TEST(HatchAgainstPlainForm, SamePiecesAndSameNudgedFigureBitForBit) {
    std::mt19937 random(2026);
    const struct {
        const char* what;
        Points points;
        float d, angle;
    } cases[] = {
        {"1000-vertex star, 30 degrees", star(1000, 80, 40), 0.12f, 30},
        {"1000-vertex star, level lines", star(1000, 80, 40), 0.5f, 0},
        {"star off the origin, steep", star(200, 30, 10, 500, -200), 0.07f, 89.99f},
        {"random polygon", randomPolygon(random, 300, 50, false), 0.3f, -37},
        {"random polygon on a grid", randomPolygon(random, 200, 50, true), 0.25f, 45},
        {"grid polygon, level lines through its vertices", randomPolygon(random, 60, 8, true), 0.5f,
         0},
        {"comb, vertical lines", comb(40), 0.05f, 90},
        {"comb, level lines", comb(40), 0.25f, 0},
        {"comb, slanted", comb(25), 0.1f, 60},
        {"tiny figure near zero", star(40, 3e-20f, 1e-20f), 2e-22f, 30},
        {"far from the origin", star(100, 1000, 500, 1e6f, 1e6f), 7, 15},
        {"one vertex", {{3, 4}}, 1, 30},
        {"refused: too many lines", star(50, 80, 40), 0.001f, 30},
        {"negative increment", star(50, 80, 40), -1, 30},
        {"coordinates beyond any line count", {{0, -3e38f}, {1, 0}, {0, 3e38f}}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HatchRun fast(c.points), plain(c.points);
        // The refusals (too many lines, or coordinates too large for any count) and a negative
        // increment must end the same way in both forms.
        EXPECT_EQ(hatchFigure(fast.ctx, c.d, c.angle), plainHatch(plain.ctx, c.d, c.angle));
        // The count is taken from the fast run only, since neither form changes how many vertices
        // there are.
        const int n = fast.state.figureCount;
        EXPECT_EQ(bitsOf(fast.state.figureX, n), bitsOf(plain.state.figureX, n));
        EXPECT_EQ(bitsOf(fast.state.figureY, n), bitsOf(plain.state.figureY, n));
        EXPECT_EQ(bitsOf(fast.canvas), bitsOf(plain.canvas));
        EXPECT_EQ(fast.canvas.lines().size(), plain.canvas.lines().size());
    }
}

// In 200 rounds, every third polygon is on the grid and every fifth round uses level lines. ASSERT
// stops at the first round that differs.
TEST(HatchAgainstPlainForm, ManyRandomFiguresAnglesAndIncrements) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> angle(-180, 180);
    std::uniform_int_distribution<int> vertices(3, 120);
    std::uniform_int_distribution<int> lines(1, 400);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const Points points = randomPolygon(random, vertices(random), 40, round % 3 == 0);
        const float a = round % 5 == 0 ? 0.0f : angle(random);
        HatchRun fast(points), plain(points);
        const std::vector<float> b = vertexIntercepts(fast.state, hatchSlope(a));
        const auto [lo, hi] = std::minmax_element(b.begin() + 1, b.end());
        // The increment divides the intercept range into 1 to 400 parts, so the count stays far
        // below the limit. A range of -30..50 divided into 400 parts gives d = 0.2.
        const float d = (*hi - *lo) / static_cast<float>(lines(random));
        EXPECT_EQ(hatchFigure(fast.ctx, d, a), plainHatch(plain.ctx, d, a));
        const int n = fast.state.figureCount;
        ASSERT_EQ(bitsOf(fast.state.figureX, n), bitsOf(plain.state.figureX, n));
        ASSERT_EQ(bitsOf(fast.canvas), bitsOf(plain.canvas));
    }
}

// The cancel comes at step 1, 40 or 199 of the 200 progress steps.
TEST(HatchCancel, NothingIsDrawnAndNudgedVerticesArePutBack) {
    for (const int cancelAt : {1, 40, 199}) {
        SCOPED_TRACE(cancelAt);
        HatchRun run(comb(10));
        // After a cancel this is still the only canvas call, so no hatch line was issued at all.
        run.canvas.drawLine(-1, -1, 1, 1, kWhite);  // a picture from before
        const auto before = bitsOf(run.state.figureX, run.state.figureCount);
        run.dialogs.cancelAtStep = cancelAt;
        EXPECT_EQ(hatchFigure(run.ctx, 0.05f, 0), HatchOutcome::Cancelled);
        EXPECT_EQ(run.dialogs.progressLabel, texts::kHatchProgress.source);
        // One step per hatch line: comb(10) spans intercepts 0..10 on level lines, and 10 / 0.05
        // gives 200.
        EXPECT_EQ(run.dialogs.progressTotal, 200);
        EXPECT_EQ(run.dialogs.progressSteps.back(), cancelAt);
        EXPECT_EQ(run.canvas.calls.size(), 1u);
        // Unlike a finished hatch, a cancelled one puts every nudged X back, bit for bit.
        EXPECT_EQ(bitsOf(run.state.figureX, run.state.figureCount), before);
    }
}

// The answers are the increment and then the angle. The cancel during progress ends the command
// with no message and nothing drawn.
TEST(HatchCancel, TheCommandSaysNothingMoreAfterACancel) {
    HatchRun run(comb(10));
    run.dialogs.inputs = {"0.05", "0"};
    run.dialogs.cancelAtStep = 5;
    hatchFillCommand(run.ctx);
    EXPECT_TRUE(run.dialogs.messages().empty());
    EXPECT_TRUE(run.canvas.calls.empty());
}

}  // namespace
}  // namespace moyan
