// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a command shows passes through Dialogs::text. With a translator that leaves no
// Chinese character standing, no message, title, prompt, filter or progress label may keep one:
// a text that slips past translation, or a sentence glued together from untranslated pieces,
// shows up here as Chinese.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "curves/BezierCurve.h"
#include "curves/FivePointCurve.h"
#include "curves/SplineCurve.h"
#include "dialogs/Ask.h"
#include "document/Document.h"
#include "files/FileTexts.h"
#include "fillwindow/DisplayWindow.h"
#include "fillwindow/HatchFill.h"
#include "fillwindow/WindowClip.h"
#include "input/MouseInput.h"
#include "input/MoveFigure.h"
#include "input/Tools.h"
#include "input/TypedInput.h"
#include "shell/DrawingCommands.h"
#include "shell/SaveAndExit.h"
#include "shell/SettingsCommands.h"
#include "shell/ShellTexts.h"
#include "support/PixelCanvas.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedDialogs.h"
#include "survey/NodeElevation.h"
#include "survey/PolygonFile.h"
#include "transform/Arrays.h"
#include "transform/ScalingRotation.h"

namespace moyan {
namespace {

// The code point that starts at s[i] and how many bytes it takes; a broken sequence is one
// byte of U+FFFD.
std::pair<char32_t, std::size_t> decodeAt(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte fixes the length: below 0x80 one byte, 0xC0 to 0xDF two, 0xE0 to 0xEF three,
    // 0xF0 and up four; a continuation byte 0x80 to 0xBF in lead position is marked 4 and reported
    // broken.
    const std::size_t extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 4;
    // Adding (extra == 0) lets a one-byte character at the last index through, while a longer
    // sequence that would run past the end gives U+FFFD.
    if (extra == 4 || i + extra >= s.size() + (extra == 0)) return {0xFFFD, 1};
    // The lead keeps its low 5, 4 or 3 bits for 2, 3 or 4 bytes and each continuation adds 6 more;
    // e.g. E2 80 9C gives 0x2, then 0x80, then 0x201C, the left curly quote, which is not CJK and
    // so is kept by standIn.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k)
        c = c << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return {c, extra + 1};
}

// Chinese, Japanese and Korean characters and the full-width punctuation written with them.
bool isCjk(char32_t c) {
    // Ranges include both ends; U+3000 to U+30FF takes in '、' and '。', and U+FF00 to U+FFEF the
    // full-width '：' and '？' checked below.
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x30FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FA1F);
}

bool hasCjk(std::string_view s) {
    // Steps by whole characters, so continuation bytes are never read as characters of their own.
    for (std::size_t i = 0; i < s.size();) {
        const auto [c, len] = decodeAt(s, i);
        if (isCjk(c)) return true;
        i += len;
    }
    return false;
}

// A translation that keeps everything but the Chinese: each CJK character becomes 'x', so the
// placeholders, blanks and line breaks stay where they were.
std::string standIn(std::string_view source) {
    // One 'x' replaces each CJK character whatever its byte length, and every other character is
    // copied byte for byte, a broken byte on its own.
    std::string out;
    for (std::size_t i = 0; i < source.size();) {
        const auto [c, len] = decodeAt(source, i);
        if (isCjk(c))
            out += 'x';
        else
            out.append(source.substr(i, len));
        i += len;
    }
    return out;
}

// Scripted answers, a stand-in language, and every progress label kept (not just the last).
class StandInDialogs : public testing::ScriptedDialogs {
  public:
    std::vector<std::string> progressLabels;

    // Every text a command fetches through text() comes back with its CJK characters replaced.
    std::string text(Text t) const override { return standIn(t.source); }
    // Records the label, then defers to the base class, so cancelling by cancelAtStep still works.
    std::unique_ptr<Progress> startProgress(std::string_view label, int total) override {
        progressLabels.emplace_back(label);
        return ScriptedDialogs::startProgress(label, total);
    }

    // Everything the user was shown, each with where it was shown.
    std::vector<std::string> everythingShown() const {
        // One line per shown dialog, a second for its title or file filter when there is one, then
        // every progress label; TearDown scans them all.
        std::vector<std::string> all;
        for (const auto& s : shown) {
            all.push_back(s.kind + ": " + s.text);
            if (!s.title.empty()) all.push_back(s.kind + " title/filter: " + s.title);
        }
        for (const auto& l : progressLabels) all.push_back("progress: " + l);
        return all;
    }
};

class EveryTextTranslated : public testing::ScratchFolder {
  protected:
    // doc and dialogs are declared before ctx, so both exist when doc->context(dialogs) runs;
    // state changes carry over between the runs inside one test.
    std::unique_ptr<Document> doc =
        std::make_unique<Document>(std::make_unique<testing::PixelCanvas>());
    StandInDialogs dialogs;
    CommandContext ctx = doc->context(dialogs);

