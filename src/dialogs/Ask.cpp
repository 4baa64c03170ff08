// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Ask.h"

#include "model/ModelTexts.h"
#include "model/Numbers.h"

namespace moyan {

// Each round shows the same prompt again. parseAnswerNumber alone decides what counts as a number,
// so its rules are the box's rules, and a cancel at any round returns nullopt at once.
std::optional<double> askNumber(Dialogs& dialogs, Text prompt) {
    for (;;) {
        const auto answer = dialogs.inputBox(dialogs.text(prompt));
        if (!answer) return std::nullopt;
        if (const auto value = parseAnswerNumber(*answer)) return value;
        dialogs.messageBox(dialogs.text(texts::kNotANumber));
    }
}

// Each retry calls askNumber afresh, so a cancel in any round ends the asking. fitsFloat is
// checked before the narrowing cast.
std::optional<float> askSingle(Dialogs& dialogs, Text prompt) {
    for (;;) {
        const auto value = askNumber(dialogs, prompt);
        if (!value) return std::nullopt;
        if (fitsFloat(*value)) return static_cast<float>(*value);
        dialogs.messageBox(dialogs.text(texts::kValueOutOfRange));
    }
}

// toInt16 both rounds and checks the range. Its empty result sends the user back to the box, and a
// cancel ends the asking.
std::optional<std::int16_t> askInt16(Dialogs& dialogs, Text prompt) {
    for (;;) {
        const auto value = askNumber(dialogs, prompt);
        if (!value) return std::nullopt;
        if (const auto whole = toInt16(*value)) return whole;
        dialogs.messageBox(dialogs.text(texts::kWholeNumberOutOfRange));
    }
}

}  // namespace moyan
