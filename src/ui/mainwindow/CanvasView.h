// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "render/RasterCanvas.h"
#include "render/ViewImage.h"
#include "view/Preview.h"
#include "view/Snapping.h"
#include "view/ViewTransform.h"

namespace moyan {

// The picture box Picture1: shows the plane inside a 2-pixel sunken border at the window's own
// zoom and pan, with the grid, the axes, the tool's preview and the snap marker painted over the
// picture, and reports mouse and key input in millimetres while the canvas is enabled. At 1:1
// with no pan it shows the RasterCanvas pixel for pixel; elsewhere it draws the record.
class CanvasView : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kBorder = 2;
    // View pixels an arrow key moves the plane.
    static constexpr int kArrowStep = 40;

    using Snapper = std::function<std::optional<SnapTarget>(float x, float y, double reachMm)>;
    using PreviewSource = std::function<PreviewShape(float x, float y, bool dragging)>;
    // View pixels within which a vertex or a line's end catches the pointer.
    static constexpr double kSnapReachPixels = 6.0;

    explicit CanvasView(RasterCanvas& canvas, QWidget* parent = nullptr);

    // The pointer over the canvas: a cross while the canvas takes input, the arrow while it is
    // disabled, so a user sees why clicks do nothing. The window calls it after every command.
    void showInputState();

    // Millimetres of a widget position at 1:1 with no pan.
    static QPointF toMillimetres(QPointF widgetPos);
    // Millimetres of a widget position in the present view.
    QPointF millimetresAt(QPointF widgetPos) const;
    // The widget position of a point in millimetres in the present view.
    QPointF widgetPosOf(double xMm, double yMm) const;

    const ViewTransform& view() const { return view_; }
    void setView(const ViewTransform& view);
    // The area inside the border, in view pixels.
    QSize viewSize() const { return size() - QSize(2 * kBorder, 2 * kBorder); }
    // Zooms by `factor` about a widget position, or about the middle of the view.
    void zoomAt(QPointF widgetPos, double factor);
    void zoomBy(double factor);
    // Shows everything drawn, on the canvas or beyond it; 1:1 when nothing is drawn.
    void fitAll();

    bool gridShown() const { return grid_; }
    void setGridShown(bool on);
    bool snapping() const { return snapping_; }
    void setSnapping(bool on);
    void setSnapper(Snapper s) { snapper_ = std::move(s); }
    void setPreviewSource(PreviewSource s) { previewSource_ = std::move(s); }
    // The preview and the snap marker for the pointer's present place, after a command changed
    // what the tool waits for.
    void refreshOverlay();
    const PreviewShape& preview() const { return preview_; }
    const std::optional<SnapTarget>& snapMarker() const { return marker_; }

    // Space held down for panning with the left button, wherever the keyboard focus is (the
    // window hands it over from its text boxes while the pointer is over the view). On release,
    // whether the hold panned the plane.
    void holdSpace();
    bool releaseSpace();
    bool spaceHeld() const { return spaceHeld_; }
    // Whether the pointer is over the view.
    bool pointerOver() const { return pointer_.has_value(); }
    // Where the record's lines lie, brought up to date: the view keeps it for its own drawing.
    const RecordIndex& recordIndex() { return viewImage_.indexOf(canvas_.record()); }

    // The kept view image, for tests that ask how a frame came by it.
    const ViewImage& viewImage() const { return viewImage_; }

  signals:
    void pressed(float x, float y);
    void released(float x, float y);
    void moved(float x, float y);
    void keyTyped();
    void viewChanged();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void leaveEvent(QEvent* e) override;

  private:
    void repaintTouched();
    // Where a press or release at a widget position lands: the snap target when snapping
    // catches it, else the millimetres under the pointer.
    QPointF landingAt(QPointF widgetPos) const;
    void paintPicture(QPainter& p, const QRect& dirty);
    void paintOverlay(QPainter& p);
    void paintGrid(QPainter& p);
    void paintBorder(QPainter& p);
    void updatePointerCursor();

    RasterCanvas& canvas_;
    ViewTransform view_;
    ViewImage viewImage_;
    // The press that started the current gesture was delivered; disabling the canvas during the
    // gesture swallows its release.
    bool pressDelivered_ = false;
    // A pan by the middle button or Space with the left button, from this widget position.
    bool panning_ = false;
    QPointF panFrom_;
    // Space held for panning, and whether it moved the plane (a Space alone still types).
    bool spaceHeld_ = false;
    bool spaceUsed_ = false;

    bool grid_ = false;
    bool snapping_ = false;
    Snapper snapper_;
    PreviewSource previewSource_;
    std::optional<QPointF> pointer_;  // the last widget position of the pointer over the view
    PreviewShape preview_;
    std::optional<SnapTarget> marker_;
};

}  // namespace moyan
