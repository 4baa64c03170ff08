#pragma once

#include <gtest/gtest.h>

#include <QApplication>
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
template <class D>
void answerModal(const std::function<void()>& open, const std::function<void(D&)>& answer) {
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answered = true;
        answer(*dialog);
    });
    open();
    EXPECT_TRUE(answered);
}

}  // namespace moyan::testing
