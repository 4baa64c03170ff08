// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/Form1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVector>
#include <algorithm>

#include "canvas/CanvasMapping.h"
#include "ui/help/HelpSetup.h"
#include "ui/intro/Artwork.h"
#include "ui/mainwindow/CanvasView.h"
#include "ui/mainwindow/ClientFit.h"
#include "ui/mainwindow/Commands.h"
#include "ui/mainwindow/Form1Layout.h"
#include "ui/qtdialogs/QtDialogs.h"
#include "ui/widgets/CaptionButton.h"
#include "ui/widgets/LateActivation.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/WidgetTexts.h"

namespace moyan {

namespace {

// The client area: the background colour with the picture drawn from its top-left corner.
class ClientArea : public QWidget {
  public:
    explicit ClientArea(QWidget* parent) : QWidget(parent) {
        setObjectName("Form1Client");
        setMinimumSize(ClientFit::leastClient());
    }
    // The canvas control grows and shrinks with the window.
    void setCanvas(QWidget* canvas) {
        canvas_ = canvas;
        canvas_->resize(ClientFit::canvasSize(size()));
    }

  protected:
    // Only the exposed part is painted: the canvas and the panels cover most of the picture.
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.setClipRegion(e->region());
        p.fillRect(rect(), QColor(255, 192, 255));
        if (e->region().intersects(QRect(0, 0, kBackgroundWidth, kBackgroundHeight)))
            paintBackgroundPicture(p);
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (canvas_) canvas_->resize(ClientFit::canvasSize(size()));
    }

