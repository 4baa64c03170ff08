// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qtdialogs/QtDialogs.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSettings>
#include <algorithm>
#include <memory>

#include "render/RasterCanvas.h"
#include "ui/qtdialogs/QtDialogTexts.h"
#include "ui/widgets/ProgramSettingsStore.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/WidgetTexts.h"

namespace moyan {

namespace {

QString appTitle() { return translated(uitexts::kCommonContext, uitexts::kAppTitle); }

// "(*.txt)|*.txt|...": what is shown, then the pattern, for each kind of file; Qt reads the
// pattern from the parentheses.
QStringList qtFilters(std::string_view filter) {
    const QStringList parts = toQString(filter).split('|');
    QStringList out;
    for (int i = 0; i < parts.size(); i += 2) {
        const QString& shown = parts[i];
        if (i + 1 >= parts.size()) {
            out << shown;
            break;
        }
        const QString& pattern = parts[i + 1];
        // "(*.txt)" already names its pattern the way Qt reads it.
        out << (shown.endsWith("(" + pattern + ")") ? shown : shown + " (" + pattern + ")");
    }
    return out;
}

// Each kind of file remembers the folder it was last opened or saved in, named by its first
// pattern, so drawings and bitmaps keep folders of their own.
QString folderKey(std::string_view filter) {
    const QStringList parts = toQString(filter).split('|');
    return "folders/" + (parts.size() > 1 ? parts[1] : parts.value(0)).section(' ', 0, 0);
}

std::optional<std::pair<QString, int>> runFileDialog(QWidget* parent, std::string_view name,
                                                     std::string_view filter,
                                                     QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setObjectName(toQString(name));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    const QStringList filters = qtFilters(filter);
    dialog.setNameFilters(filters);
    // An existing file is replaced without a question, as the program always did.
    if (mode == QFileDialog::AcceptSave) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The chosen path is used exactly as typed: no extension is added.
    dialog.setDefaultSuffix(QString());
    QSettings settings = programSettings();
    const QString folder = settings.value(folderKey(filter)).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().first();
    settings.setValue(folderKey(filter), QFileInfo(chosen).absolutePath());
    return std::pair{chosen, std::max(0, int(filters.indexOf(dialog.selectedNameFilter())))};
}

// Work is timed from its start. After a first look it is judged by its pace: once it has taken,
// or is clearly going to take, half a second, the progress dialog opens. From then on the
// window is repainted and the cancel button answered every few hundredths of a second.
class QtProgress : public Progress {
  public:
    static constexpr qint64 kFirstLookMs = 50;
    static constexpr qint64 kShowFromMs = 500;
    static constexpr qint64 kRefreshEveryMs = 30;

    QtProgress(QWidget* parent, std::string_view label, int total)
        : parent_(parent), label_(toQString(label)), total_(std::max(total, 1)) {
        clock_.start();
    }

    bool step(int done) override {
        const qint64 elapsed = clock_.elapsed();
        if (!dialog_) {
            if (elapsed < kFirstLookMs) return true;
            const double expected = done > 0 ? static_cast<double>(elapsed) * total_ / done
                                             : static_cast<double>(kShowFromMs);
            if (elapsed < kShowFromMs && expected < kShowFromMs) return true;
            open();
        } else if (elapsed - refreshedAt_ < kRefreshEveryMs) {
            return !dialog_->wasCanceled();
        }
        refreshedAt_ = elapsed;
        dialog_->setValue(std::clamp(done, 0, total_));
        QCoreApplication::processEvents();
        return !dialog_->wasCanceled();
    }

  private:
    void open() {
        dialog_ = std::make_unique<QProgressDialog>(parent_);
        dialog_->setWindowTitle(appTitle());
        dialog_->setLabelText(label_);
        dialog_->setCancelButtonText(
            translated(texts::kQtDialogsContext, texts::kCancelLongCommand));
        dialog_->setRange(0, total_);
        // Modal for the whole program: while events are processed for repainting and the
        // cancel button, no other command may start.
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->show();
    }

    QWidget* parent_;
    QString label_;
    int total_;
    QElapsedTimer clock_;
    qint64 refreshedAt_ = 0;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace

std::unique_ptr<Progress> QtDialogs::startProgress(std::string_view label, int total) {
    return std::make_unique<QtProgress>(parent_, label, total);
}

MessageAnswer QtDialogs::messageBox(std::string_view text, MessageButtons buttons,
                                    std::string_view title) {
    QMessageBox box(parent_);
    box.setWindowTitle(title.empty() ? appTitle() : toQString(title));
    box.setText(fromWindowsLines(text));
    switch (buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            break;
        case MessageButtons::RecoverOrNot:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            box.button(QMessageBox::Yes)
                ->setText(translated(texts::kQtDialogsContext, uitexts::kRecoverButton));
            box.button(QMessageBox::No)
                ->setText(translated(texts::kQtDialogsContext, uitexts::kDontRecoverButton));
            break;
        case MessageButtons::SaveDiscardCancel:
            box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            // Qt's Chinese translation calls Discard "丢弃" (or "关闭且不保存" under GNOME);
            // beside 保存 the answer reads 不保存.
            box.button(QMessageBox::Discard)
                ->setText(translated(texts::kQtDialogsContext, uitexts::kDiscardButton));
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Save:
            return MessageAnswer::Save;
        case QMessageBox::Discard:
            return MessageAnswer::Discard;
        default:
            return buttons == MessageButtons::YesNo || buttons == MessageButtons::RecoverOrNot
                       ? MessageAnswer::No
                       : MessageAnswer::Cancel;
    }
}

std::string QtDialogs::text(Text t) const {
    return QCoreApplication::translate(t.context, t.source).toStdString();
}

std::optional<std::string> QtDialogs::inputBox(std::string_view prompt) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(appTitle());
    dialog.setLabelText(fromWindowsLines(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

std::optional<std::string> QtDialogs::openFileName(std::string_view dialogName,
                                                   std::string_view filter) {
    const auto chosen = runFileDialog(parent_, dialogName, filter, QFileDialog::AcceptOpen);
    if (!chosen) return std::nullopt;
    return chosen->first.toStdString();
}

std::optional<std::string> QtDialogs::saveFileName(std::string_view dialogName,
                                                   std::string_view filter) {
    const auto chosen = runFileDialog(parent_, dialogName, filter, QFileDialog::AcceptSave);
    if (!chosen) return std::nullopt;
    return chosen->first.toStdString();
}

std::optional<Dialogs::ChosenFile> QtDialogs::saveFileChoice(std::string_view dialogName,
                                                             std::string_view filter) {
    const auto chosen = runFileDialog(parent_, dialogName, filter, QFileDialog::AcceptSave);
    if (!chosen) return std::nullopt;
    return ChosenFile{chosen->first.toStdString(), chosen->second};
}

std::optional<Color> QtDialogs::chooseColor(Color initial) {
    QColorDialog dialog(toQColor(initial), parent_);
    dialog.setObjectName("CommonDialog4");
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor c = dialog.selectedColor();
    return rgb(c.red(), c.green(), c.blue());
}

}  // namespace moyan
