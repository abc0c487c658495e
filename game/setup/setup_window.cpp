// The setup window: its controls, menus and the handlers of the choices.
#include "setup_window.h"

#include "backgrounds.h"
#include "category_names.h"
#include "core/board_size.h"
#include "core/preferences.h"
#include "pictures.h"
#include "results/help_commands.h"
#include "twips.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <initializer_list>

namespace pairlo {

namespace {

// Starting point size for the font of every control that control() builds.
constexpr double ControlPoints = 13.5;
// Tops in twips of player rows 1 to 4, indexed by row number; entry 0 is not read, because the row
// loops start at 1. The rows are 480 twips apart.
constexpr int RowTops[5] = {0, 3120, 3600, 4080, 4560};

// Straight double quotes typed or pasted into a name box become typographic ones.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text in place and always answers Acceptable, so no typed or pasted text is ever
    // refused. The box gets the rewritten quotes instead.
    State validate(QString& input, int&) const override {
        input = withTypographicQuotes(input);
        return Acceptable;
    }
};

// Shows and enables the controls, or hides and disables them.
void setAvailable(std::initializer_list<QWidget*> widgets, bool available) {
    // Enabled and visible change together, so a hidden control takes neither clicks nor focus.
    // isTimedStateOn reads the enabled flag that this sets on the time buttons.
    for (QWidget* widget : widgets) {
        widget->setEnabled(available);
        widget->setVisible(available);
    }
}

// Builds one control of type W as a child of `parent`, so the parent deletes it. The control is
// named, given the control font and placed in twips.
template <typename W>
W* control(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setFont(uiFont(ControlPoints));
    placeTwips(widget, left, top, width, height);
    return widget;
}

// AlignVCenter is always added, so callers pass only the horizontal alignment. Left is used when
// none is given.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top,
              int width, int height, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* widget = control<QLabel>(parent, name, left, top, width, height);
    widget->setText(text);
    widget->setAlignment(alignment | Qt::AlignVCenter);
    fitFont(widget, text);
    return widget;
}

// Buttons are built like labels: a named child with the control font and twips placement, and the
// font fitted to its text.
QPushButton* button(QWidget* parent, const QString& name, const QString& text, int left, int top,
                    int width, int height) {
    auto* widget = control<QPushButton>(parent, name, left, top, width, height);
    widget->setText(text);
    fitFont(widget, text);
    // Enter presses the button that has the focus, as Space does.
    widget->setAutoDefault(true);
    return widget;
}

} // namespace

// The callback runs before the list opens, so its sound plays as the list appears. An empty
// std::function is skipped.
void DropDownList::showPopup() {
    if (onDropDown)
        onDropDown();
    QComboBox::showPopup();
}

// Controls are built before menus because buildSeatMenus needs the name boxes and the File menu's
// Exit item. SetFixedSize pins the window to its fixed-size background, so it cannot be resized.
// Each tick of startPause ends the start in finishStart.
SetupWindow::SetupWindow(GameContext& context)
    : NamedWindow(context.windows, QStringLiteral("SetupWindow")), context(context),
      startPause(context.platform.timers) {
    setWindowTitle(tr("Pairlo"));
    setWindowIcon(readWindowIcon(QStringLiteral("game_icon")));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    buildControls();
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    startPause.setOnTick([this] { finishStart(); });
}

