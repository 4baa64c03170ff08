// SPDX-License-Identifier: GPL-3.0-or-later
#include <QColorDialog>
#include <QDialog>
#include <QFontDialog>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "support/FormFixture.h"
#include "ui/ShellTestHelpers.h"
#include "ui/settingsdialogs/TextDialog.h"

namespace moyan {
namespace {

using testing::FormFixture;

using testing::answerModal;
using testing::becomesActive;
using testing::flushDeletes;

// The area is clipped to the image first so pixel is never read out of range; the bounds are
// inclusive, and an empty area gives false.
bool anyPixelOf(const QImage& image, QRect area, QRgb colour) {
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour) return true;
    return false;
}

QPoint pixelOf(float xMm, float yMm) {
    // Canvas coordinates rounded to the nearest pixel of the canvas image.
    return {qRound(CanvasMapping::toPixelX(xMm)), qRound(CanvasMapping::toPixelY(yMm))};
}

struct ShellSettingsTest : FormFixture {
    template <class T = QWidget>
    T* inDialog(const char* dialog, const char* name) {
        // Gives nullptr when the dialog is not open, rather than looking inside a missing window.
        auto* d = find<QDialog>(dialog);
        return d ? d->findChild<T*>(name) : nullptr;
    }
    void open(const char* menuItem) {
        trigger(menuItem);
        // Flushed after every trigger, as after every close, so lookups see the dialogs as they
        // now are.
        flushDeletes();
    }
};

// --- Colours ---------------------------------------------------------------------------------

TEST_F(ShellSettingsTest, BackgroundColourClearsTheCanvasAndKeepsTheFigure) {
    // The pbc button and the bjys menu item each draw a line, set the background, and must clear
    // the drawing but keep the figure count.
    for (const char* control : {"pbc", "bjys"}) {
        clickButton("cut");
        clickCanvas(0, 0);
        clickCanvas(30, 0);
        const auto vertices = form->state().figureCount;
        const Color colour = qstrcmp(control, "pbc") == 0 ? rgb(10, 20, 30) : rgb(200, 150, 100);
        dialogs->colors.push_back(colour);
        if (qstrcmp(control, "pbc") == 0)
            clickButton(control);
        else
            trigger(control);
        EXPECT_EQ(dialogs->shown.back().kind, "color") << control;
        EXPECT_EQ(form->state().backColor, colour) << control;
        EXPECT_EQ(form->canvas().backgroundColor(), colour) << control;
        // The midpoint of the line just drawn now shows the new background, so the canvas was
        // cleared.
        EXPECT_EQ(pixelAt(15, 0), toQColor(colour).rgb()) << control;
        EXPECT_EQ(form->state().figureCount, vertices) << control;
    }
}

// A new foreground applies to later drawing only: the existing white line stays white.
TEST_F(ShellSettingsTest, ForegroundColourIsUsedFromNowOnWithoutRedrawing) {
    clickButton("cut");
    clickCanvas(0, 0);
    clickCanvas(30, 0);
    for (const char* control : {"plc", "xtys"}) {
        const Color colour = qstrcmp(control, "plc") == 0 ? rgb(255, 0, 0) : rgb(0, 0, 255);
        dialogs->colors.push_back(colour);
        if (qstrcmp(control, "plc") == 0)
            clickButton(control);
        else
            trigger(control);
        EXPECT_EQ(form->state().drawColor, colour) << control;
        EXPECT_EQ(form->canvas().foreColor(), colour) << control;
        EXPECT_EQ(pixelAt(15, 0), qRgb(255, 255, 255)) << control;
    }
    // The cut tool continues from (30, 0), so the new segment is drawn in the last colour set,
    // blue.
    clickCanvas(30, 30);
    EXPECT_EQ(pixelAt(30, 15), qRgb(0, 0, 255));
}

TEST_F(ShellSettingsTest, EachColourCommandGivesTheDialogTheColourItSets) {
    form->state().backColor = rgb(0, 0, 128);
    const struct {
        const char* control;
        Color current;
    } cases[] = {
        {"plc", kWhite}, {"xtys", kWhite}, {"pbc", rgb(0, 0, 128)}, {"bjys", rgb(0, 0, 128)}};
    for (const auto& c : cases) {
        dialogs->colors.push_back(std::nullopt);
        // Controls starting with p are buttons; the others are menu items.
        if (c.control[0] == 'p')
            clickButton(c.control);
        else
            trigger(c.control);
        // colorStarts records the colour each colour dialog opened at: white for the foreground
        // and the state's background for the other two.
        ASSERT_FALSE(dialogs->colorStarts.empty()) << c.control;
        EXPECT_EQ(dialogs->colorStarts.back(), c.current) << c.control;
    }
}

// Before any choice the dialog opens at the command's own colour, so a cancel changes no colour:
// the drawing colour stays white and what is drawn afterwards stays visible.
TEST(ShellRealColourDialog, ACancelBeforeAnyChoiceChangesNoColour) {
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const Color navy = rgb(0, 0, 128);
    form.canvas().setBackgroundColor(navy);
    form.state().backColor = navy;
    // pbc runs again after plc, so anything plc's cancelled attempt left behind would show on the
    // background.
    for (const char* control : {"pbc", "plc", "pbc"}) {
        const bool background = qstrcmp(control, "pbc") == 0;
        answerModal<QColorDialog>(
            [&] { QTest::mouseClick(form.findChild<QPushButton*>(control), Qt::LeftButton); },
            [&](QColorDialog& d) {
                EXPECT_EQ(d.currentColor(), background ? QColor(0, 0, 128) : QColor(Qt::white))
                    << control;
                // A colour is tried, then the dialog is rejected.
                d.setCurrentColor(QColor(9, 9, 9));  // tried, then cancelled
                d.reject();
            });
        EXPECT_EQ(form.state().backColor, navy) << control;
        EXPECT_EQ(form.canvas().backgroundColor(), navy) << control;
        EXPECT_EQ(form.state().drawColor, kWhite) << control;
        EXPECT_EQ(form.canvas().foreColor(), kWhite) << control;
    }
    QTest::mouseClick(form.findChild<QPushButton*>("cut"), Qt::LeftButton);
    for (const float x : {0.f, 30.f}) {
        // Real mouse presses on the canvas view, since this form has no fixture helpers.
        const QPoint at = FormFixture::widgetPos(x, 0);
        QTest::mousePress(&form.canvasView(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(&form.canvasView(), Qt::LeftButton, {}, at);
    }
    // The new line is white, so it still shows on navy.
    EXPECT_EQ(form.canvas().image().pixel(pixelOf(15, 0)), qRgb(255, 255, 255));
}

// The shared colour dialog opens at the last colour chosen in it, and a cancel applies that.
TEST(ShellRealColourDialog, CancellingTheBackgroundAfterAForegroundChoiceUsesThatColour) {
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* fore = form.findChild<QPushButton*>("plc");
    auto* back = form.findChild<QPushButton*>("pbc");
    answerModal<QColorDialog>([&] { QTest::mouseClick(fore, Qt::LeftButton); },
                              [](QColorDialog& d) {
                                  EXPECT_EQ(d.objectName(), QString("CommonDialog4"));
                                  d.setCurrentColor(QColor(0, 128, 255));
                                  d.accept();
                              });
    EXPECT_EQ(form.state().drawColor, rgb(0, 128, 255));
    answerModal<QColorDialog>([&] { QTest::mouseClick(back, Qt::LeftButton); },
                              [](QColorDialog& d) {
                                  EXPECT_EQ(d.currentColor(), QColor(0, 128, 255));
                                  d.setCurrentColor(QColor(9, 9, 9));  // changed, then cancelled
                                  d.reject();
                              });
    // The cancel applied the colour the shared dialog still held from the foreground choice.
    EXPECT_EQ(form.state().backColor, rgb(0, 128, 255));
    EXPECT_EQ(form.canvas().backgroundColor(), rgb(0, 128, 255));
    EXPECT_EQ(form.canvas().image().pixel(5, 5), qRgb(0, 128, 255));
}

// What the dialog remembers is undone with the choice: a later cancel does not bring it back.
TEST(ShellRealColourDialog, AnUndoneChoiceDoesNotComeBackThroughACancel) {
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* fore = form.findChild<QPushButton*>("plc");
    answerModal<QColorDialog>([&] { QTest::mouseClick(fore, Qt::LeftButton); },
                              [](QColorDialog& d) {
                                  d.setCurrentColor(QColor(255, 0, 0));
                                  d.accept();
                              });
    ASSERT_EQ(form.state().drawColor, rgb(255, 0, 0));
    // chexiao restores the white foreground, and the colour dialog opens at white afterwards.
    form.findChild<QAction*>("chexiao")->trigger();
    ASSERT_EQ(form.state().drawColor, kWhite);
    answerModal<QColorDialog>([&] { QTest::mouseClick(fore, Qt::LeftButton); },
                              [](QColorDialog& d) {
                                  EXPECT_EQ(d.currentColor(), QColor(Qt::white));
                                  d.reject();
                              });
    EXPECT_EQ(form.state().drawColor, kWhite);
    EXPECT_EQ(form.canvas().foreColor(), kWhite);
}

// --- The modeless dialogs ----------------------------------------------------------------------

TEST_F(ShellSettingsTest, EachDialogIsOneModelessWindowAndOkHandsBackToTheMainWindow) {
    const struct {
        const char* menuItem;
        const char* dialog;
        const char* caption;
    } cases[] = {
        {"xtkd", "frxiantiao", "线条宽度"},
        {"pstyle", "psyle", "点的样式"},
        {"xtyssss", "form2", "线条样式"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        open(c.menuItem);
        // A QPointer turns null once the dialog is deleted, which is checked after OK.
        QPointer<QDialog> first = find<QDialog>(c.dialog);
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->isVisible());
        EXPECT_FALSE(first->isModal());
        EXPECT_EQ(first->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(becomesActive(first));

        // With the main window active, reopening from the menu must bring the same instance back
        // to the front.
        form->activateWindow();
        ASSERT_TRUE(becomesActive(form.get()));
        open(c.menuItem);
        EXPECT_EQ(form->findChildren<QDialog*>(c.dialog).size(), 1);
        EXPECT_EQ(find<QDialog>(c.dialog), first.data());
        EXPECT_TRUE(becomesActive(first));

        auto* ok = first->findChild<QPushButton*>("Command1");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QString("确定"));
        // OK closes and deletes the dialog and hands activation back to the form.
        QTest::mouseClick(ok, Qt::LeftButton);
        flushDeletes();
        EXPECT_TRUE(first.isNull());
        EXPECT_TRUE(becomesActive(form.get()));
    }
}

TEST_F(ShellSettingsTest, LineWidthOpensAtOneWhateverTheWidth) {
    // The width is 5 before opening, yet the bar opens at 1, so OK without a move sets the width
    // back to 1.
    form->settings().lineWidth = 5;
    form->canvas().setDrawWidth(5);
    open("xtkd");
    auto* bar = inDialog<QScrollBar>("frxiantiao", "VScroll1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(inDialog<QLabel>("frxiantiao", "Label1")->text(), QString("1"));
    EXPECT_EQ(inDialog<QLabel>("frxiantiao", "Label2")->text(), QString("1"));
    EXPECT_EQ(inDialog<QLabel>("frxiantiao", "Label3")->text(), QString("10"));
    QTest::mouseClick(inDialog<QPushButton>("frxiantiao", "Command1"), Qt::LeftButton);
    EXPECT_EQ(form->settings().lineWidth, 1);
    EXPECT_EQ(form->canvas().drawWidth(), 1);
}

TEST_F(ShellSettingsTest, LineWidthTakesTheScrollBarOnOkOnly) {
    open("xtkd");
    auto* bar = inDialog<QScrollBar>("frxiantiao", "VScroll1");
    // Key_Down on a vertical bar steps the value up by one, from 1 to 2.
    QTest::keyClick(bar, Qt::Key_Down);
    EXPECT_EQ(bar->value(), 2);
    bar->setValue(7);
    // Label1 follows the bar at once, while the width itself waits for OK.
    EXPECT_EQ(inDialog<QLabel>("frxiantiao", "Label1")->text(), QString("7"));
    EXPECT_EQ(form->settings().lineWidth, 1);  // not before "确定"
    QTest::mouseClick(inDialog<QPushButton>("frxiantiao", "Command1"), Qt::LeftButton);
    EXPECT_EQ(form->settings().lineWidth, 7);
    EXPECT_EQ(form->canvas().drawWidth(), 7);

    open("xtkd");
    QPointer<QDialog> dialog = find<QDialog>("frxiantiao");
    inDialog<QScrollBar>("frxiantiao", "VScroll1")->setValue(9);
    // Closing without OK keeps the width 7 chosen before.
    dialog->close();
    flushDeletes();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(form->settings().lineWidth, 7);
    EXPECT_EQ(form->canvas().drawWidth(), 7);
}

TEST_F(ShellSettingsTest, PointStyleOptionsTakeEffectAtOnce) {
    form->settings().pointStyle = PointStyle::CrossInCircle;
    open("pstyle");
    for (const char* name : {"Option1", "Option2", "Option3", "Option4"}) {
        auto* option = inDialog<QRadioButton>("psyle", name);
        ASSERT_NE(option, nullptr) << name;
        // No option starts checked, whatever the current style.
        EXPECT_FALSE(option->isChecked()) << name;  // nothing preset
        EXPECT_TRUE(option->text().isEmpty()) << name;
    }
    for (const char* name : {"Cross1", "Shape1", "Shape2"})
        EXPECT_NE(inDialog("psyle", name), nullptr) << name;
    EXPECT_EQ(inDialog<QLabel>("psyle", "Label1")->text(), QString("默认"));

    // Each option sets its style as soon as it is clicked.
    const std::pair<const char*, PointStyle> options[] = {{"Option2", PointStyle::SmallCircle},
                                                          {"Option1", PointStyle::Cross},
                                                          {"Option4", PointStyle::Dot},
                                                          {"Option3", PointStyle::CrossInCircle}};
    for (const auto& [name, style] : options) {
        QTest::mouseClick(inDialog<QRadioButton>("psyle", name), Qt::LeftButton);
        EXPECT_EQ(form->settings().pointStyle, style) << name;
    }
    QTest::mouseClick(inDialog<QRadioButton>("psyle", "Option1"), Qt::LeftButton);
    // Closing without OK keeps the style of the last click, Cross.
    find<QDialog>("psyle")->close();  // not confirmed: the style stays
    EXPECT_EQ(form->settings().pointStyle, PointStyle::Cross);
}

TEST_F(ShellSettingsTest, PointStyleOkWithoutAChoiceLeavesTheStyle) {
    form->settings().pointStyle = PointStyle::SmallCircle;
    open("pstyle");
    QTest::mouseClick(inDialog<QPushButton>("psyle", "Command1"), Qt::LeftButton);
    EXPECT_EQ(form->settings().pointStyle, PointStyle::SmallCircle);
}

TEST_F(ShellSettingsTest, LineStyleOptionsSetTheCanvasStyleAtOnce) {
    // The fourth caption ends in a space, which the exact text check requires.
    const char* captions[] = {"Solid",        "Dash",        "Dot",         "Dash-Dot ",
                              "Dash-Dot-Dot", "Transparent", "Inside Solid"};
    open("xtyssss");
    // Going from the last option down, each click changes the style; Option n sets drawStyle n −
    // 1.
    for (int i = 6; i >= 0; --i) {
        const QByteArray name = "Option" + QByteArray::number(i + 1);
        auto* option = inDialog<QRadioButton>("form2", name.constData());
        ASSERT_NE(option, nullptr) << name.constData();
        EXPECT_EQ(option->text(), QString(captions[i])) << name.constData();
        QTest::mouseClick(option, Qt::LeftButton);
        EXPECT_EQ(form->canvas().drawStyle(), i) << name.constData();
    }
    // Closed without OK, Option2's style 1 stays.
    QTest::mouseClick(inDialog<QRadioButton>("form2", "Option2"), Qt::LeftButton);
    find<QDialog>("form2")->close();
    EXPECT_EQ(form->canvas().drawStyle(), 1);
}

// --- The text dialog, opened by the text tool through the real dialogs -------------------------

struct ShellTextDialogTest : ::testing::Test {
    // A real form, so the text tool opens the real dialogs.
    std::unique_ptr<Form1> form;
    void SetUp() override {
        form = std::make_unique<Form1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    // Chooses the weizhi tool, clicks the canvas at (x, y) and returns the text dialog, or nullptr
    // if none opened.
    QDialog* openAt(float x, float y) {
        QTest::mouseClick(form->findChild<QPushButton*>("weizhi"), Qt::LeftButton);
        const QPoint at = FormFixture::widgetPos(x, y);
        QTest::mousePress(&form->canvasView(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(&form->canvasView(), Qt::LeftButton, {}, at);
        return form->findChild<QDialog*>("wzhi");
    }
    QPushButton* button(QDialog* d, const char* name) { return d->findChild<QPushButton*>(name); }
};

TEST_F(ShellTextDialogTest, OkWritesTheTextWhereTheCanvasPositionIsThen) {
    QPointer<QDialog> dialog = openAt(0, 0);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QString("文字"));
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(button(dialog, "Command1")->text(), QString("字体"));
    EXPECT_EQ(button(dialog, "Command2")->text(), QString("确定"));
    dialog->findChild<QLineEdit*>("Text1")->setText("墨砚 ABC");

    // Drawing goes on meanwhile: the text goes where the current position is when confirmed.
    form->canvas().setForeColor(rgb(255, 0, 0));
    // The position moves while the dialog is open, and OK uses where it is then.
    form->canvas().setCurrentPosition(-60, -40);
    QTest::mouseClick(button(dialog, "Command2"), Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(becomesActive(form.get()));

    const QImage& image = form->canvas().image();
    const QPoint there = pixelOf(-60, -40), here = pixelOf(0, 0);
    // Red pixels must appear in an 80 by 25 area at the new position and none at the old one.
    EXPECT_TRUE(anyPixelOf(image, QRect(there, QSize(80, 25)), qRgb(255, 0, 0)));
    EXPECT_FALSE(anyPixelOf(image, QRect(here, QSize(80, 25)), qRgb(255, 0, 0)));
}

// A point typed in Text5 and Text6 and entered opens the dialog, yet activation and focus stay
// with Text5 on the form.
TEST_F(ShellTextDialogTest, ATypedPointOpensTheDialogButKeepsTheCaretInText5) {
    QTest::mouseClick(form->findChild<QPushButton*>("weizhi"), Qt::LeftButton);
    form->findChild<QLineEdit*>("Text5")->setText("10");
    form->findChild<QLineEdit*>("Text6")->setText("20");
    QTest::mouseClick(form->findChild<QPushButton*>("input"), Qt::LeftButton);
    auto* dialog = form->findChild<QDialog*>("wzhi");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(becomesActive(form.get()));
    QTest::qWait(50);  // window activation settles through the event loop
    EXPECT_EQ(QApplication::activeWindow(), form.get());
    EXPECT_EQ(QApplication::focusWidget(), form->findChild<QLineEdit*>("Text5"));
    EXPECT_EQ(form->canvas().currentX(), 10.0f);
}

TEST_F(ShellTextDialogTest, EnterInTheTextBoxPressesNoButton) {
    QPointer<QDialog> dialog = openAt(0, 0);
    ASSERT_TRUE(dialog);
    // A default button would take Enter: "字体" would open the modal font dialog.
    for (const char* name : {"Command1", "Command2"}) {
        EXPECT_FALSE(button(dialog, name)->isDefault()) << name;
        EXPECT_FALSE(button(dialog, name)->autoDefault()) << name;
    }
}

TEST_F(ShellTextDialogTest, EmptyTextWritesNothingAndTheToolReusesTheOpenWindow) {
    QPointer<QDialog> dialog = openAt(10, 10);
    ASSERT_TRUE(dialog);
    // A second canvas click returns the same open dialog rather than a new one.
    EXPECT_EQ(openAt(20, 20), dialog.data());
    EXPECT_EQ(form->findChildren<QDialog*>("wzhi").size(), 1);
    const QImage before = form->canvas().image();
    // OK with empty text leaves the canvas unchanged.
    QTest::mouseClick(button(dialog, "Command2"), Qt::LeftButton);
    EXPECT_EQ(form->canvas().image(), before);
}

TEST_F(ShellTextDialogTest, TheFontDialogsValuesApplyConfirmedOrCancelled) {
    QPointer<QDialog> dialog = openAt(0, 0);
    ASSERT_TRUE(dialog);
    // Picks `font` in the font dialog and confirms or cancels; returns what the dialog then held.
    auto pickFont = [&](bool confirm, const QFont& font) {
        QFont held;
        answerModal<QFontDialog>(
            [&] { QTest::mouseClick(button(dialog, "Command1"), Qt::LeftButton); },
            [&](QFontDialog& d) {
                EXPECT_EQ(d.objectName(), QString("CommonDialog1"));
                // The font dialog is a child of the text dialog, not of the form.
                EXPECT_EQ(d.parent(), dialog.data());
                d.setCurrentFont(font);
                // What the dialog actually holds after matching the font against the faces it
                // lists, which may differ from the request.
                held = d.currentFont();
                if (confirm)
                    d.accept();
                else
                    d.reject();
            });
        return held;
    };
    QFont chosen("DejaVu Serif");
    chosen.setPointSizeF(20);
    chosen.setBold(true);
    chosen.setItalic(true);
    chosen.setUnderline(true);
    chosen.setStrikeOut(true);
    const QFont held = pickFont(true, chosen);
    const TextFont expected{held.family().toStdString(),
                            held.pointSizeF(),
                            held.bold(),
                            held.italic(),
                            held.underline(),
                            held.strikeOut()};
    EXPECT_EQ(form->canvas().textFont(), expected);
    // (The dialog decides the weight and slant from the faces it lists.)
    EXPECT_EQ(expected.name, "DejaVu Serif");
    EXPECT_EQ(expected.size, 20);
    EXPECT_TRUE(expected.underline);
    EXPECT_TRUE(expected.strikethrough);

    // A cancel applies what the dialog held, not what was being tried in it.
    form->canvas().setTextFont(TextFont{"Other", 8});
    pickFont(false, QFont("Nimbus Sans", 30));
    EXPECT_EQ(form->canvas().textFont(), expected);
}

TEST(ShellTextFont, AFontWithoutAPointSizeStopsAfterTheName) {
    QFont pixelSized("DejaVu Serif");
    pixelSized.setPixelSize(30);
    pixelSized.setBold(true);
    pixelSized.setUnderline(true);
    const TextFont before{"SimSun", 12, false, false, false, true};
    // setPixelSize leaves the QFont with no point size, so the result keeps before's size of 12.
    const TextFont after = fromQFont(pixelSized, before);
    EXPECT_EQ(after, (TextFont{"DejaVu Serif", 12, true, false, false, true}));

    const TextFont full{"DejaVu Sans", 14.5, false, true, true, false};
    // A full TextFont, fractional size included, survives toQFont and back unchanged.
    EXPECT_EQ(fromQFont(toQFont(full), before), full);
}

}  // namespace
}  // namespace moyan
