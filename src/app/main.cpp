#include <QApplication>

#include "ui/AppSetup.h"
#include "ui/Form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("墨砚画板");
    moyan::setUpChineseApplication(app);
    moyan::Form1 form;
    form.show();
    return QApplication::exec();
}
