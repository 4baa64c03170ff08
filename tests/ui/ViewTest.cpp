// SPDX-License-Identifier: GPL-3.0-or-later
// The window's view: zoom, pan, the grid, previews and snapping, through the real window.
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>
#include <map>
#include <vector>

#include "input/MouseInput.h"
#include "render/RasterCanvas.h"
#include "support/FormFixture.h"
#include "ui/mainwindow/ClientFit.h"
#include "ui/mainwindow/Form1Layout.h"
#include "ui/widgets/QtText.h"

namespace moyan {
namespace {

using testing::FormFixture;

struct ViewTest : FormFixture {
    CanvasView& view() { return form->canvasView(); }

    void setView(double zoom, double panX, double panY) {
        ViewTransform v;
        v.zoomAbout(0, 0, zoom);
        v.panBy(panX, panY);
        view().setView(v);
    }
    // Plain events at exact (fractional) widget positions: what a press at a millimetre point
    // would be in the present view.
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, view().mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&view(), &e);
    }
    void pressAt(float x, float y) {
        send(QEvent::MouseButtonPress, view().widgetPosOf(x, y), Qt::LeftButton, Qt::LeftButton);
    }
    void releaseAt(float x, float y) {
        send(QEvent::MouseButtonRelease, view().widgetPosOf(x, y), Qt::LeftButton, Qt::NoButton);
    }
    void clickAt(float x, float y) {
        pressAt(x, y);
        releaseAt(x, y);
    }
    void moveTo(QPointF at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    // A window as a new start of the program has it.
    void newWindow() {
        TearDown();
        SetUp();
    }
    void wheel(QPointF at, int delta) {
        QWheelEvent e(at, view().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view(), &e);
    }
    // The inside of the canvas control as shown, one device pixel per pixel.
    QImage shown() {
        QCoreApplication::processEvents();
        const QImage all = view().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int b = CanvasView::kBorder;
        return all.copy(b, b, all.width() - 2 * b, all.height() - 2 * b);
    }
    std::vector<float> recordValues() {
        std::vector<float> v;
        form->canvas().record().forEachRun([&](const PictureRecord::Run& run) {
            v.push_back(static_cast<float>(run.kind));
            v.insert(v.end(), run.values, run.values + run.valueCount);
        });
        return v;
    }
    // Where every panel, box and button sits, the canvas aside.
    std::map<std::string, QRect> controlPlaces() {
        std::map<std::string, QRect> places;
        auto add = [&](const auto& boxes) {
            for (const auto& b : boxes) places[b.name] = find(b.name)->geometry();
        };
        add(layout::kPanels);
        add(layout::kTextBoxes);
        add(layout::kButtons);
        return places;
    }
    // Whether a pixel within `reach` of `at` is of the colour `is` looks for.
    static bool colourNear(const QImage& img, QPoint at, int reach,
                           const std::function<bool(QColor)>& is) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                if (img.rect().contains(p) && is(QColor(img.pixel(p)))) return true;
            }
        return false;
    }
    // What the tools leave: the record, then the figure, the control points, the display
    // window, the circle's centre and the text position.
    std::vector<float> outcome() {
        std::vector<float> v = recordValues();
        const DrawingState& s = form->state();
        v.push_back(s.figureCount);
        v.push_back(s.figureClosed);
        for (int i = 1; i <= s.figureCount; ++i) v.insert(v.end(), {s.figureX[i], s.figureY[i]});
        v.push_back(s.controlCount);
        for (int i = 1; i <= s.controlCount; ++i) v.insert(v.end(), {s.controlX[i], s.controlY[i]});
        v.insert(v.end(), {float(s.windowLeft), float(s.windowTop), float(s.windowRight),
                           float(s.windowBottom), float(s.windowClickCount)});
        v.insert(v.end(), {s.circleCenterX, s.circleCenterY});
        v.insert(v.end(), {form->canvas().currentX(), form->canvas().currentY()});
        v.push_back(form->canvas().enabled());
        v.push_back(static_cast<float>(dialogs->shown.size()));
        return v;
    }
};