  private:
    QWidget* canvas_ = nullptr;
};

QRect pixelRect(const layout::Box& b, int originLeft, int originTop) {
    return {layout::px(b.left - originLeft), layout::px(b.top - originTop), layout::px(b.width),
            layout::px(b.height)};
}

void fillBackground(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

}  // namespace

namespace {

bool isHistoryKey(QKeyEvent* k) {
    const QKeyCombination c = k->keyCombination();
    return k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo) ||
           c == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           c == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

}  // namespace

Form1::Form1(std::unique_ptr<Dialogs> dialogs, ProgramSettings* settings, QWidget* parent)
    : QMainWindow(parent),
      document_(std::make_unique<RasterCanvas>(), settings),
      canvas_(static_cast<RasterCanvas&>(document_.canvas())),
      dialogs_(std::move(dialogs)) {
    setObjectName("Form1");
    setWindowTitle(translated(uitexts::kCommonContext, uitexts::kAppTitle));
    setWindowIcon(makeAppIcon());
    if (!dialogs_) {
        auto real = std::make_unique<QtDialogs>(this);
        real->setTextDialogHook([this] {
            if (textDialogOpener_) textDialogOpener_();
        });
        dialogs_ = std::move(real);
    }
    // The window's own painting leaves the vector unit in the state that slows the command's
    // floating-point work until it first draws.
    document_.setBeforeCommand(cleanUpperVectorState);

    auto* client = new ClientArea(this);
    // On a screen smaller than the window the client area scrolls rather than cut a control off.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("Form1Scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    // A click on the disabled canvas must not hand the focus to the scroll area.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(client);
    setCentralWidget(scroll);
    buildControls(client);
    client->setCanvas(canvasView_);
    buildMenus();
    resize(layout::px(layout::kClientWidth),
           layout::px(layout::kClientHeight) + menuBar()->sizeHint().height());

    bindInputCommands(*this);
    bindTransformCommands(*this);
    bindCurveCommands(*this);
    bindFillWindowCommands(*this);
    bindSurveyCommands(*this);
    bindShellCommands(*this);
    bindRecordCommands(*this);
    bindViewCommands(*this);
    bindDrawingFileCommands(*this);
    setUpHelp(*this);
    load();
    updateHistoryActions();
}

Form1::~Form1() {
    // Ending in order keeps no copy for recovery.
    discardAutosave();
}

void Form1::startAutosave(const QString& path, int intervalMs,
                          std::function<void(std::uint64_t)> written) {
    autosaveIntervalMs_ = intervalMs;
    autosave_ = std::make_unique<Autosave>(path.toStdString(), std::move(written));
    if (!autosaveTimer_) {
        autosaveTimer_ = new QTimer(this);
        autosaveTimer_->setSingleShot(true);
        connect(autosaveTimer_, &QTimer::timeout, this, [this] { scheduleAutosave(); });
    }
    sinceAutosave_.invalidate();
}

void Form1::discardAutosave() {
    if (autosave_) autosave_->discard();
}

void Form1::scheduleAutosave() {
    // Only between commands: a command still running (in a dialog's event loop) is not done.
    if (!autosave_ || document_.commandRunning() || !autosave_->behind(document_)) return;
    const qint64 wait =
        sinceAutosave_.isValid() ? autosaveIntervalMs_ - sinceAutosave_.elapsed() : 0;
    if (wait > 0) {
        if (!autosaveTimer_->isActive()) autosaveTimer_->start(int(wait));
        return;
    }
    autosave_->offer(document_);
    sinceAutosave_.start();
}

void Form1::buildControls(QWidget* client) {
    QHash<QString, QGroupBox*> panels;
    for (const auto& b : layout::kPanels) {
        auto* panel = new QGroupBox(translated(uitexts::kFormContext, b.caption), client);
        panel->setObjectName(b.name);
        panel->setGeometry(pixelRect(b, 0, 0));
        fillBackground(panel, QColor(128, 255, 255));
        panels.insert(b.name, panel);
    }
    auto placeOnPanel = [&](QWidget* w, const layout::Box& b) {
        const layout::Box& panel =
            *std::find_if(std::begin(layout::kPanels), std::end(layout::kPanels),
                          [&](const layout::Box& p) { return qstrcmp(p.name, b.panel) == 0; });
        w->setParent(panels.value(b.panel));
        w->setObjectName(b.name);
        w->setGeometry(pixelRect(b, panel.left, panel.top));
    };

    QVector<QWidget*> tabOrder;
    for (const auto& b : layout::kTextBoxes) {
        auto* box = new QLineEdit;
        placeOnPanel(box, b);
        // The boxes' own undo would swallow the picture's undo and redo keys.
        box->installEventFilter(this);
        fillBackground(box, QColor(192, 255, 192));
        tabOrder.append(box);
    }
    for (const auto& b : layout::kButtons) {
        auto* button = new CaptionButton(translated(uitexts::kFormContext, b.caption));
        placeOnPanel(button, b);
        button->setFocusPolicy(Qt::StrongFocus);
        tabOrder.append(button);
    }
    // Text5 leads the tab order so the caret starts in it.
    std::stable_partition(tabOrder.begin(), tabOrder.end(), [](QWidget* w) {
        return w->objectName() == "Text5" || w->objectName() == "Text6";
    });
    for (int i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    canvasView_ = new CanvasView(canvas_, client);
    canvasView_->move(layout::px(layout::kCanvas.left), layout::px(layout::kCanvas.top));
}

void Form1::buildMenus() {
    QVector<QMenu*> parents;  // parents[d] is the open menu at depth d
    for (const auto& item : layout::kMenus) {
        const QString caption = translated(uitexts::kMenuContext, item.caption);
        const bool hasChildren =
            (&item + 1 != std::end(layout::kMenus)) && (&item + 1)->depth > item.depth;
        parents.resize(item.depth);
        if (hasChildren) {
            QMenu* menu =
                item.depth == 0 ? menuBar()->addMenu(caption) : parents.back()->addMenu(caption);
            menu->setObjectName(item.name);
            menu->menuAction()->setObjectName(item.name);
            menu->setEnabled(item.enabled);
            menu->menuAction()->setEnabled(item.enabled);
            parents.append(menu);
        } else {
            QAction* action = parents.back()->addAction(caption);
            action->setObjectName(item.name);
            action->setEnabled(item.enabled);
        }
    }
}

void Form1::load() {
    for (const char* name : {"Text1", "Text2", "Text5", "Text6"}) textBox(name).clear();
    canvas_.setEnabled(false);
    settings().lineWidth = 1;
    canvas_.setDrawWidth(settings().lineWidth);
    state().drawColor = kWhite;
}

QLineEdit& Form1::textBox(const char* name) { return *findChild<QLineEdit*>(name); }

void Form1::bind(const char* objectName, std::function<void()> command) {
    if (auto* button = findChild<QPushButton*>(objectName)) {
        connect(button, &QPushButton::clicked, this, [this, command] { runCommand(command); });
        return;
    }
    for (QAction* action : findChildren<QAction*>(objectName)) {
        connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
        return;
    }
    Q_ASSERT_X(false, "Form1::bind", objectName);
}

void Form1::runCommand(const std::function<void()>& command, StepEnd end) {
    if (!document_.runCommand(command, end)) return;
    updateHistoryActions();
    updateTitle();
    scheduleAutosave();
    emit commandRan();
}

void Form1::updateHistoryActions() {
    if (auto* a = findChild<QAction*>("chexiao")) a->setEnabled(history().canUndo());
    if (auto* a = findChild<QAction*>("chongzuo")) a->setEnabled(history().canRedo());
}

void Form1::updateTitle() {
    const QString app = translated(uitexts::kCommonContext, uitexts::kAppTitle);
    if (document_.filePath().empty()) {
        setWindowTitle(app);
        setWindowModified(false);
        return;
    }
    const QString name = QFileInfo(QString::fromStdString(document_.filePath())).fileName();
    setWindowTitle(name + "[*] - " + app);
    setWindowModified(!document_.isSaved());
}

bool Form1::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride && isHistoryKey(static_cast<QKeyEvent*>(e))) {
        e->ignore();
        return true;
    }
    // Choosing a tool leaves the caret in a text box, so Space with the left button pans from
    // there too while the pointer is over the canvas; a Space that panned nothing is typed.
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && canvasView_) {
        auto* k = static_cast<QKeyEvent*>(e);
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
            const bool held = canvasView_->spaceHeld();
            if (e->type() == QEvent::KeyPress && (held || canvasView_->pointerOver())) {
                if (!held) canvasView_->holdSpace();
                return true;
            }
            // Released wherever the pointer is by then.
            if (e->type() == QEvent::KeyRelease && held) {
                if (!k->isAutoRepeat() && !canvasView_->releaseSpace()) box->insert(" ");
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void Form1::setTextDialogOpener(std::function<void()> opener) {
    textDialogOpener_ = std::move(opener);
}

void Form1::setCloseQuestion(std::function<bool()> question) {
    closeQuestion_ = std::move(question);
}

void Form1::setProgramEnder(std::function<void()> ender) { programEnder_ = std::move(ender); }

void Form1::endProgram() {
    ending_ = true;
    discardAutosave();
    if (programEnder_) {
        programEnder_();
        return;
    }
    QApplication::closeAllWindows();
    QApplication::quit();
}

void Form1::closeEvent(QCloseEvent* e) {
    // Once the program is ending every window just closes; before that the close box asks
    // whether to save, and the answer may keep the window open.
    if (ending_ || !closeQuestion_ || closeQuestion_())
        e->accept();
    else
        e->ignore();
}

void Form1::applyFocus(FocusRequest request) {
    const char* name = nullptr;
    switch (request) {
        case FocusRequest::Unchanged:
            return;
        case FocusRequest::Text5:
            name = "Text5";
            break;
        case FocusRequest::PointInput:
            name = "pointinput";
            break;
        case FocusRequest::SaveButton:
            name = "save";
            break;
    }
    // A modeless dialog the command opened (the text dialog) may have become the active window.
    activateWindow();
    if (auto* w = findChild<QWidget*>(name)) {
        w->setFocus(Qt::OtherFocusReason);
        keepFocusPastLateActivations(*this, *w);
    }
}

void Form1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (centred_) return;
    centred_ = true;
    if (const QScreen* s = screen()) fitOnScreen(s->availableGeometry());
    textBox("Text5").setFocus(Qt::OtherFocusReason);
}

void Form1::fitOnScreen(const QRect& available) {
    // The window system's frame around the window, where it is known already.
    const QSize frameExtra = frameGeometry().size() - size();
    const QSize room = available.size() - frameExtra;
    if (width() > room.width() || height() > room.height()) resize(size().boundedTo(room));
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    // Centred on a smaller area the title bar would lie above it, out of reach.
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top())));
    move(frame.topLeft());
}

}  // namespace moyan