    std::string file(const std::string& name, const std::string& content) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path is returned; a later call with the same name overwrites it.
        const auto p = dir / name;
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }
    void setFigure(std::initializer_list<std::pair<float, float>> pts) {
        // Replaces the figure; the ASSERT stops the test if a vertex is refused.
        ctx.state.setFigureCount(0);
        for (auto [x, y] : pts) ASSERT_TRUE(ctx.state.addFigureVertex(x, y));
    }
    void setControls(std::initializer_list<std::pair<float, float>> pts) {
        ctx.state.setControlCount(0);
        for (auto [x, y] : pts) ASSERT_TRUE(ctx.state.addControlPoint(x, y));
    }
    // Runs a command with these answers; a command left waiting for an answer fails the test.
    template <class Command>
    void run(const char* what, std::vector<std::optional<std::string>> inputs,
             std::vector<MessageAnswer> answers, Command command,
             std::vector<std::optional<std::string>> files = {}) {
        SCOPED_TRACE(what);
        // Each answer list is replaced rather than appended, so leftovers from one case do not
        // reach the next.
        dialogs.inputs.assign(inputs.begin(), inputs.end());
        dialogs.messageAnswers.assign(answers.begin(), answers.end());
        dialogs.files.assign(files.begin(), files.end());
        // Messages and progress labels are counted together, so a command that shows only progress
        // still counts as having shown something.
        const std::size_t before = dialogs.shown.size() + dialogs.progressLabels.size();
        ASSERT_NO_THROW(command());
        EXPECT_GT(dialogs.shown.size() + dialogs.progressLabels.size(), before)
            << "the command showed nothing";
        EXPECT_TRUE(dialogs.inputs.empty() && dialogs.messageAnswers.empty() &&
                    dialogs.files.empty())
            << "answers left over: the command did not take the path meant";
    }

    void TearDown() override {
        // Everything is checked once at the end, so a failure names the kind of dialog but not the
        // run that showed it.
        std::vector<std::string> untranslated;
        for (const auto& s : dialogs.everythingShown())
            if (hasCjk(s)) untranslated.push_back(s);
        EXPECT_EQ(untranslated, std::vector<std::string>{});
        // The scratch folder is removed only after the check.
        testing::ScratchFolder::TearDown();
    }
};

TEST(StandInLanguage, LeavesNoChineseButKeepsEverythingElse) {
    // Each CJK character, the full-width colon included, becomes one x, while the curly quotes and
    // %1, %2 stay.
    EXPECT_EQ(standIn("不能打开绘图“%1”：%2"), "xxxxxx“%1”x%2");
    // Line breaks, ASCII digits and blanks are kept; '？' and '、' count as CJK.
    EXPECT_EQ(standIn("PNG 图片放大几倍？\r\n1、2"), "PNG xxxxxxx\r\n1x2");
    EXPECT_FALSE(hasCjk(standIn("（文件格式版本 %1）。")));
    EXPECT_TRUE(hasCjk("DXF 文件"));
    EXPECT_TRUE(hasCjk("："));
    // Curly quotes, the ellipsis and © lie outside every CJK range.
    EXPECT_FALSE(hasCjk("Dash-Dot “a” … ©"));
    // Without the stand-in the same commands would show Chinese: the check can fail.
    testing::ScriptedDialogs plain;
    EXPECT_TRUE(hasCjk(plain.text(MOYAN_TEXT("Test", "请输入X变化倍数"))));
}

