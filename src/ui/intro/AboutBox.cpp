// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/intro/AboutBox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "dialogs/Dialogs.h"
#include "model/ModelTexts.h"
#include "render/TranslatedText.h"
#include "shell/ShellTexts.h"
#include "ui/intro/Artwork.h"
#include "ui/intro/SysInfo.h"
#include "ui/intro/VersionText.h"
#include "ui/widgets/DialogParts.h"
#include "ui/widgets/QtText.h"

namespace moyan {

std::string aboutDescription() {
    std::string text =
        translatedUtf8(texts::kAboutCredits) + "\r\n" + translatedUtf8(texts::kAboutSentence);
    for (int i = 0; i < 7; ++i) text += "\r\n";
    for (const Text& line : texts::kAboutClosingLines) text += translatedUtf8(line) + "\r\n";
    return text + releaseDateText();
}

AboutBox::AboutBox(Dialogs& dialogs, QWidget* mainWindow)
    : ModelessDialog("frmAbout", "", mainWindow) {
    setWindowTitle(translated(texts::kAboutCaption).arg(translated(texts::kAppTitle)));
    setFixedSize(470, 400);

    auto* icon = placeLabel("picIcon", {}, this, QRect(16, 16, 40, 40));
    icon->setPixmap(makeAppIcon().pixmap(32, 32));
    QFont titleFont = font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    placeLabel("lblTitle", translated(texts::kAppTitle), this, QRect(80, 14, 370, 30))
        ->setFont(titleFont);
    placeLabel("lblVersion", toQString(versionText()), this, QRect(80, 48, 370, 20));
    auto* description = placeLabel("lblDescription", fromWindowsLines(aboutDescription()), this,
                                   QRect(80, 76, 370, 230));
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setWordWrap(true);

    // An etched rule: a dark line with a light one just below it.
    const struct {
        const char* name;
        int y;
        QColor colour;
    } rules[] = {{"Line1", 312, QColor(128, 128, 128)}, {"Line2", 313, QColor(255, 255, 255)}};
    for (const auto& rule : rules) {
        auto* line = new QFrame(this);
        line->setObjectName(rule.name);
        line->setFrameStyle(QFrame::HLine | QFrame::Plain);
        line->setGeometry(10, rule.y, 450, 1);
        QPalette pal = line->palette();
        pal.setColor(QPalette::WindowText, rule.colour);
        line->setPalette(pal);
    }
    placeLabel("lblDisclaimer", {}, this, QRect(16, 324, 300, 60))->setWordWrap(true);

    auto* ok = placeButton("cmdOK", translated(texts::kOk), this, QRect(350, 322, 105, 30));
    auto* sysInfo = placeButton("cmdSysInfo", translated(texts::kSysInfoButton), this,
                                QRect(350, 360, 105, 30));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { finish(); });
    connect(sysInfo, &QPushButton::clicked, this, [&dialogs] { startSysInfo(dialogs); });
}

}  // namespace moyan
