// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>

namespace moyan {

// Where the program keeps what it remembers between runs (recent drawings, the folders of the
// file dialogs): one file under the user's configuration folder.
inline QSettings programSettings() { return QSettings("moyan", "moyan"); }

}  // namespace moyan
