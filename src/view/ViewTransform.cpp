// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewTransform.h"

#include <algorithm>
#include <cmath>

namespace moyan {

namespace {

// Zooming in and out by the same steps must come back to exactly 1:1 (and to the picture's own
// pixels), so a zoom within rounding of a power of the square root of two becomes that power.
double settle(double zoom) {
    const double halfSteps = std::round(2.0 * std::log2(zoom));
    const double exact = std::exp2(halfSteps / 2.0);
    const double whole = std::round(halfSteps / 2.0);
    if (std::fabs(zoom / exact - 1.0) > 1e-9) return zoom;
    return halfSteps == 2.0 * whole ? std::ldexp(1.0, static_cast<int>(whole)) : exact;
}

}  // namespace

void ViewTransform::zoomAbout(double x, double y, double factor) {
    if (!(factor > 0.0) || !std::isfinite(factor)) return;
    const double next = std::clamp(settle(zoom_ * factor), kMinZoom, kMaxZoom);
    const double cx = canvasX(x), cy = canvasY(y);
    zoom_ = next;
    offsetX_ = x - cx * zoom_;
    offsetY_ = y - cy * zoom_;
    // Back at 1:1 with whole-pixel offsets, the picture shows pixel for pixel again.
    if (zoom_ == 1.0) {
        if (std::fabs(offsetX_ - std::round(offsetX_)) < 1e-6) offsetX_ = std::round(offsetX_);
        if (std::fabs(offsetY_ - std::round(offsetY_)) < 1e-6) offsetY_ = std::round(offsetY_);
    }
}

void ViewTransform::fit(double leftMm, double bottomMm, double rightMm, double topMm, double width,
                        double height) {
    const double wPx = CanvasMapping::toPixelLength(rightMm - leftMm);
    const double hPx = CanvasMapping::toPixelLength(topMm - bottomMm);
    // A little room around, so nothing touches the border.
    constexpr double kMargin = 0.95;
    double z = zoom_;
    if (wPx > 0.0 || hPx > 0.0) {
        const double zx = wPx > 0.0 ? width / wPx : kMaxZoom;
        const double zy = hPx > 0.0 ? height / hPx : kMaxZoom;
        z = std::min(zx, zy) * kMargin;
    }
    if (!std::isfinite(z)) return;
    zoom_ = std::clamp(z, kMinZoom, kMaxZoom);
    const double cx = CanvasMapping::toPixelX((leftMm + rightMm) / 2.0);
    const double cy = CanvasMapping::toPixelY((bottomMm + topMm) / 2.0);
    offsetX_ = width / 2.0 - cx * zoom_;
    offsetY_ = height / 2.0 - cy * zoom_;
}

}  // namespace moyan
