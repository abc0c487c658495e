// What the three results windows share: the picture behind them, Play Again, Exit and the menus.
#include "results_form.h"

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

// Font sizes are in points; the positions and sizes below are in twips, as placeTwips takes them.
constexpr double TextPoints = 12;
constexpr double TitlePoints = 13.5;
constexpr int LabelHeight = 375;
constexpr int ButtonTop = 3240;
constexpr int ButtonWidth = 1815;
constexpr int ButtonHeight = 495;

QPushButton* button(QWidget* parent, const QString& name, const QString& text, int left) {
    auto* widget = new QPushButton(text, parent);
    widget->setObjectName(name);
    widget->setFont(uiFont(TextPoints));
    // Both buttons share one row 3240 twips down and differ only in their left edge.
    placeTwips(widget, left, ButtonTop, ButtonWidth, ButtonHeight);
    // Enter presses the button that has the focus.
    widget->setAutoDefault(true);
    return widget;
}

} // namespace

QWidget* makeResultsBackground(QWidget* parent) {
    // The colour is the plain fill used in place of the picture.
    return new PictureBackground(parent, QStringLiteral(":/pairlo/results_background.png"),
                                 QColor(0xe8, 0xe2, 0xc8));
}

ResultsForm::ResultsForm(GameContext& context, const QString& name, int clientWidth,
                         int clientHeight, int waveLeft, int waveTop)
    : Form(context.windows, name), context(context) {
    setWindowTitle(tr("Pairlo"));
    setWindowIcon(readWindowIcon(QStringLiteral("game_icon")));
    // A fixed window: a close box, but no minimise or maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    background = makeResultsBackground(this);
    background->setObjectName(QStringLiteral("background"));
    background->setFixedSize(twipsSize(clientWidth, clientHeight));
    setCentralWidget(background);
    // The fixed-size constraint makes the window take the central widget's size, so the client
    // area is exactly the twips given.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    OmegaWave1 = new OWave(context.platform.sound, background);
    placeTwips(OmegaWave1, waveLeft, waveTop, 480, 480);

    cmdRestart = button(background, QStringLiteral("cmdRestart"), tr("Play Again"), 3360);
    cmdExit = button(background, QStringLiteral("cmdExit"), tr("Exit"), 5400);
    // This puts Exit ahead of Play Again in the tab order.
    QWidget::setTabOrder(cmdExit, cmdRestart);
    OmegaWave1->setAccessibleName(tr("Sound player"));
    connect(cmdRestart, &QPushButton::clicked, this, &ResultsForm::cmdRestart_Click);
    connect(cmdExit, &QPushButton::clicked, this, &ResultsForm::cmdExit_Click);

    mnuFile = addMenu(QStringLiteral("mnuFile"), tr("&File"));
    mnuPlayAgain = addMenuItem(mnuFile, QStringLiteral("mnuPlayAgain"), tr("&Play Again"));
    mnuExit = addMenuItem(mnuFile, QStringLiteral("mnuExit"), tr("E&xit"));
    mnuHelp = addMenu(QStringLiteral("mnuHelp"), tr("&Help"));
    mnuHowTo = addMenuItem(mnuHelp, QStringLiteral("mnuHowTo"), tr("&How to Play"));
    mnuHowTo->setShortcut(QKeySequence(Qt::Key_F1));
    mnuAbout = addMenuItem(mnuHelp, QStringLiteral("mnuAbout"), tr("&About"));
    // The buttons answer the access keys of the File menu's items; their captions stay as they
    // are.
    cmdRestart->setShortcut(QKeySequence::mnemonic(mnuPlayAgain->text()));
    cmdExit->setShortcut(QKeySequence::mnemonic(mnuExit->text()));
    connect(mnuPlayAgain, &QAction::triggered, this, &ResultsForm::mnuPlayAgain_Click);
    connect(mnuExit, &QAction::triggered, this, &ResultsForm::mnuExit_Click);
    connect(mnuHowTo, &QAction::triggered, this, &ResultsForm::mnuHowTo_Click);
    connect(mnuAbout, &QAction::triggered, this, &ResultsForm::mnuAbout_Click);

    // Exit comes first in the tab order, so it holds the focus when the window opens.
    cmdExit->setFocus();
}

QLabel* ResultsForm::label(const QString& name, const QString& text, int left, int top, int width,
                           Qt::Alignment alignment, bool title) {
    auto* widget = new QLabel(background);
    widget->setObjectName(name);
    widget->setAttribute(Qt::WA_TranslucentBackground);
    widget->setAutoFillBackground(false);
    widget->setFont(uiFont(title ? TitlePoints : TextPoints, title));
    // The label's full pixel size is kept as a property so that setCaption can return to it before
    // fitting each new text.
    widget->setProperty("fullPixelSize", widget->font().pixelSize());
    // Player names are shown as typed, never read as markup.
    widget->setTextFormat(Qt::PlainText);
    widget->setAlignment(alignment | Qt::AlignVCenter);
    placeTwips(widget, left, top, width, LabelHeight);
    setCaption(widget, text);
    return widget;
}

void ResultsForm::setCaption(QLabel* label, const QString& text) {
    label->setText(text);
    QFont font = label->font();
    // Each new text starts again from the label's own size before it is fitted.
    font.setPixelSize(label->property("fullPixelSize").toInt());
    label->setFont(font);
    fitFont(label, text);
}

void ResultsForm::placeRecordLine(int left, int top, int width, Qt::Alignment alignment) {
    labRecord = label(QStringLiteral("labRecord"), QString(), left, top, width, alignment);
    labRecord->hide();
}

void ResultsForm::showRecordLine(const QString& text) {
    setCaption(labRecord, text);
    labRecord->setAccessibleName(text);
    labRecord->show();
}

void ResultsForm::playWinSound() {
    // The wave file is set before every play, so the path is resolved by the platform each time a
    // window loads.
    OmegaWave1->setWaveFile(context.platform.path(soundFile(Sound::Win)));
    OmegaWave1->PlayWave();
}

void ResultsForm::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Centring happens only on the first show, so a window the player has moved keeps its place
    // when shown again.
    if (centred)
        return;
    centred = true;
    centreOnScreen();
}

void ResultsForm::keyPressEvent(QKeyEvent* event) {
    // Only Escape with no modifier acts; any other key, including Escape with a modifier, goes to
    // the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        cmdExit_Click();
        return;
    }
    Form::keyPressEvent(event);
}

void ResultsForm::Form_Unload() {
    // Stopping the wave on unload keeps the win sound from playing on after the window has gone.
    OmegaWave1->StopWave();
}

void ResultsForm::PlayAgain() {
    // The setup window is created anew, so it reads the preferences and categories again.
    context.windows.show(QStringLiteral("IntroForm"));
    context.windows.close(objectName());
}

void ResultsForm::cmdRestart_Click() {
    PlayAgain();
}

void ResultsForm::cmdExit_Click() {
    // Exit and the File menu's Exit both close only this window by its object name.
    context.windows.close(objectName());
}

void ResultsForm::mnuPlayAgain_Click() {
    PlayAgain();
}

void ResultsForm::mnuExit_Click() {
    context.windows.close(objectName());
}

void ResultsForm::mnuHowTo_Click() {
    HowToPlay(context);
}

void ResultsForm::mnuAbout_Click() {
    ShowAbout(context);
}

} // namespace pairlo
