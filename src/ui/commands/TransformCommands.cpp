#include "ui/commands/Commands.h"
#include "ui/Form1.h"

namespace moyan {

// The buttons and menu items of scaling, rotation and the arrays are in place; their commands are not wired yet.
void bindTransformCommands(Form1&) {}

}  // namespace moyan
