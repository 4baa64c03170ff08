// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/Text.h"
#include "render/TranslatedText.h"
#include "shell/ShellTexts.h"

namespace moyan {

// "版本 " and the program's major, minor and revision numbers, all three from the build.
inline std::string versionText() {
    return fillPlaceholders(
        translatedUtf8(texts::kVersion),
        {std::to_string(MOYAN_VERSION_MAJOR) + "." + std::to_string(MOYAN_VERSION_MINOR) + "." +
         std::to_string(MOYAN_VERSION_PATCH)});
}

// The release's year and month as the About box signs with them, e.g. "2026 年 12 月".
inline std::string releaseDateText() {
    return fillPlaceholders(
        translatedUtf8(texts::kReleaseDate),
        {std::to_string(MOYAN_RELEASE_YEAR), std::to_string(MOYAN_RELEASE_MONTH)});
}

}  // namespace moyan
