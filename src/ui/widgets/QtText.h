// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>


namespace moyan {

inline QString toQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Prompts join their lines with CR LF; Qt's labels want plain line feeds.
inline QString fromWindowsLines(std::string_view s) { return toQString(s).replace("\r\n", "\n"); }

}  // namespace moyan