// At 1:1 with no pan the control shows the kept picture pixel for pixel, whatever was drawn, and
// coming back to 1:1 from a zoom and a pan shows it pixel for pixel again.
TEST_F(ViewTest, OneToOneShowsTheKeptPicturePixelForPixel) {
    struct Case {
        const char* what;
        std::function<void(Canvas&)> draw;
    };
    const Case cases[] = {
        {"nothing", [](Canvas&) {}},
        {"lines",
         [](Canvas& c) {
             c.drawLine(-120, -70, 120, 75, kWhite);
             c.drawLine(-3.3f, 7.1f, 4.2f, -6.6f, rgb(255, 0, 0));
         }},
        {"circle and points",
         [](Canvas& c) {
             c.drawCircle(0.3f, -0.2f, 40, rgb(0, 255, 0));
             c.plotPoint(100, 50, kWhite);
         }},
        {"beyond the canvas", [](Canvas& c) { c.drawLine(-500, 0, 500, 10, kWhite); }},
        {"text",
         [](Canvas& c) {
             c.setCurrentPosition(-20, 10);
             c.printText("墨砚 1:1");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->canvas().clearCanvas();
        c.draw(form->canvas());
        const QImage kept = form->canvas().image().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown(), kept);
        trigger("fangda");
        view().zoomAt(QPointF(200.5, 100.25), 0.75);
        ASSERT_FALSE(view().view().isIdentity());
        trigger("yibiyi");
        ASSERT_TRUE(view().view().isIdentity());
        EXPECT_EQ(shown(), kept);
    }
}

// A new window's canvas is still one colour and is shown without an image being made for it,
// with the pixels that image would have.
TEST_F(ViewTest, AFreshCanvasIsShownAsItsImageWouldBe) {
    for (const Color background : {kBlack, rgb(0, 0, 255)}) {
        newWindow();
        RasterCanvas& canvas = form->canvas();
        canvas.setBackgroundColor(background);
        ASSERT_TRUE(canvas.plainColor().has_value());
        const QImage plain = shown();
        ASSERT_TRUE(canvas.plainColor().has_value());
        const QImage kept = canvas.image().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(canvas.plainColor().has_value());
        EXPECT_EQ(plain, kept);
        EXPECT_EQ(shown(), kept);
    }
}

struct InputCase {
    double zoom, panX, panY;
};

// The pointer read-out and a press give the millimetres under the pointer at every zoom and pan,
// finer when zoomed in; typed coordinates are unchanged.
TEST_F(ViewTest, ReadOutAndPressesGiveTheMillimetresUnderThePointer) {
    const InputCase cases[] = {{1, 0, 0},        {4, 0, 0},           {4, -1500, 300},
                               {0.25, 350, 200}, {64, -40000, -9000}, {1.0 / 16, 450, 300},
                               {1, 37, -12}};
    clickButton("cmdyuan");
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.zoom);
        setView(c.zoom, c.panX, c.panY);
        for (const QPointF at : {QPointF(2, 2), QPointF(300.5, 211), QPointF(976, 632)}) {
            moveTo(at);
            const float x = view().view().mmX(at.x() - CanvasView::kBorder);
            const float y = view().view().mmY(at.y() - CanvasView::kBorder);
            EXPECT_EQ(find<QLineEdit>("Text1")->text(), toQString(pointerReadout(x)));
            EXPECT_EQ(find<QLineEdit>("Text2")->text(), toQString(pointerReadout(y)));
            send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            EXPECT_EQ(form->state().circleCenterX, x);
            EXPECT_EQ(form->state().circleCenterY, y);
            send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        }
        // One view pixel is 1/zoom of a picture pixel in millimetres.
        EXPECT_NEAR(
            view().millimetresAt(QPointF(101, 50)).x() - view().millimetresAt(QPointF(100, 50)).x(),
            25.4 / 96 / c.zoom,
            1e-4 / c.zoom + 1e-5 * std::fabs(view().millimetresAt(QPointF(100, 50)).x()));
    }
    // A typed point is the number typed, at any zoom.
    clickButton("cut");
    typePoint("12.5", "-3.25");
    EXPECT_EQ(form->state().figureX[1], 12.5f);
    EXPECT_EQ(form->state().figureY[1], -3.25f);
}

