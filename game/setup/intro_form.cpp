// The setup window: its controls, menus and the handlers of the choices.
#include "intro_form.h"

#include "backgrounds.h"
#include "category_names.h"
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
#include <QPushButton>
#include <QValidator>

#include <algorithm>
#include <initializer_list>

namespace pairlo {

namespace {

// Point size that every widget made by control() starts with; labels and buttons then pass through
// fitFont, and the name boxes of computer seats shrink from it in showComputerNames.
constexpr double ControlPoints = 13.5;
// Top edge in twips of each player row, indexed by the row number itself so that rows 1 to 4 need
// no offset; entry 0 is never read. Each row sits 480 twips below the one before, e.g. row 3 at
// 4080.
constexpr int RowTops[5] = {0, 3120, 3600, 4080, 4560};
// The widths of the medium and large boards in twips.
constexpr int MediumScreenTwips = 12000;
// Both widths are compared with the screen width in twips in Choose_Game_Type_Click; a screen
// narrower than one of them cannot take that board.
constexpr int LargeScreenTwips = 15360;

// Straight double quotes typed or pasted into a name box become typographic ones.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text in place and always answers Acceptable, so nothing typed or pasted is
    // refused; only its quotes change.
    State validate(QString& input, int&) const override {
        input = withTypographicQuotes(input);
        return Acceptable;
    }
};

// Shows and enables the controls, or hides and disables them.
void setAvailable(std::initializer_list<QWidget*> widgets, bool available) {
    // Both states always change together, so a hidden control can never take focus or clicks;
    // isTimedStateOn reads the enabled state set here on cmdTimePlus.
    for (QWidget* widget : widgets) {
        widget->setEnabled(available);
        widget->setVisible(available);
    }
}

// Makes a widget of type W owned by parent, so Qt deletes it with the window; W must be a QWidget
// type that is built from a parent pointer. Position and size are given in twips and converted by
// placeTwips.
template <typename W>
W* control(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setFont(uiFont(ControlPoints));
    placeTwips(widget, left, top, width, height);
    return widget;
}

// Vertical centring is always added to the alignment asked for, and fitFont runs after the text is
// set so it can size against that text.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top,
              int width, int height, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* widget = control<QLabel>(parent, name, left, top, width, height);
    widget->setText(text);
    widget->setAlignment(alignment | Qt::AlignVCenter);
    fitFont(widget, text);
    return widget;
}

// Same construction as label(), with the text fitted after it is set.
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

// The callback runs before the list opens, so its sound starts first; an empty callback is
// skipped.
void DropDownList::showPopup() {
    if (onDropDown)
        onDropDown();
    QComboBox::showPopup();
}

// Controls are built before the menus because the seat menus attach to the name boxes and read the
// player counter and the time buttons. When the start pause ticks, finishStart runs.
IntroForm::IntroForm(GameContext& context)
    : Form(context.windows, QStringLiteral("IntroForm")), context(context),
      startPause(context.platform.timers) {
    setWindowTitle(tr("Pairlo"));
    setWindowIcon(readWindowIcon(QStringLiteral("game_icon")));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    buildControls();
    buildMenus();
    // With a fixed size constraint the window takes the size of its fixed-size background and
    // cannot be resized by the player.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    startPause.setOnTick([this] { finishStart(); });
}

