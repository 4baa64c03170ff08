// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "shell/ShellTexts.h"

namespace moyan {

// "版本 " and the program's major, minor and revision numbers, all three from the build.
inline std::string versionText() {
    return std::string(texts::kVersionPrefix) + std::to_string(MOYAN_VERSION_MAJOR) + "." +
           std::to_string(MOYAN_VERSION_MINOR) + "." + std::to_string(MOYAN_VERSION_PATCH);
}

// The release's year and month as the About box signs with them, e.g. "2026 年 12 月".
inline std::string releaseDateText() {
    return std::to_string(MOYAN_RELEASE_YEAR) + texts::kYearSuffix +
           std::to_string(MOYAN_RELEASE_MONTH) + texts::kMonthSuffix;
}

}  // namespace moyan
