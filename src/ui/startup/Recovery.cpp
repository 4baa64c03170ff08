// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/Recovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <system_error>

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
    path_ = QDir(folder).absoluteFilePath(QString("autosave-%1-%2.moyan")
                                              .arg(QCoreApplication::applicationPid())
                                              .arg(QDateTime::currentMSecsSinceEpoch()));
    // Each lock taken or cleared is synced to disk, which on a busy disk holds a start up for
    // twenty milliseconds and more; the window need not wait for it.
    try {
        worker_ = std::thread([this, folder] { claim(folder); });
    } catch (const std::system_error&) {
        claim(folder);  // no thread to be had: claimed before going on, as it must be
    }
}

AutosaveClaim::~AutosaveClaim() { settle(); }

void AutosaveClaim::settle() {
    if (worker_.joinable()) worker_.join();
}

const QStringList& AutosaveClaim::leftBehind() {
    settle();
    return leftBehind_;
}

void AutosaveClaim::whenClaimed(QObject* context, std::function<void()> then) {
    auto* check = new QTimer(context);
    check->setSingleShot(true);
    QObject::connect(check, &QTimer::timeout, context, [this, check, then = std::move(then)] {
        if (!claimed_.load()) {
            check->start(5);
            return;
        }
        check->deleteLater();
        then();
    });
    check->start(0);
}

void AutosaveClaim::claim(const QString& folder) {
    QDir().mkpath(folder);
    const QDir dir(folder);
    // Names are matched here rather than by QDir's wildcards, which compile a regular expression
    // (and load its library's pages) at every start.
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Time);
    auto named = [](const QFileInfo& f, const QString& ending) {
        const QString name = f.fileName();
        return name.startsWith(QLatin1String("autosave-")) && name.endsWith(ending);
    };
    for (const QFileInfo& f : files) {
        if (!named(f, QStringLiteral(".moyan")) || f.absoluteFilePath() == path_) continue;
        // A lock that can be taken belongs to no running program.
        QLockFile lock(lockOf(f.absoluteFilePath()));
        lock.setStaleLockTime(0);
        if (lock.tryLock(0)) {
            lock.unlock();
            leftBehind_ << f.absoluteFilePath();
        }
    }
    // Locks of runs that ended before writing any autosave have nothing to offer.
    for (const QFileInfo& f : files) {
        if (!named(f, QStringLiteral(".moyan.lock"))) continue;
        const QString autosave = f.absoluteFilePath().chopped(5);
        if (autosave == path_ || QFileInfo::exists(autosave)) continue;
        QLockFile lock(f.absoluteFilePath());
        lock.setStaleLockTime(0);
        if (lock.tryLock(0)) lock.unlock();  // removes the lock file
    }
    lock_ = std::make_unique<QLockFile>(lockOf(path_));
    lock_->setStaleLockTime(0);
    lock_->tryLock(0);
    claimed_ = true;
}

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