void SetupWindow::buildControls() {
    // A soft blue from top to bottom where the picture is missing.
    QLinearGradient fill(0, 0, 0, 1);
    // In object mode the gradient's 0-to-1 coordinates run over the widget's own box. So (0,0) to
    // (0,1) spans top to bottom at any size.
    fill.setCoordinateMode(QGradient::ObjectMode);
    fill.setColorAt(0, QColor(0xe4, 0xee, 0xf6));
    fill.setColorAt(1, QColor(0xb8, 0xcc, 0xdf));
    background = new PictureBackground(this, QStringLiteral(":/pairlo/setup_background.jpg"), fill);
    background->setObjectName(QStringLiteral("background"));
    // Every control below is placed inside this 7425 by 6225 twip area.
    background->setFixedSize(twipsSize(7425, 6225));
    setCentralWidget(background);
    QWidget* area = background;

    categoryLabel =
        label(area, QStringLiteral("categoryLabel"), tr("Picture Category:"), 720, 960, 2295, 375);
    // Index 0 is the random entry; load selects it before any saved category.
    categoryList =
        control<DropDownList>(area, QStringLiteral("categoryList"), 3120, 960, 3975, 480);
    // The list shows the word in the player's language; the game keeps the one name.
    categoryList->addItem(tr(" Random (all categories)"));
    sizeLabel = label(area, QStringLiteral("sizeLabel"), tr("Game Size:"), 1440, 1680, 1575, 375);
    sizeList = control<DropDownList>(area, QStringLiteral("sizeList"), 3120, 1680, 3975, 480);
    // Sizes sit at indexes 0 to 2, smallest first. chooseSize steps down by index to a smaller
    // board, so this order matters.
    sizeList->addItems({tr("Small - 20 Cards"), tr("Medium - 30 Cards"), tr("Large - 42 Cards")});

    timedGameButton =
        button(area, QStringLiteral("timedGameButton"), tr("Time Game"), 240, 2400, 1695, 495);
    timeMinusButton =
        button(area, QStringLiteral("timeMinusButton"), QStringLiteral("-"), 2160, 2400, 495, 495);
    // The limit is kept only as this label's text; stepTimeLimit reads it and writes it back.
    timeLimitDisplay = label(area, QStringLiteral("timeLimitDisplay"), QStringLiteral("1:00"), 2640,
                             2400, 735, 495, Qt::AlignHCenter);
    timePlusButton =
        button(area, QStringLiteral("timePlusButton"), QStringLiteral("+"), 3360, 2400, 495, 495);
    // The time controls stay hidden and disabled until the timed state is entered. isTimedStateOn
    // therefore starts false.
    setAvailable({timeMinusButton, timeLimitDisplay, timePlusButton}, false);
    playersLabel =
        label(area, QStringLiteral("playersLabel"), tr("Players:"), 4440, 2400, 975, 375);
    playerMinusButton = button(area, QStringLiteral("playerMinusButton"), QStringLiteral("-"), 5640,
                               2400, 495, 495);
    // The player count lives only in this text; every reader turns it back into a number with
    // textToInteger.
    playerCountDisplay = label(area, QStringLiteral("playerCountDisplay"), QStringLiteral("1"),
                               6120, 2400, 495, 495, Qt::AlignHCenter);
    playerPlusButton =
        button(area, QStringLiteral("playerPlusButton"), QStringLiteral("+"), 6600, 2400, 495, 495);

    // Rows are numbered 1 to 4, so the five-entry arrays leave entry 0 empty.
    for (int row = 1; row <= 4; ++row) {
        const QString index = QStringLiteral("[%1]").arg(row);
        const int top = RowTops[row];
        rowLabels[row] =
            label(area, QStringLiteral("rowLabels") + index, tr("Player"), 960, top, 975, 375);
        rowNumbers[row] = label(area, QStringLiteral("rowNumbers") + index, QString::number(row),
                                1920, top, 255, 375);
        nameLabels[row] =
            label(area, QStringLiteral("nameLabels") + index, tr("Name:"), 2280, top, 975, 375);
        nameBoxes[row] =
            control<QLineEdit>(area, QStringLiteral("nameBoxes") + index, 3480, top, 3615, 495);
        // Lifts QLineEdit's default limit of 32767 characters, so no name is cut short.
        nameBoxes[row]->setMaxLength(std::numeric_limits<int>::max());
        // The validator is a child of its box and is deleted with it.
        nameBoxes[row]->setValidator(new NameValidator(nameBoxes[row]));
        nameBoxes[row]->setText(defaultPlayerName(row));
    }

    shuffleButton = button(area, QStringLiteral("shuffleButton"), tr("Intermittent Shuffle:"), 240,
                           5400, 2655, 495);
    shuffleDisplay = label(area, QStringLiteral("shuffleDisplay"), QStringLiteral("off"), 2880,
                           5400, 735, 495, Qt::AlignHCenter);
    // Sets the "value" property that toggleShuffle later reads.
    showAutoShuffle(false);
    beginGameButton =
        button(area, QStringLiteral("beginGameButton"), tr("Begin Game"), 4680, 5280, 2415, 615);
    soundPlayer = new SoundPlayer(context.platform.sound, area);

    // Names for assistive technology where a control's own text does not say what it is.
    // A list is named by the label beside it (on Linux a list's name is its chosen entry).
    categoryLabel->setBuddy(categoryList);
    sizeLabel->setBuddy(sizeList);
    categoryList->setAccessibleName(tr("Picture category"));
    sizeList->setAccessibleName(tr("Game size"));
    timeMinusButton->setAccessibleName(tr("Less time"));
    timePlusButton->setAccessibleName(tr("More time"));
    playerMinusButton->setAccessibleName(tr("Fewer players"));
    playerPlusButton->setAccessibleName(tr("More players"));
    for (int row = 1; row <= 4; ++row)
        nameBoxes[row]->setAccessibleName(tr("Player %1 name").arg(row));
    soundPlayer->setAccessibleName(tr("Sound player"));
    // Gives the three setting labels their first accessible names, from the texts set above.
    describeSettings();

    // Labels take no focus; the tab order runs from "Begin Game" down the window.
    QWidget* order[] = {beginGameButton, categoryList,   sizeList,          timedGameButton,
                        timeMinusButton, timePlusButton, playerMinusButton, playerPlusButton,
                        nameBoxes[1],    nameBoxes[2],   nameBoxes[3],      nameBoxes[4],
                        shuffleButton};
    // Links each widget to the next. The i + 1 bound keeps the last pair inside the array: 13
    // widgets give 12 calls.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // Qt emits activated only for a choice the player makes, not for setCurrentIndex. So select()
    // calls the handlers itself.
    categoryList->onDropDown = [this] { openCategoryList(); };
    sizeList->onDropDown = [this] { openSizeList(); };
    // The lambdas drop the index that activated carries; the handlers read the list's current
    // index.
    connect(categoryList, &QComboBox::activated, this, [this] { chooseCategory(); });
    connect(sizeList, &QComboBox::activated, this, [this] { chooseSize(); });
    connect(playerPlusButton, &QPushButton::clicked, this, &SetupWindow::addPlayer);
    connect(playerMinusButton, &QPushButton::clicked, this, &SetupWindow::removePlayer);
    connect(timedGameButton, &QPushButton::clicked, this, &SetupWindow::toggleTimedGame);
    connect(timePlusButton, &QPushButton::clicked, this, &SetupWindow::lengthenTimeLimit);
    connect(timeMinusButton, &QPushButton::clicked, this, &SetupWindow::shortenTimeLimit);
    connect(shuffleButton, &QPushButton::clicked, this, &SetupWindow::toggleShuffle);
    connect(beginGameButton, &QPushButton::clicked, this, &SetupWindow::beginGame);
}

