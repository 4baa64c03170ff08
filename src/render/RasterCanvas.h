// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QVector>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "canvas/Canvas.h"
#include "render/SnapLineEnds.h"

namespace moyan {

QColor toQColor(Color c);

// The Qt pen style of a canvas drawStyle.
Qt::PenStyle penStyleOf(std::int16_t drawStyle);

// The Qt font of a TextFont (a size of 0 or less keeps Qt's default size).
QFont toQFont(const TextFont& f);

// Qt's AVX2 routines (its fill, for one) return with the upper halves of the vector registers
// in use and without vzeroupper; the non-VEX floating-point code of the geometry then runs in
// the slow mixed state until something clears it. Clears it where the processor has AVX and
// does nothing elsewhere. Cheap: call it after Qt has painted, before arithmetic-heavy work.
void cleanUpperVectorState();

// The real drawing surface: a 973 x 629 image at 96 dpi. One painter stays open across the
// drawing calls of a command and consecutive lines of one pen are batched; flush() ends the
// painter, so call it (or image()) before reading pixels.
//
// Two shortcuts keep the pictures Qt's own, pixel for pixel, for solid pens of width 1:
// - A line that adds no pixel is not handed to Qt: a line whose two snapped ends are the pixel
//   the previous line of the same pen ended on paints only that pixel, which Qt has already
//   painted when that line was short and inside the image.
// - A short line inside the image is stamped from the pixels Qt paints for a line of its extent
//   (HairlineStamps), which costs a few stores where Qt's stroker costs a hundred nanoseconds.
// - A small circle well inside the image is stamped the same way (CircleStamps).
// Styled and wide pens draw every line through Qt, since a dash pattern advances along the lines
// and a wide pen's caps are shaped by each line's direction.
class RasterCanvas : public Canvas {
  public:
    RasterCanvas();
    ~RasterCanvas() override;

    // The kept picture, with everything drawn so far painted in.
    const QImage& image();
    // Until something is drawn the picture is one colour and no image is kept for it (a fresh
    // window need not clear 2.4 MB it may never draw on): that colour, or none once there is an
    // image. A view may paint the colour in place of image().
    std::optional<QColor> plainColor() const;
    // The picture's size in pixels, with or without an image.
    QSize size() const;

    // Paints what is pending and returns the pixel rectangle touched since the last flush.
    QRect flush();

    // Called once when the canvas goes from clean to having unflushed drawing, so a view can
    // schedule a repaint instead of repainting per call.
    void setDirtyCallback(std::function<void()> cb) { onDirty_ = std::move(cb); }

    // Off, every line goes to Qt as drawn; the pictures must be the same either way. For
    // comparing the two paths.
    void setShortcuts(bool on) {
        shortcuts_ = on;
        lastEndValid_ = false;
    }
    // How many lines were left out as adding no pixel, and how many were stamped, since the
    // canvas was made.
    std::size_t linesSkipped() const { return linesSkipped_; }
    std::size_t linesStamped() const { return linesStamped_; }
    // How many circles were stamped (CircleStamps) since the canvas was made.
    std::size_t circlesStamped() const { return circlesStamped_; }

  protected:
    void doPlotPoint(float x, float y, Color c) override;
    void doDrawLine(float x1, float y1, float x2, float y2, Color c) override;
    void doDrawPolyline(const float* x, const float* y, std::size_t count, Color c) override;
    void doDrawLines(const float* xy, std::size_t count, Color c) override;
    void doDrawCircle(float x, float y, float radius, Color c) override;
    void doPrintText(float x, float y, std::string_view text) override;
    void doClear(Color background) override;
    // The picture is copied on write, so a snapshot costs little until the next drawing.
    std::shared_ptr<const SurfaceSnapshot> doSnapshot() const override;
    void doRestore(const SurfaceSnapshot& s) override;
    void doLoadPixels(const PicturePixels& pixels) override;

  private:
    struct PenKey {
        Color color;
        std::int16_t width;
        std::int16_t style;
        bool operator==(const PenKey&) const = default;
    };

    QPainter& painter();
    // Sets the painter's pen for colour c and the current width and style (or solid), first
    // drawing the lines batched under the previous pen.
    void usePen(Color c, bool solid);
    void drawPendingLines();
    // doDrawLines for a solid hairline: with every end snapped first when all lie inside the
    // image, otherwise line by line.
    void drawHairlinesInside(const std::int32_t* ends, std::size_t count, const PixelBox& box);
    void drawHairlinesOneByOne(const float* xy, std::size_t count, Color c);
    void touch(double x1, double y1, double x2, double y2);
    QRgb* pixels() {
        if (!pixels_) pixels_ = reinterpret_cast<QRgb*>(surface().bits());
        return pixels_;
    }
    // The image, made and filled with the plain colour on first use.
    QImage& surface();
    // Qt's painting is done for now: leave the processor's vector state clean for our own
    // arithmetic (see cleanUpperVectorState).
    void endQtWork();

    // Null until first drawn on (or read), while the picture is plain_ throughout.
    QImage image_;
    QColor plain_;
    QPainter painter_;
    PenKey penKey_{};
    bool penSet_ = false;
    // The pixel the last pending or painted line of the current pen ended on, while that pen is
    // solid and one pixel wide.
    int lastEndX_ = 0, lastEndY_ = 0;
    bool lastEndValid_ = false;
    bool shortcuts_ = true;
    std::size_t linesSkipped_ = 0;
    std::size_t linesStamped_ = 0;
    std::size_t circlesStamped_ = 0;
    // The current pen's pixel value, and the image's pixels for stamping: null whenever the
    // image may have been shared or replaced since they were taken (the next stamp detaches it).
    QRgb penPixel_ = 0;
    QRgb* pixels_ = nullptr;
    QVector<QLineF> pendingLines_;
    // A batch's line ends snapped to whole pixels, x1 y1 x2 y2 each, kept for its capacity.
    std::vector<std::int32_t> snapped_;
    bool dirty_ = false;
    double minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
    bool dirtyNotified_ = false;
    std::function<void()> onDirty_;
};

}  // namespace moyan
