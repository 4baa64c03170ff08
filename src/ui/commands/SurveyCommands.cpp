#include "survey/NodeElevation.h"
#include "survey/PolygonFile.h"
#include "ui/Form1.h"
#include "ui/commands/Commands.h"

namespace moyan {

void bindSurveyCommands(Form1& w) {
    w.bind("polygon", [&w] {
        auto ctx = w.context();
        loadPolygonFile(ctx);
    });
    // The menu item "曲面插值" (qmcz) stays disabled and runs nothing.
    for (const char* name : {"hight", "jlcz"}) {
        w.bind(name, [&w] {
            auto ctx = w.context();
            computeNodeElevations(ctx);
        });
    }
}

}  // namespace moyan
