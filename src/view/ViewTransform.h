// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas/CanvasMapping.h"

namespace moyan {

// How the window shows the plane: canvas pixel p (the 96-dpi picture's, CanvasMapping) appears at
// view pixel p * zoom + offset, the view pixel counted from the top-left of the area inside the
// canvas control's border. Both directions live here, so the pointer read-out, every press and
// the painting agree. At zoom 1 and no offset the mapping is the picture's own, exactly.
class ViewTransform {
  public:
    static constexpr double kMinZoom = 1.0 / 16.0;
    static constexpr double kMaxZoom = 64.0;

    double zoom() const { return zoom_; }
    double offsetX() const { return offsetX_; }
    double offsetY() const { return offsetY_; }
    bool isIdentity() const { return zoom_ == 1.0 && offsetX_ == 0.0 && offsetY_ == 0.0; }
    bool operator==(const ViewTransform&) const = default;

    // Canvas pixels to view pixels and back.
    double viewX(double canvasX) const { return canvasX * zoom_ + offsetX_; }
    double viewY(double canvasY) const { return canvasY * zoom_ + offsetY_; }
    double canvasX(double viewX) const { return (viewX - offsetX_) / zoom_; }
    double canvasY(double viewY) const { return (viewY - offsetY_) / zoom_; }

    // Millimetres to view pixels and back.
    double viewXOfMm(double xMm) const { return viewX(CanvasMapping::toPixelX(xMm)); }
    double viewYOfMm(double yMm) const { return viewY(CanvasMapping::toPixelY(yMm)); }
    float mmX(double viewX) const { return CanvasMapping::toMmX(canvasX(viewX)); }
    float mmY(double viewY) const { return CanvasMapping::toMmY(canvasY(viewY)); }
    // Millimetres spanned by one view pixel.
    double mmPerViewPixel() const { return 1.0 / (CanvasMapping::kPxPerMm * zoom_); }

    // Multiplies the zoom by `factor`, within the range, keeping the plane's point under view
    // pixel (x, y) where it is.
    void zoomAbout(double x, double y, double factor);
    // Moves the plane by (dx, dy) view pixels.
    void panBy(double dx, double dy) {
        offsetX_ += dx;
        offsetY_ += dy;
    }
    // Back to the picture's own mapping.
    void reset() { *this = ViewTransform(); }
    // Shows the millimetre box (left, bottom)-(right, top) whole and centred in a view of
    // width x height pixels, within the zoom range. A box of no extent is centred at the zoom
    // it has.
    void fit(double leftMm, double bottomMm, double rightMm, double topMm, double width,
             double height);

  private:
    double zoom_ = 1.0;
    double offsetX_ = 0.0;
    double offsetY_ = 0.0;
};

}  // namespace moyan
