// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted drawing session on the real window with autosave on, for killing at random
// moments (run_kill_test.sh), and the check of what a kill left behind.
//   AutosaveSession session DIR   draws for ever; appends to DIR/log the number of commands
//                                 each autosave holds once it is written
//   AutosaveSession check DIR     opens DIR/autosave.moyan and checks it against DIR/log
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include "document/DrawingFile.h"
#include "support/ScriptedDialogs.h"
#include "ui/mainwindow/Form1.h"

namespace {

using namespace moyan;

// Command i (from 1) types the point i of a spiral: vertex i of the figure.
std::pair<float, float> pointOf(int i) {
    const double a = i * 0.05;
    return {static_cast<float>(std::cos(a) * (5 + i * 0.01)),
            static_cast<float>(std::sin(a) * (5 + i * 0.01))};
}
std::string number(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.9g", v);
    return b;
}

int session(const QString& dir) {
    const std::string logPath = (dir + "/log").toStdString();
    const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log < 0) return 2;
    Form1 form(std::make_unique<testing::ScriptedDialogs>());
    form.show();
    // Which number of commands each moment of the drawing follows.
    std::mutex mutex;
    std::map<std::uint64_t, int> commandsAt;
    form.startAutosave(dir + "/autosave.moyan", 20, [&](std::uint64_t position) {
        int n;
        {
            std::lock_guard lock(mutex);
            n = commandsAt.at(position);
        }
        const std::string line = std::to_string(n) + "\n";
        if (::write(log, line.data(), line.size()) != ssize_t(line.size())) std::abort();
    });
    {
        std::lock_guard lock(mutex);
        form.findChild<QPushButton*>("cut")->click();
        commandsAt[form.document().position()] = 0;
    }
    auto* x = form.findChild<QLineEdit*>("Text5");
    auto* y = form.findChild<QLineEdit*>("Text6");
    auto* input = form.findChild<QPushButton*>("input");
    int done = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (done >= 9000) return;  // the figure holds 10000 vertices
        const auto [px, py] = pointOf(done + 1);
        x->setText(QString::fromStdString(number(px)));
        y->setText(QString::fromStdString(number(py)));
        // The moment is known only once the command has run, and the autosave the command
        // starts may be written at once: the writer waits for the lock until it is entered.
        std::lock_guard lock(mutex);
        input->click();
        ++done;
        commandsAt[form.document().position()] = done;
    });
    tick.start(1);
    return QApplication::exec();
}

int check(const QString& dir) {
    QFile log(dir + "/log");
    int last = -1;
    if (log.open(QIODevice::ReadOnly))
        for (const QByteArray& line : log.readAll().split('\n'))
            if (!line.isEmpty()) last = std::max(last, line.toInt());
    const QString file = dir + "/autosave.moyan";
    if (last < 0 && !QFile::exists(file)) {
        std::puts("no autosave yet");
        return 0;
    }
    if (last < 0) last = 0;
    auto read = readDrawingFile(file.toStdString());
    if (auto* why = std::get_if<Message>(&read)) {
        std::printf("FAIL: the autosave does not open: %s\n",
                    fillPlaceholders(why->text.source, why->args).c_str());
        return 1;
    }
    const DrawingContents& c = std::get<DrawingContents>(read);
    const int n = c.state.figureCount;
    if (n < last) {
        std::printf("FAIL: the autosave holds %d commands, %d were written before\n", n, last);
        return 1;
    }
    for (int i = 1; i <= n; ++i) {
        const auto [px, py] = pointOf(i);
        if (number(c.state.figureX[i]) != number(std::stof(number(px))) ||
            number(c.state.figureY[i]) != number(std::stof(number(py)))) {
            std::printf("FAIL: vertex %d is not the one typed\n", i);
            return 1;
        }
    }
    if (c.record.operationCount() + 1 < std::size_t(n)) {
        std::printf("FAIL: %zu lines for %d vertices\n", c.record.operationCount(), n);
        return 1;
    }
    std::printf("autosave holds %d commands (log %d)\n", n, last);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString mode = argv[1], dir = QString::fromLocal8Bit(argv[2]);
    if (mode == "session") return session(dir);
    if (mode == "check") return check(dir);
    return 2;
}
