// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace moyan {

// Told how far long work has got, from 0 to 1; answers false once the user asked to stop. An
// empty one lets the work run to its end.
using KeepGoing = std::function<bool(double done)>;

}  // namespace moyan
