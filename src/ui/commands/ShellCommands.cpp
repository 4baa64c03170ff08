#include "ui/commands/Commands.h"
#include "ui/Form1.h"

namespace moyan {

// The buttons and menu items of colours, settings dialogs, saving, exiting and the About box are in place; their commands are not wired yet.
void bindShellCommands(Form1&) {}

}  // namespace moyan
