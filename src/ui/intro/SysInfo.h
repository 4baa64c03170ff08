// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace moyan {

class Dialogs;

// Where the system's information tool is: on Windows the path the registry gives for MSINFO32;
// elsewhere the first known system-information program on the PATH. Empty when there is none.
QString findSystemInfoTool();

// Starts the tool as a program of its own (no shell, no waiting), or says that system
// information is not available now.
void startSysInfo(Dialogs& dialogs);

#ifdef Q_OS_WIN
// The text of a string value of the registry under `root` (such as "HKEY_LOCAL_MACHINE"); nothing
// when the key or the value cannot be read or the value is not a string.
std::optional<QString> getKeyValue(const QString& root, const QString& key,
                                   const QString& valueName);
#endif

}  // namespace moyan
