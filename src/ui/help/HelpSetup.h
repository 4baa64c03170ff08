// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMainWindow;

namespace moyan {

// Everything the main window offers a new user, set up once its menus and buttons exist:
// the tooltips, the handbook (帮助 → 使用手册 and F1), Ctrl+Q on 退出, and Alt+letter for each
// menu of the menu bar, which opens it without a mnemonic in its fixed Chinese caption.
void setUpHelp(QMainWindow& mainWindow);

// The letter that opens each menu of the menu bar together with Alt, by the menu's object name.
struct MenuKey {
    const char* menuName;
    char letter;
};
inline constexpr MenuKey kMenuKeys[] = {
    {"fiel", 'F'},     // 文件  File
    {"waiguan", 'A'},  // 外观  Appearance
    {"hutu", 'D'},     // 绘图  Draw
    {"xiugai", 'M'},   // 修改  Modify
    {"cal", 'C'},      // 运算  Compute
    {"bangz", 'H'},    // 帮助  Help
    {"shitu", 'V'},    // 视图  View
};

}  // namespace moyan
