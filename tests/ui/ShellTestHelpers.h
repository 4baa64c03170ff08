// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

namespace moyan::testing {

// Windows closed with delete-on-close go at the next turn of the event loop; this is that turn.
inline void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Activation goes through the window system, so it arrives a moment later.
inline bool becomesActive(QWidget* w) {
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 2000);
}

// Runs `answer` on the modal dialog of type D that `open` shows, once it is up.
// The timer lives on this stack frame, so it can never fire into a later test; a modal of
// another type is rejected so the test fails instead of blocking.
template <class D>
void answerModal(const std::function<void()>& open, const std::function<void(D&)>& answer) {
    bool answered = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<D*>(modal);
        if (!dialog) {
            if (auto* other = qobject_cast<QDialog*>(modal)) other->reject();
            ADD_FAILURE() << "the expected modal dialog did not open";
            return;
        }
        answered = true;
        answer(*dialog);
    });
    timer.start(0);
    open();
    timer.stop();
    EXPECT_TRUE(answered);
}

}  // namespace moyan::testing
