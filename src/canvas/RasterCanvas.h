#pragma once

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QVector>
#include <functional>

#include "canvas/Canvas.h"

namespace moyan {

QColor toQColor(Color c);

// The Qt font of a TextFont (a size of 0 or less keeps Qt's default size).
QFont toQFont(const TextFont& f);

// The real drawing surface: a 973 x 629 image at 96 dpi. One painter stays open across the
// drawing calls of a command and consecutive lines of one pen are batched; flush() ends the
// painter, so call it (or image()) before reading pixels.
class RasterCanvas : public Canvas {
  public:
    RasterCanvas();
    ~RasterCanvas() override;

    // The kept picture, with everything drawn so far painted in.
    const QImage& image();

    // Paints what is pending and returns the pixel rectangle touched since the last flush.
    QRect flush();

    // Called once when the canvas goes from clean to having unflushed drawing, so a view can
    // schedule a repaint instead of repainting per call.
    void setDirtyCallback(std::function<void()> cb) { onDirty_ = std::move(cb); }

  protected:
    void doPlotPoint(float x, float y, Color c) override;
    void doDrawLine(float x1, float y1, float x2, float y2, Color c) override;
    void doDrawCircle(float x, float y, float radius, Color c) override;
    void doPrintText(float x, float y, std::string_view text) override;
    void doClear(Color background) override;
    // The picture is copied on write, so a snapshot costs little until the next drawing.
    std::shared_ptr<const SurfaceSnapshot> doSnapshot() const override;
    void doRestore(const SurfaceSnapshot& s) override;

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
    void touch(double x1, double y1, double x2, double y2);

    QImage image_;
    QPainter painter_;
    PenKey penKey_{};
    bool penSet_ = false;
    QVector<QLineF> pendingLines_;
    bool dirty_ = false;
    double minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
    bool dirtyNotified_ = false;
    std::function<void()> onDirty_;
};

}  // namespace moyan
