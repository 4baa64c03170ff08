#include <QApplication>
#include <memory>

#include "ui/AppSetup.h"
#include "ui/Form1.h"
#include "ui/StartUp.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("墨砚画板");
    moyan::setUpChineseApplication(app);

    // The main window is made only when the splash is done.
    std::unique_ptr<moyan::Form1> form;
    moyan::startProgram([&form] {
        form = std::make_unique<moyan::Form1>();
        form->show();
        form->activateWindow();
    });
    return QApplication::exec();
}
