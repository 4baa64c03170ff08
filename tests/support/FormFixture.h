// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "canvas/CanvasMapping.h"
#include "support/ScriptedDialogs.h"
#include "ui/mainwindow/CanvasView.h"
#include "ui/mainwindow/Form1.h"

namespace moyan::testing {

// A real main window on the offscreen platform with scripted dialogs.
struct FormFixture : ::testing::Test {
    // Points into the dialogs that form owns, so it is valid only while form lives.
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<Form1> form;
    int programEnded = 0;  // how often the window asked to end the program

    void SetUp() override {
        // The raw pointer is taken before the unique_ptr is moved into the window, because after
        // the move scripted is empty.
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        form = std::make_unique<Form1>(std::move(scripted));
        // Ending the program would end the test run: count it instead.
        form->setProgramEnder([this] { ++programEnded; });
        form->show();
        // A fatal failure here makes gtest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    // Destroys the window, and the dialogs it owns, after each test, so a new window is built for
    // every test.
    void TearDown() override { form.reset(); }

    template <class T = QWidget>
    T* find(const char* name) const {
        // EXPECT_NE is not fatal: a missing child is reported by name and nullptr is still
        // returned.
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void clickButton(const char* name) {
        QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton);
    }
    void trigger(const char* name) { find<QAction>(name)->trigger(); }

    // The widget position of a point in millimetres.
    static QPoint widgetPos(float xMm, float yMm) {
        // Adds kBorder because the view's widget coordinates are offset from the canvas image by
        // that border; pixelAt reads the image directly and adds none.
        return QPoint(qRound(CanvasMapping::toPixelX(xMm)) + CanvasView::kBorder,
                      qRound(CanvasMapping::toPixelY(yMm)) + CanvasView::kBorder);
    }
    void pressCanvas(float x, float y) {
        QTest::mousePress(&form->canvasView(), Qt::LeftButton, {}, widgetPos(x, y));
    }
    void releaseCanvas(float x, float y) {
        QTest::mouseRelease(&form->canvasView(), Qt::LeftButton, {}, widgetPos(x, y));
    }
    // Press and release at the same point, so a tool that acts on release sees no drag.
    void clickCanvas(float x, float y) {
        pressCanvas(x, y);
        releaseCanvas(x, y);
    }
    void typePoint(const char* x, const char* y) {
        auto* t5 = find<QLineEdit>("Text5");
        auto* t6 = find<QLineEdit>("Text6");
        // Both boxes are filled before input is clicked, because the click reads them together.
        t5->setText(x);
        t6->setText(y);
        clickButton("input");
    }
    QRgb pixelAt(float xMm, float yMm) {
        const QImage& img = form->canvas().image();
        return img.pixel(qRound(CanvasMapping::toPixelX(xMm)),
                         qRound(CanvasMapping::toPixelY(yMm)));
    }
};

}  // namespace moyan::testing