void IntroForm::buildControls() {
    // A soft blue from top to bottom where the picture is missing.
    QLinearGradient fill(0, 0, 0, 1);
    // In object mode the gradient's 0 to 1 span is relative to the area it fills, so it runs top
    // to bottom whatever size the background has.
    fill.setCoordinateMode(QGradient::ObjectMode);
    fill.setColorAt(0, QColor(0xe4, 0xee, 0xf6));
    fill.setColorAt(1, QColor(0xb8, 0xcc, 0xdf));
    background = new PictureBackground(this, QStringLiteral(":/pairlo/setup_background.jpg"), fill);
    background->setObjectName(QStringLiteral("background"));
    // The background's fixed size sets the window's size, given in twips like every placement
    // below.
    background->setFixedSize(twipsSize(7425, 6225));
    setCentralWidget(background);
    QWidget* area = background;

    Label1 = label(area, QStringLiteral("Label1"), tr("Picture Category:"), 720, 960, 2295, 375);
    Choose_Category =
        control<DropDownList>(area, QStringLiteral("Choose_Category"), 3120, 960, 3975, 480);
    // The list shows the word in the player's language; the game keeps the one name.
    Choose_Category->addItem(tr(" Random (all categories)"));
    Label3 = label(area, QStringLiteral("Label3"), tr("Game Size:"), 1440, 1680, 1575, 375);
    Choose_Game_Type =
        control<DropDownList>(area, QStringLiteral("Choose_Game_Type"), 3120, 1680, 3975, 480);
    // The order matters: index 0 is Small, 1 Medium, 2 Large, and Choose_Game_Type_Click tests
    // these indexes against the screen width.
    Choose_Game_Type->addItems(
        {tr("Small - 20 Cards"), tr("Medium - 30 Cards"), tr("Large - 42 Cards")});

    cmdTimedGame =
        button(area, QStringLiteral("cmdTimedGame"), tr("Time Game"), 240, 2400, 1695, 495);
    cmdTimeMinus =
        button(area, QStringLiteral("cmdTimeMinus"), QStringLiteral("-"), 2160, 2400, 495, 495);
    // "1:00" is in the m:ss form that stepTimeLimit reads back and steps in quarter minutes.
    labTimeGame = label(area, QStringLiteral("labTimeGame"), QStringLiteral("1:00"), 2640, 2400,
                        735, 495, Qt::AlignHCenter);
    cmdTimePlus =
        button(area, QStringLiteral("cmdTimePlus"), QStringLiteral("+"), 3360, 2400, 495, 495);
    // The window starts untimed: with the time controls disabled, isTimedStateOn returns false
    // until cmdTimedGame turns them on.
    setAvailable({cmdTimeMinus, labTimeGame, cmdTimePlus}, false);
    labPlayers = label(area, QStringLiteral("labPlayers"), tr("Players:"), 4440, 2400, 975, 375);
    cmdMinus = button(area, QStringLiteral("cmdMinus"), QStringLiteral("-"), 5640, 2400, 495, 495);
    // The counter's text is the player count itself; every handler reads it back with
    // textToInteger, so it must stay a number from 1 to 4.
    labCounter = label(area, QStringLiteral("labCounter"), QStringLiteral("1"), 6120, 2400, 495,
                       495, Qt::AlignHCenter);
    cmdPlus = button(area, QStringLiteral("cmdPlus"), QStringLiteral("+"), 6600, 2400, 495, 495);

    // Rows 1 to 4 fill indexes 1 to 4 of the arrays, matching the row numbers shown in labNum.
    for (int row = 1; row <= 4; ++row) {
        const QString index = QStringLiteral("[%1]").arg(row);
        const int top = RowTops[row];
        labPlayer[row] =
            label(area, QStringLiteral("labPlayer") + index, tr("Player"), 960, top, 975, 375);
        labNum[row] = label(area, QStringLiteral("labNum") + index, QString::number(row), 1920, top,
                            255, 375);
        labName[row] =
            label(area, QStringLiteral("labName") + index, tr("Name:"), 2280, top, 975, 375);
        Player[row] =
            control<QLineEdit>(area, QStringLiteral("Player") + index, 3480, top, 3615, 495);
        // Lifts QLineEdit's default length limit, so a name of any length fits.
        Player[row]->setMaxLength(std::numeric_limits<int>::max());
        // The validator is parented to its name box and so is deleted with it.
        Player[row]->setValidator(new NameValidator(Player[row]));
        Player[row]->setText(defaultPlayerName(row));
    }

    cmdAutoShuffle = button(area, QStringLiteral("cmdAutoShuffle"), tr("Intermittent Shuffle:"),
                            240, 5400, 2655, 495);
    labAutoShuffle = label(area, QStringLiteral("labAutoShuffle"), QStringLiteral("off"), 2880,
                           5400, 735, 495, Qt::AlignHCenter);
    // Sets the stored "off" value as well as the shown text; cmdAutoShuffle_Click reads the stored
    // value.
    showAutoShuffle(false);
    cmdBeginGame =
        button(area, QStringLiteral("cmdBeginGame"), tr("Begin Game"), 4680, 5280, 2415, 615);
    OmegaWave1 = new OWave(context.platform.sound, area);

    // Names for assistive technology where a control's own text does not say what it is.
    // A list is named by the label beside it (on Linux a list's name is its chosen entry).
    Label1->setBuddy(Choose_Category);
    Label3->setBuddy(Choose_Game_Type);
    Choose_Category->setAccessibleName(tr("Picture category"));
    Choose_Game_Type->setAccessibleName(tr("Game size"));
    cmdTimeMinus->setAccessibleName(tr("Less time"));
    cmdTimePlus->setAccessibleName(tr("More time"));
    cmdMinus->setAccessibleName(tr("Fewer players"));
    cmdPlus->setAccessibleName(tr("More players"));
    for (int row = 1; row <= 4; ++row)
        Player[row]->setAccessibleName(tr("Player %1 name").arg(row));
    OmegaWave1->setAccessibleName(tr("Sound player"));
    // Run after every setting label has its first text, so the accessible names carry the starting
    // values.
    describeSettings();

    // Labels take no focus; the tab order runs from "Begin Game" down the window.
    QWidget* order[] = {cmdBeginGame, Choose_Category, Choose_Game_Type, cmdTimedGame, cmdTimeMinus,
                        cmdTimePlus,  cmdMinus,        cmdPlus,          Player[1],    Player[2],
                        Player[3],    Player[4],       cmdAutoShuffle};
    // Links each control to the next, so 13 controls give 12 calls; stopping one short keeps
    // order[i + 1] inside the array.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    Choose_Category->onDropDown = [this] { Choose_Category_DropDown(); };
    Choose_Game_Type->onDropDown = [this] { Choose_Game_Type_DropDown(); };
    // activated comes only from the player's own choice, not from setCurrentIndex, which is why
    // select() calls these handlers itself.
    connect(Choose_Category, &QComboBox::activated, this, [this] { Choose_Category_Click(); });
    connect(Choose_Game_Type, &QComboBox::activated, this, [this] { Choose_Game_Type_Click(); });
    connect(cmdPlus, &QPushButton::clicked, this, &IntroForm::cmdPlus_Click);
    connect(cmdMinus, &QPushButton::clicked, this, &IntroForm::cmdMinus_Click);
    connect(cmdTimedGame, &QPushButton::clicked, this, &IntroForm::cmdTimedGame_Click);
    connect(cmdTimePlus, &QPushButton::clicked, this, &IntroForm::cmdTimePlus_Click);
    connect(cmdTimeMinus, &QPushButton::clicked, this, &IntroForm::cmdTimeMinus_Click);
    connect(cmdAutoShuffle, &QPushButton::clicked, this, &IntroForm::cmdAutoShuffle_Click);
    connect(cmdBeginGame, &QPushButton::clicked, this, &IntroForm::cmdBeginGame_Click);
}