// Every tool draws the same at 4x and at 1/4 with pan as at 1:1: the same record, the same
// figure, control points, display window and text position, within the single-precision
// rounding of the pointer's millimetres. Each run starts from a new window, so nothing one run
// leaves behind decides the next; typed points in a script are the same numbers at every zoom.
TEST_F(ViewTest, EveryToolWorksTheSameAtAnyZoom) {
    using Script = std::function<void(ViewTest&)>;
    struct ToolCase {
        const char* what;
        Script script;
    };
    auto clicks = [](std::vector<QPointF> points) {
        return [points](ViewTest& t) {
            for (const QPointF p : points) t.clickAt(p.x(), p.y());
        };
    };
    auto typedTriangle = [](ViewTest& t) {
        t.clickButton("cut");
        t.typePoint("-20", "-10");
        t.typePoint("30", "15");
        t.typePoint("40", "-25");
    };
    const std::vector<ToolCase> tools = {
        {"line",
         [&](ViewTest& t) {
             t.clickButton("cut");
             clicks({{-20, -10}, {30, 15}, {40, -25}})(t);
         }},
        {"polygon closed",
         [&](ViewTest& t) {
             t.clickButton("cut");
             clicks({{-20, -10}, {30, 15}, {40, -25}, {-5, -30}})(t);
             t.clickButton("close");
         }},
        {"point",
         [&](ViewTest& t) {
             t.clickButton("pointinput");
             clicks({{5, 6}, {-60, 44}})(t);
         }},
        {"circle",
         [](ViewTest& t) {
             t.clickButton("cmdyuan");
             t.pressAt(10, 10);
             t.releaseAt(25, 18);
         }},
        {"circle, typed centre",
         [](ViewTest& t) {
             t.clickButton("cmdyuan");
             t.typePoint("-12.5", "7");
             t.clickAt(3.3f, 21.7f);
         }},
        {"rectangle",
         [](ViewTest& t) {
             t.clickButton("cmdjx");
             t.pressAt(-30, 20);
             t.releaseAt(45, -12);
         }},
        {"text",
         [](ViewTest& t) {
             t.clickButton("weizhi");
             t.clickAt(-33.3f, 12.7f);
         }},
        {"move with base point",
         [&](ViewTest& t) {
             typedTriangle(t);
             t.trigger("daijiyid");
             t.clickAt(-41.2f, 17.9f);
         }},
        {"move without base point",
         [&](ViewTest& t) {
             typedTriangle(t);
             t.trigger("bdaijiud");
             t.clickAt(52.6f, -8.4f);
         }},
        {"display window corners",
         [&](ViewTest& t) {
             t.dialogs->messageAnswers.push_back(MessageAnswer::Ok);
             t.clickButton("load");
             clicks({{-20.3f, 10.2f}, {20.8f, -9.7f}})(t);
         }},
        {"Bezier control points",
         [&](ViewTest& t) {
             t.clickButton("pointinput");
             clicks({{-40, 0}, {-10, 30}, {10, -30}, {40, 0}})(t);
             t.clickButton("curve");
         }},
        {"five-point curve",
         [&](ViewTest& t) {
             t.clickButton("pointinput");
             clicks({{-10, -55}, {15, -25}, {40, -50}, {65, -20}, {90, -45}})(t);
             t.clickButton("ph");
         }},
    };
    const InputCase views[] = {{4, -1200, -600}, {0.25, 300, 180}};
    newWindow();
    const std::vector<float> untouched = outcome();
    for (const ToolCase& t : tools) {
        SCOPED_TRACE(t.what);
        auto run = [&](const InputCase& v) {
            newWindow();
            setView(v.zoom, v.panX, v.panY);
            t.script(*this);
            return outcome();
        };
        const std::vector<float> atOne = run({1, 0, 0});
        ASSERT_NE(atOne, untouched);
        for (const InputCase& v : views) {
            SCOPED_TRACE(v.zoom);
            const std::vector<float> zoomed = run(v);
            ASSERT_EQ(zoomed.size(), atOne.size());
            for (std::size_t i = 0; i < zoomed.size(); ++i)
                EXPECT_NEAR(zoomed[i], atOne[i], 1e-3) << i;
        }
    }
}

// Zoomed in, the control shows the record drawn by QPainter at that scale: a long line, a
// circle, a point and a text, where QPainter's own drawing at the zoomed size is the exact
// reference (whole zooms and whole-pixel pans).
TEST_F(ViewTest, ZoomedPixelsAreTheRecordDrawnAtThatScale) {
    // Wholly inside the view: a line cut at the view's edge would be a different line.
    Canvas& canvas = form->canvas();
    canvas.drawLine(-10, -5, 12, 6, kWhite);
    canvas.drawCircle(5, 5, 8, rgb(255, 0, 0));
    canvas.plotPoint(20, -10, rgb(0, 255, 0));
    canvas.setCurrentPosition(-25, -12);
    canvas.setForeColor(rgb(255, 255, 0));
    canvas.printText("墨砚");
    TextFont font;
    canvas.record().forEachRun([&](const PictureRecord::Run& run) {
        if (run.kind == RecordKind::Text) font = *run.font;
    });
    for (const InputCase c : {InputCase{2, -300, -200}, InputCase{4, -1500, -1000}}) {
        SCOPED_TRACE(c.zoom);
        setView(c.zoom, c.panX, c.panY);
        const ViewTransform& v = view().view();
        QImage expected(view().viewSize(), QImage::Format_RGB32);
        expected.setDotsPerMeterX(3780);
        expected.setDotsPerMeterY(3780);
        expected.fill(Qt::black);
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            QPen pen(Qt::white);
            pen.setWidthF(c.zoom);
            pen.setCapStyle(Qt::SquareCap);
            pen.setJoinStyle(Qt::RoundJoin);
            p.setPen(pen);
            const QLineF line(v.viewXOfMm(-10), v.viewYOfMm(-5), v.viewXOfMm(12), v.viewYOfMm(6));
            p.drawLines(&line, 1);
            pen.setColor(QColor(255, 0, 0));
            p.setPen(pen);
            const double r = CanvasMapping::toPixelLength(8) * c.zoom;
            p.drawEllipse(QPointF(v.viewXOfMm(5), v.viewYOfMm(5)), r, r);
            pen.setColor(QColor(0, 255, 0));
            p.setPen(pen);
            p.drawPoint(QPointF(v.viewXOfMm(20), v.viewYOfMm(-10)));
            QFont f = toQFont(font);
            f.setPointSizeF(font.size * c.zoom);
            p.setFont(f);
            p.setPen(QColor(255, 255, 0));
            p.drawText(
                QRectF(QPointF(v.viewXOfMm(-25), v.viewYOfMm(-12)), QSizeF(1e5, 1e4) * c.zoom),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, "墨砚");
        }
        EXPECT_EQ(shown(), expected);
    }
}

