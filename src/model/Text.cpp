// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Text.h"

namespace moyan {

std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only one digit after % is read, so "%12" is %1 followed by "2". "%0" is never a
        // placeholder.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            // When the number names no given value, the % is copied as it is. For example, "%2"
            // with one argument stays "%2".
            if (index < args.size()) {
                out += args[index];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// This overload builds a vector from the list and hands it to the vector overload.
std::string fillPlaceholders(std::string_view pattern, std::initializer_list<std::string> args) {
    return fillPlaceholders(pattern, std::vector<std::string>(args));
}

}  // namespace moyan