void IntroForm::buildMenus() {
    mnuFile = addMenu(QStringLiteral("mnuFile"), tr("&File"));
    mnuResume = addMenuItem(mnuFile, QStringLiteral("mnuResume"), tr("&Resume Game"));
    // Starts disabled; readInterruptedGame, run from Form_Load, decides whether it is enabled.
    mnuResume->setEnabled(false);
    mnuExit = addMenuItem(mnuFile, QStringLiteral("mnuExit"), tr("E&xit"));
    mnuEdit = addMenu(QStringLiteral("mnuEdit"), tr("&Edit Categories"));
    mnuRun = addMenuItem(mnuEdit, QStringLiteral("mnuRun"), tr("&Run Cardset Installer"));
    mnuEditINI = addMenuItem(mnuEdit, QStringLiteral("mnuEditINI"), tr("Edit &INI File Directly"));
    mnuHelp = addMenu(QStringLiteral("mnuHelp"), tr("&Help"));
    mnuHowTo = addMenuItem(mnuHelp, QStringLiteral("mnuHowTo"), tr("&How to Play"));
    mnuHowTo->setShortcut(QKeySequence(Qt::Key_F1));
    mnuBestGames = addMenuItem(mnuHelp, QStringLiteral("mnuBestGames"), tr("&Best Games..."));
    mnuHelpAbout = addMenuItem(mnuHelp, QStringLiteral("mnuHelpAbout"), tr("&About"));

    connect(mnuResume, &QAction::triggered, this, &IntroForm::mnuResume_Click);
    connect(mnuExit, &QAction::triggered, this, &IntroForm::mnuExit_Click);
    connect(mnuRun, &QAction::triggered, this, &IntroForm::mnuRun_Click);
    connect(mnuEditINI, &QAction::triggered, this, &IntroForm::mnuEditINI_Click);
    connect(mnuHowTo, &QAction::triggered, this, &IntroForm::mnuHowTo_Click);
    connect(mnuBestGames, &QAction::triggered, this, &IntroForm::mnuBestGames_Click);
    connect(mnuHelpAbout, &QAction::triggered, this, &IntroForm::mnuHelpAbout_Click);
    // Must run after mnuExit exists, since the seat menu and its separator are inserted before it.
    buildSeatMenus();
}

