#include "fillwindow/DisplayWindow.h"
#include "fillwindow/HatchFill.h"
#include "fillwindow/WindowClip.h"
#include "ui/Form1.h"
#include "ui/commands/Commands.h"

namespace moyan {

void bindFillWindowCommands(Form1& w) {
    for (const char* name : {"fillin", "tianchong"}) {
        w.bind(name, [&w] {
            auto ctx = w.context();
            hatchFillCommand(ctx);
        });
    }
    // Mouse entry leaves the keyboard focus where it was, so neither command moves it.
    w.bind("load", [&w] {
        auto ctx = w.context();
        defineDisplayWindow(ctx);
    });
    w.bind("open", [&w] {
        auto ctx = w.context();
        clipFigureToWindow(ctx);
    });
}

}  // namespace moyan
