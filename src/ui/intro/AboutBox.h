// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "ui/widgets/ModelessDialog.h"

namespace moyan {

class Dialogs;

// frmAbout: title, version, description and disclaimer, with "确定" back to the main window and
// a button that starts the system's information tool.
class AboutBox : public ModelessDialog {
  public:
    AboutBox(Dialogs& dialogs, QWidget* mainWindow);
};

// The description, lines joined with CR LF: the credits line, the fixed sentence, seven line
// breaks, then the contact lines, greeting, signature and date.
std::string aboutDescription();

}  // namespace moyan