// The real wheel zooms about the pointer; what is then drawn lands under the pointer.
TEST_F(ViewTest, WheelZoomThenDraw) {
    const QPointF at(400, 300);
    const QPointF before = view().millimetresAt(at);
    wheel(at, 120 * 4);  // four notches: 4x
    EXPECT_DOUBLE_EQ(view().view().zoom(), 4.0);
    EXPECT_EQ(view().millimetresAt(at), before);
    clickButton("cut");
    for (const QPointF p : {at, at + QPointF(40, 0)}) {
        send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
    const QPointF end = view().millimetresAt(at + QPointF(40, 0));
    EXPECT_EQ(form->state().figureX[1], float(before.x()));
    EXPECT_EQ(form->state().figureX[2], float(end.x()));
    EXPECT_EQ(form->state().figureY[2], float(end.y()));
    // 40 view pixels at 4x are 10 picture pixels.
    EXPECT_NEAR(end.x() - before.x(), 10 * 25.4 / 96, 1e-4);
    // The line shows under the pointer, white, zoomed.
    const QImage img = shown();
    const QPoint mid = (at + QPointF(20, 0)).toPoint() - QPoint(2, 2);
    EXPECT_GT(qGray(img.pixel(mid)), 200);
    // And on the kept picture it is the same line at 96 dpi.
    const QImage& kept = form->canvas().image();
    EXPECT_GT(qGray(kept.pixel(qRound(CanvasMapping::toPixelX((before.x() + end.x()) / 2)),
                               qRound(CanvasMapping::toPixelY((before.y() + end.y()) / 2)))),
              200);
    wheel(at, -120 * 4);
    EXPECT_TRUE(view().view().isIdentity());
}

// Wheel notches in and out, from any zoom and pan and at any pointer position, keep the point
// under the pointer where it is (to the pointer read-out's precision), each notch by the square
// root of two, and stop at the ends of the range.
TEST_F(ViewTest, TheWheelKeepsThePointUnderThePointer) {
    struct Case {
        InputCase start;
        QPointF pointer;
        int notches;  // positive: in
        double zoomAfter;
    };
    const Case cases[] = {
        {{1, 0, 0}, {2, 2}, 1, std::sqrt(2.0)},
        {{1, 0, 0}, {976, 632}, -2, 0.5},
        {{4, -1500, 300}, {123.5, 456}, 3, 4 * std::pow(2.0, 1.5)},
        {{0.25, 350, 200}, {600, 50}, -3, 0.25 / std::pow(2.0, 1.5)},
        {{32, -20000, -9000}, {500, 300}, 6, 64},
        {{0.125, 400, 300}, {100, 600}, -9, 1.0 / 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.zoom * 1000 + c.notches);
        setView(c.start.zoom, c.start.panX, c.start.panY);
        moveTo(c.pointer);
        const QString x = find<QLineEdit>("Text1")->text(), y = find<QLineEdit>("Text2")->text();
        const QPointF before = view().millimetresAt(c.pointer);
        const int step = c.notches > 0 ? 120 : -120;
        for (int i = 0; i < std::abs(c.notches); ++i) wheel(c.pointer, step);
        EXPECT_NEAR(view().view().zoom(), c.zoomAfter, 1e-12);
        const QPointF after = view().millimetresAt(c.pointer);
        const double mmPerPixel = 25.4 / 96 / std::max(c.start.zoom, c.zoomAfter);
        EXPECT_NEAR(after.x(), before.x(), 1e-3 * mmPerPixel + 1e-5 * std::fabs(before.x()));
        EXPECT_NEAR(after.y(), before.y(), 1e-3 * mmPerPixel + 1e-5 * std::fabs(before.y()));
        moveTo(c.pointer);
        EXPECT_EQ(find<QLineEdit>("Text1")->text(), x);
        EXPECT_EQ(find<QLineEdit>("Text2")->text(), y);
    }
}

TEST_F(ViewTest, PanByMiddleButtonSpaceDragAndArrows) {
    const QPointF from(300, 300), to(350, 280);
    send(QEvent::MouseButtonPress, from, Qt::MiddleButton, Qt::MiddleButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::MiddleButton);
    send(QEvent::MouseButtonRelease, to, Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(view().view().offsetX(), 50);
    EXPECT_EQ(view().view().offsetY(), -20);
    EXPECT_FALSE(form->canvas().record().operationCount());

    // Space with the left button pans even while a tool waits, and draws nothing.
    clickButton("cut");
    QTest::keyPress(&view(), Qt::Key_Space);
    send(QEvent::MouseButtonPress, to, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, from, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
    QTest::keyRelease(&view(), Qt::Key_Space);
    EXPECT_EQ(view().view().offsetX(), 0);
    EXPECT_EQ(view().view().offsetY(), 0);
    EXPECT_EQ(form->state().figureCount, 0);

    // Choosing a tool leaves the caret in Text5: Space held there with the pointer over the
    // canvas pans as well, and types nothing; a Space that pans nothing is typed as before.
    clickButton("clean");
    clickButton("cut");
    auto* text5 = find<QLineEdit>("Text5");
    ASSERT_EQ(QApplication::focusWidget(), text5);
    text5->setText("7");
    moveTo(to);
    QTest::keyPress(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    send(QEvent::MouseButtonPress, to, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, to + QPointF(-30, 45), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to + QPointF(-30, 45), Qt::LeftButton, Qt::NoButton);
    QTest::keyRelease(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    EXPECT_EQ(view().view().offsetX(), -30);
    EXPECT_EQ(view().view().offsetY(), 45);
    EXPECT_EQ(form->state().figureCount, 0);
    EXPECT_EQ(text5->text(), "7");
    ASSERT_EQ(QApplication::focusWidget(), text5);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    EXPECT_EQ(text5->text(), "7 ");
    send(QEvent::MouseButtonPress, to, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(form->state().figureCount, 1);  // the Space is no longer held
    view().setView(ViewTransform());

    // Arrow keys once the canvas has the focus (a press gives it).
    pressAt(0, 0);
    releaseAt(0, 0);
    ASSERT_EQ(QApplication::focusWidget(), &view());
    // Sent as the keyboard sends them: to the focus widget, through the window's shortcuts.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Right);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Up);
    EXPECT_EQ(view().view().offsetX(), -CanvasView::kArrowStep);
    EXPECT_EQ(view().view().offsetY(), CanvasView::kArrowStep);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Left);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Down);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Down);
    EXPECT_EQ(view().view().offsetX(), 0);
    EXPECT_EQ(view().view().offsetY(), -CanvasView::kArrowStep);

    // Elsewhere the arrows are the focus widget's own: they move the caret, not the plane.
    const ViewTransform panned = view().view();
    text5->setText("12.5");
    text5->setFocus();
    text5->setCursorPosition(4);
    ASSERT_EQ(QApplication::focusWidget(), text5);
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left})
        QTest::keyClick(static_cast<QWidget*>(nullptr), key);
    EXPECT_EQ(text5->cursorPosition(), 3);
    auto* button = find<QPushButton>("clean");
    button->setFocus();
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Right})
        QTest::keyClick(static_cast<QWidget*>(nullptr), key);
    EXPECT_EQ(view().view(), panned);
}

