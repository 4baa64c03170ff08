// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace moyan {

// A text the program shows the user, as written (in Chinese), with the context a translator
// sees it under. It turns into no string by itself: whoever shows it asks Dialogs::text (or Qt's
// translator) for the words in the user's language, so no text can slip past translation.
struct Text {
    const char* context = "";
    const char* source = "";  // empty for no text at all
};

// Marks a text for translation. lupdate reads it as QT_TRANSLATE_NOOP(context, source).
#define MOYAN_TEXT(context, source) (::moyan::Text{context, source})

// A text with placeholders (%1, %2, ...) and the values that go into them, for a message made
// where nothing can translate it: the one who shows it translates the text, then fills it in.
struct Message {
    Text text;
    std::vector<std::string> args;
};

// Puts args[0] where `pattern` says %1, args[1] at %2, and so on up to %9, so that a translation
// may put them in any order. A value is put in as it is, never searched for placeholders itself;
// a % not followed by the number of a given value stays as it is.
std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& args);
std::string fillPlaceholders(std::string_view pattern, std::initializer_list<std::string> args);

}  // namespace moyan
