// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Text.h"

namespace moyan {
namespace {

TEST(FillPlaceholders, PutsEachValueWhereItsNumberStands) {
    const struct {
        const char* pattern;
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {"不能打开绘图“%1”：%2",
         {"a.moyan", "文件已损坏。"},
         "不能打开绘图“a.moyan”：文件已损坏。"},
        // A translation may put the values in another order, or use one twice.
        {"%2 of line %1", {"7", "ten"}, "ten of line 7"},
        {"%1, %1 and %2", {"x", "y"}, "x, x and y"},
        // A value is put in as it is, never read for placeholders itself.
        {"file “%1”: %2", {"%2.txt", "100%1"}, "file “%2.txt”: 100%1"},
        // A % that names no given value stays as it is.
        {"50% of %1, %3, %0, %", {"it"}, "50% of it, %3, %0, %"},
        {"%1%2", {"a", "b"}, "ab"},
        {"no placeholders", {"unused"}, "no placeholders"},
        {"", {"x"}, ""},
        {"%1", {""}, ""},
        {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
        // Only one digit is read: %10 is the first value and a 0.
        {"%10", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, "a0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fillPlaceholders(c.pattern, c.args), c.expected) << c.pattern;
}

TEST(MoyanText, IsAConstantOfContextAndSource) {
    static constexpr Text kMarked = MOYAN_TEXT("Shell", "文件保存");
    static_assert(std::string_view(kMarked.context) == "Shell");
    EXPECT_EQ(std::string(kMarked.source), "文件保存");
}

}  // namespace
}  // namespace moyan
