// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: the smallest Qt Widgets program that shows a window.
//
// With `--like-moyan W H` it shows a Chinese caption in the CJK font the program prefers, in a
// window of W x H pixels: what any program of the main window's size and script pays, so the
// benchmark can tell that apart from what the program itself adds.
#include <QApplication>
#include <QFont>
#include <QLabel>

#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel hello("Hello, world");
    if (argc == 4 && std::strcmp(argv[1], "--like-moyan") == 0) {
        QFont font;
        font.setFamilies({"WenQuanYi Micro Hei", "Noto Sans CJK SC"});
        font.setPointSizeF(9);
        QApplication::setFont(font);
        hello.setText(QString::fromUtf8("你好，世界"));
        // Measured before it is shown, as any window laid out around its text is; a window only
        // resized would meet its fonts after it is mapped.
        hello.adjustSize();
        hello.resize(std::atoi(argv[2]), std::atoi(argv[3]));
    }
    hello.show();
    return QApplication::exec();
}
