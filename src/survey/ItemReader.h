// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Text.h"

namespace moyan {

// Where and why a data file stops making sense.
struct ItemProblem {
    enum class Kind {
        Ended,       // the file ends before this item
        Empty,       // two commas enclose nothing
        NotANumber,  // the item is not one number
        OutOfRange,  // a number beyond single precision
        BadCount,    // the count is not a whole number from 1 to the most allowed
    };
    Kind kind = Kind::Ended;
    int item = 0;      // which item of the file, counted from 1 (the count is item 1)
    int line = 0;      // the item's line; for Ended, the line of the last item read
    std::string text;  // the item as written, shortened and made printable for a message
    bool operator==(const ItemProblem&) const = default;
};

// A data file read as a count and `count` records of equally many numbers.
struct DataRecords {
    int count = 0;
    std::vector<float> values;           // count × fields numbers in file order
    std::optional<ItemProblem> problem;  // reading stopped here; count and values are then empty
};

// Reads the item syntax of the program's data files: a count, then `count` records of `fields`
// numbers. Items are separated by a comma, a line break (CR LF, LF or CR) or blanks (spaces and
// tabs); blanks may stand before a comma, blanks and line breaks after it. Commas that only pad
// the end of a line, as a spreadsheet writes them, are skipped, and a UTF-8 byte-order mark may
// open the text. An item must be one number as a typed box reads it (sign, digits, a period as
// decimal point whatever the locale, E or D exponent) and must fit single precision; the count
// is rounded halves to even and must lie in 1..maxCount. Nothing after the last record is read.
DataRecords readDataRecords(std::string_view text, int fields, int maxCount);

// The message that tells the user what is wrong with the file and where.
Message itemProblemMessage(const ItemProblem& problem, int maxCount);
// The same in the words it is written in.
std::string describeItemProblem(const ItemProblem& problem, int maxCount);

}  // namespace moyan
