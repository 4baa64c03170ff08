// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>

namespace moyan {

class Form1;

// Each running program keeps its autosave in a folder of the user's application data, beside a
// lock file it holds while it runs. An autosave whose lock nobody holds was left by a program
// that did not end in order.
class AutosaveClaim {
  public:
    // Claims a fresh autosave in `folder` (the application-data folder when empty) for this
    // run. The autosaves left behind are listed before this run's is claimed.
    explicit AutosaveClaim(QString folder = {});
    ~AutosaveClaim();

    const QString& path() const { return path_; }
    // Autosaves of earlier runs that ended abnormally, newest first.
    const QStringList& leftBehind() const { return leftBehind_; }
    // Removes an autosave left behind, with its lock.
    static void forget(const QString& autosave);

  private:
    QString path_;
    QStringList leftBehind_;
    std::unique_ptr<QLockFile> lock_;
};

// Once the main window shows: each autosave left behind is offered for recovery ("恢复" /
// "不恢复"); a recovered drawing replaces the window's, unsaved. Every one offered is then
// removed.
void offerRecovery(Form1& form, const QStringList& autosaves);

}  // namespace moyan
