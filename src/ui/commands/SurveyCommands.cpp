#include "ui/commands/Commands.h"
#include "ui/Form1.h"

namespace moyan {

// The buttons and menu items of the polygon file and node elevation are in place; their commands are not wired yet.
void bindSurveyCommands(Form1&) {}

}  // namespace moyan
