#pragma once

#include <QWidget>

#include "render/RasterCanvas.h"
#include "record/PictureRecord.h"

namespace moyan {

// The picture box Picture1: shows a RasterCanvas inside a 2-pixel sunken border and reports
// mouse and key input in millimetres while the canvas is enabled.
class CanvasView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBorder = 2;
    // On a high-density screen, pictures of up to this many operations are drawn at the
    // screen's resolution.
    static constexpr std::size_t kCrispLimit = 1'000'000;

    explicit CanvasView(RasterCanvas& canvas, QWidget* parent = nullptr);

    // The pointer over the canvas: a cross while the canvas takes input, the arrow while it is
    // disabled, so a user sees why clicks do nothing. The window calls it after every command.
    void showInputState();

    // Millimetres of a widget position.
    static QPointF toMillimetres(QPointF widgetPos);

signals:
    void pressed(float x, float y);
    void released(float x, float y);
    void moved(float x, float y);
    void keyTyped();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void repaintTouched();
    // Brings the picture drawn at the screen's resolution up to date with the record, drawing
    // only what was added since; false when the record cannot show the picture.
    bool updateCrisp(qreal scale);

    RasterCanvas& canvas_;
    // The press that started the current gesture was delivered; disabling the canvas during the
    // gesture swallows its release.
    bool pressDelivered_ = false;
    // On a high-density screen: the picture drawn from the record at the screen's resolution,
    // and the record as it was when drawn.
    QImage crisp_;
    PictureRecord crispRecord_;
};

}  // namespace moyan
