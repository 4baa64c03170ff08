// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>

namespace moyan {

// Qt's rasteriser overflows far from the picture, and nothing that far can show: segments are
// cut to a box well around what shows (in the 96-dpi picture's pixels) and circles wholly
// beyond it, or around it, are left out. The painters and the vector exports cut alike, so an
// export holds what the canvas shows.
struct CutBox {
    static constexpr double kMin = -4000.0, kMax = 5000.0;
    // Farther than this a centre or radius is left out whatever the box.
    static constexpr double kFar = 1.0e5;

    double left = kMin, top = kMin, right = kMax, bottom = kMax;

    bool contains(double x, double y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }

    // Liang-Barsky: cuts a..b to the box; false when nothing of it is inside.
    bool clip(double& ax, double& ay, double& bx, double& by) const {
        if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
            return false;
        double t0 = 0.0, t1 = 1.0;
        const double dx = bx - ax, dy = by - ay;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {ax - left, right - ax, ay - top, bottom - ay};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0.0) {
                if (q[i] < 0.0) return false;
                continue;
            }
            const double t = q[i] / p[i];
            if (p[i] < 0.0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            if (t0 > t1) return false;
        }
        const double x0 = ax, y0 = ay;
        ax = x0 + t0 * dx;
        ay = y0 + t0 * dy;
        bx = x0 + t1 * dx;
        by = y0 + t1 * dy;
        return true;
    }

    // Whether a circle of radius r around (cx, cy), stroked `penWidth` wide, can show: false
    // for values too far to draw, a circle wholly beyond the box and one wholly around it.
    bool circleShows(double cx, double cy, double r, double penWidth) const {
        if (!std::isfinite(r) || r > kFar || !std::isfinite(cx) || !std::isfinite(cy) ||
            std::fabs(cx) > kFar || std::fabs(cy) > kFar)
            return false;
        const double nearX = std::clamp(cx, left, right) - cx;
        const double nearY = std::clamp(cy, top, bottom) - cy;
        if (std::hypot(nearX, nearY) > r + penWidth) return false;
        const double farX = std::max(std::fabs(left - cx), std::fabs(right - cx));
        const double farY = std::max(std::fabs(top - cy), std::fabs(bottom - cy));
        return std::hypot(farX, farY) >= r - penWidth;
    }
};

}  // namespace moyan
