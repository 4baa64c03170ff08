#include "curves/BezierCurve.h"
#include "curves/FivePointCurve.h"
#include "curves/SplineCurve.h"
#include "ui/Form1.h"
#include "ui/commands/Commands.h"

namespace moyan {

void bindCurveCommands(Form1& w) {
    w.bind("bzer", [&w] {
        auto ctx = w.context();
        w.applyFocus(drawBezierCurve(ctx));
    });
    w.bind("curve", [&w] {
        auto ctx = w.context();
        w.applyFocus(drawBezierCurveAndFinish(ctx));
    });
    // The menu item stays disabled; it is wired like its button all the same.
    for (const char* name : {"cmdytqx", "ytqx"}) {
        w.bind(name, [&w] {
            auto ctx = w.context();
            splineCurve(ctx);
        });
    }
    for (const char* name : {"ph", "wdhx"}) {
        w.bind(name, [&w] {
            auto ctx = w.context();
            drawFivePointCurve(ctx);
        });
    }
}

}  // namespace moyan
