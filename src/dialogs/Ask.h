// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "dialogs/Dialogs.h"

namespace moyan {

// Asks with an input box until the answer is a number. nullopt when the user cancels, which
// ends the asking command with nothing changed. An answer that is not a number (an empty one
// too) gets a message and the same box again.
std::optional<double> askNumber(Dialogs& dialogs, Text prompt);

// As askNumber, for a value kept in single precision: an answer beyond the single range gets a
// message and the same box again.
std::optional<float> askSingle(Dialogs& dialogs, Text prompt);

// As askNumber, for a whole 16-bit number: the answer is rounded halves to even, and one outside
// -32768..32767 gets a message and the box again.
std::optional<std::int16_t> askInt16(Dialogs& dialogs, Text prompt);

}  // namespace moyan