void SetupWindow::buildMenus() {
    fileMenu = addMenu(QStringLiteral("fileMenu"), tr("&File"));
    resumeAction = addMenuItem(fileMenu, QStringLiteral("resumeAction"), tr("&Resume Game"));
    // Resume Game starts disabled.
    resumeAction->setEnabled(false);
    exitAction = addMenuItem(fileMenu, QStringLiteral("exitAction"), tr("E&xit"));
    editMenu = addMenu(QStringLiteral("editMenu"), tr("&Edit Categories"));
    runInstallerAction =
        addMenuItem(editMenu, QStringLiteral("runInstallerAction"), tr("&Run Cardset Installer"));
    editCategoriesAction = addMenuItem(editMenu, QStringLiteral("editCategoriesAction"),
                                       tr("Edit &INI File Directly"));
    helpMenu = addMenu(QStringLiteral("helpMenu"), tr("&Help"));
    howToPlayAction = addMenuItem(helpMenu, QStringLiteral("howToPlayAction"), tr("&How to Play"));
    howToPlayAction->setShortcut(QKeySequence(Qt::Key_F1));
    bestGamesAction =
        addMenuItem(helpMenu, QStringLiteral("bestGamesAction"), tr("&Best Games..."));
    languageAction = addMenuItem(helpMenu, QStringLiteral("languageAction"), tr("&Language..."));
    aboutAction = addMenuItem(helpMenu, QStringLiteral("aboutAction"), tr("&About"));

    connect(resumeAction, &QAction::triggered, this, &SetupWindow::resumeGame);
    connect(exitAction, &QAction::triggered, this, &SetupWindow::quit);
    connect(runInstallerAction, &QAction::triggered, this, &SetupWindow::runInstaller);
    connect(editCategoriesAction, &QAction::triggered, this, &SetupWindow::editCategories);
    connect(howToPlayAction, &QAction::triggered, this, &SetupWindow::showInstructions);
    connect(bestGamesAction, &QAction::triggered, this, &SetupWindow::showBestGames);
    connect(aboutAction, &QAction::triggered, this, &SetupWindow::showAbout);
    connect(languageAction, &QAction::triggered, this, &SetupWindow::chooseLanguage);
    // Comes last because it inserts the Computer Players menu before the Exit item made above.
    buildSeatMenus();
}

