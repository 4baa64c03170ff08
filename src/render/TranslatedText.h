// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <string>

#include "model/Text.h"

namespace moyan {

// A text of the core in the user's language, for the Qt side to show.
inline QString translated(Text t) { return QCoreApplication::translate(t.context, t.source); }
inline std::string translatedUtf8(Text t) { return translated(t).toStdString(); }
// Why a file was not written, in the user's language.
inline std::optional<std::string> translatedUtf8(const std::optional<Text>& failure) {
    if (!failure) return std::nullopt;
    return translatedUtf8(*failure);
}

}  // namespace moyan
