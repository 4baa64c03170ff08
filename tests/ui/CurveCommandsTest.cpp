// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>

#include "curves/CurveTexts.h"
#include "support/FormFixture.h"

namespace moyan {
namespace {

using testing::FormFixture;

constexpr QRgb kWhitePx = qRgb(255, 255, 255);
constexpr QRgb kBlackPx = qRgb(0, 0, 0);

// The button always leaves the canvas disabled; the menu item never touches it.
constexpr struct {
    const char* control;
    bool isMenu, enabledAfter;
} kBezierCommands[] = {{"curve", false, false}, {"bzer", true, true}};

struct CurveCommandsTest : FormFixture {
    void run(const char* control, bool isMenu) {
        if (isMenu)
            trigger(control);
        else
            clickButton(control);
    }
    // The point tool, then the points typed in; the canvas stays enabled.
    void typeControlPoints(std::initializer_list<std::pair<const char*, const char*>> pts) {
        clickButton("pointinput");
        for (auto [x, y] : pts) typePoint(x, y);
    }
};

TEST_F(CurveCommandsTest, BezierWithoutPointsSaysSoAndPutsTheFocusOnThePointTool) {
    for (const auto& c : kBezierCommands) {
        SCOPED_TRACE(c.control);
        dialogs->shown.clear();
        clickButton("pointinput");  // empties the control list, enables the canvas, caret to Text5
        ASSERT_EQ(QApplication::focusWidget(), find<QLineEdit>("Text5"));
        run(c.control, c.isMenu);
        EXPECT_EQ(dialogs->messages(),
                  std::vector<std::string>{texts::kEnterBasePointsFirst.source});
        EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("pointinput"));
        EXPECT_EQ(form->canvas().enabled(), c.enabledAfter);
    }
}

TEST_F(CurveCommandsTest, BezierPaintsOverTheControlPointsAndDrawsTheCurve) {
    for (const auto& c : kBezierCommands) {
        SCOPED_TRACE(c.control);
        form->canvas().clearCanvas();
        typeControlPoints({{"-40", "-20"}, {"-40", "20"}, {"40", "20"}, {"40", "-20"}});
        ASSERT_EQ(pixelAt(-40, 20), kWhitePx);
        ASSERT_EQ(pixelAt(0, 10), kBlackPx);
        run(c.control, c.isMenu);
        EXPECT_EQ(pixelAt(-40, 20), kBlackPx);  // an inner control point, off the curve
        EXPECT_EQ(pixelAt(0, 10), kWhitePx);    // the curve's middle: (P1 + 3 P2 + 3 P3 + P4) / 8
        EXPECT_EQ(form->canvas().enabled(), c.enabledAfter);
        EXPECT_EQ(form->state().controlCount, 4);
        // While the canvas is still enabled a click adds a further control point.
        clickCanvas(60, 0);
        EXPECT_EQ(form->state().controlCount, c.enabledAfter ? 5 : 4);
    }
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(CurveCommandsTest, SplineButtonAndItsDisabledMenuItemOnlyShowTheMessage) {
    typeControlPoints({{"0", "0"}, {"10", "10"}, {"20", "0"}});
    const QImage before = form->canvas().image().copy();
    clickButton("cmdytqx");
    auto* item = find<QAction>("ytqx");
    EXPECT_FALSE(item->isEnabled());
    item->setEnabled(true);  // only to reach the command behind it
    item->trigger();
    EXPECT_EQ(dialogs->messages(), (std::vector<std::string>{texts::kFeatureInDevelopment.source,
                                                             texts::kFeatureInDevelopment.source}));
    EXPECT_EQ(form->canvas().image(), before);
    EXPECT_TRUE(form->canvas().enabled());
}

TEST_F(CurveCommandsTest, FivePointCurveDrawsThroughThePointsAndDisablesTheCanvas) {
    for (const auto& [control, isMenu] : {std::pair{"ph", false}, std::pair{"wdhx", true}}) {
        SCOPED_TRACE(control);
        dialogs->shown.clear();
        form->canvas().clearCanvas();
        form->settings().pointStyle = PointStyle::Cross;
        typeControlPoints({{"-40", "-20"}, {"0", "0"}, {"40", "20"}});
        ASSERT_EQ(pixelAt(20, 10), kBlackPx);
        run(control, isMenu);
        EXPECT_EQ(pixelAt(20, 10), kWhitePx);  // on the straight line through the three points
        EXPECT_EQ(pixelAt(0, 1), kWhitePx);    // the markers stay: a cross arm off the curve
        EXPECT_FALSE(form->canvas().enabled());
        EXPECT_TRUE(dialogs->shown.empty());
        clickCanvas(60, 0);
        EXPECT_EQ(form->state().controlCount, 3);
    }
}

TEST_F(CurveCommandsTest, FivePointCurveWithoutPointsSaysSoAndStillDisablesTheCanvas) {
    for (const auto& [control, isMenu] : {std::pair{"ph", false}, std::pair{"wdhx", true}}) {
        SCOPED_TRACE(control);
        dialogs->shown.clear();
        clickButton("pointinput");
        run(control, isMenu);
        EXPECT_EQ(dialogs->messages(), std::vector<std::string>{texts::kEnterPointsFirst.source});
        EXPECT_FALSE(form->canvas().enabled());
    }
}

}  // namespace
}  // namespace moyan