TEST_F(ViewTest, KeysZoomInOutAndBackAndFitShowsEverythingDrawn) {
    QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(view().view().zoom(), 2.0);
    QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(view().view().zoom(), 0.5);
    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(view().view().isIdentity());
    // The range ends at 64x and at 1/16, however often the keys are pressed; the middle of the
    // view keeps its point throughout.
    const QPointF middle(CanvasView::kBorder + view().viewSize().width() / 2.0,
                         CanvasView::kBorder + view().viewSize().height() / 2.0);
    const QPointF centre = view().millimetresAt(middle);
    for (int i = 0; i < 9; ++i) QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(view().view().zoom(), 64.0);
    EXPECT_NEAR(view().millimetresAt(middle).x(), centre.x(), 1e-4);
    EXPECT_NEAR(view().millimetresAt(middle).y(), centre.y(), 1e-4);
    for (int i = 0; i < 13; ++i) QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(view().view().zoom(), 1.0 / 16);
    EXPECT_NEAR(view().millimetresAt(middle).x(), centre.x(), 1e-2);
    EXPECT_NEAR(view().millimetresAt(middle).y(), centre.y(), 1e-2);
    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(view().view().isIdentity());

    // Drawn far beyond the canvas: 全图 brings it into view.
    form->canvas().drawLine(900, 400, 1400, 700, kWhite);
    trigger("quantu");
    const QSize s = view().viewSize();
    for (const QPointF mm : {QPointF(900, 400), QPointF(1400, 700)}) {
        const QPointF at = view().widgetPosOf(mm.x(), mm.y());
        EXPECT_GT(at.x(), CanvasView::kBorder);
        EXPECT_LT(at.x(), CanvasView::kBorder + s.width());
        EXPECT_GT(at.y(), CanvasView::kBorder);
        EXPECT_LT(at.y(), CanvasView::kBorder + s.height());
    }
    // The line, a pixel wide and antialiased, passes through the pixel or a neighbour.
    const QPoint mid = (view().widgetPosOf(1150, 550) - QPointF(2, 2)).toPoint();
    const QImage img = shown();
    int brightest = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            brightest = std::max(brightest, qGray(img.pixel(mid + QPoint(dx, dy))));
    EXPECT_GT(brightest, 100);
}

