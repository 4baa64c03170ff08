// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "model/Text.h"

namespace moyan::testing {

// A text or message in the words it is written in, as a Dialogs that does not translate shows
// it: what the tests compare against.
inline std::string written(Text t) { return t.source; }
inline std::string written(const Message& m) { return fillPlaceholders(m.text.source, m.args); }
template <class T>
std::optional<std::string> written(const std::optional<T>& t) {
    if (!t) return std::nullopt;
    return written(*t);
}

}  // namespace moyan::testing
