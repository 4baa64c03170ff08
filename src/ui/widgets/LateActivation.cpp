// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/LateActivation.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace moyan {

namespace {

// Lives on the waiting window until its first activation, the user's first press on it or its
// hiding, whichever comes first; only the activation is answered.
class LateActivationWatch : public QObject {
  public:
    // The watch is parented to the waiting window, so it goes with it. It filters that window's
    // QWindow and listens for the focus window changing.
    LateActivationWatch(QWidget& window, QWidget& main, QWidget& focus)
        : QObject(&window), handle_(window.windowHandle()), main_(&main), focus_(&focus) {
        handle_->installEventFilter(this);
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
            // Focus moving to any other window leaves the watch in place.
            if (w != handle_) return;
            if (main_) main_->activateWindow();
            if (focus_) focus_->setFocus(Qt::OtherFocusReason);
            done();
        });
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::KeyPress:
            case QEvent::Hide:
                done();
                break;
            default:
                break;
        }
        // Events are only observed, never consumed, so the press or key still reaches the window.
        return false;
    }

  private:
    void done() {
        if (handle_) handle_->removeEventFilter(this);
        // Disconnecting at once stops a later focus change from acting again before deletion.
        disconnect(qGuiApp, nullptr, this, nullptr);
        deleteLater();
    }

    // QPointer fields become null if their objects die first, which the checks above rely on.
    QPointer<QWindow> handle_;
    QPointer<QWidget> main_;
    QPointer<QWidget> focus_;
};

}  // namespace

void keepFocusPastLateActivations(QWidget& main, QWidget& focus) {
    for (QWidget* w : main.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isWindow() || !w->isVisible() || !w->windowHandle()) continue;
        // A window already exposed or active has had its activation, so it needs no watch.
        if (w->windowHandle()->isExposed() || w->isActiveWindow()) continue;
        new LateActivationWatch(*w, main, focus);
    }
}

}  // namespace moyan
