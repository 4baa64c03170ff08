// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "ui/intro/IntroTexts.h"
#include "ui/widgets/Language.h"
#include "ui/widgets/QtText.h"

namespace moyan {

// "版本 " and the program's major, minor and revision numbers, all three from the build, in the
// language of `t`.
inline std::string versionText(const Translations& t) {
    const QString number = QString("%1.%2.%3")
                               .arg(MOYAN_VERSION_MAJOR)
                               .arg(MOYAN_VERSION_MINOR)
                               .arg(MOYAN_VERSION_PATCH);
    return t.text(uitexts::kIntroContext, uitexts::kVersion).arg(number).toStdString();
}
// The same in the language of the running application.
inline std::string versionText() {
    const QString number = QString("%1.%2.%3")
                               .arg(MOYAN_VERSION_MAJOR)
                               .arg(MOYAN_VERSION_MINOR)
                               .arg(MOYAN_VERSION_PATCH);
    return translated(uitexts::kIntroContext, uitexts::kVersion).arg(number).toStdString();
}

// The release's year and month as the About box signs with them, e.g. "2026 年 12 月".
inline std::string releaseDateText() {
    return translated(uitexts::kIntroContext, uitexts::kReleaseDate)
        .arg(MOYAN_RELEASE_YEAR)
        .arg(MOYAN_RELEASE_MONTH)
        .toStdString();
}

}  // namespace moyan
