// The about window: who made the game, where more card sets are, and the shared help commands.
#include "about_window.h"

#include "help_commands.h"
#include "pictures.h"
#include "program_start.h"
#include "results_window.h"
#include "twips.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>

namespace pairlo {

namespace {

// The point size for most of this window's text and for the Back button. Only the line about one's
// own pictures uses 12 instead.
constexpr double TextPoints = 9.75;

// A label drawn straight onto the picture behind it.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top,
              int width, int height, Qt::Alignment alignment, double points, bool bold = false) {
    auto* widget = new QLabel(text, parent);
    widget->setObjectName(name);
    // A translucent background with no auto-fill lets the results picture behind the label show
    // through around the text.
    widget->setAttribute(Qt::WA_TranslucentBackground);
    widget->setAutoFillBackground(false);
    widget->setFont(uiFont(points, bold));
    // Top alignment is always added to the caller's horizontal alignment, so wrapped text starts
    // at the top of its box.
    widget->setAlignment(alignment | Qt::AlignTop);
    widget->setWordWrap(true);
    placeTwips(widget, left, top, width, height);
    // fitFont runs last, after the font, wrapping and box are all set on the label it is given.
    fitFont(widget, text);
    return widget;
}

} // namespace

AboutWindow::AboutWindow(GameContext& context)
    : NamedWindow(context.windows, QStringLiteral("AboutWindow")), context(context) {
    // The version in the title comes from programVersion at run time.
    setWindowTitle(tr("Pairlo - Version %1").arg(programVersion()));
    setWindowIcon(readWindowIcon(QStringLiteral("game_icon")));
    // A fixed window: a close box, but no minimise or maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    background = makeResultsBackground(this);
    background->setObjectName(QStringLiteral("background"));
    // The background has a fixed size. The labels and button below are placed at fixed spots on it
    // rather than in a layout.
    background->setFixedSize(twipsSize(7365, 3885));
    setCentralWidget(background);
    // SetFixedSize makes the window take its central widget's size hint and keeps the user from
    // resizing it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* area = background;
    madeByLine = label(area, QStringLiteral("madeByLine"),
                       tr("Pairlo is made by the Pairlo project. Free to play and share."), 240,
                       120, 6855, 330, Qt::AlignHCenter, TextPoints);
    // The contact line is not passed through tr, so it reads the same in every language. It is the
    // only bold text in the window.
    contactAddress =
        label(area, QStringLiteral("contactAddress"), QStringLiteral("pairlo@example.org"), 2640,
              480, 2295, 255, Qt::AlignLeft, TextPoints, true);
    basedOnLine = label(area, QStringLiteral("basedOnLine"),
                        tr("Based on the classic Memory / Concentration Game"), 240, 720, 6855, 330,
                        Qt::AlignHCenter, TextPoints);
    ownPicturesLine =
        label(area, QStringLiteral("ownPicturesLine"),
              tr("Add your own covercards, categories, and pictures!  See PAIRLO.TXT (F1) "
                 "for details."),
              480, 1320, 6615, 855, Qt::AlignLeft, 12);
    seeLine = label(area, QStringLiteral("seeLine"), tr("- SEE -"), 3120, 2160, 975, 330,
                    Qt::AlignHCenter, TextPoints);
    // The card-sets address is plain label text. Nothing here opens it when clicked.
    cardSetsLink = label(area, QStringLiteral("cardSetsLink"), CardSetsAddress, 120, 2520, 7095,
                         330, Qt::AlignHCenter, TextPoints);
    moreCardSetsLine = label(area, QStringLiteral("moreCardSetsLine"), tr("for more cardsets!"),
                             2160, 2880, 2895, 330, Qt::AlignHCenter, TextPoints);
    backButton = new QPushButton(tr("Back"), area);
    backButton->setObjectName(QStringLiteral("backButton"));
    backButton->setFont(uiFont(TextPoints));
    placeTwips(backButton, 5400, 3120, 1815, 495);
    connect(backButton, &QPushButton::clicked, this, &AboutWindow::goBack);
    // Enter presses "Back" while it has the focus; Alt with its first letter is its access key.
    backButton->setAutoDefault(true);
    // The access key is translatable, with a context note, so each language can choose a letter
    // that fits its own word for Back.
    backButton->setShortcut(QKeySequence(tr("Alt+B", "access key of Back")));

    fileMenu = addMenu(QStringLiteral("fileMenu"), tr("&File"));
    // Exit and Back both end up closing only this window through the registry.
    exitAction = addMenuItem(fileMenu, QStringLiteral("exitAction"), tr("E&xit"));
    editMenu = addMenu(QStringLiteral("editMenu"), tr("&Edit Categories"));
    editCategoriesAction = addMenuItem(editMenu, QStringLiteral("editCategoriesAction"),
                                       tr("Edit Categories in &INI File"));
    helpMenu = addMenu(QStringLiteral("helpMenu"), tr("&Help"));
    howToPlayAction = addMenuItem(helpMenu, QStringLiteral("howToPlayAction"), tr("&How to Play"));
    // F1 opens the instructions from this window as well.
    howToPlayAction->setShortcut(QKeySequence(Qt::Key_F1));
    connect(exitAction, &QAction::triggered, this, &AboutWindow::quit);
    connect(editCategoriesAction, &QAction::triggered, this, &AboutWindow::editCategories);
    connect(howToPlayAction, &QAction::triggered, this, &AboutWindow::showInstructions);
    // Back starts with the focus, so Enter presses it right away.
    backButton->setFocus();
    centreOnScreen();
}

void AboutWindow::goBack() {
    // Closes this window through the registry, using the window's object name.
    context.windows.close(objectName());
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape goes back. With any modifier held, the key goes on to NamedWindow's
    // handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        goBack();
        return;
    }
    NamedWindow::keyPressEvent(event);
}

void AboutWindow::quit() {
    // Does the same as goBack: the registry closes this window by its name.
    context.windows.close(objectName());
}

void AboutWindow::editCategories() {
    // Uses the shared category-file command from help_commands, with the whole context.
    editCategoryFile(context);
}

void AboutWindow::showInstructions() {
    // Uses the shared instructions command from help_commands.
    openInstructions(context);
}

} // namespace pairlo
