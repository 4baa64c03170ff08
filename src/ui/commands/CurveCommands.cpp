#include "ui/commands/Commands.h"
#include "ui/Form1.h"

namespace moyan {

// The buttons and menu items of the curves are in place; their commands are not wired yet.
void bindCurveCommands(Form1&) {}

}  // namespace moyan
