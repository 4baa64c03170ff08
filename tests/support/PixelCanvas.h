// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "canvas/CanvasMapping.h"
#include "support/RecordingCanvas.h"

namespace moyan::testing {

// A recording canvas that also keeps a picture the canvas's size, for what a drawing file
// stores. It paints crudely (points, the ends and middle of lines, circle centres), which is
// all a test of keeping pixels needs: every drawing call changes a pixel somewhere.
class PixelCanvas : public RecordingCanvas {
  public:
    PixelCanvas() : pixels_(std::size_t(CanvasMapping::kWidthPx) * CanvasMapping::kHeightPx, 0) {}

    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

  protected:
    void doPlotPoint(float x, float y, Color c) override {
        RecordingCanvas::doPlotPoint(x, y, c);
        put(x, y, c);
    }
    void doDrawLine(float x1, float y1, float x2, float y2, Color c) override {
        RecordingCanvas::doDrawLine(x1, y1, x2, y2, c);
        put(x1, y1, c);
        put((x1 + x2) / 2, (y1 + y2) / 2, c);
        put(x2, y2, c);
    }
    void doDrawCircle(float x, float y, float r, Color c) override {
        RecordingCanvas::doDrawCircle(x, y, r, c);
        put(x, y, c);
    }
    void doPrintText(float x, float y, std::string_view text) override {
        RecordingCanvas::doPrintText(x, y, text);
        put(x, y, foreColor());
    }
    void doClear(Color background) override {
        RecordingCanvas::doClear(background);
        std::fill(pixels_.begin(), pixels_.end(), toRgb(background));
    }

    struct PixelSnapshot : SurfaceSnapshot {
        std::vector<Call> calls;
        std::vector<std::uint32_t> rgb;
        bool pixels(PicturePixels& out) const override {
            out.width = CanvasMapping::kWidthPx;
            out.height = CanvasMapping::kHeightPx;
            out.rgb = rgb;
            return true;
        }
    };
    std::shared_ptr<const SurfaceSnapshot> doSnapshot() const override {
        auto s = std::make_shared<PixelSnapshot>();
        s->calls = calls;
        s->rgb = pixels_;
        return s;
    }
    void doRestore(const SurfaceSnapshot& s) override {
        const auto& p = static_cast<const PixelSnapshot&>(s);
        calls = p.calls;
        pixels_ = p.rgb;
    }
    void doLoadPixels(const PicturePixels& p) override { pixels_ = p.rgb; }

  private:
    // Colours are 0x00BBGGRR; pictures hold 0x00RRGGBB.
    static std::uint32_t toRgb(Color c) {
        return std::uint32_t(redOf(c)) << 16 | std::uint32_t(greenOf(c)) << 8 | blueOf(c);
    }
    void put(float x, float y, Color c) {
        const double px = std::round(CanvasMapping::toPixelX(x));
        const double py = std::round(CanvasMapping::toPixelY(y));
        if (!(px >= 0 && py >= 0 && px < CanvasMapping::kWidthPx && py < CanvasMapping::kHeightPx))
            return;
        pixels_[std::size_t(py) * CanvasMapping::kWidthPx + std::size_t(px)] = toRgb(c);
    }

    std::vector<std::uint32_t> pixels_;
};

}  // namespace moyan::testing
