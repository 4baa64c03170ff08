#include "transform/TransformAsk.h"

#include "dialogs/Ask.h"
#include "model/ModelTexts.h"
#include "model/Numbers.h"
#include "transform/TransformTexts.h"

namespace moyan {

std::optional<float> askSingle(Dialogs& dialogs, std::string_view prompt) {
    for (;;) {
        const auto value = askNumber(dialogs, prompt);
        if (!value) return std::nullopt;
        if (fitsFloat(*value)) return static_cast<float>(*value);
        dialogs.messageBox(texts::kValueOutOfRange);
    }
}

std::optional<RotationCentre> askRotationCentre(Dialogs& dialogs) {
    const auto x = askSingle(dialogs, texts::kCentreXPrompt);
    if (!x) return std::nullopt;
    const auto y = askSingle(dialogs, texts::kCentreYPrompt);
    if (!y) return std::nullopt;
    return RotationCentre{*x, *y};
}

}  // namespace moyan