void IntroForm::buildSeatMenus() {
    // The File menu holds who takes each seat; each seat's name box offers the same choices in
    // its context menu (the menu key or Shift+F10 opens it from the keyboard).
    mnuSeats = new QMenu(tr("Computer &Players"), this);
    mnuSeats->setObjectName(QStringLiteral("mnuSeats"));
    // The File menu reads Resume Game, Computer Players, a separator, then Exit.
    mnuFile->insertMenu(mnuExit, mnuSeats);
    mnuFile->insertSeparator(mnuExit);
    const QString choices[4] = {tr("&Person"), tr("Computer: &Beginner"), tr("Computer: &Good"),
                                tr("Computer: P&erfect memory")};
    // Seat 1 has no menu, so only seats 2 to 4 can ever be given to the computer.
    for (int row = 2; row <= 4; ++row) {
        // The seat's number is its access key.
        mnuSeat[row] = mnuSeats->addMenu(tr("Player %1").arg(QStringLiteral("&%1").arg(row)));
        mnuSeat[row]->setObjectName(QStringLiteral("mnuSeat[%1]").arg(row));
        // An action group is exclusive by default, so checking one choice for a seat unchecks the
        // seat's other three.
        auto* group = new QActionGroup(mnuSeat[row]);
        for (int computer = 0; computer < 4; ++computer) {
            QAction* action = mnuSeat[row]->addAction(choices[computer]);
            action->setObjectName(QStringLiteral("mnuSeat[%1][%2]").arg(row).arg(computer));
            action->setCheckable(true);
            // The person choice starts checked, matching seatComputer's zero start.
            action->setChecked(computer == 0);
            group->addAction(action);
            mnuSeatChoice[row][computer] = action;
            connect(action, &QAction::triggered, this,
                    [this, row, computer] { mnuSeat_Click(row, computer); });
        }
        Player[row]->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(Player[row], &QWidget::customContextMenuRequested, this, [this, row](QPoint at) {
            // A fresh standard menu is made on each request and deleted once exec returns. The
            // seat's own actions are added rather than copies, so a choice made here also shows in
            // the File menu. Because those actions stay enabled while the seat's submenu is
            // disabled, mnuSeat_Click checks the submenu itself.
            QMenu* menu = Player[row]->createStandardContextMenu();
            menu->addSeparator();
            QMenu* seat = menu->addMenu(tr("Player %1 is").arg(row));
            seat->addActions(mnuSeat[row]->actions());
            menu->exec(Player[row]->mapToGlobal(at));
            delete menu;
        });
    }
    // With the counter at 1, this leaves Computer Players disabled at the start.
    enableSeatChoices();
}

void IntroForm::mnuSeat_Click(int row, int computer) {
    // Ignores seats and strengths out of range, and any seat whose submenu is disabled, whichever
    // menu the choice came from.
    if (row < 2 || row > 4 || computer < 0 || computer > 3 || !mnuSeat[row]->isEnabled())
        return;
    showSeat(row, computer);
    play(Sound::Click05);
}

