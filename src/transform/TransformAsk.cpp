// SPDX-License-Identifier: GPL-3.0-or-later
#include "transform/TransformAsk.h"

#include "dialogs/Ask.h"
#include "transform/TransformTexts.h"

namespace moyan {

// The Y box is shown only after an X answer; the centre keeps both answers unchanged, X then Y.
std::optional<RotationCentre> askRotationCentre(Dialogs& dialogs) {
    const auto x = askSingle(dialogs, texts::kCentreXPrompt);
    if (!x) return std::nullopt;
    const auto y = askSingle(dialogs, texts::kCentreYPrompt);
    if (!y) return std::nullopt;
    return RotationCentre{*x, *y};
}

}  // namespace moyan
