#include "fillwindow/HatchFill.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "dialogs/Ask.h"
#include "fillwindow/FillWindowTexts.h"
#include "model/ModelTexts.h"
#include "model/Numbers.h"

namespace moyan {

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

void hatchLineCrossings(DrawingState& s, const std::vector<float>& b, float k, float c,
                        std::vector<HatchPoint>& out) {
    out.clear();
    auto& fx = s.figureX;
    auto& fy = s.figureY;
    const int n = s.figureCount;
    for (int i = 1; i <= n; ++i) {
        const int j = i < n ? i + 1 : 1;
        if (!((b[j] - c) * (b[i] - c) <= 0.0f)) continue;  // neither touches nor crosses the line
        // A vertical edge gets a slope by moving its first vertex; the vertex stays moved.
        if (fx[i] == fx[j]) fx[i] = static_cast<float>(fx[i] + 0.0001);
        const float ke = (fy[i] - fy[j]) / (fx[i] - fx[j]);
        const int from = i < n ? i : j;  // the closing edge takes its intercept at vertex 1
        const float be = fy[from] - ke * fx[from];
        // An edge counts only its end with the larger intercept: a vertex where the outline goes
        // on to the other side of the line is met once, a notch vertex not at all.
        if (lowerOf(b[i], b[j]) == c) continue;
        float x = 0.0f;
        if (fx[i] == fx[j]) {
            x = fx[i];  // far from the origin the nudge is lost to rounding
        } else if (ke == k) {
            continue;  // parallel; its intercepts differ only by rounding
        } else {
            x = (c - be) / (ke - k);
        }
        const float y = k * x + c;
        if (std::isfinite(x) && std::isfinite(y)) out.push_back({x, y});
    }
    // Crossings with equal X lie on one line, so they are the same point: any sort by X gives
    // the pieces a selection sort would, and this one stays fast when a line meets many edges.
    std::sort(out.begin(), out.end(),
              [](const HatchPoint& p, const HatchPoint& q) { return p.x < q.x; });
}

HatchOutcome hatchFigure(CommandContext& ctx, float d, float angleDegrees) {
    if (d == 0.0f) return HatchOutcome::ZeroIncrement;
    DrawingState& s = ctx.state;
    const int n = s.figureCount;
    if (n < 1) return HatchOutcome::Drawn;
    const float k = hatchSlope(angleDegrees);
    const std::vector<float> b = vertexIntercepts(s, k);
    std::vector<float> sorted = b;
    sortAscending(sorted, n);
    const float bmin = sorted[1];
    const float lines = std::floor((sorted[n] - bmin) / d);
    // Not a number only when the intercepts overflow single precision: no count of lines fits.
    if (!(lines <= static_cast<float>(kMaxHatchLines))) return HatchOutcome::TooManyLines;
    std::vector<HatchPoint> crossings;
    for (int m = 1; static_cast<float>(m) <= lines; ++m) {
        // Each intercept is computed afresh, so rounding does not build up along the lines.
        const float c = d * static_cast<float>(m) + bmin;
        hatchLineCrossings(s, b, k, c, crossings);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const HatchPoint& p = crossings[i];
            const HatchPoint& q = crossings[i + 1];
            ctx.canvas.drawLine(p.x, p.y, q.x, q.y, s.drawColor);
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
            break;
        case HatchOutcome::ZeroIncrement:
            ctx.dialogs.messageBox(texts::kHatchIncrementZero);
            break;
        case HatchOutcome::TooManyLines:
            ctx.dialogs.messageBox(texts::kTooManyHatchLines);
            break;
    }
}

}  // namespace moyan
