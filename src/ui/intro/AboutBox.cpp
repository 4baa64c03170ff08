// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/intro/AboutBox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "dialogs/Dialogs.h"
#include "ui/intro/Artwork.h"
#include "ui/intro/IntroTexts.h"
#include "ui/intro/SysInfo.h"
#include "ui/intro/VersionText.h"
#include "ui/widgets/DialogParts.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/WidgetTexts.h"

namespace moyan {

// The text is built with CR LF breaks and converted only when placed in the label.
std::string aboutDescription() {
    using namespace uitexts;
    std::string text = translatedUtf8(kIntroContext, kAboutCredits) + "\r\n" +
                       translatedUtf8(kIntroContext, kAboutSentence);
    // The sentence has no break of its own, so these seven end its line and leave six empty lines
    // before the contact lines.
    for (int i = 0; i < 7; ++i) text += "\r\n";
    for (const char* line : kAboutClosingLines)
        text += translatedUtf8(kIntroContext, line) + "\r\n";
    // Every closing line ends with CR LF, so the release date sits alone on the last line, with no
    // break after it.
    return text + releaseDateText();
}

AboutBox::AboutBox(Dialogs& dialogs, QWidget* mainWindow)
    : ModelessDialog("frmAbout", "", mainWindow) {
    using namespace uitexts;
    const QString title = translated(kCommonContext, kAppTitle);
    // The caption's %1 takes the title, for example "关于 " followed by the program title.
    setWindowTitle(translated(kIntroContext, kAboutCaption).arg(title));
    setFixedSize(470, 400);

    auto* icon = placeLabel("picIcon", {}, this, QRect(16, 16, 40, 40));
    icon->setPixmap(makeAppIcon().pixmap(32, 32));
    QFont titleFont = font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    placeLabel("lblTitle", title, this, QRect(80, 14, 370, 30))->setFont(titleFont);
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
        // A plain frame draws its line in the palette's WindowText colour, which is what lets each
        // rule take its own colour.
        line->setFrameStyle(QFrame::HLine | QFrame::Plain);
        line->setGeometry(10, rule.y, 450, 1);
        QPalette pal = line->palette();
        pal.setColor(QPalette::WindowText, rule.colour);
        line->setPalette(pal);
    }
    placeLabel("lblDisclaimer", {}, this, QRect(16, 324, 300, 60))->setWordWrap(true);

    auto* ok =
        placeButton("cmdOK", translated(kCommonContext, kOk), this, QRect(350, 322, 105, 30));
    auto* sysInfo = placeButton("cmdSysInfo", translated(kIntroContext, kSysInfoButton), this,
                                QRect(350, 360, 105, 30));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { finish(); });
    // The lambda holds dialogs by reference, so the Dialogs object must outlive this box.
    connect(sysInfo, &QPushButton::clicked, this, [&dialogs] { startSysInfo(dialogs); });
}

}  // namespace moyan
