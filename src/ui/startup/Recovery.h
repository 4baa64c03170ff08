// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QObject;

namespace moyan {

class Form1;

// Each running program keeps its autosave in a folder of the user's application data, beside a
// lock file it holds while it runs. An autosave whose lock nobody holds was left by a program
// that did not end in order.
class AutosaveClaim {
  public:
    // Claims a fresh autosave in `folder` (the application-data folder when empty) for this
    // run. The autosaves left behind are listed before this run's is claimed; both happen on a
    // thread of their own, which leftBehind() and the end wait for.
    explicit AutosaveClaim(QString folder = {});
    ~AutosaveClaim();
    AutosaveClaim(const AutosaveClaim&) = delete;
    AutosaveClaim& operator=(const AutosaveClaim&) = delete;

    const QString& path() const { return path_; }
    // Autosaves of earlier runs that ended abnormally, newest first.
    const QStringList& leftBehind();
    // Runs `then` from the event loop of `context`'s thread once the claim is done, at the
    // earliest when that loop next runs. The loop is not held up meanwhile: a new window is
    // mapped only when it next waits.
    void whenClaimed(QObject* context, std::function<void()> then);
    // Removes an autosave left behind, with its lock.
    static void forget(const QString& autosave);

  private:
    void claim(const QString& folder);
    void settle();

    QString path_;
    QStringList leftBehind_;
    std::unique_ptr<QLockFile> lock_;
    std::atomic<bool> claimed_{false};
    std::thread worker_;
};

// Once the main window shows: each autosave left behind is offered for recovery ("恢复" /
// "不恢复"); a recovered drawing replaces the window's, unsaved. Every one offered is then
// removed.
void offerRecovery(Form1& form, const QStringList& autosaves);

}  // namespace moyan
