// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <functional>

#include "ui/qtdialogs/QtDialogs.h"

namespace moyan {
namespace {

// Runs `act` on the first modal dialog that opens, from inside its event loop.
void whenDialogOpens(std::function<void(QWidget*)> act) {
    // The dialog call under test blocks in its own event loop, so a 10 ms timer that loop
    // dispatches keeps polling for the modal widget. Once the widget appears, the timer stops and
    // deletes itself, so `act` runs only once. whenDialogOpens must be called before the call that
    // opens the dialog, and the timer has no parent, so it lives until that point.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

TEST(QtDialogs, MessageBoxShowsTheAppTitleAndReturnsTheButton) {
    QtDialogs dialogs(nullptr);
    QString title, text;
    whenDialogOpens([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        // Clicking Cancel must come back as MessageAnswer::Cancel. The text read here shows that
        // "\r\n" in the message arrives as "\n".
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(dialogs.messageBox("如果你想用鼠标输入请选择:确定\r\n用坐标值输入选择:取消",
                                 MessageButtons::OkCancel, {}),
              MessageAnswer::Cancel);
    EXPECT_EQ(title, QString("墨砚画板"));
    EXPECT_EQ(text, QString("如果你想用鼠标输入请选择:确定\n用坐标值输入选择:取消"));
}

TEST(QtDialogs, InputBoxReturnsTheTextOrNothingWhenCancelled) {
    QtDialogs dialogs(nullptr);
    whenDialogOpens([](QWidget* w) {
        auto* box = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(box, nullptr);
        box->setTextValue("2.5");
        box->accept();
    });
    EXPECT_EQ(dialogs.inputBox("请输入X变化倍数"), std::optional<std::string>("2.5"));
    // Rejecting the input dialog must give nullopt rather than an empty string.
    whenDialogOpens([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(dialogs.inputBox("请输入X变化倍数"), std::nullopt);
}

TEST(QtDialogs, SaveDialogReplacesAnExistingFileWithoutAsking) {
    QtDialogs dialogs(nullptr);
    bool confirms = true;
    QString name, filter;
    whenDialogOpens([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        name = fd->objectName();
        filter = fd->nameFilters().join(";");
        // `confirms` is true only when the dialog would ask before overwriting a file, and the
        // test expects it to be false. The filter "(*.bmp)|*.bmp" keeps only the part before "|"
        // as the name filter.
        confirms = !fd->testOption(QFileDialog::DontConfirmOverwrite);
        fd->reject();
    });
    EXPECT_EQ(dialogs.saveFileName("CommonDialog1", "(*.bmp)|*.bmp"), std::nullopt);
    EXPECT_EQ(name, QString("CommonDialog1"));
    EXPECT_EQ(filter, QString("(*.bmp)"));
    EXPECT_FALSE(confirms);
}

TEST(QtDialogs, ProgressOfLongWorkOpensInChineseAndItsCancelStopsTheWork) {
    QtDialogs dialogs(nullptr);
    QString title, label, cancelText;
    bool applicationModal = false;
    whenDialogOpens([&](QWidget* w) {
        auto* progress = qobject_cast<QProgressDialog*>(w);
        ASSERT_NE(progress, nullptr);
        title = progress->windowTitle();
        label = progress->labelText();
        applicationModal = progress->windowModality() == Qt::ApplicationModal;
        const auto buttons = progress->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        cancelText = buttons[0]->text();
        buttons[0]->click();
    });
    // 3,000 steps of 1 ms: clearly more than half a second.
    const auto progress = dialogs.startProgress("正在绘制环型阵列……", 3000);
    int done = 0;
    while (done < 3000) {
        QThread::msleep(1);
        // step returns false once the dialog's cancel button has been clicked, which ends the loop
        // with done below 3000.
        if (!progress->step(++done)) break;
    }
    EXPECT_LT(done, 3000);
    EXPECT_EQ(title, QString("墨砚画板"));
    EXPECT_EQ(label, QString("正在绘制环型阵列……"));
    EXPECT_EQ(cancelText, QString("取消"));
    EXPECT_TRUE(applicationModal);
}

TEST(QtDialogs, ProgressOfShortWorkNeverOpens) {
    QtDialogs dialogs(nullptr);
    const auto progress = dialogs.startProgress("正在填充晕线……", 100000);
    // 100000 steps finish too quickly for the dialog to open, and every step must return true,
    // meaning the work was never cancelled.
    for (int done = 1; done <= 100000; ++done) ASSERT_TRUE(progress->step(done));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<QProgressDialog*>(w), nullptr);
}

}  // namespace
}  // namespace moyan