// Strengths outside 0 to 3 are clamped. The person's name is saved or restored only when the seat
// changes between person and computer: going from Beginner (1) to Good (2) leaves the saved name
// alone, going from a person to Good saves the typed text, and going back to a person puts that
// text back.
void IntroForm::showSeat(int row, int computer) {
    if (row < 2 || row > 4)
        return;
    computer = std::clamp(computer, 0, 3);
    if ((seatComputer[row] != 0) != (computer != 0)) {
        // The name box shows the computer with its strength in place of the person's name, which
        // comes back when a person takes the seat again.
        const QValidator* typing = Player[row]->validator();
        // Detaches the name box's validator while the text is swapped and then puts the same
        // object back; showComputerNames does the same.
        Player[row]->setValidator(nullptr);
        if (computer != 0) {
            seatPersonName[row] = Player[row]->text();
        } else {
            Player[row]->setText(seatPersonName[row]);
            seatPersonName[row].clear();
        }
        Player[row]->setValidator(typing);
    }
    seatComputer[row] = computer;
    // Checks the menu choice too, so calls that do not come from the menu keep the menu in step.
    mnuSeatChoice[row][computer]->setChecked(true);
    Player[row]->setReadOnly(computer != 0);
    // A person's seat gets back the regular font and name; showComputerNames sets the italic font
    // and name of a computer's seat.
    if (computer == 0) {
        Player[row]->setFont(uiFont(ControlPoints));
        Player[row]->setAccessibleName(tr("Player %1 name").arg(row));
    }
    // All computer seats are refreshed, since adding or removing one can change whether their
    // names are numbered.
    showComputerNames();
}

void IntroForm::showComputerNames() {
    // The names the computer will play under, as the game start gives them: numbered when it
    // takes several of the seats in play.
    const int count = isTimedStateOn() ? 1 : textToInteger(labCounter->text());
    int computers = 0;
    // Only seats in play are counted: with 3 players and the computer set on seats 2, 3 and 4, the
    // count is 2, so names are numbered; seat 4 still gets its text but is hidden.
    for (int row = 2; row <= std::min(count, 4); ++row)
        computers += seatComputer[row] != 0 ? 1 : 0;
    for (int row = 2; row <= 4; ++row) {
        if (seatComputer[row] == 0)
            continue;
        const auto strength = ComputerStrength(seatComputer[row]);
        const QValidator* typing = Player[row]->validator();
        Player[row]->setValidator(nullptr);
        const QString text = nameWithStrength(computerName(row, computers > 1), strength);
        Player[row]->setText(text);
        Player[row]->setValidator(typing);
        Player[row]->setCursorPosition(0);
        // In italics, and smaller where the box is too narrow for the whole of it.
        QFont font = uiFont(ControlPoints);
        font.setItalic(true);
        // The box's width less 14 pixels is the room the text may take.
        const int room = Player[row]->width() - 14;
        // A font set in points has no pixel size (it reports -1), so the resolved pixel size is
        // taken first and the loop below can step in whole pixels.
        if (font.pixelSize() <= 0)
            font.setPixelSize(QFontInfo(font).pixelSize());
        // Steps down one pixel at a time and stops at 8 pixels even if the text still does not
        // fit; for example, text too wide at 18 and 17 pixels but fitting at 16 ends at 16.
        while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > room)
            font.setPixelSize(font.pixelSize() - 1);
        Player[row]->setFont(font);
        Player[row]->setAccessibleName(
            tr("Player %1: the computer, %2").arg(row).arg(strengthTitle(strength)));
    }
}

// With 3 players, seats 2 and 3 are enabled and seat 4 is disabled; with 1 player or a timed game
// the whole Computer Players menu is disabled.
void IntroForm::enableSeatChoices() {
    const int count = isTimedStateOn() ? 1 : textToInteger(labCounter->text());
    mnuSeats->setEnabled(count >= 2);
    for (int row = 2; row <= 4; ++row)
        mnuSeat[row]->setEnabled(row <= count);
    showComputerNames();
}

// Centres and focuses only on the first show; later shows keep the window where the player left
// it.
void IntroForm::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    if (centred)
        return;
    centred = true;
    centreOnScreen();
    cmdBeginGame->setFocus();
}

void IntroForm::showAutoShuffle(bool on) {
    // The label shows the word in the player's language; the settings file keeps "on" or "off".
    labAutoShuffle->setProperty("value", on ? QStringLiteral("on") : QStringLiteral("off"));
    labAutoShuffle->setText(on ? tr("on") : tr("off"));
}

