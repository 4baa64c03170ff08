// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DrawingState.h"

#include <algorithm>
#include <cassert>

namespace moyan {

namespace {

void ensureEntries(std::vector<float>& xs, std::vector<float>& ys, int n) {
    // This is one more than n, because entry 0 is unused and entries 1..n must exist.
    const auto needed = static_cast<std::size_t>(n) + 1;
    // Storage only grows and is never shrunk, which is how stale entries beyond the count survive.
    if (xs.size() < needed) xs.resize(needed, 0.0f);
    if (ys.size() < needed) ys.resize(needed, 0.0f);
}

bool append(std::vector<float>& xs, std::vector<float>& ys, std::int16_t& count, float x, float y) {
    // A full list is checked before the count is raised. At 10000 the call returns false and the
    // count stays at 10000.
    if (count >= kListCapacity) return false;
    ++count;
    ensureEntries(xs, ys, count);
    xs[count] = x;
    ys[count] = y;
    return true;
}

}  // namespace

bool DrawingState::addFigureVertex(float x, float y) {
    return append(figureX, figureY, figureCount, x, y);
}

bool DrawingState::addControlPoint(float x, float y) {
    return append(controlX, controlY, controlCount, x, y);
}

void DrawingState::setFigureCount(int n) {
    assert(n >= 0 && n <= kListCapacity);
    // The clamp keeps the count within 0..kListCapacity when the assert is compiled out.
    n = std::clamp(n, 0, kListCapacity);
    ensureEntries(figureX, figureY, n);
    figureCount = static_cast<std::int16_t>(n);
}

VertexMean figureVertexMean(const DrawingState& s) {
    const int n = s.figureCount;
    // With n = 0 the loop never runs, so there is no 0/0 and the mean stays (0, 0). For x values
    // 1, 2 and 3, the sum is 1/3 + 2/3 + 3/3, which comes to about 2.
    const auto count = static_cast<float>(n);
    VertexMean mean;
    for (int i = 1; i <= n; ++i) {
        mean.x += s.figureX[i] / count;
        mean.y += s.figureY[i] / count;
    }
    return mean;
}

void DrawingState::setControlCount(int n) {
    assert(n >= 0 && n <= kListCapacity);
    n = std::clamp(n, 0, kListCapacity);
    ensureEntries(controlX, controlY, n);
    controlCount = static_cast<std::int16_t>(n);
}

}  // namespace moyan
