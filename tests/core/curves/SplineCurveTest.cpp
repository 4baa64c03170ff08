// SPDX-License-Identifier: GPL-3.0-or-later
#include "curves/CurveTexts.h"
#include "curves/SplineCurve.h"
#include "support/CoreFixture.h"

namespace moyan {
namespace {

struct SplineCurveTest : testing::CoreFixture {};

TEST_F(SplineCurveTest, SaysItIsNotReadyAndDrawsNothing) {
    // splineCurve shows one Ok message and changes nothing else: no canvas calls, the canvas still
    // enabled, all three control points kept.
    setControls({{0, 0}, {10, 10}, {20, 0}});
    canvas.setEnabled(true);
    splineCurve(ctx);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "对不起，该功能正在开发");
    EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_TRUE(canvas.enabled());
    EXPECT_EQ(state.controlCount, 3);
}

}  // namespace
}  // namespace moyan