namespace {

// On a touch screen a finger held still on the widget for a moment asks for its context menu, as
// the right mouse button does; a tap or a swipe stays what it was. A line edit takes no touch
// events itself, so the finger reaches it as the mouse that Qt makes of it: press, moves, release.
class LongPress : public QObject {
public:
    // The filter is a child of the widget, so it lives and dies with it. Its timeout asks for the
    // context menu at the press point. That needs the widget's policy set to CustomContextMenu,
    // which buildSeatMenus does.
    explicit LongPress(QWidget* widget) : QObject(widget), widget(widget) {
        timer.setSingleShot(true);
        timer.setInterval(600);
        connect(&timer, &QTimer::timeout, this,
                [this] { emit this->widget->customContextMenuRequested(pressedAt); });
        widget->installEventFilter(this);
    }

protected:
    // Always returns false, so the widget still gets every event; the filter only watches.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: // a second tap soon after the first
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            // Only a left press from a touch screen starts the 600 ms wait, so real mouse presses
            // never open the menu this way.
            if (event->type() != QEvent::MouseMove) {
                const bool finger = mouse->device() && mouse->device()->type() ==
                                                           QInputDevice::DeviceType::TouchScreen;
                if (finger && mouse->button() == Qt::LeftButton) {
                    pressedAt = at;
                    timer.start();
                }
            } else if ((at - pressedAt).manhattanLength() > 12) {
                timer.stop();
            }
            break;
        }
        // Lifting the finger before 600 ms is a tap, so the wait ends. The wait also ends when the
        // widget hides or loses focus.
        case QEvent::MouseButtonRelease:
        case QEvent::Hide:
        case QEvent::FocusOut:
            timer.stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* widget;
    QTimer timer;
    QPoint pressedAt;
};

// No pointer is kept: the LongPress is owned by `widget` through its QObject parent.
void openContextMenuOnLongPress(QWidget* widget) {
    new LongPress(widget);
}

} // namespace

