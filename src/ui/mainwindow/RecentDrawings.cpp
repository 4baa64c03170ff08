// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/RecentDrawings.h"

#include <QFileInfo>

#include "ui/widgets/ProgramSettingsStore.h"

namespace moyan {

namespace {

constexpr const char* kKey = "recentDrawings";

}  // namespace

QStringList RecentDrawings::paths() const {
    QStringList list = programSettings().value(kKey).toStringList();
    // Cuts a longer stored list down to its newest kMax entries: 12 stored paths give the first
    // 10.
    if (list.size() > kMax) list = list.mid(0, kMax);
    return list;
}

void RecentDrawings::add(const QString& path) {
    // Entries are kept absolute, so a relative and an absolute name of one file count as one entry
    // when removeAll drops the older copy.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = paths();
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list.mid(0, kMax));
}

void RecentDrawings::remove(const QString& path) {
    QStringList list = paths();
    // Compares `path` exactly as given, so it matches only the absolute form that add stored.
    list.removeAll(path);
    store(list);
}

void RecentDrawings::store(const QStringList& paths) {
    QSettings settings = programSettings();
    settings.setValue(kKey, paths);
}

}  // namespace moyan
