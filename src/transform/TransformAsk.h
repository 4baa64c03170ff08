// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "dialogs/Dialogs.h"

namespace moyan {

struct RotationCentre {
    float x = 0.0f;
    float y = 0.0f;
};

// The centre's X box, then its Y box; nullopt when either is cancelled.
std::optional<RotationCentre> askRotationCentre(Dialogs& dialogs);

}  // namespace moyan
