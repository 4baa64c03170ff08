#pragma once

#include <string>

#include "shell/ShellTexts.h"

namespace moyan {

// "版本 " and the program's major, minor and revision numbers, all three from the build.
inline std::string versionText() {
    return std::string(texts::kVersionPrefix) + std::to_string(MOYAN_VERSION_MAJOR) + "." +
           std::to_string(MOYAN_VERSION_MINOR) + "." + std::to_string(MOYAN_VERSION_PATCH);
}

}  // namespace moyan
