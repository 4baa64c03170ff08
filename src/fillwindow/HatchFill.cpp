// SPDX-License-Identifier: GPL-3.0-or-later
#include "fillwindow/HatchFill.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "dialogs/Ask.h"
#include "fillwindow/FillWindowTexts.h"
#include "model/ModelTexts.h"
#include "model/Numbers.h"

namespace moyan {

// The fill hands a line's crossings to the canvas as its pieces' coordinates.
static_assert(sizeof(HatchPoint) == 2 * sizeof(float));

void sortAscending(std::vector<float>& list, int n) {
    for (int i = 1; i < n; ++i) {
        int smallest = i;
        for (int j = i + 1; j <= n; ++j)
            if (list[j] < list[smallest]) smallest = j;
        std::swap(list[i], list[smallest]);
    }
}

float lowerOf(float a, float b) { return a >= b ? b : a; }

float hatchSlope(float angleDegrees) {
    return static_cast<float>(std::tan(static_cast<double>(angleDegrees) * 3.14159 / 180.0));
}

std::vector<float> vertexIntercepts(const DrawingState& s, float k) {
    std::vector<float> b(static_cast<std::size_t>(s.figureCount) + 1, 0.0f);
    for (int i = 1; i <= s.figureCount; ++i) b[i] = s.figureY[i] - k * s.figureX[i];
    return b;
}

namespace {

// Edge i (to vertex i + 1, the last one to vertex 1) and the line y = k * x + c: its crossing,
// if it counts, is added to `out`. Both the scan of every edge and the sweep below go through
// here, edge by edge in ascending order, so both give the same points in the same order.
void crossEdge(DrawingState& s, const std::vector<float>& b, float k, float c, int i,
               std::vector<HatchPoint>& out) {
    auto& fx = s.figureX;
    auto& fy = s.figureY;
    const int n = s.figureCount;
    const int j = i < n ? i + 1 : 1;
    if (!((b[j] - c) * (b[i] - c) <= 0.0f)) return;  // neither touches nor crosses the line
    // A vertical edge gets a slope by moving its first vertex; the vertex stays moved.
    if (fx[i] == fx[j]) fx[i] = static_cast<float>(fx[i] + 0.0001);
    const float ke = (fy[i] - fy[j]) / (fx[i] - fx[j]);
    const int from = i < n ? i : j;  // the closing edge takes its intercept at vertex 1
    const float be = fy[from] - ke * fx[from];
    // An edge counts only its end with the larger intercept: a vertex where the outline goes
    // on to the other side of the line is met once, a notch vertex not at all.
    if (lowerOf(b[i], b[j]) == c) return;
    float x = 0.0f;
    if (fx[i] == fx[j]) {
        x = fx[i];  // far from the origin the nudge is lost to rounding
    } else if (ke == k) {
        return;  // parallel; its intercepts differ only by rounding
    } else {
        x = (c - be) / (ke - k);
    }
    const float y = k * x + c;
    if (std::isfinite(x) && std::isfinite(y)) out.push_back({x, y});
}

// crossEdge for lines of one slope, with what depends on the edge alone worked out once: a
// line across a finely drawn figure meets thousands of edges, and each edge meets hundreds of
// lines. The arithmetic is crossEdge's, step for step, so the points are the same to the bit.
// An edge whose vertices the nudge moves is worked out again.
class EdgeCrossings {
  public:
    EdgeCrossings(DrawingState& s, const std::vector<float>& b, float k)
        : s_(s), b_(b), k_(k), edges_(static_cast<std::size_t>(s.figureCount) + 1) {}

    // The crossings of the line y = k * x + c with the edges `near` (ascending), in that order.
    void crossAll(float c, const std::vector<int>& near, std::vector<HatchPoint>& out) {
        out.resize(near.size());
        HatchPoint* const found = out.data();
        std::size_t count = 0;
        const float* const b = b_.data();
        const int n = s_.figureCount;
        for (const int i : near) {
            const int j = i < n ? i + 1 : 1;
            if (!((b[j] - c) * (b[i] - c) <= 0.0f)) continue;
            Edge& e = edges_[static_cast<std::size_t>(i)];
            if (!e.known) learn(i, j);
            if (e.lowerEnd == c || e.parallel) continue;
            const float x = e.vertical ? e.verticalX : (c - e.be) / e.slopeGap;
            const float y = k_ * x + c;
            if (std::isfinite(x) && std::isfinite(y)) found[count++] = {x, y};
        }
        out.resize(count);
    }

  private:
    struct Edge {
        bool known = false, vertical = false, parallel = false;
        float lowerEnd = 0, be = 0, slopeGap = 0, verticalX = 0;
    };

