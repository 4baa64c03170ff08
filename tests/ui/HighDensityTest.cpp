// SPDX-License-Identifier: GPL-3.0-or-later
// Run by its own ctest entry with QT_SCALE_FACTOR=2; at scale 1 there is nothing to check.
#include <QMouseEvent>
#include <QPixmap>
#include <cmath>

#include "input/MouseInput.h"
#include "support/FormFixture.h"
#include "ui/widgets/QtText.h"

namespace moyan {
namespace {

using testing::FormFixture;

struct HighDensityTest : FormFixture {
    void SetUp() override {
        FormFixture::SetUp();
        if (form->canvasView().devicePixelRatioF() <= 1.0)
            GTEST_SKIP() << "runs with QT_SCALE_FACTOR=2";
    }
    QImage grabCanvas() {
        QCoreApplication::processEvents();
        return form->canvasView().grab().toImage();
    }
};

// The outermost lit pixel of a device row between fromX and toX; -1 when none.
int rightEdge(const QImage& img, int y, int fromX, int toX) {
    for (int x = toX; x >= fromX; --x)
        if (qGray(img.pixel(x, y)) > 40) return x;
    return -1;
}

TEST_F(HighDensityTest, TheCanvasShowsTwiceThePixelsAndACircleWithoutDoubledSteps) {
    form->canvas().drawCircle(0, 0, 40, kWhite);
    const QImage shown = grabCanvas();
    EXPECT_EQ(shown.size(), form->canvasView().size() * 2);
    // The saved picture is the 96-dpi one, as ever.
    EXPECT_EQ(form->canvas().image().size(), QSize(973, 629));

    // Between 30 and 60 degrees the edge moves about one device pixel a row. Pixel doubling
    // would give every pair of rows (2k, 2k + 1) the same edge.
    const double scale = 2.0;
    const double cx = (CanvasMapping::toPixelX(0) + CanvasView::kBorder) * scale;
    const double cy = (CanvasMapping::toPixelY(0) + CanvasView::kBorder) * scale;
    const double r = CanvasMapping::toPixelLength(40) * scale;
    int pairs = 0, differing = 0, antialiased = 0;
    for (int y = int(cy - r * std::sin(M_PI / 3)) & ~1; y < cy - r * std::sin(M_PI / 6); y += 2) {
        const int a = rightEdge(shown, y, int(cx), int(cx + r) + 8);
        const int b = rightEdge(shown, y + 1, int(cx), int(cx + r) + 8);
        ASSERT_GT(a, cx);
        ++pairs;
        if (a != b) ++differing;
        const int g = qGray(shown.pixel(a, y));
        if (g < 250) ++antialiased;
    }
    ASSERT_GT(pairs, 50);
    EXPECT_GT(differing, pairs / 2);
    EXPECT_GT(antialiased, 0);
}

TEST_F(HighDensityTest, DrawingAfterwardsIsAddedAndUndoShowsThePictureBefore) {
    form->canvas().drawLine(-100, 0, 100, 0, rgb(255, 0, 0));
    const QImage one = grabCanvas();
    form->canvas().drawLine(0, -50, 0, 50, rgb(0, 255, 0));
    const QImage two = grabCanvas();
    const QPoint crossing(int((CanvasMapping::toPixelX(0) + CanvasView::kBorder) * 2),
                          int((CanvasMapping::toPixelY(30) + CanvasView::kBorder) * 2));
    EXPECT_LT(qGreen(one.pixel(crossing)), 50);
    EXPECT_GT(qGreen(two.pixel(crossing)), 200);
    form->canvas().clearCanvas();
    EXPECT_LT(qGreen(grabCanvas().pixel(crossing)), 50);
}

TEST_F(HighDensityTest, PointerReadOutAndHitsStayInMillimetres) {
    clickButton("cmdyuan");
    const QPoint at = widgetPos(10, 20);
    // A plain event: QTest's own pointer moves go astray under a scale factor.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), form->canvasView().mapToGlobal(QPointF(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&form->canvasView(), &move);
    const QPointF mm = CanvasView::toMillimetres(at);
    EXPECT_EQ(find<QLineEdit>("Text1")->text(), toQString(pointerReadout(float(mm.x()))));
    EXPECT_EQ(find<QLineEdit>("Text2")->text(), toQString(pointerReadout(float(mm.y()))));
    pressCanvas(10, 20);
    EXPECT_EQ(form->state().circleCenterX, float(mm.x()));
    EXPECT_EQ(form->state().circleCenterY, float(mm.y()));
}

}  // namespace
}  // namespace moyan