// The grid and the axes are painted over the picture: they show, and the kept picture, the
// record and the saved BMP's source are what they were.
TEST_F(ViewTest, TheGridShowsOverThePictureAndLeavesItUntouched) {
    form->canvas().drawLine(-50, -30, 60, 40, rgb(255, 255, 0));
    const QImage kept = form->canvas().image().copy();
    const auto record = recordValues();
    const QImage without = shown();
    trigger("wangge");
    ASSERT_TRUE(view().gridShown());
    const QImage with = shown();
    EXPECT_NE(with, without);
    // The axes pass through the origin.
    const QPointF origin =
        view().widgetPosOf(0, 0) - QPointF(CanvasView::kBorder, CanvasView::kBorder);
    EXPECT_NE(with.pixel(QPoint(int(origin.x()), 5)), without.pixel(QPoint(int(origin.x()), 5)));
    EXPECT_NE(with.pixel(QPoint(5, int(origin.y()))), without.pixel(QPoint(5, int(origin.y()))));
    // Zoomed, the grid is still there and still over the picture only.
    trigger("fangda");
    trigger("fangda");
    EXPECT_NE(shown(), QImage());
    EXPECT_EQ(form->canvas().image(), kept);
    EXPECT_EQ(recordValues(), record);
    trigger("wangge");
    trigger("yibiyi");
    EXPECT_EQ(shown(), without);
}