TEST_F(EveryTextTranslated, Tools) {
    // Yes and No take both branches of the base point question.
    run("move question, with base point", {}, {MessageAnswer::Yes},
        [&] { askMoveWithBasePoint(ctx); });
    run("move question, without", {}, {MessageAnswer::No}, [&] { askMoveWithBasePoint(ctx); });
    // Vertices at ±3e38 lie near the float limit of about 3.4e38, and the case expects moving them
    // to x = 3e38 to end in a message.
    run("move out of range", {}, {}, [&] {
        setFigure({{3e38f, 0}, {-3e38f, 0}});
        ctx.state.moveWithBasePoint = true;
        moveFigureTo(ctx, 3e38f, 0, EraseOrder::Mouse);
    });
    // 1e39 is beyond the float maximum of about 3.4e38.
    run("typed point out of range", {}, {}, [&] { commitTypedPoint(ctx, "1e39", "0"); });
    run("window corner out of range", {}, {}, [&] {
        selectTool(ctx, ToolMode::WindowCorners);
        canvasPress(ctx, 1e6f, 0);
    });
    // The centre and the point are 6e38·√2 ≈ 8.5e38 apart, beyond float.
    run("radius out of range", {}, {}, [&] {
        ctx.state.circleCenterX = -3e38f;
        ctx.state.circleCenterY = -3e38f;
        drawCircleThrough(ctx, 3e38f, 3e38f);
    });
    // Adds vertices until addFigureVertex refuses, so the Line tool's press finds the figure list
    // full.
    run("figure list full", {}, {}, [&] {
        selectTool(ctx, ToolMode::Line);
        ctx.state.setFigureCount(0);
        while (ctx.state.addFigureVertex(1, 1)) {
        }
        canvasPress(ctx, 1, 1);
    });
    // Relies on the full figure list left by the previous run in this test.
    run("rectangle beyond the figure list", {}, {}, [&] { completeRectangle(ctx, 2, 2, true); });
    // The same with the Point tool and the control list.
    run("control list full", {}, {}, [&] {
        selectTool(ctx, ToolMode::Point);
        ctx.state.setControlCount(0);
        while (ctx.state.addControlPoint(1, 1)) {
        }
        canvasPress(ctx, 1, 1);
    });
}

TEST_F(EveryTextTranslated, Curves) {
    // Both curves without points show the message that asks for points first.
    run("Bezier without points", {}, {}, [&] {
        ctx.state.setControlCount(0);
        drawBezierCurve(ctx);
    });
    run("five-point curve without points", {}, {}, [&] {
        ctx.state.setControlCount(0);
        drawFivePointCurve(ctx);
    });
    // The points of the five-point curve refused for lying beyond single precision; its
    // kCurveOutOfRange message must be translated as well.
    run("five-point curve beyond single precision", {}, {}, [&] {
        setControls(
            {{-81.7292633f, -43.2110367f}, {-60.3319016f, 38.6187935f}, {0, 3.40282347e38f}});
        drawFivePointCurve(ctx);
    });
    run("spline", {}, {}, [&] { splineCurve(ctx); });
}

TEST_F(EveryTextTranslated, ScalingAndRotation) {
    // Every run here uses this triangle; answers are taken in order, so each input list fixes the
    // path through the questions.
    setFigure({{1, 1}, {5, 1}, {5, 4}});
    // Wrong answers first: not a number, an empty one, beyond single precision, beyond 16 bits.
    run("code 1", {"abc", "", "1", "1e39", "2"}, {}, [&] { combinedTransformation(ctx); });
    run("code 2", {"2", "2", "0.5"}, {}, [&] { combinedTransformation(ctx); });
    run("code 3", {"3", "90", "0", "0"}, {}, [&] { combinedTransformation(ctx); });
    // A nullopt at the first question cancels at once.
    run("cancelled", {std::nullopt}, {}, [&] { combinedTransformation(ctx); });
    run("uniform", {"2"}, {}, [&] { uniformScaling(ctx); });
    run("non-uniform", {"2", std::nullopt}, {}, [&] { nonUniformScaling(ctx); });
    run("rotation", {"30", "1", std::nullopt}, {}, [&] { rotation(ctx); });
    run("refused", {"3e38"}, {}, [&] { uniformScaling(ctx); });
    // cancelAtStep makes the scripted progress report a cancel at step 1; resetting it lets later
    // runs finish.
    run("cancelled progress", {"0.5"}, {}, [&] {
        dialogs.cancelAtStep = 1;
        uniformScaling(ctx);
        dialogs.cancelAtStep.reset();
    });
}

TEST_F(EveryTextTranslated, Arrays) {
    // Going by the case names, Yes takes the full circle and No the counted array; 40000 is beyond
    // 16 bits and is asked again, answered with 3.
    setFigure({{1, 1}, {5, 1}, {5, 4}});
    run("full circle", {"90", "0", "0"}, {MessageAnswer::Yes}, [&] { circularArray(ctx); });
    run("counted, count out of 16 bits", {"30", "0", "0", "40000", "3"}, {MessageAnswer::No},
        [&] { circularArray(ctx); });
    run("angle rounding to zero", {"0.2", "0", "0"}, {MessageAnswer::Yes},
        [&] { circularArray(ctx); });
    run("scale array", {"1.1", "3"}, {}, [&] { scaleArray(ctx); });
    run("scale array out of range", {"1e30", "5"}, {}, [&] { scaleArray(ctx); });
    run("scale array cancelled", {"2", std::nullopt}, {}, [&] { scaleArray(ctx); });
}

