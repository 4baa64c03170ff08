// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/intro/SysInfo.h"

#include <QProcess>
#include <QStandardPaths>

#include "dialogs/Dialogs.h"
#include "ui/intro/IntroTexts.h"
#include "ui/widgets/QtText.h"

#ifdef Q_OS_WIN
#include <QFileInfo>
#include <QSettings>
#endif

namespace moyan {

#ifdef Q_OS_WIN
namespace {
constexpr const char* kMachine = "HKEY_LOCAL_MACHINE";
}  // namespace

std::optional<QString> getKeyValue(const QString& root, const QString& key,
                                   const QString& valueName) {
    // QSettings in native format opens the registry path made of `root` and `key` joined by a
    // backslash, and `valueName` is read from that key.
    QSettings registry(root + "\\" + key, QSettings::NativeFormat);
    const QVariant value = registry.value(valueName);
    // Only a string value is accepted: a missing value gives an invalid QVariant and a number
    // gives another type, and both return nothing.
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    QString text = value.toString();
    // A registry string can carry its terminating NUL character, so one trailing NUL is dropped.
    if (text.endsWith(QChar(0))) text.chop(1);
    return text;
}

QString findSystemInfoTool() {
    // The MSINFO PATH value is returned as it stands; only the folder fallback below is checked to
    // be a file.
    if (auto path = getKeyValue(kMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"))
        return *path;
    if (auto folder =
            getKeyValue(kMachine, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO")) {
        const QString path = *folder + "\\MSINFO32.EXE";
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}
#else
QString findSystemInfoTool() {
    // The names are tried in this order and the first one found on the PATH wins.
    for (const char* name : {"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor"}) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty()) return path;
    }
    return {};
}
#endif

void startSysInfo(Dialogs& dialogs) {
    const QString tool = findSystemInfoTool();
    // When no tool was found, startDetached is never tried; a tool that fails to start gets the
    // same message.
    if (tool.isEmpty() || !QProcess::startDetached(tool, {}))
        dialogs.messageBox(translatedUtf8(uitexts::kIntroContext, uitexts::kSysInfoUnavailable));
}

}  // namespace moyan
