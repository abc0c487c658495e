// What the three results windows share: the picture behind them, Play Again, Exit and the menus.
#include "results_window.h"

#include "backgrounds.h"
#include "help_commands.h"
#include "pictures.h"
#include "twips.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>

namespace pairlo {

namespace {

// Point sizes for uiFont: the buttons and ordinary labels use TextPoints, and window titles use
// the larger TitlePoints.
constexpr double TextPoints = 12;
constexpr double TitlePoints = 13.5;
// All positions and sizes here are in twips. Both buttons share ButtonTop, ButtonWidth and
// ButtonHeight, so only the left edge differs: Play Again at 3360 ends at 5175, and Exit at 5400
// ends at 7215, inside a 7350-wide window.
constexpr int LabelHeight = 375;
constexpr int ButtonTop = 3240;
constexpr int ButtonWidth = 1815;
constexpr int ButtonHeight = 495;

// Makes one of the two bottom buttons on the picture. It carries an object name so that it can be
// looked up by name; the caller gives only the caption and the left edge.
QPushButton* button(QWidget* parent, const QString& name, const QString& text, int left) {
    auto* widget = new QPushButton(text, parent);
    widget->setObjectName(name);
    widget->setFont(uiFont(TextPoints));
    placeTwips(widget, left, ButtonTop, ButtonWidth, ButtonHeight);
    // Enter presses the button that has the focus.
    widget->setAutoDefault(true);
    return widget;
}

} // namespace

// The colour is the plain fill used in place of the picture when the picture is missing.
QWidget* makeResultsBackground(QWidget* parent) {
    return new PictureBackground(parent, QStringLiteral(":/pairlo/results_background.png"),
                                 QColor(0xe8, 0xe2, 0xc8));
}

// Builds the frame shared by the results windows. The subclass constructor then adds its own
// labels on `background`, and its load fills them in.
ResultsWindow::ResultsWindow(GameContext& context, const QString& name, int clientWidth,
                             int clientHeight, int waveLeft, int waveTop)
    : NamedWindow(context.windows, name), context(context) {
    setWindowTitle(tr("Pairlo"));
    setWindowIcon(readWindowIcon(QStringLiteral("game_icon")));
    // A fixed window: a close box, but no minimise or maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    // The picture is fixed at the client size converted from twips. With SetFixedSize on the
    // layout, the window takes exactly that size plus its menu bar and cannot be resized.
    background = makeResultsBackground(this);
    background->setObjectName(QStringLiteral("background"));
    background->setFixedSize(twipsSize(clientWidth, clientHeight));
    setCentralWidget(background);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The sound control is a child of the picture, in a 480 by 480 twip square at the position
    // each subclass passes, for example 120, 3360 for the statistics window.
    soundPlayer = new SoundPlayer(context.platform.sound, background);
    placeTwips(soundPlayer, waveLeft, waveTop, 480, 480);

    playAgainButton = button(background, QStringLiteral("playAgainButton"), tr("Play Again"), 3360);
    exitButton = button(background, QStringLiteral("exitButton"), tr("Exit"), 5400);
    // Tab moves from Exit on to Play Again.
    QWidget::setTabOrder(exitButton, playAgainButton);
    soundPlayer->setAccessibleName(tr("Sound player"));
    // The buttons and the File menu items lead to the same two slots, so Play Again and Exit
    // behave the same whichever way they are chosen.
    connect(playAgainButton, &QPushButton::clicked, this, &ResultsWindow::playAgain);
    connect(exitButton, &QPushButton::clicked, this, &ResultsWindow::quit);

    fileMenu = addMenu(QStringLiteral("fileMenu"), tr("&File"));
    playAgainAction = addMenuItem(fileMenu, QStringLiteral("playAgainAction"), tr("&Play Again"));
    exitAction = addMenuItem(fileMenu, QStringLiteral("exitAction"), tr("E&xit"));
    helpMenu = addMenu(QStringLiteral("helpMenu"), tr("&Help"));
    howToPlayAction = addMenuItem(helpMenu, QStringLiteral("howToPlayAction"), tr("&How to Play"));
    // F1 triggers How to Play just as the Help menu entry does.
    howToPlayAction->setShortcut(QKeySequence(Qt::Key_F1));
    aboutAction = addMenuItem(helpMenu, QStringLiteral("aboutAction"), tr("&About"));
    // The buttons answer the access keys of the File menu's items; their captions stay as they
    // are.
    playAgainButton->setShortcut(QKeySequence::mnemonic(playAgainAction->text()));
    // The mnemonic of "E&xit" is Alt+X and that of "&Play Again" is Alt+P, so these keys press the
    // buttons directly.
    exitButton->setShortcut(QKeySequence::mnemonic(exitAction->text()));
    connect(playAgainAction, &QAction::triggered, this, &ResultsWindow::playAgain);
    connect(exitAction, &QAction::triggered, this, &ResultsWindow::quit);
    connect(howToPlayAction, &QAction::triggered, this, &ResultsWindow::showInstructions);
    connect(aboutAction, &QAction::triggered, this, &ResultsWindow::showAbout);

    // Exit comes first in the tab order, so it holds the focus when the window opens.
    exitButton->setFocus();
}

// The label is a child of the picture, not of the window. Its translucent, unfilled background
// lets the picture show through behind the text.
QLabel* ResultsWindow::label(const QString& name, const QString& text, int left, int top, int width,
                             Qt::Alignment alignment, bool title) {
    auto* widget = new QLabel(background);
    widget->setObjectName(name);
    widget->setAttribute(Qt::WA_TranslucentBackground);
    widget->setAutoFillBackground(false);
    widget->setFont(uiFont(title ? TitlePoints : TextPoints, title));
    // The starting pixel size is stored on the label so that setCaption can return to it for every
    // new text. Without it, a label shrunk for a long name would stay small for a short one.
    widget->setProperty("fullPixelSize", widget->font().pixelSize());
    // Player names are shown as typed, never read as markup.
    widget->setTextFormat(Qt::PlainText);
    // Vertical centring is always added to the given horizontal alignment, so text sits in the
    // middle of the 375-twip height.
    widget->setAlignment(alignment | Qt::AlignVCenter);
    placeTwips(widget, left, top, width, LabelHeight);
    // The first text goes through setCaption too, so it is fitted exactly like later texts.
    setCaption(widget, text);
    return widget;
}

// Static, because it needs only the label passed in and the size that label() stored on it.
void ResultsWindow::setCaption(QLabel* label, const QString& text) {
    label->setText(text);
    QFont font = label->font();
    // Each new text starts again from the label's own size before it is fitted.
    font.setPixelSize(label->property("fullPixelSize").toInt());
    label->setFont(font);
    // fitFont does the shrinking, working on the text just set and starting from the full size
    // restored above.
    fitFont(label, text);
}

// The record line starts empty and hidden, so a game without a new best shows nothing there. This
// must be called before showRecordLine, since recordLine is null until then.
void ResultsWindow::placeRecordLine(int left, int top, int width, Qt::Alignment alignment) {
    recordLine = label(QStringLiteral("recordLine"), QString(), left, top, width, alignment);
    recordLine->hide();
}

// The accessible name is set to the same text, so a screen reader announces the message.
void ResultsWindow::showRecordLine(const QString& text) {
    setCaption(recordLine, text);
    recordLine->setAccessibleName(text);
    recordLine->show();
}

// The path of the win sound is built from the platform each time, then played through this
// window's control.
void ResultsWindow::playWinSound() {
    soundPlayer->setFile(context.platform.path(soundFile(Sound::Win)));
    soundPlayer->play();
}

// The base class handles the show first. Centring happens on the first show only; the flag is set
// before the move, so later shows leave the window where it is.
void ResultsWindow::showEvent(QShowEvent* event) {
    NamedWindow::showEvent(event);
    if (centred)
        return;
    centred = true;
    centreOnScreen();
}

// Only a bare Escape leaves the window. Escape with a modifier, and every other key, goes on to
// NamedWindow. Accepting the event stops it there.
void ResultsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        quit();
        return;
    }
    NamedWindow::keyPressEvent(event);
}

// Stops any sound still playing, so it does not outlast the window.
void ResultsWindow::unload() {
    soundPlayer->stop();
}

// The setup window is shown before this one closes, so another window is already open at that
// point.
void ResultsWindow::playAgain() {
    // The setup window is created anew, so it reads the preferences and categories again.
    context.windows.show(QStringLiteral("SetupWindow"));
    context.windows.close(objectName());
}

// Closes this window by the object name it was registered under.
void ResultsWindow::quit() {
    context.windows.close(objectName());
}

void ResultsWindow::showInstructions() {
    openInstructions(context);
}

void ResultsWindow::showAbout() {
    showAboutWindow(context);
}

} // namespace pairlo
