#pragma once

#include <optional>
#include <string_view>

#include "dialogs/Dialogs.h"

namespace moyan {

// As askNumber, for a factor or coordinate kept in single precision: an answer beyond the single
// range gets a message and the same box again. nullopt when the user cancels.
std::optional<float> askSingle(Dialogs& dialogs, std::string_view prompt);

struct RotationCentre {
    float x = 0.0f;
    float y = 0.0f;
};

// The centre's X box, then its Y box; nullopt when either is cancelled.
std::optional<RotationCentre> askRotationCentre(Dialogs& dialogs);

}  // namespace moyan
