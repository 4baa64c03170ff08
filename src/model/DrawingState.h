// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Color.h"
#include "model/ToolMode.h"

namespace moyan {

// The most entries the figure list and the control-point list may hold.
constexpr int kListCapacity = 10000;

// The main window's one drawing record. Lists are numbered from 1 (entry 0 is unused) and keep
// their stale entries beyond the count, as several commands read entry 1 of an "empty" list.
// Invariant: figureX/figureY hold at least figureCount + 1 entries, likewise the control list.
struct DrawingState {
    std::vector<float> figureX = std::vector<float>(1, 0.0f);
    std::vector<float> figureY = std::vector<float>(1, 0.0f);
    std::int16_t figureCount = 0;
    bool figureClosed = false;

    std::vector<float> controlX = std::vector<float>(1, 0.0f);
    std::vector<float> controlY = std::vector<float>(1, 0.0f);
    std::int16_t controlCount = 0;

    std::array<float, 3> windowCornerX{};  // corners 1 and 2
    std::array<float, 3> windowCornerY{};
    std::int16_t windowLeft = 0;
    std::int16_t windowTop = 0;
    std::int16_t windowRight = 0;
    std::int16_t windowBottom = 0;
    std::int16_t windowClickCount = 0;

    float circleCenterX = 0.0f;
    float circleCenterY = 0.0f;
    // A typed point with the circle tool alternates: centre first, then a point on the circle.
    bool circleCenterTyped = false;

    ToolMode toolMode = ToolMode::None;
    bool moveWithBasePoint = false;
    bool pictureSaved = false;
    Color drawColor = kWhite;
    Color backColor = kBlack;

    // Appends (x, y) to the figure list; false, with nothing changed, when the list is full.
    [[nodiscard]] bool addFigureVertex(float x, float y);
    [[nodiscard]] bool addControlPoint(float x, float y);

    // Sets the count to n (0..kListCapacity), growing the storage so entries 1..n exist; entries
    // beyond the old storage start at 0.
    void setFigureCount(int n);
    void setControlCount(int n);

    bool operator==(const DrawingState&) const = default;
};

struct VertexMean {
    float x = 0.0f;
    float y = 0.0f;
};

// The mean of the figure's vertices as the old program summed it: each coordinate divided by n
// before it is added, in single precision, vertex by vertex. (0, 0) for an empty figure.
VertexMean figureVertexMean(const DrawingState& s);

}  // namespace moyan
