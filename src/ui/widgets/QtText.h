// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

namespace moyan {

inline QString toQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Prompts join their lines with CR LF; Qt's labels want plain line feeds.
inline QString fromWindowsLines(std::string_view s) { return toQString(s).replace("\r\n", "\n"); }

// One of the window's own texts in the language of this run. The Chinese `source` is marked
// with QT_TRANSLATE_NOOP(context, ...) where it is defined, so lupdate finds it there.
inline QString translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}
// The same for the texts that go on through the Dialogs interface, which takes UTF-8.
inline std::string translatedUtf8(const char* context, const char* source) {
    return translated(context, source).toStdString();
}

}  // namespace moyan
