// SPDX-License-Identifier: GPL-3.0-or-later
// Sequences of user commands, undos and redos through the document, as the window would run them,
// with the answers of every box taken from the input. After each command: no NaN or infinity on
// the canvas or in the lists, neither list beyond 10000 entries, a command whose input box was
// cancelled has changed and drawn nothing, a command is a step exactly when it changed something,
// undo right after a step gives back the moment before it exactly (state, settings, canvas,
// picture and record) and redo the moment after, and the history keeps within its caps.
#include <sys/mman.h>
#include <unistd.h>

#include <cfloat>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "curves/BezierCurve.h"
#include "curves/FivePointCurve.h"
#include "document/Document.h"
#include "fillwindow/DisplayWindow.h"
#include "fillwindow/HatchFill.h"
#include "fillwindow/WindowClip.h"
#include "input/MouseInput.h"
#include "input/Tools.h"
#include "input/TypedInput.h"
#include "model/Numbers.h"
#include "shell/SettingsCommands.h"
#include "support/ScriptedDialogs.h"
#include "survey/PolygonFile.h"
#include "transform/Arrays.h"
#include "transform/ScalingRotation.h"

namespace {

using namespace moyan;
using fuzz::check;

// The input, read from the front; once it is used up, every read gives zeros.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::string_view take(std::size_t most) {
        const std::size_t n = std::min<std::size_t>(most, size_ - std::min(pos_, size_));
        const std::string_view out(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return out;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// A place on the canvas, as the mouse can give it: the drawing area spans about ±130 mm.
float canvasCoordinate(Bytes& in) {
    return static_cast<float>(static_cast<std::int8_t>(in.byte())) + in.byte() / 256.0f;
}

// What a user might type into a box: ordinary numbers, the extremes, and the refused forms.
std::string typedText(Bytes& in) {
    static const char* const kTexts[] = {"0",
                                         "1",
                                         "2",
                                         "3",
                                         "-1",
                                         "0.5",
                                         "10",
                                         "90",
                                         "45",
                                         "-30",
                                         "360",
                                         "100",
                                         "1e39",
                                         "3e38",
                                         "-3e38",
                                         "1E-30",
                                         "abc",
                                         "",
                                         "2abc",
                                         "0,5",
                                         "&H2",
                                         "5D-1",
                                         "32767",
                                         "-32768",
                                         "32768",
                                         "10000",
                                         "0.001",
                                         "1e20",
                                         "-1e20",
                                         "12,5",
                                         "1 2.5",
                                         "&HFFFF",
                                         "3.40282347e38",
                                         "-3.40282347E+38",
                                         "1e-400",
                                         "0.0000001",
                                         "7",
                                         "20"};
    const std::uint8_t b = in.byte();
    if (b < 2 * std::size(kTexts)) return kTexts[b % std::size(kTexts)];
    // Any other number, written as the program writes numbers.
    const float v = static_cast<float>(static_cast<std::int16_t>(in.byte() << 8 | in.byte())) /
                    static_cast<float>(1 + in.byte() % 64);
    return formatNumber(v);
}

// Scripted dialogs that answer from the input, and cancel once the script runs out.
class FuzzDialogs : public testing::ScriptedDialogs {
  public:
    std::size_t cancelledBoxes = 0;

    std::optional<std::string> inputBox(std::string_view prompt) override {
        if (inputs.empty()) inputs.push_back(std::nullopt);
        const auto answer = ScriptedDialogs::inputBox(prompt);
        if (!answer) ++cancelledBoxes;
        return answer;
    }
    MessageAnswer messageBox(std::string_view text, MessageButtons buttons,
                             std::string_view title) override {
        check(fuzz::validUtf8(text), "message is valid text", text);
        if (buttons != MessageButtons::Ok && messageAnswers.empty())
            messageAnswers.push_back(buttons == MessageButtons::YesNo ? MessageAnswer::No
                                                                      : MessageAnswer::Cancel);
        return ScriptedDialogs::messageBox(text, buttons, title);
    }
    std::optional<std::string> openFileName(std::string_view name, std::string_view f) override {
        if (files.empty()) files.push_back(std::nullopt);
        return ScriptedDialogs::openFileName(name, f);
    }
    std::optional<std::string> saveFileName(std::string_view name, std::string_view f) override {
        if (files.empty()) files.push_back(std::nullopt);
        return ScriptedDialogs::saveFileName(name, f);
    }
    std::optional<Color> chooseColor(Color initial) override {
        if (colors.empty()) colors.push_back(std::nullopt);
        return ScriptedDialogs::chooseColor(initial);
    }
};

// Answers for the boxes of the next command: a few typed answers and cancels, and the buttons of
// two questions.
void scriptAnswers(Bytes& in, FuzzDialogs& dialogs) {
    dialogs.inputs.clear();
    dialogs.messageAnswers.clear();
    dialogs.files.clear();
    const int boxes = in.byte() % 8;
    for (int i = 0; i < boxes; ++i) {
        if (in.byte() % 8 == 0)
            dialogs.inputs.push_back(std::nullopt);
        else
            dialogs.inputs.push_back(typedText(in));
    }
    for (int i = 0; i < 2; ++i) {
        static const MessageAnswer kAnswers[] = {MessageAnswer::Ok, MessageAnswer::Cancel,
                                                 MessageAnswer::Yes, MessageAnswer::No};
        dialogs.messageAnswers.push_back(kAnswers[in.byte() % 4]);
    }
}

std::string polygonFile(Bytes& in, int& memoryFile) {
    const std::string_view content = in.take(in.byte());
    if (memoryFile < 0) memoryFile = ::memfd_create("moyan-fuzz-polygon", 0);
    check(memoryFile >= 0, "memfd_create");
    check(::ftruncate(memoryFile, 0) == 0 && ::lseek(memoryFile, 0, SEEK_SET) == 0,
          "empty the memory file");
    check(
        ::write(memoryFile, content.data(), content.size()) == static_cast<ssize_t>(content.size()),
        "write the memory file");
    return "/proc/self/fd/" + std::to_string(memoryFile);
}

constexpr ToolMode kTools[] = {ToolMode::None,          ToolMode::Line,     ToolMode::Point,
                               ToolMode::Circle,        ToolMode::Text,     ToolMode::Move,
                               ToolMode::WindowCorners, ToolMode::Rectangle};

// Runs one command chosen by the input. True for the commands that ask in input boxes and
// promise to change nothing when one of them is cancelled.
constexpr int kCommands = 24;
constexpr bool isCanvasPress(int command) { return command >= 3 && command <= 5; }

bool runCommand(int command, Bytes& in, CommandContext& ctx, int& memoryFile) {
    switch (command) {
        case 0:
        case 1:
        case 2:
            selectTool(ctx, kTools[in.byte() % std::size(kTools)]);
            return false;
        case 3:
        case 4:
        case 5: {
            ctx.state.pictureSaved = false;
            const float x = canvasCoordinate(in), y = canvasCoordinate(in);
            canvasPress(ctx, x, y);
            return false;
        }
        case 6: {
            const float x = canvasCoordinate(in), y = canvasCoordinate(in);
            canvasRelease(ctx, x, y);
            return false;
        }
        case 7:
        case 8: {
            const std::string x = typedText(in), y = typedText(in);
            commitTypedPoint(ctx, x, y);
            return false;
        }
        case 9:
            askMoveWithBasePoint(ctx);
            return false;
        case 10:
            closeFigure(ctx);
            return false;
        case 11:
            if (in.byte() % 4 == 0)
                canvasKeyReset(ctx.state);
            else
                clearDrawing(ctx);
            return false;
        case 12:
            combinedTransformation(ctx);
            return true;
        case 13:
            switch (in.byte() % 3) {
                case 0:
                    uniformScaling(ctx);
                    break;
                case 1:
                    nonUniformScaling(ctx);
                    break;
                default:
                    rotation(ctx);
                    break;
            }
            return true;
        case 14:
            circularArray(ctx);
            return true;
        case 15:
            if (scaleArray(ctx)) ctx.canvas.setEnabled(false);
            return true;
        case 16:
            hatchFillCommand(ctx);
            return true;
        case 17:
            defineDisplayWindow(ctx);
            return true;
        case 18:
            clipFigureToWindow(ctx);
            return false;
        case 19:
            if (in.byte() % 2)
                drawBezierCurve(ctx);
            else
                drawBezierCurveAndFinish(ctx);
            return false;
        case 20:
            drawFivePointCurve(ctx);
            return false;
        case 21: {
            auto& dialogs = static_cast<FuzzDialogs&>(ctx.dialogs);
            dialogs.files = {polygonFile(in, memoryFile)};
            loadPolygonFile(ctx);
            return false;
        }
        case 22: {
            // A colour from the input, or a cancelled dialog.
            auto& dialogs = static_cast<FuzzDialogs&>(ctx.dialogs);
            const std::uint8_t b = in.byte();
            dialogs.colors = {b % 4 == 0 ? std::nullopt
                                         : std::optional<Color>(rgb(b, in.byte(), in.byte()))};
            if (in.byte() % 2)
                chooseForeColor(ctx);
            else
                chooseBackgroundColor(ctx);
            return false;
        }
        case 23:
            setLineWidth(ctx.settings, ctx.canvas, static_cast<std::int16_t>(in.byte() % 12));
            return false;
    }
    return false;
}

// Everything a step may change, with the picture as the canvas's digest of it.
struct Moment {
    DrawingState state;
    ProgramSettings settings;
    CanvasProperties canvas;
    std::uint64_t picture;
    PictureRecord record;
};

Moment momentOf(Document& doc) {
    const auto& canvas = static_cast<const fuzz::CheckingCanvas&>(doc.canvas());
    return {doc.state(), doc.settings(), canvas.properties(), canvas.picture(), canvas.record()};
}

bool sameMoment(const Moment& a, const Moment& b) {
    return a.state == b.state && a.settings == b.settings && a.canvas == b.canvas &&
           a.picture == b.picture && a.record.extends(b.record) && b.record.extends(a.record);
}

// Alike in all but the saved mark, which is no step.
bool sameButSaved(Moment a, const Moment& b) {
    a.state.pictureSaved = b.state.pictureSaved;
    return sameMoment(a, b);
}

void checkHistory(const UndoHistory& h) {
    check(h.stepCount() <= UndoHistory::kMaxSteps, "at most the step cap");
    check(h.stepCount() <= 1 || h.bytes() <= UndoHistory::kDefaultBudget, "within the byte budget");
    check(h.undoableCount() <= h.stepCount(), "the cursor within the steps");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    Document doc(std::make_unique<fuzz::CheckingCanvas>());
    auto& canvas = static_cast<fuzz::CheckingCanvas&>(doc.canvas());
    FuzzDialogs dialogs;
    int memoryFile = -1;
    bool stepOpen = false;  // a canvas press left its step open
    for (int step = 0; step < 64 && !in.empty(); ++step) {
        const std::uint8_t choice = in.byte();
        // Now and then the user takes steps back or forward, as the menu items do.
        if (choice >= 240) {
            const Moment before = momentOf(doc);
            const std::size_t undoable = doc.history().undoableCount();
            const bool couldRedo = doc.history().canRedo();
            if (choice % 2)
                doc.runCommand([&] { doc.undo(); });
            else
                doc.runCommand([&] { doc.redo(); });
            if (!stepOpen && choice % 2 == 0 && !couldRedo)
                check(sameMoment(momentOf(doc), before),
                      "a redo with nothing to redo changes nothing");
            if (!stepOpen && choice % 2 == 1 && undoable == 0)
                check(sameMoment(momentOf(doc), before),
                      "an undo with nothing to undo changes nothing");
            stepOpen = false;
            checkHistory(doc.history());
            continue;
        }
        const int command = choice % kCommands;
        scriptAnswers(in, dialogs);
        const Moment before = momentOf(doc);
        const std::uint64_t position = doc.history().position();
        canvas.restart();
        dialogs.cancelledBoxes = 0;
        bool keepsOnCancel = false;
        const auto end =
            isCanvasPress(command) ? Document::StepEnd::KeepOpen : Document::StepEnd::Close;
        doc.runCommand(
            [&] {
                auto ctx = doc.context(dialogs);
                keepsOnCancel = runCommand(command, in, ctx, memoryFile);
            },
            end);
        const Moment after = momentOf(doc);
        fuzz::checkState(after.state);
        check(std::isfinite(canvas.currentX()) && std::isfinite(canvas.currentY()),
              "finite current position");
        if (keepsOnCancel && dialogs.cancelledBoxes > 0) {
            check(fuzz::sameState(after.state, before.state), "a cancelled box changes nothing");
            check(canvas.drawn == 0, "a cancelled box draws nothing");
            check(after.canvas == before.canvas, "a cancelled box leaves the canvas alone");
        }
        checkHistory(doc.history());
        if (end == Document::StepEnd::KeepOpen) {
            stepOpen = true;
            continue;
        }
        const bool tookStep = doc.history().position() != position;
        if (stepOpen) {
            // The step began at an earlier press; its moment before is not this one.
            stepOpen = false;
            continue;
        }
        if (!tookStep) {
            check(sameButSaved(after, before), "a command that changes something is a step");
            continue;
        }
        check(!sameButSaved(after, before), "a command that changes nothing is no step");
        // Undo right after the step gives back the moment before it, redo the moment after.
        if (in.byte() % 2) {
            doc.runCommand([&] { doc.undo(); });
            check(sameMoment(momentOf(doc), before), "undo gives back the moment before the step");
            doc.runCommand([&] { doc.redo(); });
            check(sameMoment(momentOf(doc), after), "redo gives back the moment after the step");
        }
    }
    if (memoryFile >= 0) ::close(memoryFile);
    return 0;
}