// While a tool waits for its next press, the view shows what the press would draw; the picture
// and the record stay as they were, and the preview goes when the step is done.
TEST_F(ViewTest, PreviewsFollowThePointerAndLeaveThePictureUntouched) {
    using K = PreviewShape::Kind;
    struct Case {
        const char* button;
        bool holdPress;  // circle and rectangle are dragged
        K kind;
        QPointF onShape;  // a point of the previewed shape, in millimetres
    };
    // From (0, 0) to the pointer at (15, -10): the segment's middle, the circle's point on the
    // X axis, the rectangle's top edge.
    const Case cases[] = {{"cut", false, K::Segment, {7.5, -5}},
                          {"cmdyuan", true, K::Circle, {std::hypot(15.0, 10.0), 0}},
                          {"cmdjx", true, K::Rectangle, {7.5, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        clickButton("clean");
        setView(2, -500, -300);
        // The pointer leaves, so nothing is previewed before the move.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&view(), &leave);
        clickButton(c.button);
        pressAt(0, 0);
        if (!c.holdPress) releaseAt(0, 0);
        const QImage kept = form->canvas().image().copy();
        const auto record = recordValues();
        const QImage before = shown();
        const QPointF pointer = view().widgetPosOf(15, -10);
        send(QEvent::MouseMove, pointer, Qt::NoButton, c.holdPress ? Qt::LeftButton : Qt::NoButton);
        EXPECT_EQ(view().preview().kind, c.kind);
        EXPECT_FLOAT_EQ(view().preview().x2, view().millimetresAt(pointer).x());
        const QImage during = shown();
        EXPECT_NE(during, before);
        // Drawn where the shape lies: the dashes leave no gap wider than the box looked in.
        const QPoint at = (view().widgetPosOf(c.onShape.x(), c.onShape.y()) -
                           QPointF(CanvasView::kBorder, CanvasView::kBorder))
                              .toPoint();
        EXPECT_TRUE(colourNear(during, at, 3, [](QColor p) {
            // The dashes' cyan, dimmed where antialiasing spreads a curve over two pixels.
            return p.blue() > 100 && p.red() < 60 && p.green() > p.blue() / 2;
        }));
        EXPECT_EQ(form->canvas().image(), kept);
        EXPECT_EQ(recordValues(), record);
        if (c.holdPress) {
            releaseAt(15, -10);
            EXPECT_EQ(view().preview().kind, K::None);
        }
    }
    // The line's preview starts again from each new vertex.
    releaseAt(0, 0);
    clickButton("cut");
    pressAt(1, 1);
    releaseAt(1, 1);
    pressAt(5, 2);
    releaseAt(5, 2);
    moveTo(view().widgetPosOf(9, 9));
    EXPECT_EQ(view().preview().x1, 5.0f);
    EXPECT_NEAR(view().preview().y1, 2.0f, 1e-4);
}

// With snapping on, a marker shows the target before the press and the press uses its exact
// coordinates: a recorded line's end, the current figure's vertex, a grid node.
TEST_F(ViewTest, SnappingMarksTheTargetAndThePressUsesIt) {
    form->canvas().drawLine(-20.37f, 11.13f, 33.71f, -8.29f, kWhite);
    // The line's end, (0, 0) and (21.3, 3.7) in view.
    setView(4, -1800, -1000);
    clickButton("cut");
    trigger("buzhuo");
    ASSERT_TRUE(view().snapping());
    // Three view pixels off the line's end.
    const QPointF near = view().widgetPosOf(33.71f, -8.29f) + QPointF(3, -2);
    moveTo(near);
    ASSERT_TRUE(view().snapMarker());
    EXPECT_EQ(*view().snapMarker(), (SnapTarget{33.71f, -8.29f, SnapKind::LineEnd}));
    // The marker shows before the press, a box about the target (not about the pointer).
    const QImage marked = shown();
    const auto isMarker = [](QColor p) {
        return p.red() > 200 && p.green() > 180 && p.blue() < 100;
    };
    const QPointF target = view().widgetPosOf(33.71f, -8.29f) - QPointF(2, 2);
    EXPECT_TRUE(colourNear(marked, (target + QPointF(-5, 0)).toPoint(), 1, isMarker));
    EXPECT_TRUE(colourNear(marked, (target + QPointF(0, 5)).toPoint(), 1, isMarker));
    EXPECT_FALSE(colourNear(marked, (target + QPointF(8, 3)).toPoint(), 1, isMarker));
    send(QEvent::MouseButtonPress, near, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, near, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(form->state().figureX[1], 33.71f);
    EXPECT_EQ(form->state().figureY[1], -8.29f);
    // A vertex of the figure being drawn, put where nothing else is, catches a later press.
    const QPointF free = view().widgetPosOf(21.3, 3.7) + QPointF(0.25, 0.25);
    send(QEvent::MouseButtonPress, free, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, free, Qt::LeftButton, Qt::NoButton);
    const float vx = form->state().figureX[2], vy = form->state().figureY[2];
    EXPECT_EQ(vx, float(view().millimetresAt(free).x()));
    const QPointF nearVertex = view().widgetPosOf(vx, vy) + QPointF(-4, 3);
    moveTo(nearVertex);
    ASSERT_TRUE(view().snapMarker());
    EXPECT_EQ(*view().snapMarker(), (SnapTarget{vx, vy, SnapKind::Vertex}));
    send(QEvent::MouseButtonPress, nearVertex, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, nearVertex, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(form->state().figureX[3], vx);
    EXPECT_EQ(form->state().figureY[3], vy);
    // Beyond the reach of a few view pixels nothing catches it.
    moveTo(view().widgetPosOf(vx, vy) + QPointF(12, 0));
    EXPECT_FALSE(view().snapMarker());
    // Far from anything, with no grid shown: the pointer's own millimetres.
    const QPointF far = view().widgetPosOf(0, 0) + QPointF(0.5, 0.5);
    moveTo(far);
    EXPECT_FALSE(view().snapMarker());
    // With the grid shown, the nearest grid node.
    trigger("wangge");
    moveTo(far);
    ASSERT_TRUE(view().snapMarker());
    EXPECT_EQ(view().snapMarker()->kind, SnapKind::Grid);
    send(QEvent::MouseButtonPress, far, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(form->state().figureX[4], 0.0f);
    EXPECT_EQ(form->state().figureY[4], 0.0f);
    send(QEvent::MouseButtonRelease, far, Qt::LeftButton, Qt::NoButton);
    // Off, the press is the pointer's millimetres again.
    trigger("buzhuo");
    moveTo(near);
    EXPECT_FALSE(view().snapMarker());
    EXPECT_NE(shown(), marked);
}

}  // namespace
}  // namespace moyan

namespace moyan {
namespace {

// The window may be resized: larger, the canvas control takes the room and shows more of the
// plane; smaller than its controls, it scrolls rather than cut one off.
TEST_F(ViewTest, TheCanvasGrowsWithTheWindowAndASmallWindowScrolls) {
    auto* canvas = find<QWidget>("Picture1");
    ASSERT_EQ(canvas->geometry(), QRect(40, 48, 977, 633));
    const auto designed = controlPlaces();
    // Drawn beyond the canvas's right edge, where a larger control can show it.
    form->canvas().drawLine(140, 0, 160, 0, kWhite);
    form->resize(form->size() + QSize(300, 200));
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas->geometry(), QRect(40, 48, 977 + 300, 633 + 200));
    // Only the canvas grew: every other control is where it was.
    EXPECT_EQ(controlPlaces(), designed);
    // The same mapping, the kept picture pixel for pixel where it is, the plane beyond it.
    EXPECT_TRUE(view().view().isIdentity());
    const QImage img = shown();
    const QImage kept = form->canvas().image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(img.copy(0, 0, kept.width(), kept.height()), kept);
    const QPointF beyond = view().widgetPosOf(150, 0) - QPointF(2, 2);
    int brightest = 0;
    for (int dy = -1; dy <= 1; ++dy)
        brightest = std::max(brightest, qGray(img.pixel(beyond.toPoint() + QPoint(0, dy))));
    EXPECT_GT(brightest, 100);

    // Smaller than the controls need: the canvas shrinks to its least size, then scroll bars.
    form->resize(700, 400);
    QCoreApplication::processEvents();
    auto* scroll = find<QScrollArea>("Form1Scroll");
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    auto* client = find<QWidget>("Form1Client");
    for (const auto& b : layout::kButtons) {
        auto* button = find<QPushButton>(b.name);
        const QRect inClient(button->mapTo(client, QPoint(0, 0)), button->size());
        EXPECT_TRUE(client->rect().contains(inClient)) << b.name;
    }
    EXPECT_GE(canvas->width(), 320);
    EXPECT_GE(canvas->height(), 200);
    // Back at the designed size nothing has moved.
    form->resize(1016, 692 + form->menuBar()->sizeHint().height());
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas->geometry(), QRect(40, 48, 977, 633));
    EXPECT_EQ(controlPlaces(), designed);
    EXPECT_FALSE(find<QScrollArea>("Form1Scroll")->verticalScrollBar()->isVisible());
}

// Shown on a screen, the window is centred on its available area; where that is smaller than
// the window (150 % on a 1080p screen leaves 1280 x 720 less a task bar), the window shrinks into
// it, title and menus included, and the controls it cannot show scroll into reach. On a larger
// screen nothing moves.
TEST_F(ViewTest, TheWindowFitsTheScreenItIsShownOn) {
    struct Case {
        QRect available;
        bool shrinks;
    };
    const QSize designedWindow = form->size();
    const auto designed = controlPlaces();
    const Case cases[] = {{QRect(0, 0, 1920, 1040), false},
                          {QRect(0, 0, 1280, 680), true},
                          {QRect(200, 100, 1280, 600), true},
                          {QRect(0, 30, 800, 560), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available.width() * 10000 + c.available.height());
        form->resize(designedWindow);
        form->fitOnScreen(c.available);
        QCoreApplication::processEvents();
        EXPECT_TRUE(c.available.contains(form->frameGeometry())) << form->frameGeometry().y();
        EXPECT_EQ(form->size() != designedWindow, c.shrinks);
        EXPECT_EQ(controlPlaces(), designed);
        auto* scroll = find<QScrollArea>("Form1Scroll");
        auto* client = find<QWidget>("Form1Client");
        // What the window cannot show scrolls: the client area is never cut to less than its
        // controls need.
        EXPECT_GE(client->height(), ClientFit::leastClient().height());
        EXPECT_GE(client->width(), ClientFit::leastClient().width());
        EXPECT_EQ(scroll->verticalScrollBar()->isVisible(),
                  client->height() > scroll->viewport()->height());
        EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(),
                  client->width() > scroll->viewport()->width());
        if (!c.shrinks) {
            EXPECT_EQ(form->frameGeometry().center(), c.available.center());
            EXPECT_EQ(find<QWidget>("Picture1")->size(), QSize(977, 633));
        }
    }
}

}  // namespace
}  // namespace moyan
