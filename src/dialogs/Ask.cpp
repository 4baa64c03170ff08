// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Ask.h"

#include "model/ModelTexts.h"
#include "model/Numbers.h"

namespace moyan {

std::optional<double> askNumber(Dialogs& dialogs, std::string_view prompt) {
    for (;;) {
        const auto answer = dialogs.inputBox(prompt);
        if (!answer) return std::nullopt;
        if (const auto value = parseAnswerNumber(*answer)) return value;
        dialogs.messageBox(texts::kNotANumber);
    }
}

std::optional<float> askSingle(Dialogs& dialogs, std::string_view prompt) {
    for (;;) {
        const auto value = askNumber(dialogs, prompt);
        if (!value) return std::nullopt;
        if (fitsFloat(*value)) return static_cast<float>(*value);
        dialogs.messageBox(texts::kValueOutOfRange);
    }
}

std::optional<std::int16_t> askInt16(Dialogs& dialogs, std::string_view prompt) {
    for (;;) {
        const auto value = askNumber(dialogs, prompt);
        if (!value) return std::nullopt;
        if (const auto whole = toInt16(*value)) return whole;
        dialogs.messageBox(texts::kWholeNumberOutOfRange);
    }
}

}  // namespace moyan