    void learn(int i, int j) {
        auto& fx = s_.figureX;
        auto& fy = s_.figureY;
        const int n = s_.figureCount;
        if (fx[i] == fx[j]) {
            fx[i] = static_cast<float>(fx[i] + 0.0001);
            // The moved vertex also ends the edge before it.
            edges_[static_cast<std::size_t>(i > 1 ? i - 1 : n)].known = false;
        }
        Edge& e = edges_[static_cast<std::size_t>(i)];
        const float ke = (fy[i] - fy[j]) / (fx[i] - fx[j]);
        const int from = i < n ? i : j;
        e.be = fy[from] - ke * fx[from];
        e.lowerEnd = lowerOf(b_[i], b_[j]);
        e.vertical = fx[i] == fx[j];
        e.verticalX = fx[i];
        e.parallel = !e.vertical && ke == k_;
        e.slopeGap = ke - k_;
        // Still vertical after the nudge: the next line nudges it again, as crossEdge does.
        e.known = !e.vertical;
    }

    DrawingState& s_;
    const std::vector<float>& b_;
    float k_;
    std::vector<Edge> edges_;
};

// Crossings with equal X lie on one line, so they are the same point, but for the sign of a zero
// X; -0 goes first. So every sort by this order gives the same pieces to the bit, and any gives
// the pieces a selection sort would.
bool beforeByX(const HatchPoint& p, const HatchPoint& q) {
    return p.x < q.x || (p.x == q.x && std::signbit(p.x) && !std::signbit(q.x));
}

void sortByX(std::vector<HatchPoint>& points) {
    std::sort(points.begin(), points.end(), beforeByX);
}

// The same order, faster for what the sweep finds: edges taken around an outline meet a line
// in a few stretches, each running along it one way or the other. Each stretch is turned to
// rising X and the stretches merged; with many stretches a plain sort is quicker.
void sortRunsByX(std::vector<HatchPoint>& points, std::vector<HatchPoint>& spare) {
    constexpr std::size_t kMostRuns = 8;
    std::size_t ends[kMostRuns + 1] = {0};
    std::size_t runs = 0;
    const std::size_t n = points.size();
    for (std::size_t at = 0; at < n;) {
        if (runs == kMostRuns) return sortByX(points);
        std::size_t end = at + 1;
        if (end < n && beforeByX(points[end], points[at])) {
            while (end < n && beforeByX(points[end], points[end - 1])) ++end;
            std::reverse(points.begin() + static_cast<std::ptrdiff_t>(at),
                         points.begin() + static_cast<std::ptrdiff_t>(end));
        } else {
            while (end < n && !beforeByX(points[end], points[end - 1])) ++end;
        }
        ends[++runs] = end;
        at = end;
    }
    // Pairwise merges until one stretch is left.
    while (runs > 1) {
        spare.resize(n);
        std::size_t merged = 0;
        for (std::size_t r = 0; r < runs; r += 2) {
            const auto first = points.begin() + static_cast<std::ptrdiff_t>(ends[r]);
            const auto middle = points.begin() + static_cast<std::ptrdiff_t>(ends[r + 1]);
            const auto to = spare.begin() + static_cast<std::ptrdiff_t>(ends[r]);
            if (r + 1 == runs) {
                std::copy(first, middle, to);
            } else {
                const auto last = points.begin() + static_cast<std::ptrdiff_t>(ends[r + 2]);
                // Stretches of one outline mostly lie apart along the line, one wholly before
                // the other: then they only need placing, which is what the merge would do.
                if (!beforeByX(*middle, middle[-1])) {
                    std::copy(first, last, to);
                } else if (beforeByX(last[-1], *first)) {
                    std::copy(first, middle, std::copy(middle, last, to));
                } else {
                    std::merge(first, middle, middle, last, to, beforeByX);
                }
            }
            ends[++merged] = ends[std::min(r + 2, runs)];
        }
        runs = merged;
        points.swap(spare);
    }
}

// The edges a line can meet, for lines taken in order of rising intercept: an edge joins when
// the lines reach the lower intercept of its ends and leaves once they pass the higher one, so
// each line looks at the edges it may meet instead of all of them. The range is widened by a
// hair because the edge test multiplies two differences in single precision, and a product
// that underflows to zero counts as touching.
class EdgeSweep {
  public:
    EdgeSweep(const std::vector<float>& b, int n) {
        edges_.reserve(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i) {
            const int j = i < n ? i + 1 : 1;
            if (std::isnan(b[i]) || std::isnan(b[j])) continue;  // such an edge meets no line
            constexpr double kHair = 1e-20;  // far beyond where the product can underflow
            const double lo = std::min(b[i], b[j]) - kHair;
            const double hi = std::max(b[i], b[j]) + kHair;
            edges_.push_back({lo, hi, i});
        }
        std::sort(edges_.begin(), edges_.end(),
                  [](const Edge& e, const Edge& f) { return e.lo < f.lo; });
    }