TEST_F(EveryTextTranslated, HatchWindowAndClip) {
    // A 49 by 39 rectangle for the hatch and clip cases.
    setFigure({{1, 1}, {50, 1}, {50, 40}, {1, 40}});
    run("hatch", {"5", "45"}, {}, [&] { hatchFillCommand(ctx); });
    // The first answer is d; 0 here and 0.001 below each end in a message instead of a hatch.
    run("hatch with d = 0", {"0", "45"}, {}, [&] { hatchFillCommand(ctx); });
    run("too many hatch lines", {"0.001", "0"}, {}, [&] { hatchFillCommand(ctx); });
    run("hatch cancelled", {"x", std::nullopt}, {}, [&] { hatchFillCommand(ctx); });
    run("window by mouse", {}, {MessageAnswer::Ok}, [&] { defineDisplayWindow(ctx); });
    run("window typed", {"0", "50", "100000", "30", "0"}, {MessageAnswer::Cancel},
        [&] { defineDisplayWindow(ctx); });
    // 9000 vertices at x = −6, −5 and −4 around the window's left edge at −5, to push the clipped
    // result past the figure list.
    run("clip beyond the figure list", {}, {}, [&] {
        ctx.state.windowLeft = -5;
        ctx.state.windowTop = 5;
        ctx.state.windowRight = 5;
        ctx.state.windowBottom = -5;
        ctx.state.setFigureCount(0);
        for (int i = 0; i < 3000; ++i)
            for (float x : {-6.0f, -5.0f, -4.0f}) ASSERT_TRUE(ctx.state.addFigureVertex(x, 0));
        clipFigureToWindow(ctx);
    });
    // Runs on the figure left by the previous case, with figureX[1] set to 0.
    run("clip without a polygon", {}, {}, [&] {
        ctx.state.figureX[1] = 0;
        clipFigureToWindow(ctx);
    });
}

TEST_F(EveryTextTranslated, SurveyFiles) {
    // A count line, then one x,y pair per line, with CRLF line ends.
    const std::string square = file("square.txt", "4\r\n0,0\r\n10,0\r\n10,10\r\n0,10\r\n");
    run("polygon", {}, {}, [&] { loadPolygonFile(ctx); }, {square});
    run("polygon cancelled", {}, {}, [&] { loadPolygonFile(ctx); }, {std::nullopt});
    // Each broken file must end in a message: empty, truncated, an empty item, a non-number, a
    // value beyond float, and a count of 0.
    const struct {
        const char* what;
        std::string content;
    } broken[] = {
        {"empty", ""},
        {"ends early", "3\r\n1,2\r\n3"},
        {"empty item", "2\r\n1,,2\r\n"},
        {"not a number", "2\r\n1,abc\r\n"},
        {"beyond single", "1\r\n1,1e39\r\n"},
        {"bad count", "0\r\n"},
    };
    // All are written to the same name, each overwriting the last before it is opened.
    for (const auto& b : broken)
        run(b.what, {}, {}, [&] { loadPolygonFile(ctx); }, {file("broken.txt", b.content)});
    // A missing path and a folder both fail to open as a file.
    run("missing file", {}, {}, [&] { loadPolygonFile(ctx); }, {(dir / "none.txt").string()});
    run("folder", {}, {}, [&] { loadPolygonFile(ctx); }, {dir.string()});

    // Point files carry x,y,z per line; the second file answer is where the node elevations are
    // written.
    const std::string points = file("points.txt", "3\r\n10,10,5\r\n20,15,7\r\n30,5,9\r\n");
    run("node elevations saved", {}, {}, [&] { computeNodeElevations(ctx); },
        {points, (dir / "nodes.txt").string()});
    // The target's parent folders do not exist, so the write fails.
    run("node elevations not written", {}, {}, [&] { computeNodeElevations(ctx); },
        {points, (dir / "no" / "such" / "nodes.txt").string()});
    // Only the input file is answered: reading must fail before a save dialog would ask for a
    // target.
    run("node elevations from a broken file", {}, {}, [&] { computeNodeElevations(ctx); },
        {file("bad.txt", "2\r\n1,2,x\r\n")});
    run("node elevations beyond single", {}, {}, [&] { computeNodeElevations(ctx); },
        {file("far.txt", "1\r\n3e38,3e38,3e38\r\n")});
}

