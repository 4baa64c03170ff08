// SPDX-License-Identifier: GPL-3.0-or-later
#include "fillwindow/WindowClip.h"

#include "fillwindow/FillWindowTexts.h"
#include "input/MouseInput.h"
#include "transform/FigureRoutines.h"

namespace moyan {

namespace {

// The signed distance of p from the side's line: positive inside, zero on it.
float distanceInside(WindowSide side, const WindowBounds& w, ClipPoint p) {
    switch (side) {
        case WindowSide::Left:
            return p.x - static_cast<float>(w.left);
        case WindowSide::Right:
            return static_cast<float>(w.right) - p.x;
        case WindowSide::Top:
            return static_cast<float>(w.top) - p.y;
        case WindowSide::Bottom:
            return p.y - static_cast<float>(w.bottom);
    }
    return 0.0f;
}

// Moves a crossing's free coordinate into [low, high], testing the high end first.
float clampTo(float v, float low, float high) {
    if (v >= high) return high;
    if (v <= low) return low;
    return v;
}

ClipPoint crossing(WindowSide side, const WindowBounds& w, ClipPoint s, ClipPoint e) {
    const float left = w.left, top = w.top, right = w.right, bottom = w.bottom;
    if (side == WindowSide::Left || side == WindowSide::Right) {
        const double x = side == WindowSide::Left ? left : right;
        const auto y = static_cast<float>(
            (static_cast<double>(s.y) - e.y) * (x - e.x) / (static_cast<double>(s.x) - e.x) + e.y);
        return {static_cast<float>(x), clampTo(y, bottom, top)};
    }
    const double y = side == WindowSide::Top ? top : bottom;
    const auto x = static_cast<float>(
        (static_cast<double>(s.x) - e.x) * (y - e.y) / (static_cast<double>(s.y) - e.y) + e.x);
    return {clampTo(x, left, right), static_cast<float>(y)};
}

ClipPolygon figurePolygon(const DrawingState& s) {
    ClipPolygon p;
    p.reserve(static_cast<std::size_t>(s.figureCount));
    for (int i = 1; i <= s.figureCount; ++i) p.push_back({s.figureX[i], s.figureY[i]});
    return p;
}

void storeFigure(DrawingState& s, const ClipPolygon& p) {
    s.setFigureCount(static_cast<int>(p.size()));
    for (std::size_t i = 0; i < p.size(); ++i) {
        s.figureX[i + 1] = p[i].x;
        s.figureY[i + 1] = p[i].y;
    }
}

// Edge by edge from vertex 1, the closing edge last.
void eraseOutline(CommandContext& ctx) {
    const DrawingState& s = ctx.state;
    const int n = s.figureCount;
    if (n < 1) return;
    for (int i = 1; i < n; ++i)
        ctx.canvas.drawLine(s.figureX[i], s.figureY[i], s.figureX[i + 1], s.figureY[i + 1],
                            s.backColor);
    ctx.canvas.drawLine(s.figureX[n], s.figureY[n], s.figureX[1], s.figureY[1], s.backColor);
}

}  // namespace

ClipPolygon clipPass(const ClipPolygon& in, WindowSide side, const WindowBounds& w) {
    ClipPolygon out;
    out.reserve(in.size());
    for (std::size_t j = 0; j < in.size(); ++j) {
        const ClipPoint s = in[j];
        const ClipPoint e = in[(j + 1) % in.size()];
        const float ds = distanceInside(side, w, s);
        const float de = distanceInside(side, w, e);
        if (ds > 0 && de > 0) {
            out.push_back(e);
        } else if ((ds < 0 && de < 0) || (ds == 0 && de == 0)) {
            // outside, or along the side's line: the neighbouring edges supply the ends
        } else if ((de < 0 && ds >= 0) || (de == 0 && ds > 0)) {
            out.push_back(crossing(side, w, s, e));
        } else {
            out.push_back(crossing(side, w, s, e));
            out.push_back(e);
        }
    }
    return out;
}

void clipFigureToWindow(CommandContext& ctx) {
    DrawingState& s = ctx.state;
    // Entries never written hold 0, so a figure list that was never filled gets the reminder.
    const float firstX = s.figureX.size() > 1 ? s.figureX[1] : 0.0f;
    if (firstX == 0.0f) ctx.dialogs.messageBox(ctx.dialogs.text(texts::kNoPolygon));

    const WindowBounds w{s.windowLeft, s.windowTop, s.windowRight, s.windowBottom};
    const ClipPolygon left = clipPass(figurePolygon(s), WindowSide::Left, w);
    const ClipPolygon right = clipPass(left, WindowSide::Right, w);
    const ClipPolygon top = clipPass(right, WindowSide::Top, w);
    const ClipPolygon bottom = clipPass(top, WindowSide::Bottom, w);
    if (bottom.size() > kListCapacity) {
        ctx.dialogs.messageBox(ctx.dialogs.text(texts::kClippedFigureTooLarge));
        return;
    }

    eraseOutline(ctx);
    s.windowClickCount = 0;
    // The right pass's result goes through the figure list on its way when it fits, so entries
    // past the final count keep its points, as the next clipping's first-vertex test may read
    // them. Only the result itself must fit: a spiky figure can overshoot in between.
    if (right.size() <= kListCapacity) storeFigure(s, right);
    storeFigure(s, bottom);
    drawWindowFrame(ctx, ctx.state.backColor);
    drawFigureOutline(ctx, s.drawColor);
}

}  // namespace moyan