// Only seats 2 to 4 get a choice; seat 1 always has a menu-free name box.
void SetupWindow::buildSeatMenus() {
    // The File menu holds who takes each seat; each seat's name box offers the same choices in
    // its context menu (the menu key or Shift+F10 opens it from the keyboard).
    seatsMenu = new QMenu(tr("Computer &Players"), this);
    seatsMenu->setObjectName(QStringLiteral("seatsMenu"));
    // Both go before Exit, so the File menu reads Resume Game, Computer Players, a separator,
    // Exit.
    fileMenu->insertMenu(exitAction, seatsMenu);
    fileMenu->insertSeparator(exitAction);
    // A choice's index is the `computer` value passed on: 0 is a person, and 1 to 3 are the
    // strengths.
    const QString choices[4] = {tr("&Person"), tr("Computer: &Beginner"), tr("Computer: &Good"),
                                tr("Computer: P&erfect memory")};
    for (int row = 2; row <= 4; ++row) {
        // The seat's number is its access key.
        seatMenus[row] = seatsMenu->addMenu(tr("Player %1").arg(QStringLiteral("&%1").arg(row)));
        seatMenus[row]->setObjectName(QStringLiteral("seatMenus[%1]").arg(row));
        // A QActionGroup is exclusive by default, so only one choice per seat is checked.
        auto* group = new QActionGroup(seatMenus[row]);
        for (int computer = 0; computer < 4; ++computer) {
            QAction* action = seatMenus[row]->addAction(choices[computer]);
            action->setObjectName(QStringLiteral("seatChoices[%1][%2]").arg(row).arg(computer));
            action->setCheckable(true);
            // Person starts checked, matching seatComputer, which starts all zero.
            action->setChecked(computer == 0);
            group->addAction(action);
            seatChoices[row][computer] = action;
            connect(action, &QAction::triggered, this,
                    [this, row, computer] { chooseSeat(row, computer); });
        }
        nameBoxes[row]->setContextMenuPolicy(Qt::CustomContextMenu);
        openContextMenuOnLongPress(nameBoxes[row]);
        // The context menu shares the seat menu's own QAction objects, so a check made in either
        // menu shows in both. The menu from createStandardContextMenu belongs to the caller and is
        // deleted after exec. Its submenu goes with it, but the shared actions stay with
        // seatMenus[row].
        connect(nameBoxes[row], &QWidget::customContextMenuRequested, this, [this, row](QPoint at) {
            QMenu* menu = nameBoxes[row]->createStandardContextMenu();
            menu->addSeparator();
            QMenu* seat = menu->addMenu(tr("Player %1 is").arg(row));
            seat->addActions(seatMenus[row]->actions());
            menu->exec(nameBoxes[row]->mapToGlobal(at));
            delete menu;
        });
    }
    // Sets the seat menus' enabled state from the starting player count.
    enableSeatChoices();
}

void SetupWindow::chooseSeat(int row, int computer) {
    // Refuses a row or strength out of range, and a seat whose menu is disabled because the row is
    // not in play.
    if (row < 2 || row > 4 || computer < 0 || computer > 3 || !seatMenus[row]->isEnabled())
        return;
    showSeat(row, computer);
    play(Sound::Click05);
}

// computer is clamped to 0 to 3. The stored name is swapped only when the seat moves between a
// person and the computer. So Beginner (1) to Good (2) keeps the person's saved name, while Good
// (2) to Person (0) brings it back.
void SetupWindow::showSeat(int row, int computer) {
    if (row < 2 || row > 4)
        return;
    computer = std::clamp(computer, 0, 3);
    if ((seatComputer[row] != 0) != (computer != 0)) {
        // The name box shows the computer with its strength in place of the person's name, which
        // comes back when a person takes the seat again.
        const QValidator* typing = nameBoxes[row]->validator();
        nameBoxes[row]->setValidator(nullptr);
        if (computer != 0) {
            seatPersonName[row] = nameBoxes[row]->text();
        } else {
            nameBoxes[row]->setText(seatPersonName[row]);
            seatPersonName[row].clear();
        }
        nameBoxes[row]->setValidator(typing);
    }
    seatComputer[row] = computer;
    seatChoices[row][computer]->setChecked(true);
    // A computer's seat cannot be typed in. A person's seat gets back the plain font and name that
    // showComputerNames replaced.
    nameBoxes[row]->setReadOnly(computer != 0);
    if (computer == 0) {
        nameBoxes[row]->setFont(uiFont(ControlPoints));
        nameBoxes[row]->setAccessibleName(tr("Player %1 name").arg(row));
    }
    showComputerNames();
}

