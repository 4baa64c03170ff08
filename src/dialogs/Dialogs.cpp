// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Dialogs.h"

namespace moyan {

namespace {

// The progress of a Dialogs that shows none: every step answers true, so no command is ever told
// to stop.
class UninterruptedProgress : public Progress {
  public:
    bool step(int) override { return true; }
};

}  // namespace

// The default translates nothing: the source text as written. An override changes every text
// shown, compose's included.
std::string Dialogs::text(Text t) const { return t.source; }

std::string Dialogs::compose(Text t, const std::vector<std::string>& args) const {
    return fillPlaceholders(text(t), args);
}

// The filter is cut at each '|'. With "(*.bmp)|*.bmp|(*.png)|*.png" and the path "x.png", the
// parts are 0 "(*.bmp)", 1 "*.bmp", 2 "(*.png)" and 3 "*.png". Part 1 does not match, part 3 does,
// and the kind is 3 / 2 = 1. With no match the kind stays 0.
std::optional<Dialogs::ChosenFile> Dialogs::saveFileChoice(std::string_view dialogName,
                                                           std::string_view filter) {
    auto path = saveFileName(dialogName, filter);
    if (!path) return std::nullopt;
    ChosenFile chosen{*path, 0};
    // The filter alternates what is shown and the pattern: the patterns are every second part.
    int part = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = filter.find('|', from);
        const std::string_view piece = filter.substr(
            from, bar == std::string_view::npos ? std::string_view::npos : bar - from);
        // Only odd parts are patterns. A pattern needs '*' and at least one more character, and
        // everything after the '*' must end the path, compared byte for byte. The path must be
        // longer than that ending, so a name that is only ".png" stays kind 0.
        if (part % 2 == 1 && piece.size() > 1 && piece[0] == '*') {
            const std::string_view ext = piece.substr(1);
            if (path->size() > ext.size() &&
                path->compare(path->size() - ext.size(), ext.size(), ext) == 0) {
                chosen.kind = part / 2;
                break;
            }
        }
        if (bar == std::string_view::npos) break;
        from = bar + 1;
        ++part;
    }
    return chosen;
}

// The label and total are ignored, and the work can never be stopped.
std::unique_ptr<Progress> Dialogs::startProgress(std::string_view, int) {
    return std::make_unique<UninterruptedProgress>();
}

}  // namespace moyan