TEST_F(EveryTextTranslated, DrawingFiles) {
    // A drawn line gives the document something to save.
    doc->runCommand([&] { ctx.canvas.drawLine(0, 0, 10, 10); });
    const std::string saved = (dir / "a.moyan").string();
    // Given a name without extension, saving must create a.moyan, which the next line checks.
    run("save as", {}, {}, [&] { saveDrawingAs(*doc, dialogs); }, {(dir / "a").string()});
    ASSERT_TRUE(std::filesystem::exists(saved));
    run("save into a missing folder", {}, {}, [&] { saveDrawingAs(*doc, dialogs); },
        {(dir / "no" / "b.moyan").string()});
    run("open cancelled", {}, {}, [&] { openDrawing(*doc, dialogs); }, {std::nullopt});

    // A file from a newer program, one that is no drawing, one cut short, and a missing one.
    std::ifstream in(saved, std::ios::binary);
    // The saved bytes are read back to build damaged copies.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The byte at offset 63 is set to 2 for newer.moyan; cut.moyan keeps only the first 50 bytes.
    bytes[63] = 2;
    const std::string newer = file("newer.moyan", bytes);
    const std::string cut = file("cut.moyan", bytes.substr(0, 50));
    for (const std::string& bad : {newer, cut, file("foreign.moyan", "hello"),
                                   (dir / "none.moyan").string(), dir.string()}) {
        // markSaved clears the unsaved change, so opening asks no save question, which would find
        // no scripted answer.
        doc->markSaved();
        run(bad.c_str(), {}, {}, [&] { openDrawing(*doc, dialogs, bad); });
    }
    // A new line makes the drawing unsaved again, so opening asks first and Cancel stops there.
    run("open asks to save first", {}, {MessageAnswer::Cancel}, [&] {
        doc->runCommand([&] { ctx.canvas.drawLine(0, 0, 5, 5); });
        openDrawing(*doc, dialogs, saved);
    });

    // Wraps entity records in a minimal DXF: group code and value lines alternate inside one
    // ENTITIES section, followed by EOF.
    const auto dxf = [](const std::string& entities) {
        return "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
    };
    // A plain LINE followed by a HATCH, a LINE with group 67 set to 1 and a LINE at x = 1e30.
    const std::string partly =
        file("partly.dxf", dxf("  0\nLINE\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n  0\nHATCH\n"
                               "  0\nLINE\n 67\n1\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n"
                               "  0\nLINE\n 10\n1e30\n 20\n0\n 11\n1\n 21\n1\n"));
    // Also a file that is not DXF, one that stops inside its first section, a non-numeric
    // coordinate and a missing file.
    for (const std::string& d :
         {partly, file("letter.dxf", "Dear student\n"), file("cut.dxf", "  0\nSECTION\n  2\n"),
          file("badnumber.dxf", dxf("  0\nLINE\n 10\none\n")), (dir / "none.dxf").string()}) {
        doc->markSaved();
        run(d.c_str(), {}, {}, [&] { openDrawing(*doc, dialogs, d); });
    }
}

TEST_F(EveryTextTranslated, SavingAndLeaving) {
    // The window's writers translate their own reasons; here they fail with a core reason.
    const PictureWriter failing = [this](const std::string&) -> std::optional<std::string> {
        return dialogs.text(texts::kDiskFull);
    };
    // Both writers fail, so every save on leaving ends in a message.
    const LeavingWriters writers{failing, failing};
    run("save picture fails", {}, {}, [&] { savePicture(dialogs, failing, texts::kSaveFailed); },
        {(dir / "p.bmp").string()});
    // An unsaved picture makes exit and close ask before leaving.
    ctx.state.pictureSaved = false;
    // Going by the case names, Ok leads to a save that fails, while Cancel leaves without saving.
    run("exit, save, fail", {}, {MessageAnswer::Ok}, [&] { exitProgram(ctx, writers); },
        {(dir / "p.moyan").string()});
    run("exit without saving", {}, {MessageAnswer::Cancel}, [&] { exitProgram(ctx, writers); });
    // Save leads to a file dialog, answered with nullopt to cancel.
    run("close, save, cancel", {}, {MessageAnswer::Save}, [&] { closeProgram(ctx, writers); },
        {std::nullopt});
    run("close, keep", {}, {MessageAnswer::Cancel}, [&] { closeProgram(ctx, writers); });
    // Draws again so the document is unsaved for the last two runs.
    doc->runCommand([&] { ctx.canvas.drawLine(0, 0, 10, 10); });
    run("save with no file yet", {}, {}, [&] { saveDrawing(*doc, dialogs); }, {std::nullopt});
    run("offer to save", {}, {MessageAnswer::Discard}, [&] { offerToSave(*doc, dialogs); });
}

}  // namespace
}  // namespace moyan