// Timed games count as one player, so no seat is in play. Only seats in play are counted: with 3
// players and seats 2 to 4 all given to the computer, computers is 2, so names are numbered. The
// renaming loop still covers every computer seat.
void SetupWindow::showComputerNames() {
    // The names the computer will play under, as the game start gives them: numbered when it
    // takes several of the seats in play.
    const int count = isTimedStateOn() ? 1 : textToInteger(playerCountDisplay->text());
    int computers = 0;
    for (int row = 2; row <= std::min(count, 4); ++row)
        computers += seatComputer[row] != 0 ? 1 : 0;
    for (int row = 2; row <= 4; ++row) {
        if (seatComputer[row] == 0)
            continue;
        const auto strength = ComputerStrength(seatComputer[row]);
        // The validator is detached while the computer's name is set and put back after, so the
        // box keeps its typing rule.
        const QValidator* typing = nameBoxes[row]->validator();
        nameBoxes[row]->setValidator(nullptr);
        const QString text = nameWithStrength(computerName(row, computers > 1), strength);
        nameBoxes[row]->setText(text);
        nameBoxes[row]->setValidator(typing);
        nameBoxes[row]->setCursorPosition(0);
        // In italics, and smaller where the box is too narrow for the whole of it.
        QFont font = uiFont(ControlPoints);
        font.setItalic(true);
        // 14 pixels of the box's width are left out of the room for the text.
        const int room = nameBoxes[row]->width() - 14;
        // A font sized in points reports a pixel size of -1. The real size from QFontInfo lets the
        // loop below step by pixels.
        if (font.pixelSize() <= 0)
            font.setPixelSize(QFontInfo(font).pixelSize());
        // Shrinks one pixel at a time until the text fits or the size reaches 8 pixels. An
        // 18-pixel name that is 20 pixels too wide loses a pixel per pass until it fits.
        while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > room)
            font.setPixelSize(font.pixelSize() - 1);
        nameBoxes[row]->setFont(font);
        nameBoxes[row]->setAccessibleName(
            tr("Player %1: the computer, %2").arg(row).arg(strengthTitle(strength)));
    }
}

// With 3 players, seats 2 and 3 are offered and seat 4 is not. A timed game, or a single player,
// disables the whole Computer Players menu.
void SetupWindow::enableSeatChoices() {
    const int count = isTimedStateOn() ? 1 : textToInteger(playerCountDisplay->text());
    seatsMenu->setEnabled(count >= 2);
    for (int row = 2; row <= 4; ++row)
        seatMenus[row]->setEnabled(row <= count);
    showComputerNames();
}

void SetupWindow::showEvent(QShowEvent* event) {
    NamedWindow::showEvent(event);
    // Only the first show centres the window and focuses Begin Game; later shows keep where the
    // player left it.
    if (centred)
        return;
    centred = true;
    centreOnScreen();
    beginGameButton->setFocus();
}

void SetupWindow::showAutoShuffle(bool on) {
    // The label shows the word in the player's language; the settings file keeps "on" or "off".
    shuffleDisplay->setProperty("value", on ? QStringLiteral("on") : QStringLiteral("off"));
    shuffleDisplay->setText(on ? tr("on") : tr("off"));
}

void SetupWindow::describeSettings() {
    // Each setting label's text change is followed by a call here, so its accessible name never
    // falls behind.
    timeLimitDisplay->setAccessibleName(tr("Time limit: %1").arg(timeLimitDisplay->text()));
    playerCountDisplay->setAccessibleName(tr("Players: %1").arg(playerCountDisplay->text()));
    shuffleDisplay->setAccessibleName(tr("Intermittent shuffle: %1").arg(shuffleDisplay->text()));
}

void SetupWindow::play(Sound sound) {
    // The file is set before every play, so one player serves all sounds.
    soundPlayer->setFile(context.platform.path(soundFile(sound)));
    soundPlayer->play();
}

