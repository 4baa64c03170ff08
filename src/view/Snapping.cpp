// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Snapping.h"

#include <cmath>

namespace moyan {

namespace {

// Picks where a press snaps to. A Nearest keeps the closest point offered within reach: first the
// current figure's vertices, then the recorded line ends. The line ends come from the index when
// it covers the record, and otherwise from a walk over every run of lines. Only when nothing lies
// within reach does the press fall back to the nearest grid node. A press at a coordinate that is
// not finite snaps to nothing.
class Nearest {
  public:
    Nearest(float x, float y, double reach) : x_(x), y_(y), best_(reach * reach) {}
    void offer(float px, float py, SnapKind kind) {
        const double dx = static_cast<double>(px) - x_, dy = static_cast<double>(py) - y_;
        const double d = dx * dx + dy * dy;
        // Strictly nearer: the first offered wins a tie, so vertices go before line ends.
        if (d < best_ || (!found_ && d <= best_)) {
            best_ = d;
            found_ = SnapTarget{px, py, kind};
        }
    }
    const std::optional<SnapTarget>& found() const { return found_; }

  private:
    double x_, y_;
    double best_;
    std::optional<SnapTarget> found_;
};

}  // namespace

std::optional<SnapTarget> snapTarget(float x, float y, const SnapOptions& options,
                                     const DrawingState& state, const PictureRecord& record,
                                     const RecordIndex* index) {
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    if (options.reachMm > 0.0) {
        Nearest nearest(x, y, options.reachMm);
        // Vertices count from 1, so index 0 is never read. n is held to the array's last index
        // even when figureCount is larger.
        const int n = std::min<int>(state.figureCount, static_cast<int>(state.figureX.size()) - 1);
        for (int i = 1; i <= n; ++i)
            nearest.offer(state.figureX[i], state.figureY[i], SnapKind::Vertex);
        if (index && index->covers(record)) {
            if (const auto end = index->nearestLineEnd(record, x, y, options.reachMm))
                nearest.offer(end->first, end->second, SnapKind::LineEnd);
        } else {
            record.forEachRun([&](const PictureRecord::Run& run) {
                if (run.kind != RecordKind::Lines && run.kind != RecordKind::Polyline) return;
                // Every value pair of a polyline is the end of a segment, and so is every pair of a
                // set of separate lines.
                const float* v = run.values;
                for (std::size_t i = 0; i + 1 < run.valueCount; i += 2)
                    nearest.offer(v[i], v[i + 1], SnapKind::LineEnd);
            });
        }
        if (nearest.found()) return nearest.found();
    }
    if (options.gridMm > 0.0) {
        const double g = options.gridMm;
        // With g = 5, x = 12.6 gives 15 and x = 12.4 gives 10; a huge x over a tiny g can
        // overflow, hence the finiteness check.
        const double gx = std::round(x / g) * g, gy = std::round(y / g) * g;
        if (std::isfinite(gx) && std::isfinite(gy))
            return SnapTarget{static_cast<float>(gx), static_cast<float>(gy), SnapKind::Grid};
    }
    return std::nullopt;
}

}  // namespace moyan
