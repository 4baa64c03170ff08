// SPDX-License-Identifier: GPL-3.0-or-later
// The three ways of reading a number (a typed box, an input-box answer, a data-file item) must
// agree wherever their rules overlap, and what the writer writes must read back.
#include <cmath>
#include <cstring>
#include <string>

#include "FuzzChecks.h"
#include "dialogs/Ask.h"
#include "model/Numbers.h"
#include "support/ScriptedDialogs.h"
#include "survey/ItemReader.h"

namespace {

using namespace moyan;
using fuzz::check;

bool hasSeparator(std::string_view text) {
    return text.find_first_of(", \t\r\n") != std::string_view::npos;
}

void readersAgree(std::string_view text) {
    const double typed = readLeadingNumber(text);
    check(!std::isnan(typed), "a typed box never reads NaN", text);
    const auto answer = parseAnswerNumber(text);
    if (answer) {
        check(std::isfinite(*answer), "an accepted answer is finite", text);
        check(*answer == typed, "an accepted answer reads as the typed box reads it", text);
    }
    check(std::isfinite(toSingle(typed)) == fitsFloat(typed),
          "toSingle is finite exactly where the number fits", text);
    if (const auto single = checkedSingle(typed)) {
        check(std::isfinite(*single), "a checked single is finite", text);
        check(fitsFloat(typed), "checkedSingle and fitsFloat agree", text);
    } else {
        check(!fitsFloat(typed), "checkedSingle and fitsFloat agree", text);
    }

    // The input box asks again after a refused answer; a cancel then ends the asking.
    testing::ScriptedDialogs dialogs;
    dialogs.inputs = {std::string(text), std::nullopt};
    const auto asked = askNumber(dialogs, MOYAN_TEXT("Fuzz", "?"));
    check(asked == answer, "askNumber takes exactly the accepted answers", text);
    check(dialogs.messages().size() == (answer ? 0u : 1u), "a refused answer gets one message",
          text);

    // One data-file item: the same number, where the file's separators leave it whole.
    if (text.empty() || hasSeparator(text)) return;
    const DataRecords r = readDataRecords("1\r\n" + std::string(text), 1, 1);
    if (answer && fitsFloat(*answer)) {
        check(!r.problem && r.values.size() == 1, "an accepted number is a good item", text);
        check(r.values[0] == toSingle(*answer), "an item reads as the answer reads", text);
    } else {
        check(r.problem.has_value(), "a refused number is a bad item", text);
        check(r.problem->kind == ItemProblem::Kind::NotANumber ||
                  r.problem->kind == ItemProblem::Kind::OutOfRange,
              "a bad item is not a number or out of range", text);
        check(fuzz::validUtf8(describeItemProblem(*r.problem, 1)), "the message is valid text",
              text);
    }
}

void writtenReadsBack(double v) {
    if (!std::isfinite(v)) return;
    const std::string text = formatNumber(v);
    check(!text.empty() && text.find_first_not_of("0123456789.E+-") == std::string::npos,
          "the writer writes digits, point, sign and E only", text);
    const double back = readLeadingNumber(text);
    check(parseAnswerNumber(text) == back, "what is written is a whole answer", text);
    // Seven significant digits: off by at most half a unit in the seventh. Below 1E-300 a
    // double itself has fewer digits.
    if (std::fabs(v) >= 1e-300)
        check(std::fabs(back - v) <= 5.0000001e-7 * std::fabs(v), "seven digits read back", text);
    else
        check(std::fabs(back) < 1e-299, "a tiny number reads back tiny", text);
    const float single = toSingle(v);
    if (std::isfinite(single)) {
        const std::string itemText = formatNumber(single);
        const DataRecords r = readDataRecords("1\r\n" + itemText, 1, 1);
        check(!r.problem, "a written single reads back as an item", itemText);
        const double err = std::fabs(static_cast<double>(r.values[0]) - single);
        check(err <= 6e-7 * std::fabs(single) + 1.5e-45, "a single reads back to 7 digits",
              itemText);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readersAgree(text);
    writtenReadsBack(readLeadingNumber(text));
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        writtenReadsBack(raw);
        float rawSingle = 0;
        std::memcpy(&rawSingle, data, sizeof rawSingle);
        writtenReadsBack(rawSingle);
    }
    return 0;
}