void SetupWindow::select(DropDownList* list, int position) {
    // A selection made here counts as the player's: its handler runs with checks and sound.
    list->setCurrentIndex(position);
    // Any list other than categoryList is taken to be sizeList.
    if (list == categoryList)
        chooseCategory();
    else
        chooseSize();
}

// `row` must be 1 to 4, the indexes made in buildControls.
void SetupWindow::setRowVisible(int row, bool visible) {
    rowLabels[row]->setVisible(visible);
    rowNumbers[row]->setVisible(visible);
    nameLabels[row]->setVisible(visible);
    nameBoxes[row]->setVisible(visible);
}

// enterTimedState and toggleTimedGame flip this flag through setAvailable.
bool SetupWindow::isTimedStateOn() const {
    // Only the button's own state counts, not a pause that holds the whole window.
    return timePlusButton->isEnabledTo(timePlusButton->parentWidget());
}

// Both lists go to index 0 through select, so their handlers run. chooseSize therefore checks the
// screen even before preferences are read. A false return from either loader ends the load there.
void SetupWindow::load() {
    // The toggles start off, so the flags they mirror start off too, whatever the last game left.
    context.state.timedGame = false;
    context.state.intermittentShuffle = false;
    for (int row = 2; row <= 4; ++row)
        setRowVisible(row, false);
    select(categoryList, 0);
    select(sizeList, 0);
    if (!loadPreferences())
        return;
    if (!loadCategories())
        return;
    // A saved index outside the list leaves the random entry chosen.
    if (savedCategoryIndex >= 0 && savedCategoryIndex < categoryList->count())
        select(categoryList, savedCategoryIndex);
    describeSettings();
    // Called for its effects on the window; the game it returns is not used here.
    readInterruptedGame();
}

void SetupWindow::unload() {
    // Stops the start pause and any sound, so neither runs once the window is unloaded.
    startPause.setEnabled(false);
    soundPlayer->stop();
}

bool SetupWindow::mayClose() {
    // The game is on its way to the board; the window goes when the board has opened.
    return !starting;
}

void SetupWindow::chooseCategory() {
    play(Sound::Click05);
}

void SetupWindow::openCategoryList() {
    play(Sound::Click04);
}

void SetupWindow::chooseSize() {
    // The board scales down to its window, so a size asks of the screen only room for its
    // smallest board; a screen too small for that falls back to the largest size it holds. The
    // board window has a menu bar like this window's.
    const QSize freeArea = context.platform.screen.freeArea();
    const int menuBarHeight = menuBar()->sizeHint().height();
    auto holds = [&](int size) {
        // A size with no layout counts as fitting.
        const BoardLayout* layout = boardLayoutFor(pairCountForSize(size));
        return !layout || screenHoldsBoard(*layout, freeArea, menuBarHeight);
    };
    const int chosen = sizeList->currentIndex();
    int size = chosen;
    // Steps down from the chosen index but never below 0. A chosen Small therefore never gives the
    // message, even when it does not fit.
    while (size > 0 && !holds(size))
        --size;
    if (size != chosen) {
        // Cannot be null: holds is true for a null layout, so the loop only passes a size whose
        // layout exists.
        const BoardLayout& refused = *boardLayoutFor(pairCountForSize(chosen));
        const QSize needed = smallestBoardWindow(refused, menuBarHeight);
        // %Ln takes its plural form from the refused board's card count.
        context.platform.messages.information(
            tr("This screen is too small for the board of %Ln cards, which needs %1 x %2 pixels.",
               nullptr, refused.cardCount())
                .arg(needed.width())
                .arg(needed.height()));
        // select re-enters chooseSize for the smaller index, which fits, so the list shows a size
        // the screen holds.
        select(sizeList, size);
    }
    play(Sound::Click05);
}

void SetupWindow::openSizeList() {
    play(Sound::Click04);
}

