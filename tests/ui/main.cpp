// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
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
    QApplication app(argc, argv);
    moyan::setUpLanguage(app, moyan::Language::Chinese);
    // What the program remembers between runs (recent drawings, dialog folders) goes to a
    // scratch place, not the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
