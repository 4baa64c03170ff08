// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <memory>

#include "ui/mainwindow/Form1.h"
#include "ui/startup/AppSetup.h"
#include "ui/startup/CommandLine.h"
#include "ui/startup/DisplayCheck.h"
#include "ui/startup/Recovery.h"
#include "ui/startup/StartUp.h"

int main(int argc, char* argv[]) {
    // --help, --version and a wrong command line are answered before QApplication connects to
    // a display, so they work in a terminal without one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // The language comes first, so that even a wrong command line is answered in it: --lang
    // as far as the command line could be read, then the choice kept from an earlier run, then
    // the locale.
    const moyan::Language language = moyan::chooseLanguage(
        moyan::readCommandLine(arguments).language, moyan::storedLanguage(), QLocale::system());
    const moyan::Translations translations(language);
    const moyan::CommandLine commandLine = moyan::readCommandLine(arguments, translations);
    if (commandLine.exit) {
        std::fputs(commandLine.out.c_str(), stdout);
        std::fputs(commandLine.err.c_str(), stderr);
        return commandLine.status;
    }
    // Qt aborts with a core dump when it finds no display; say why in one line instead.
    moyan::DisplaySystem displaySystem = moyan::runningDisplaySystem(commandLine);
    if (const auto failure = moyan::checkDisplay(commandLine, displaySystem, translations)) {
        std::fprintf(stderr, "%s\n", failure->message.c_str());
        return failure->status;
    }

    QApplication app(argc, argv);
    // Qt is connected now; the check's own connection may go.
    displaySystem = {};
    // The name the autosave folder is made from, in every language.
    QApplication::setApplicationName("墨砚画板");
    QGuiApplication::setDesktopFileName("org.moyan.Moyan");
    moyan::setUpLanguage(app, language);

    // This run's autosave; the ones earlier runs left behind are offered once the window shows.
    // Made before the window, so the window's end removes the autosave before its lock goes.
    moyan::AutosaveClaim autosave;
    // The main window is made only when the splash is done, or at once with --no-intro.
    std::unique_ptr<moyan::Form1> form;
    auto showMainWindow = [&form, &commandLine, &autosave] {
        form = std::make_unique<moyan::Form1>();
        form->startAutosave(autosave.path());
        form->show();
        form->activateWindow();
        autosave.whenClaimed(form.get(), [&form, &commandLine, &autosave] {
            moyan::offerRecovery(*form, autosave.leftBehind());
            if (!commandLine.file.empty()) form->openFile(QString::fromStdString(commandLine.file));
        });
    };
    if (commandLine.noIntro)
        showMainWindow();
    else
        moyan::startProgram(showMainWindow);
    return QApplication::exec();
}