    // The edges (by first vertex, ascending) that the line with intercept c may meet. The
    // intercepts must not fall from one call to the next.
    const std::vector<int>& edgesNear(float c) {
        const double at = c;
        std::erase_if(active_, [&](int i) { return hiOf_[static_cast<std::size_t>(i)] < at; });
        joining_.clear();
        for (; next_ < edges_.size() && edges_[next_].lo <= at; ++next_) {
            const Edge& e = edges_[next_];
            if (e.hi < at) continue;
            if (hiOf_.size() <= static_cast<std::size_t>(e.first))
                hiOf_.resize(static_cast<std::size_t>(e.first) + 1);
            hiOf_[static_cast<std::size_t>(e.first)] = e.hi;
            joining_.push_back(e.first);
        }
        if (!joining_.empty()) {
            std::sort(joining_.begin(), joining_.end());
            merged_.clear();
            std::merge(active_.begin(), active_.end(), joining_.begin(), joining_.end(),
                       std::back_inserter(merged_));
            active_.swap(merged_);
        }
        return active_;
    }

  private:
    struct Edge {
        double lo, hi;
        int first;
    };
    std::vector<Edge> edges_;
    std::size_t next_ = 0;
    std::vector<double> hiOf_;
    std::vector<int> active_, joining_, merged_;
};

struct InterceptRange {
    float lowest, highest;
};

// The lowest and highest vertex intercepts in one pass. The lowest is the first smallest entry,
// as the selection sort finds it; the highest equals its last entry. A NaN intercept leaves
// the selection sort's order to chance, so it decides then.
InterceptRange interceptRange(const std::vector<float>& b, int n) {
    float lowest = b[1];
    float highest = b[1];
    bool anyNaN = std::isnan(b[1]);
    for (int i = 2; i <= n; ++i) {
        if (b[i] < lowest) lowest = b[i];
        if (b[i] > highest) highest = b[i];
        anyNaN = anyNaN || std::isnan(b[i]);
    }
    if (!anyNaN) return {lowest, highest};
    std::vector<float> sorted = b;
    sortAscending(sorted, n);
    return {sorted[1], sorted[static_cast<std::size_t>(n)]};
}

}  // namespace

void hatchLineCrossings(DrawingState& s, const std::vector<float>& b, float k, float c,
                        std::vector<HatchPoint>& out) {
    out.clear();
    for (int i = 1; i <= s.figureCount; ++i) crossEdge(s, b, k, c, i, out);
    sortByX(out);
}

HatchOutcome hatchFigure(CommandContext& ctx, float d, float angleDegrees) {
    if (d == 0.0f) return HatchOutcome::ZeroIncrement;
    DrawingState& s = ctx.state;
    const int n = s.figureCount;
    if (n < 1) return HatchOutcome::Drawn;
    const float k = hatchSlope(angleDegrees);
    const std::vector<float> b = vertexIntercepts(s, k);
    const auto [bmin, bmax] = interceptRange(b, n);
    const float lines = std::floor((bmax - bmin) / d);
    // Not a number only when the intercepts overflow single precision: no count of lines fits.
    if (!(lines <= static_cast<float>(kMaxHatchLines))) return HatchOutcome::TooManyLines;

    // Pieces are drawn as they are found, so no command holds them all; a cancelled fill puts
    // the canvas back as it was, and the nudged vertices with it.
    const int count = lines >= 1.0f ? static_cast<int>(lines) : 0;
    const auto progress = ctx.dialogs.startProgress(ctx.dialogs.text(texts::kHatchProgress), count);
    const std::vector<float> keptX(s.figureX.begin(), s.figureX.begin() + n + 1);
    const CanvasSnapshot before = ctx.canvas.snapshot();
    EdgeSweep sweep(b, n);
    EdgeCrossings edges(s, b, k);
    std::vector<HatchPoint> crossings, spare;
    for (int m = 1; m <= count; ++m) {
        // Each intercept is computed afresh, so rounding does not build up along the lines.
        const float c = d * static_cast<float>(m) + bmin;
        edges.crossAll(c, sweep.edgesNear(c), crossings);
        sortRunsByX(crossings, spare);
        // Crossings 1-2, 3-4, ...; an odd last one starts no piece. The crossings lie x y x y
        // in memory, so each pair already reads as one piece's x1 y1 x2 y2.
        const std::size_t onLine = crossings.size() / 2;
        ctx.canvas.drawLines(&crossings.data()->x, onLine, s.drawColor);
        if (!progress->step(m)) {
            ctx.canvas.restore(before);
            std::copy(keptX.begin(), keptX.end(), s.figureX.begin());
            return HatchOutcome::Cancelled;
        }
    }
    return HatchOutcome::Drawn;
}

void hatchFillCommand(CommandContext& ctx) {
    const auto d = askSingle(ctx.dialogs, texts::kHatchIncrementPrompt);
    if (!d) return;
    const auto angle = askSingle(ctx.dialogs, texts::kHatchAnglePrompt);
    if (!angle) return;
    switch (hatchFigure(ctx, *d, *angle)) {
        case HatchOutcome::Drawn:
        case HatchOutcome::Cancelled:
            break;
        case HatchOutcome::ZeroIncrement:
            ctx.dialogs.messageBox(ctx.dialogs.text(texts::kHatchIncrementZero));
            break;
        case HatchOutcome::TooManyLines:
            ctx.dialogs.messageBox(ctx.dialogs.text(texts::kTooManyHatchLines));
            break;
    }
}

}  // namespace moyan
