// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/Recovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "shell/DrawingCommands.h"
#include "ui/mainwindow/Form1.h"
#include "ui/startup/StartupTexts.h"
#include "ui/widgets/QtText.h"

namespace moyan {

namespace {

QString lockOf(const QString& autosave) { return autosave + ".lock"; }

}  // namespace

AutosaveClaim::AutosaveClaim(QString folder) {
    if (folder.isEmpty())
        folder =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/autosave";
    QDir().mkpath(folder);
    QDir dir(folder);
    QFileInfoList found = dir.entryInfoList({"autosave-*.moyan"}, QDir::Files, QDir::Time);
    for (const QFileInfo& f : found) {
        // A lock that can be taken belongs to no running program.
        QLockFile lock(lockOf(f.absoluteFilePath()));
        lock.setStaleLockTime(0);
        if (lock.tryLock(0)) {
            lock.unlock();
            leftBehind_ << f.absoluteFilePath();
        }
    }
    // Locks of runs that ended before writing any autosave have nothing to offer.
    for (const QFileInfo& f : dir.entryInfoList({"autosave-*.moyan.lock"}, QDir::Files)) {
        const QString autosave = f.absoluteFilePath().chopped(5);
        if (QFileInfo::exists(autosave)) continue;
        QLockFile lock(f.absoluteFilePath());
        lock.setStaleLockTime(0);
        if (lock.tryLock(0)) lock.unlock();  // removes the lock file
    }
    path_ = dir.absoluteFilePath(QString("autosave-%1-%2.moyan")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QDateTime::currentMSecsSinceEpoch()));
    lock_ = std::make_unique<QLockFile>(lockOf(path_));
    lock_->setStaleLockTime(0);
    lock_->tryLock(0);
}

AutosaveClaim::~AutosaveClaim() = default;

void AutosaveClaim::forget(const QString& autosave) {
    QFile::remove(autosave);
    QFile::remove(lockOf(autosave));
}

void offerRecovery(Form1& form, const QStringList& autosaves) {
    for (const QString& autosave : autosaves) {
        form.runCommand([&form, &autosave] {
            if (form.dialogs().messageBox(
                    translatedUtf8(uitexts::kRecoveryContext, uitexts::kRecoverQuestion),
                    MessageButtons::RecoverOrNot) != MessageAnswer::Yes)
                return;
            // A second one recovered would replace the first: offer to keep it first.
            if (!offerToSave(form.document(), form.dialogs())) return;
            if (const auto failure = form.document().recover(autosave.toStdString()))
                form.dialogs().messageBox(
                    openFailedMessage(form.dialogs(), autosave.toStdString(), *failure));
        });
        AutosaveClaim::forget(autosave);
    }
}

}  // namespace moyan