// Every handler that changes the time, the counter or the shuffle label calls this afterwards, so
// screen readers announce the new value.
void IntroForm::describeSettings() {
    labTimeGame->setAccessibleName(tr("Time limit: %1").arg(labTimeGame->text()));
    labCounter->setAccessibleName(tr("Players: %1").arg(labCounter->text()));
    labAutoShuffle->setAccessibleName(tr("Intermittent shuffle: %1").arg(labAutoShuffle->text()));
}

// The sound file is set again on each call, so one player object serves every sound.
void IntroForm::play(Sound sound) {
    OmegaWave1->setWaveFile(context.platform.path(soundFile(sound)));
    OmegaWave1->PlayWave();
}

// setCurrentIndex does not emit activated, so the handler is called here. Any list other than
// Choose_Category runs the game-size handler.
void IntroForm::select(DropDownList* list, int position) {
    // A selection made here counts as the player's: its handler runs with checks and sound.
    list->setCurrentIndex(position);
    if (list == Choose_Category)
        Choose_Category_Click();
    else
        Choose_Game_Type_Click();
}

// Changes visibility only; the row's name text is kept while it is hidden.
void IntroForm::setRowVisible(int row, bool visible) {
    labPlayer[row]->setVisible(visible);
    labNum[row]->setVisible(visible);
    labName[row]->setVisible(visible);
    Player[row]->setVisible(visible);
}

bool IntroForm::isTimedStateOn() const {
    // Only the button's own state counts, not a pause that holds the whole window.
    return cmdTimePlus->isEnabledTo(cmdTimePlus->parentWidget());
}

// Steps run in order: reset the flags, hide rows 2 to 4, pick the first entries (running their
// handlers and sounds), then load preferences and categories, stopping early if either fails.
void IntroForm::Form_Load() {
    // The toggles start off, so the flags they mirror start off too, whatever the last game left.
    context.state.TimedGame = false;
    context.state.IntermittentShuffle = false;
    for (int row = 2; row <= 4; ++row)
        setRowVisible(row, false);
    select(Choose_Category, 0);
    select(Choose_Game_Type, 0);
    if (!LoadPreferences())
        return;
    if (!LoadCategories())
        return;
    // A saved index outside the list, for example after categories were removed, leaves the Random
    // entry chosen.
    if (SavedCategoryIndex >= 0 && SavedCategoryIndex < Choose_Category->count())
        select(Choose_Category, SavedCategoryIndex);
    describeSettings();
    // The returned game is dropped; the call is made for the reporting of a damaged file and the
    // state of Resume Game.
    readInterruptedGame();
}

void IntroForm::Form_Unload() {
    // Stops the start pause so finishStart cannot run after the window has unloaded.
    startPause.setEnabled(false);
    OmegaWave1->StopWave();
}

bool IntroForm::Form_QueryUnload() {
    // The game is on its way to the board; the window goes when the board has opened.
    return !starting;
}

void IntroForm::Choose_Category_Click() {
    play(Sound::Click05);
}

void IntroForm::Choose_Category_DropDown() {
    play(Sound::Click04);
}

// With a screen of 13000 twips and Large chosen, the player is told and Medium is chosen, which
// runs this handler again and keeps Medium. With 11000 twips and Medium chosen, Small is chosen in
// the first branch, so the Large check no longer applies.
void IntroForm::Choose_Game_Type_Click() {
    const int width = context.platform.screen.widthTwips();
    if (width < MediumScreenTwips && Choose_Game_Type->currentIndex() == 1) {
        context.platform.messages.information(
            tr("Cannot play Medium Game if screen resolution is less than 800 x 600."));
        select(Choose_Game_Type, 0);
    }
    if (width < LargeScreenTwips && Choose_Game_Type->currentIndex() == 2) {
        context.platform.messages.information(
            tr("Cannot play Large Game if screen resolution is less than 1024 x 867."));
        // Falls back to the largest size the screen can take.
        select(Choose_Game_Type, width >= MediumScreenTwips ? 1 : 0);
    }
    play(Sound::Click05);
}

