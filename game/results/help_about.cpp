// The about window: who made the game, where more card sets are, and the shared help commands.
#include "help_about.h"

#include "help_commands.h"
#include "pictures.h"
#include "results_form.h"
#include "twips.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>

namespace pairlo {

namespace {

// The point size for most text and for the Back button. The line about one's own pictures uses 12
// instead.
constexpr double TextPoints = 9.75;

// A label drawn straight onto the picture behind it.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top,
              int width, int height, Qt::Alignment alignment, double points, bool bold = false) {
    auto* widget = new QLabel(text, parent);
    widget->setObjectName(name);
    // A translucent background with no auto-fill lets the picture behind the label show through.
    widget->setAttribute(Qt::WA_TranslucentBackground);
    widget->setAutoFillBackground(false);
    widget->setFont(uiFont(points, bold));
    // Top alignment is always added, so wrapped text begins at the top of its box.
    widget->setAlignment(alignment | Qt::AlignTop);
    widget->setWordWrap(true);
    placeTwips(widget, left, top, width, height);
    // fitFont runs after the font, wrapping and box are all in place.
    fitFont(widget, text);
    return widget;
}

} // namespace

HelpAbout::HelpAbout(GameContext& context)
    : Form(context.windows, QStringLiteral("HelpAbout")), context(context) {
    // The whole title, number included, is fixed text passed to tr.
    setWindowTitle(tr("Pairlo - Version 2.0"));
    setWindowIcon(readWindowIcon(QStringLiteral("game_icon")));
    // A fixed window: a close box, but no minimise or maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    background = makeResultsBackground(this);
    background->setObjectName(QStringLiteral("background"));
    background->setFixedSize(twipsSize(7365, 3885));
    setCentralWidget(background);
    // The window takes its central widget's size hint and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Every label and the button sit at fixed spots on the background, with no layout.
    QWidget* area = background;
    Label1 = label(area, QStringLiteral("Label1"),
                   tr("Pairlo is made by the Pairlo project. Free to play and share."), 240, 120,
                   6855, 330, Qt::AlignHCenter, TextPoints);
    // This line is not passed through tr and is the only bold text. It stays the same in every
    // language.
    Label9 = label(area, QStringLiteral("Label9"), QStringLiteral("pairlo@example.org"), 2640, 480,
                   2295, 255, Qt::AlignLeft, TextPoints, true);
    Label2 = label(area, QStringLiteral("Label2"),
                   tr("Based on the classic Memory / Concentration Game"), 240, 720, 6855, 330,
                   Qt::AlignHCenter, TextPoints);
    Label3 = label(area, QStringLiteral("Label3"),
                   tr("Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) "
                      "for details."),
                   480, 1320, 6615, 855, Qt::AlignLeft, 12);
    Label5 = label(area, QStringLiteral("Label5"), tr("- SEE -"), 3120, 2160, 975, 330,
                   Qt::AlignHCenter, TextPoints);
    // The card-sets address is shown as plain text. No click on it is handled here.
    Label4 = label(area, QStringLiteral("Label4"), CardSetsAddress, 120, 2520, 7095, 330,
                   Qt::AlignHCenter, TextPoints);
    Label6 = label(area, QStringLiteral("Label6"), tr("for more cardsets!"), 2160, 2880, 2895, 330,
                   Qt::AlignHCenter, TextPoints);
    Command1 = new QPushButton(tr("Back"), area);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(uiFont(TextPoints));
    placeTwips(Command1, 5400, 3120, 1815, 495);
    connect(Command1, &QPushButton::clicked, this, &HelpAbout::Command1_Click);
    // Enter presses "Back" while it has the focus; Alt with its first letter is its access key.
    Command1->setAutoDefault(true);
    // The access key is translatable, with a context note, so each language can match its own word
    // for Back.
    Command1->setShortcut(QKeySequence(tr("Alt+B", "access key of Back")));

    // Each menu item is connected below to one of the _Click methods.
    mnuFile = addMenu(QStringLiteral("mnuFile"), tr("&File"));
    mnuExit = addMenuItem(mnuFile, QStringLiteral("mnuExit"), tr("E&xit"));
    mnuEdit = addMenu(QStringLiteral("mnuEdit"), tr("&Edit Categories"));
    mnuEditINI =
        addMenuItem(mnuEdit, QStringLiteral("mnuEditINI"), tr("Edit Categories in &INI File"));
    mnuHelp = addMenu(QStringLiteral("mnuHelp"), tr("&Help"));
    mnuHowTo = addMenuItem(mnuHelp, QStringLiteral("mnuHowTo"), tr("&How to Play"));
    // F1 opens the instructions from this window as well.
    mnuHowTo->setShortcut(QKeySequence(Qt::Key_F1));
    connect(mnuExit, &QAction::triggered, this, &HelpAbout::mnuExit_Click);
    connect(mnuEditINI, &QAction::triggered, this, &HelpAbout::mnuEditINI_Click);
    connect(mnuHowTo, &QAction::triggered, this, &HelpAbout::mnuHowTo_Click);
    // Back starts with the focus, so Enter presses it at once.
    Command1->setFocus();
    centreOnScreen();
}

void HelpAbout::Command1_Click() {
    // Closes this window through the registry by its object name.
    context.windows.close(objectName());
}

void HelpAbout::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape acts like Back. With modifiers, the key goes on to Form.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        Command1_Click();
        return;
    }
    Form::keyPressEvent(event);
}

void HelpAbout::mnuExit_Click() {
    // Like Command1_Click, this closes only this window through the registry.
    context.windows.close(objectName());
}

void HelpAbout::mnuEditINI_Click() {
    // Passes the whole context to EditIni.
    EditIni(context);
}

void HelpAbout::mnuHowTo_Click() {
    // Passes the whole context to HowToPlay.
    HowToPlay(context);
}

} // namespace pairlo
