// SPDX-License-Identifier: GPL-3.0-or-later
#include "survey/ItemReader.h"

#include <cmath>

#include "model/Numbers.h"
#include "survey/SurveyTexts.h"

namespace moyan {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool isSeparator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Walks a data file item by item, keeping count of items and lines for messages.
class ItemCursor {
  public:
    explicit ItemCursor(std::string_view text) : text_(text) {
        if (text_.starts_with(kUtf8Bom)) pos_ = kUtf8Bom.size();
    }

    // The next item's text; nullopt when the file has ended or two commas enclose nothing.
    std::optional<std::string_view> next() {
        if (item_ > 0) {
            // One comma on the item's own line ends it.
            while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
            if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
        }
        ++item_;
        for (;;) {
            skipBlanks();
            if (atEnd()) return std::nullopt;
            if (text_[pos_] != ',') break;
            // A spreadsheet saved as CSV pads short rows with commas: empty items that end a
            // line are no items. Anywhere else two commas in a row leave an item out.
            if (!skipEmptyLineEnd()) {
                itemLine_ = line_;
                return std::nullopt;
            }
        }
        itemLine_ = line_;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !isSeparator(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    bool atEnd() const { return pos_ == text_.size(); }
    int item() const { return item_; }
    int itemLine() const { return itemLine_; }

  private:
    // Skips commas and blanks up to the end of the line, if nothing else stands before it.
    bool skipEmptyLineEnd() {
        std::size_t end = pos_;
        while (end < text_.size() && (text_[end] == ',' || text_[end] == ' ' || text_[end] == '\t'))
            ++end;
        if (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') return false;
        pos_ = end;
        return true;
    }

    // Skips blanks and line breaks, counting CR LF, LF and a lone CR as one line break each.
    void skipBlanks() {
        for (; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            const bool lineBreak =
                c == '\n' || (c == '\r' && (pos_ + 1 == text_.size() || text_[pos_ + 1] != '\n'));
            if (lineBreak)
                ++line_;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int item_ = 0;
    int line_ = 1;
    int itemLine_ = 1;
};

// An item as a message may quote it: at most 20 characters, anything but printable ASCII as '?'
// (the file's encoding is unknown, and a message must stay valid text).
std::string printable(std::string_view item) {
    constexpr std::size_t kMost = 20;
    std::string out;
    for (std::size_t i = 0; i < item.size() && i < kMost; ++i)
        out += (item[i] >= 0x20 && item[i] < 0x7F) ? item[i] : '?';
    if (item.size() > kMost) out += "…";
    return out;
}

struct NumberItem {
    double value = 0.0;  // as written, for the count
    float single = 0.0f;
    std::string_view text;
};

std::optional<NumberItem> readNumber(ItemCursor& cursor, std::optional<ItemProblem>& problem) {
    using Kind = ItemProblem::Kind;
    const auto item = cursor.next();
    if (!item) {
        problem = ItemProblem{
            cursor.atEnd() ? Kind::Ended : Kind::Empty, cursor.item(), cursor.itemLine(), {}};
        return std::nullopt;
    }
    const auto value = parseAnswerNumber(*item);
    const auto single = value ? checkedSingle(*value) : std::nullopt;
    if (!single) {
        // parseAnswerNumber refuses a number beyond double range as it refuses junk; tell them
        // apart.
        const bool tooLarge = value || std::isinf(readLeadingNumber(*item));
        problem = ItemProblem{tooLarge ? Kind::OutOfRange : Kind::NotANumber, cursor.item(),
                              cursor.itemLine(), printable(*item)};
        return std::nullopt;
    }
    return NumberItem{*value, *single, *item};
}

}  // namespace

DataRecords readDataRecords(std::string_view text, int fields, int maxCount) {
    ItemCursor cursor(text);
    DataRecords out;
    const auto count = readNumber(cursor, out.problem);
    if (!count) return out;
    const auto n = toInt16(count->value);
    if (!n || *n < 1 || *n > maxCount) {
        out.problem =
            ItemProblem{ItemProblem::Kind::BadCount, 1, cursor.itemLine(), printable(count->text)};
        return out;
    }
    out.values.reserve(static_cast<std::size_t>(*n) * fields);
    for (int i = 0; i < *n * fields; ++i) {
        const auto number = readNumber(cursor, out.problem);
        if (!number) {
            out.values.clear();
            return out;
        }
        out.values.push_back(number->single);
    }
    out.count = *n;
    return out;
}

Message itemProblemMessage(const ItemProblem& p, int maxCount) {
    using Kind = ItemProblem::Kind;
    using namespace texts;
    const std::string item = std::to_string(p.item);
    const std::string line = std::to_string(p.line);
    switch (p.kind) {
        case Kind::Ended:
            if (p.item == 1) return {kFileEmpty, {}};
            return {kFileEnds, {line, item}};
        case Kind::Empty:
            return {kItemEmpty, {item, line}};
        case Kind::NotANumber:
            return {kItemNotANumber, {item, line, p.text}};
        case Kind::OutOfRange:
            return {kItemOutOfRange, {item, line, p.text}};
        case Kind::BadCount:
            return {kItemBadCount, {item, line, p.text, std::to_string(maxCount)}};
    }
    return {kItemWhere, {item, line}};
}

std::string describeItemProblem(const ItemProblem& p, int maxCount) {
    const Message m = itemProblemMessage(p, maxCount);
    return fillPlaceholders(m.text.source, m.args);
}

}  // namespace moyan
