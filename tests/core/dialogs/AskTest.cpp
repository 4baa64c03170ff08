// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "dialogs/Ask.h"
#include "model/ModelTexts.h"
#include "support/ScriptedDialogs.h"

namespace moyan {
namespace {

using testing::ScriptedDialogs;

TEST(AskNumber, ReasksUntilANumberAndCancelEnds) {
    ScriptedDialogs d;
    // The empty and the non-numeric answer each show kNotANumber and ask again with the same
    // prompt; the blanks around " 2.5 " are accepted.
    d.inputs = {std::string(""), std::string("abc"), std::string(" 2.5 ")};
    EXPECT_EQ(askNumber(d, MOYAN_TEXT("Test", "请输入X变化倍数")), 2.5);
    EXPECT_EQ(d.prompts(), std::vector<std::string>(3, "请输入X变化倍数"));
    EXPECT_EQ(d.messages(), std::vector<std::string>(2, texts::kNotANumber.source));

    ScriptedDialogs c;
    // A nullopt answer is a cancel, which ends asking with nullopt even after a wrong answer.
    c.inputs = {std::string("x"), std::nullopt};
    EXPECT_EQ(askNumber(c, MOYAN_TEXT("Test", "p")), std::nullopt);
}

TEST(AskInt16, RoundsHalvesToEvenAndReasksOutOfRange) {
    ScriptedDialogs d;
    // 40000 is outside the 16-bit range of −32768 to 32767 and is refused with a message; 2.5 is
    // rounded half to even, giving 2.
    d.inputs = {std::string("40000"), std::string("2.5")};
    EXPECT_EQ(askInt16(d, MOYAN_TEXT("Test", "p")), 2);
    EXPECT_EQ(d.messages(), std::vector<std::string>{texts::kWholeNumberOutOfRange.source});
}

}  // namespace
}  // namespace moyan
