#include "ui/commands/Commands.h"
#include "ui/Form1.h"

namespace moyan {

// The buttons and menu items of hatch fill, display window and clipping are in place; their commands are not wired yet.
void bindFillWindowCommands(Form1&) {}

}  // namespace moyan
