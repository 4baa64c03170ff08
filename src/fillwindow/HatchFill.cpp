// SPDX-License-Identifier: GPL-3.0-or-later
#include "fillwindow/HatchFill.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Edges joining the sweep (any order) taken into the ones already in it (ascending), which
// stay ascending: the crossings are found edge by edge in outline order.
void joinInOrder(std::vector<int>& in, std::vector<int>& joining, std::vector<int>& spare) {
    if (joining.empty()) return;
    std::sort(joining.begin(), joining.end());
    spare.clear();
    std::merge(in.begin(), in.end(), joining.begin(), joining.end(), std::back_inserter(spare));
    in.swap(spare);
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
        joinInOrder(active_, joining_, merged_);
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

// True when some edge of the figure is vertical: only such an edge makes the fill nudge a
// vertex, which changes the edges on either side of it while the lines are drawn.
bool hasVerticalEdge(const DrawingState& s) {
    const int n = s.figureCount;
    for (int i = 1; i <= n; ++i)
        if (s.figureX[i] == s.figureX[i < n ? i + 1 : 1]) return true;
    return false;
}

// The crossings of lines in order of rising intercept with a figure that has no vertical edge,
// so that no vertex is ever nudged and what each edge contributes can be worked out once, up
// front: EdgeCrossings::learn's arithmetic, step for step. The lines are taken in blocks; every
// edge a line of the block may meet is laid out once per block, side by side with the others in
// order around the outline (so the crossings still come in a few stretches along the line), and
// each line tests them all in a loop without branches, four at a time where the processor can.
// An edge tested at a line outside its intercept range, widened as EdgeSweep widens it, fails
// the edge test: both differences then have one sign and their product is too large to
// underflow to zero. So testing a block's edges at each of its lines finds what testing only
// the edges near each line finds.
class BlockCrossings {
  public:
    static constexpr int kBlockLines = 8;

    BlockCrossings(const DrawingState& s, const std::vector<float>& b, float k)
        : k_(k), edges_(static_cast<std::size_t>(s.figureCount) + 1) {
        const auto& fx = s.figureX;
        const auto& fy = s.figureY;
        const int n = s.figureCount;
        byLow_.reserve(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i) {
            const int j = i < n ? i + 1 : 1;
            if (std::isnan(b[i]) || std::isnan(b[j])) continue;  // such an edge meets no line
            const float ke = (fy[i] - fy[j]) / (fx[i] - fx[j]);
            const int from = i < n ? i : j;
            Edge& e = edges_[static_cast<std::size_t>(i)];
            e.bi = b[i];
            e.bj = b[j];
            e.lowerEnd = lowerOf(b[i], b[j]);
            e.be = fy[from] - ke * fx[from];
            // A parallel edge has a gap of exactly zero, so its X is not finite and it is left
            // out as crossEdge leaves it out.
            e.slopeGap = ke - k;
            constexpr double kHair = 1e-20;  // as EdgeSweep's
            e.hi = std::max(b[i], b[j]) + kHair;
            byLow_.push_back({std::min(b[i], b[j]) - kHair, i});
        }
        std::sort(byLow_.begin(), byLow_.end(),
                  [](const Low& p, const Low& q) { return p.lo < q.lo; });
    }

    // Lays out the edges that lines with intercepts from `first` to `last` may meet. The
    // intercepts must not fall from one block to the next.
    void startBlock(float first, float last) {
        const double from = first, to = last;
        std::erase_if(current_,
                      [&](int i) { return edges_[static_cast<std::size_t>(i)].hi < from; });
        joining_.clear();
        for (; next_ < byLow_.size() && byLow_[next_].lo <= to; ++next_) {
            const int i = byLow_[next_].first;
            if (!(edges_[static_cast<std::size_t>(i)].hi < from)) joining_.push_back(i);
        }
        joinInOrder(current_, joining_, merged_);
        // Padded to whole groups of four with edges whose test fails (NaN intercepts).
        const std::size_t count = (current_.size() + 3) / 4 * 4;
        for (auto* v : {&bi_, &bj_, &lowerEnd_, &be_, &slopeGap_})
            v->assign(count, std::numeric_limits<float>::quiet_NaN());
        for (std::size_t at = 0; at < current_.size(); ++at) {
            const Edge& e = edges_[static_cast<std::size_t>(current_[at])];
            bi_[at] = e.bi;
            bj_[at] = e.bj;
            lowerEnd_[at] = e.lowerEnd;
            be_[at] = e.be;
            slopeGap_[at] = e.slopeGap;
        }
    }

    // The crossings of the line y = k * x + c, one of the block's, in the order of the edges.
    void crossAll(float c, std::vector<HatchPoint>& out) const {
        const std::size_t count = bi_.size();
        out.resize(count);
        HatchPoint* const found = out.data();
        std::size_t kept = 0;
        std::size_t at = 0;
#if defined(__SSE2__)
        // The same single-precision operations as below, four edges at a time.
        const __m128 vc = _mm_set1_ps(c), vk = _mm_set1_ps(k_), zero = _mm_setzero_ps();
        const __m128 largest = _mm_set1_ps(FLT_MAX);
        const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
        for (; at < count; at += 4) {
            const __m128 bi = _mm_loadu_ps(&bi_[at]), bj = _mm_loadu_ps(&bj_[at]);
            const __m128 product = _mm_mul_ps(_mm_sub_ps(bj, vc), _mm_sub_ps(bi, vc));
            __m128 hit = _mm_cmple_ps(product, zero);
            hit = _mm_andnot_ps(_mm_cmpeq_ps(_mm_loadu_ps(&lowerEnd_[at]), vc), hit);
            const __m128 x =
                _mm_div_ps(_mm_sub_ps(vc, _mm_loadu_ps(&be_[at])), _mm_loadu_ps(&slopeGap_[at]));
            const __m128 y = _mm_add_ps(_mm_mul_ps(vk, x), vc);
            hit = _mm_and_ps(hit, _mm_cmple_ps(_mm_and_ps(x, magnitude), largest));
            hit = _mm_and_ps(hit, _mm_cmple_ps(_mm_and_ps(y, magnitude), largest));
            const int mask = _mm_movemask_ps(hit);
            // Each point is written, and kept only when it counts: no branch to mispredict.
            const __m128 low = _mm_unpacklo_ps(x, y), high = _mm_unpackhi_ps(x, y);
            _mm_storel_pi(reinterpret_cast<__m64*>(found + kept), low);
            kept += mask & 1;
            _mm_storeh_pi(reinterpret_cast<__m64*>(found + kept), low);
            kept += (mask >> 1) & 1;
            _mm_storel_pi(reinterpret_cast<__m64*>(found + kept), high);
            kept += (mask >> 2) & 1;
            _mm_storeh_pi(reinterpret_cast<__m64*>(found + kept), high);
            kept += (mask >> 3) & 1;
        }
#endif
        for (; at < count; ++at) {
            const bool meets = (bj_[at] - c) * (bi_[at] - c) <= 0.0f && !(lowerEnd_[at] == c);
            const float x = (c - be_[at]) / slopeGap_[at];
            const float y = k_ * x + c;
            found[kept] = {x, y};
            kept += meets && std::isfinite(x) && std::isfinite(y);
        }
        out.resize(kept);
    }

  private:
    struct Edge {
        float bi = 0, bj = 0, lowerEnd = 0, be = 0, slopeGap = 0;
        double hi = 0;
    };
    struct Low {
        double lo;
        int first;
    };

    float k_;
    std::vector<Edge> edges_;
    std::vector<Low> byLow_;
    std::size_t next_ = 0;
    std::vector<int> current_, joining_, merged_;
    std::vector<float> bi_, bj_, lowerEnd_, be_, slopeGap_;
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
    const InterceptRange range = interceptRange(b, n);
    const float bmin = range.lowest, bmax = range.highest;
    const float lines = std::floor((bmax - bmin) / d);
    // Not a number only when the intercepts overflow single precision: no count of lines fits.
    if (!(lines <= static_cast<float>(kMaxHatchLines))) return HatchOutcome::TooManyLines;

    // Pieces are drawn as they are found, so no command holds them all; a cancelled fill puts
    // the canvas back as it was, and the nudged vertices with it.
    const int count = lines >= 1.0f ? static_cast<int>(lines) : 0;
    const auto progress = ctx.dialogs.startProgress(ctx.dialogs.text(texts::kHatchProgress), count);
    const std::vector<float> keptX(s.figureX.begin(), s.figureX.begin() + n + 1);
    const CanvasSnapshot before = ctx.canvas.snapshot();
    // Each intercept is computed afresh, so rounding does not build up along the lines.
    auto intercept = [&](int m) { return d * static_cast<float>(m) + bmin; };
    std::optional<EdgeSweep> sweep;
    std::optional<EdgeCrossings> edges;
    std::optional<BlockCrossings> blocks;
    if (hasVerticalEdge(s)) {
        sweep.emplace(b, n);
        edges.emplace(s, b, k);
    } else {
        blocks.emplace(s, b, k);
    }
    std::vector<HatchPoint> crossings, spare;
    for (int m = 1; m <= count; ++m) {
        const float c = intercept(m);
        if (blocks) {
            if ((m - 1) % BlockCrossings::kBlockLines == 0)
                blocks->startBlock(c,
                                   intercept(std::min(m + BlockCrossings::kBlockLines - 1, count)));
            blocks->crossAll(c, crossings);
        } else {
            edges->crossAll(c, sweep->edgesNear(c), crossings);
        }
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
