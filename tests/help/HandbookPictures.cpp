// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the handbook's pictures with the real main window on the offscreen platform, through
// its buttons with scripted answers, and writes the part of the canvas each one shows:
//   moyan_handbook_pictures <folder>
// then `optipng -o7 <folder>/*.png` and copy them to src/ui/help/handbook/images.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "canvas/CanvasMapping.h"
#include "support/ScriptedDialogs.h"
#include "ui/mainwindow/CanvasView.h"
#include "ui/mainwindow/Form1.h"
#include "ui/startup/AppSetup.h"

using namespace moyan;

namespace {

struct Session {
    testing::ScriptedDialogs* dialogs;
    Form1 form;
    Session() : Session(std::make_unique<testing::ScriptedDialogs>()) {}
    explicit Session(std::unique_ptr<testing::ScriptedDialogs> d)
        : dialogs(d.get()), form(std::move(d)) {
        form.setProgramEnder([] {});
        form.show();
        QTest::qWaitForWindowExposed(&form);
    }
    void click(const char* name) {
        QTest::mouseClick(form.findChild<QPushButton*>(name), Qt::LeftButton);
    }
    void point(const char* x, const char* y) {
        form.textBox("Text5").setText(x);
        form.textBox("Text6").setText(y);
        click("input");
    }
    void polygon(std::initializer_list<std::pair<const char*, const char*>> pts) {
        click("cut");
        for (auto [x, y] : pts) point(x, y);
        click("close");
    }
    // The canvas between two corners in millimetres.
    void save(const QString& file, float left, float top, float right, float bottom) {
        const QPoint a(qRound(CanvasMapping::toPixelX(left)), qRound(CanvasMapping::toPixelY(top)));
        const QPoint b(qRound(CanvasMapping::toPixelX(right)),
                       qRound(CanvasMapping::toPixelY(bottom)));
        form.canvas().image().copy(QRect(a, b)).save(file);
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpChineseApplication(app);
    if (argc != 2) return 2;
    const QDir out(argv[1]);
    QTemporaryDir scratch;

    {  // A closed polygon, hatched at 45 degrees every 3 mm.
        Session s;
        s.polygon({{"-30", "-20"}, {"30", "-20"}, {"30", "20"}, {"0", "35"}, {"-30", "20"}});
        s.dialogs->inputs = {"3", "45"};
        s.click("fillin");
        s.save(out.filePath("hatch.png"), -40, 42, 40, -28);
    }
    {  // The same polygon, a circular array every 45 degrees about (0, -30).
        Session s;
        s.polygon({{"-10", "-10"}, {"10", "-10"}, {"10", "5"}, {"0", "12"}, {"-10", "5"}});
        s.dialogs->inputs = {"45", "0", "-30"};
        s.dialogs->messageAnswers = {MessageAnswer::Yes};
        s.click("Command1");
        s.save(out.filePath("circular-array.png"), -55, 30, 55, -85);
    }
    {  // A square, scaled four times by 0.8.
        Session s;
        s.polygon({{"-30", "-30"}, {"30", "-30"}, {"30", "30"}, {"-30", "30"}});
        s.dialogs->inputs = {"0.8", "4"};
        s.click("Command2");
        s.save(out.filePath("scale-array.png"), -35, 35, 35, -35);
    }
    {  // Control points as crosses in circles, a five-point curve and a Bezier chain through them.
        Session s;
        s.form.settings().pointStyle = PointStyle::CrossInCircle;
        s.click("pointinput");
        for (auto [x, y] : {std::pair{"-60", "-10"},
                            {"-35", "20"},
                            {"-10", "-5"},
                            {"15", "25"},
                            {"40", "0"},
                            {"65", "15"}})
            s.point(x, y);
        s.click("ph");
        s.form.state().drawColor = 0x00FFFF;  // yellow: the Bezier chain
        s.click("curve");
        s.save(out.filePath("curves.png"), -70, 32, 75, -17);
    }
    {  // A diamond clipped to the window (-15, 15)-(15, -15).
        Session before, after;
        for (Session* s : {&before, &after}) {
            s->polygon({{"-25", "0"}, {"0", "-25"}, {"25", "0"}, {"0", "25"}});
            s->dialogs->messageAnswers = {MessageAnswer::Cancel};
            s->dialogs->inputs = {"-15", "15", "15", "-15"};
            s->click("load");
        }
        after.click("open");
        before.save(out.filePath("clip-before.png"), -30, 30, 30, -30);
        after.save(out.filePath("clip-after.png"), -30, 30, 30, -30);
    }
    {  // The node grid and four discrete points.
        Session s;
        const QString points = scratch.filePath("points.txt");
        QFile f(points);
        f.open(QIODevice::WriteOnly);
        f.write("4\r\n-40,30,12\r\n20,40,20\r\n-10,-30,5\r\n35,-20,8\r\n");
        f.close();
        s.dialogs->files = {points.toStdString(), scratch.filePath("nodes.txt").toStdString()};
        s.click("hight");
        s.save(out.filePath("nodes.png"), -56, 56, 46, -46);
    }
    {  // The main window with a drawing on it.
        Session s;
        s.polygon({{"-80", "5"}, {"-60", "5"}, {"-60", "25"}, {"-70", "35"}, {"-80", "25"}});
        s.dialogs->inputs = {"3", "45"};
        s.click("fillin");
        s.dialogs->inputs = {"45", "-70", "-5"};
        s.dialogs->messageAnswers = {MessageAnswer::Yes};
        s.click("Command1");
        s.form.grab()
            .scaled(640, 640, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .save(out.filePath("main-window.png"));
    }
    return 0;
}
