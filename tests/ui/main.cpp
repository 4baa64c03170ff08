// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "ui/startup/AppSetup.h"

int main(int argc, char** argv) {
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) platform = "offscreen";
    // The offscreen platform's own screen is 800 x 600, smaller than the main window, which then
    // shrinks to fit it. The tests' screen is a common desktop's, larger than the window; the
    // tests of a smaller screen give the window the area they mean.
    QTemporaryFile screens(QDir::tempPath() + "/moyan-ui-tests-screen-XXXXXX.json");
    if (platform == "offscreen" && screens.open()) {
        screens.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920,
                          "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.flush();
        platform += ":configfile=" + QFile::encodeName(screens.fileName());
    }
    qputenv("QT_QPA_PLATFORM", platform);
    // What the program remembers between runs (recent drawings, dialog folders, the language,
    // autosaves) goes to a scratch place of this process alone: not the user's, and not one
    // shared with the other test processes running beside it, whose recent drawings would
    // otherwise show up in this one's menus.
    QTemporaryDir home(QDir::tempPath() + "/moyan-ui-tests-home-XXXXXX");
    if (!home.isValid()) return 2;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    QApplication app(argc, argv);
    moyan::setUpLanguage(app, moyan::Language::Chinese);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