void IntroForm::Choose_Game_Type_DropDown() {
    play(Sound::Click04);
}

void IntroForm::cmdPlus_Click() {
    const int count = textToInteger(labCounter->text());
    // Ignored in a timed game and at four players; going from 2 to 3 shows row 3.
    if (isTimedStateOn() || count >= 4)
        return;
    labCounter->setText(QString::number(count + 1));
    describeSettings();
    setRowVisible(count + 1, true);
    enableSeatChoices();
    play(Sound::Click01);
}

void IntroForm::cmdMinus_Click() {
    const int count = textToInteger(labCounter->text());
    // Going from 3 to 2 hides row 3; the check against 4 keeps the row index inside the arrays.
    if (count <= 1)
        return;
    labCounter->setText(QString::number(count - 1));
    describeSettings();
    if (count <= 4)
        setRowVisible(count, false);
    enableSeatChoices();
    play(Sound::Click02);
}

void IntroForm::enterTimedState() {
    // The time buttons are enabled first because enableSeatChoices reads them to see the timed
    // state. Seat choices are kept, only disabled, while the count is forced to 1.
    setAvailable({cmdTimePlus, cmdTimeMinus, labTimeGame}, true);
    context.state.TimedGame = true;
    labCounter->setText(QStringLiteral("1"));
    describeSettings();
    for (int row = 2; row <= 4; ++row)
        setRowVisible(row, false);
    setAvailable({labCounter, labPlayers, cmdPlus, cmdMinus}, false);
    enableSeatChoices();
}

void IntroForm::cmdTimedGame_Click() {
    if (isTimedStateOn()) {
        // Turning the timed state off leaves the counter at 1, so no extra rows come back.
        setAvailable({cmdTimePlus, cmdTimeMinus, labTimeGame}, false);
        context.state.TimedGame = false;
        setAvailable({labCounter, labPlayers, cmdPlus, cmdMinus}, true);
        enableSeatChoices();
        play(Sound::Click05);
    } else {
        enterTimedState();
        play(Sound::Click04);
    }
}

void IntroForm::cmdTimePlus_Click() {
    // Nothing happens at the limits: "5:00" does not go up. Going up from "1:45" gives "2:00".
    if (const auto text = stepTimeLimit(labTimeGame->text(), true)) {
        labTimeGame->setText(*text);
        describeSettings();
        play(Sound::Click02);
    }
}

void IntroForm::cmdTimeMinus_Click() {
    // "0:15" does not go down, so the shortest limit is a quarter minute.
    if (const auto text = stepTimeLimit(labTimeGame->text(), false)) {
        labTimeGame->setText(*text);
        describeSettings();
        play(Sound::Click02);
    }
}

void IntroForm::cmdAutoShuffle_Click() {
    // Reads the stored value, not the translated text; any value other than "off" counts as on.
    if (labAutoShuffle->property("value").toString() != u"off") {
        showAutoShuffle(false);
        describeSettings();
        context.state.IntermittentShuffle = false;
        play(Sound::Click05);
    } else {
        showAutoShuffle(true);
        describeSettings();
        context.state.IntermittentShuffle = true;
        play(Sound::Click04);
    }
}

void IntroForm::mnuExit_Click() {
    if (context.platform.messages.askYesNo(tr("Are you sure you want to exit?"), tr("Pairlo")))
        context.windows.close(objectName());
}

void IntroForm::mnuRun_Click() {
    const QString installer = context.platform.programPath(QStringLiteral("pairlo-card-install"));
    // The window closes only once the installer has started; if it fails to start, the player is
    // told and the window stays open.
    if (!context.platform.launcher.startDetached(installer, {})) {
        context.platform.messages.error(
            tr("The Pairlo Card Installer could not be started from %1.").arg(installer));
        return;
    }
    context.windows.close(objectName());
}

void IntroForm::mnuEditINI_Click() {
    EditIni(context);
}

void IntroForm::mnuHowTo_Click() {
    HowToPlay(context);
}

void IntroForm::mnuBestGames_Click() {
    // Opens the results window by its window name.
    context.windows.show(QStringLiteral("BestGames"));
}

void IntroForm::mnuHelpAbout_Click() {
    ShowAbout(context);
}

} // namespace pairlo