void SetupWindow::addPlayer() {
    const int count = textToInteger(playerCountDisplay->text());
    // No change in a timed game or at 4 players. For example, 2 becomes 3 and row 3 appears.
    if (isTimedStateOn() || count >= 4)
        return;
    playerCountDisplay->setText(QString::number(count + 1));
    describeSettings();
    setRowVisible(count + 1, true);
    enableSeatChoices();
    play(Sound::Click01);
}

void SetupWindow::removePlayer() {
    const int count = textToInteger(playerCountDisplay->text());
    if (count <= 1)
        return;
    playerCountDisplay->setText(QString::number(count - 1));
    describeSettings();
    // For example, 3 becomes 2 and row 3 hides; the count <= 4 check keeps the row inside the
    // arrays.
    if (count <= 4)
        setRowVisible(count, false);
    enableSeatChoices();
    play(Sound::Click02);
}

// Forces one player, hides rows 2 to 4 and the player controls, and the seat menus turn off in
// enableSeatChoices. Sound is left to the caller.
void SetupWindow::enterTimedState() {
    setAvailable({timePlusButton, timeMinusButton, timeLimitDisplay}, true);
    context.state.timedGame = true;
    playerCountDisplay->setText(QStringLiteral("1"));
    describeSettings();
    for (int row = 2; row <= 4; ++row)
        setRowVisible(row, false);
    setAvailable({playerCountDisplay, playersLabel, playerPlusButton, playerMinusButton}, false);
    enableSeatChoices();
}

void SetupWindow::toggleTimedGame() {
    // Leaving the timed state shows the player controls again at one player; rows 2 to 4 stay
    // hidden until players are added.
    if (isTimedStateOn()) {
        setAvailable({timePlusButton, timeMinusButton, timeLimitDisplay}, false);
        context.state.timedGame = false;
        setAvailable({playerCountDisplay, playersLabel, playerPlusButton, playerMinusButton}, true);
        enableSeatChoices();
        play(Sound::Click05);
    } else {
        enterTimedState();
        play(Sound::Click04);
    }
}

void SetupWindow::lengthenTimeLimit() {
    // At 5:00 going up, or 0:15 going down, nothing comes back, so the label stays and no sound
    // plays.
    if (const auto text = stepTimeLimit(timeLimitDisplay->text(), true)) {
        timeLimitDisplay->setText(*text);
        describeSettings();
        play(Sound::Click02);
    }
}

void SetupWindow::shortenTimeLimit() {
    if (const auto text = stepTimeLimit(timeLimitDisplay->text(), false)) {
        timeLimitDisplay->setText(*text);
        describeSettings();
        play(Sound::Click02);
    }
}

void SetupWindow::toggleShuffle() {
    // Reads the property, not the translated text. Any value other than "off" counts as on.
    if (shuffleDisplay->property("value").toString() != u"off") {
        showAutoShuffle(false);
        describeSettings();
        context.state.intermittentShuffle = false;
        play(Sound::Click05);
    } else {
        showAutoShuffle(true);
        describeSettings();
        context.state.intermittentShuffle = true;
        play(Sound::Click04);
    }
}

void SetupWindow::quit() {
    // On a yes, the window closes through the window registry by its own object name.
    if (context.platform.messages.askYesNo(tr("Are you sure you want to exit?"), tr("Pairlo")))
        context.windows.close(objectName());
}

void SetupWindow::runInstaller() {
    const QString installer = context.platform.programPath(QStringLiteral("pairlo-card-install"));
    // If the installer does not start, the player is told and the window stays open; otherwise the
    // window closes.
    if (!context.platform.launcher.startDetached(installer, {})) {
        context.platform.messages.error(
            tr("The Pairlo Card Installer could not be started from %1.").arg(installer));
        return;
    }
    context.windows.close(objectName());
}

void SetupWindow::editCategories() {
    editCategoryFile(context);
}

void SetupWindow::showInstructions() {
    openInstructions(context);
}

void SetupWindow::showBestGames() {
    // Opens the best games window by its registered name.
    context.windows.show(QStringLiteral("BestGamesWindow"));
}

void SetupWindow::showAbout() {
    showAboutWindow(context);
}

} // namespace pairlo
