#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "ui/QtDialogs.h"

namespace moyan {
namespace {

// Runs `act` on the first modal dialog that opens, from inside its event loop.
void whenDialogOpens(std::function<void(QWidget*)> act) {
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
        confirms = !fd->testOption(QFileDialog::DontConfirmOverwrite);
        fd->reject();
    });
    EXPECT_EQ(dialogs.saveFileName("CommonDialog1", "(*.bmp)|*.bmp"), std::nullopt);
    EXPECT_EQ(name, QString("CommonDialog1"));
    EXPECT_EQ(filter, QString("(*.bmp)"));
    EXPECT_FALSE(confirms);
}

}  // namespace
}  // namespace moyan
