// The board window: one game drawn on its cards and captions, with its timers and menu.
#include "game_form_large.h"

#include "pictures.h"
#include "results/help_commands.h"
#include "twips.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

namespace pairlo {

namespace {

constexpr int CardWidth = 1695;
constexpr int CardHeight = 1215;
constexpr double LabelPoints = 13.5;
constexpr double ReshufflePoints = 24;

} // namespace

GameFormLarge::GameFormLarge(GameContext& context)
    : Form(context.windows, QStringLiteral("GameFormLarge")), TimeDisplay(context.platform.timers),
      GameTimer(context.platform.timers), Timer1(context.platform.timers),
      DealPause(context.platform.timers), ComputerPause(context.platform.timers), context(context),
      state(context.state) {
    setWindowTitle(tr("Pairlo"));
    setWindowIcon(readWindowIcon(QStringLiteral("game_icon")));

    // As designed: the clock and the deal timer off, GameTimer on without an interval.
    TimeDisplay.setEnabled(false);
    TimeDisplay.setInterval(pause::ClockTick);
    GameTimer.setInterval(0);
    Timer1.setEnabled(false);
    Timer1.setInterval(pause::DealStart);
    DealPause.setEnabled(false);
    for (BoardTimer timer : {BoardTimer::Timer1, BoardTimer::DealPause, BoardTimer::GameTimer,
                             BoardTimer::TimeDisplay})
        timerOf(timer).setOnTick([this, timer] { onTick(timer); });
    ComputerPause.setEnabled(false);
    ComputerPause.setOnTick([this] { computerTurnsCard(); });

    surface = new BoardSurface;
    surface->setObjectName(QStringLiteral("surface"));
    surface->setAccessibleName(tr("Board"));
    surface->setFixedSize(twipsSize(13500, 9600));
    setCentralWidget(surface);

    auto makeLabel = [this](const char* name, int left, int top, int width, int height,
                            double points) {
        auto* label = new CaptionLabel(surface);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(uiFont(points));
        placeTwips(label, left, top, width, height);
        return label;
    };
    labTimeDisplay = makeLabel("labTimeDisplay", 12600, 9000, 735, 495, LabelPoints);
    labTimeDisplay->hide();
    labReShuffle = makeLabel("labReShuffle", 5160, 4320, 3015, 735, ReshufflePoints);
    labReShuffle->setText(tr("Reshuffling"));
    fitFont(labReShuffle, labReShuffle->text());
    labReShuffle->setAlignment(Qt::AlignCenter);
    labReShuffle->hide();

    for (int n = 0; n <= MaxCards; ++n) {
        auto* member = new CardImage(surface);
        member->setObjectName(QStringLiteral("card[%1]").arg(n));
        member->setEnabled(false);
        if (n == 0) {
            placeTwips(member, -1200, -120, CardWidth, CardHeight);
            member->hide();
        } else {
            placeTwips(member, cardLeft(n, 7), cardTop(n, 7), CardWidth, CardHeight);
            connect(member, &CardImage::Click, this, [this, n] { card_Click(n); });
        }
        card[n] = member;
        if (n > 0)
            describeCard(n, QString());
    }

    Label1 = makeLabel("Label1", 120, 0, 13215, 375, LabelPoints);
    Label2 = makeLabel("Label2", 1440, 9000, 5415, 495, LabelPoints);
    Label3 = makeLabel("Label3", 7200, 9000, 1575, 495, LabelPoints);
    Label4 = makeLabel("Label4", 9120, 9000, 615, 495, LabelPoints);
    // The clock and the reshuffle notice lie above the cards.
    labTimeDisplay->raise();
    labReShuffle->raise();

    mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuPause = mnuFile->addAction(tr("&Pause"));
    mnuPause->setObjectName(QStringLiteral("mnuPause"));
    mnuPause->setShortcut(QKeySequence(Qt::Key_P));
    mnuExit = mnuFile->addAction(tr("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHowTo = mnuHelp->addAction(tr("&How to Play"));
    mnuHowTo->setObjectName(QStringLiteral("mnuHowTo"));
    mnuHowTo->setShortcut(QKeySequence(Qt::Key_F1));
    mnuAbout = mnuHelp->addAction(tr("&About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    connect(mnuPause, &QAction::triggered, this, [this] { mnuPause_Click(); });
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });

    // One plain panel over every card, so that a paused board cannot be studied.
    labPaused = new QLabel(tr("Paused - press P to go on"), surface);
    labPaused->setObjectName(QStringLiteral("labPaused"));
    labPaused->setAlignment(Qt::AlignCenter);
    labPaused->setFont(uiFont(ReshufflePoints));
    labPaused->setAutoFillBackground(true);
    labPaused->hide();
    connect(mnuHowTo, &QAction::triggered, this, [this] { mnuHowTo_Click(); });
    connect(mnuAbout, &QAction::triggered, this, [this] { mnuAbout_Click(); });

    OmegaWave1 = new OWave(context.platform.sound, this);
    OmegaWave1->setAccessibleName(tr("Sound player"));

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The board itself holds the focus until the player chooses a card with the keyboard, so
    // activating the window never puts a frame on a card for a player who uses the mouse.
    surface->setFocus(Qt::OtherFocusReason);
}

QString GameFormLarge::cardFace(int position) const {
    return gamePlayed ? gamePlayed->cardFace(position) : QString();
}

Timer& GameFormLarge::timerOf(BoardTimer timer) {
    switch (timer) {
    case BoardTimer::Timer1:
        return Timer1;
    case BoardTimer::DealPause:
        return DealPause;
    case BoardTimer::GameTimer:
        return GameTimer;
    case BoardTimer::TimeDisplay:
        break;
    }
    return TimeDisplay;
}

// --- loading ---

void GameFormLarge::Form_Load() {
    const bool resumed = buildGame();
    gamePlayed->writeBack(state);
    boardLayout = boardLayoutFor(state.PairCount);
    if (!gamePlayed->canDeal()) {
        failToDeal();
        return;
    }
    keyboard.setBoard(state.CardCount(), boardLayout->columns);
    reloadCover();

    surface->setFixedSize(twipsSize(boardLayout->clientWidth, boardLayout->clientHeight));
    surface->setBackground(QString::fromLatin1(boardLayout->background));
    Label1->resize(twipsSize(boardLayout->label1Width, 375));
    placeTwips(labReShuffle, boardLayout->reshuffleLeft, boardLayout->reshuffleTop, 3015, 735);
    Label2->move(pixels(boardLayout->label2Left), pixels(boardLayout->label2Top));
    Label3->move(pixels(boardLayout->label3Left), pixels(boardLayout->label2Top));
    Label4->move(pixels(boardLayout->label4Left), pixels(boardLayout->label2Top));
    labTimeDisplay->move(pixels(boardLayout->timeDisplayLeft), pixels(boardLayout->label2Top));

    for (int n = 1; n <= MaxCards; ++n) {
        if (n <= state.CardCount()) {
            placeTwips(card[n], cardLeft(n, boardLayout->columns), cardTop(n, boardLayout->columns),
                       CardWidth, CardHeight);
        } else {
            // Never dealt: blank, disabled, and no obstacle to the cards beneath.
            card[n]->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }

    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    apply(resumed ? gamePlayed->resume() : gamePlayed->start());
}

void GameFormLarge::failToDeal() {
    // The setup window refuses such a game, so this only happens when the game folder changed
    // under it: drawing would never end, so the board gives up instead.
    context.platform.messages.error(
        tr("Not enough different pictures to deal this game. Please choose another category or a "
           "smaller size."));
    context.windows.close(objectName());
}

// --- the game ---

void GameFormLarge::card_Click(int i) {
    if (!closed && gamePlayed && !paused && !isComputerTurn())
        apply(gamePlayed->click(i, gameNowMs()));
}

// --- computer players ---

bool GameFormLarge::isComputerTurn() const {
    return computers && computers->seat(game().CurrentPlayer) != nullptr;
}

void GameFormLarge::scheduleComputer() {
    // Its cards wait while a step of the game is pending; each card gets a pause of its own.
    const bool stepPending = GameTimer.isEnabled() && GameTimer.interval() > 0;
    if (closed || !isComputerTurn() || !game().CardsEnabled || !game().GameInProgress ||
        stepPending || ComputerPause.isEnabled())
        return;
    const int spread = ComputerPauseMaxMs - ComputerPauseMinMs + 1;
    ComputerPause.setInterval(ComputerPauseMinMs + context.platform.random.pick(spread) - 1);
    ComputerPause.setEnabled(true);
}

void GameFormLarge::computerTurnsCard() {
    // A held timer does not tick; should it all the same, the pause keeps running.
    if (!closed && (paused || holds > 0))
        return;
    ComputerPause.setEnabled(false);
    if (closed || !gamePlayed)
        return;
    ComputerPlayer* player = computers ? computers->seat(game().CurrentPlayer) : nullptr;
    const bool stepPending = GameTimer.isEnabled() && GameTimer.interval() > 0;
    if (!player || !game().CardsEnabled || stepPending)
        return;
    const int position = player->chooseCard(context.platform.random);
    apply(gamePlayed->click(position, gameNowMs()));
}

void GameFormLarge::onTick(BoardTimer timer) {
    if (closed || !gamePlayed)
        return;
    apply(gamePlayed->tick(timer, gameNowMs(), context.platform.random));
}

void GameFormLarge::apply(const GameEvents& events) {
    using Kind = GameEvent::Kind;
    gamePlayed->writeBack(state);
    // The computer players see what the board is about to show, before the game is saved with
    // their memories.
    if (computers)
        computers->observe(events);
    keepGame(events);
    struct Next {
        GameFormLarge* board;
        ~Next() { board->scheduleComputer(); }
    } next{this};
    for (const GameEvent& event : events) {
        const int p = event.position;
        switch (event.kind) {
        case Kind::CardBack:
            showBack(p);
            break;
        case Kind::CardFace:
            showFace(p, event.face);
            break;
        case Kind::CardFound:
            card[p]->hide();
            // A found card is never shown again: its picture need not stay in memory.
            card[p]->clearPicture();
            card[p]->setEnabled(false);
            describeCard(p, tr("found"));
            break;
        case Kind::CardLifted:
            card[p]->hide();
            describeCard(p, tr("being reshuffled"));
            break;
        case Kind::CardPlaced:
            card[p]->show();
            card[p]->setEnabled(true);
            showBack(p);
            break;
        case Kind::ReloadCover:
            reloadCover();
            break;
        case Kind::CardsEnabled:
            setCardsEnabled(event.flag);
            break;
        case Kind::Reshuffling:
            labReShuffle->setVisible(event.flag);
            // Places the reshuffle leaves empty hold no card any more.
            for (int k = 1; !event.flag && k <= state.CardCount(); ++k)
                if (!gamePlayed->isOnBoard(k))
                    describeCard(k, tr("found"));
            break;
        case Kind::Sound:
            play(event.sound);
            break;
        case Kind::Table:
        case Kind::Turn:
        case Kind::Matches:
        case Kind::Clock:
            showCaption(event);
            break;
        case Kind::Timer:
            if (event.number >= 0)
                timerOf(event.timer).setInterval(event.number);
            timerOf(event.timer).setEnabled(event.flag);
            break;
        case Kind::Results:
            context.windows.show(resultsWindowName(event.results));
            close();
            return;
        }
    }
}

// --- message boxes hold the game ---

template <typename Box> auto GameFormLarge::holding(Box box) {
    holdGame();
    ++boxesOpen;
    struct Release {
        GameFormLarge* board;
        ~Release() {
            --board->boxesOpen;
            board->releaseGame();
            // A close asked for while the box was open happens now, paused or not.
            if (board->boxesOpen == 0 && board->closeAfterBox && !board->closed)
                board->close();
        }
    } release{this};
    return box();
}

void GameFormLarge::holdGame() {
    if (holds++ > 0)
        return;
    heldSinceMs = context.platform.timers.nowMs();
    for (Timer* timer : {&Timer1, &DealPause, &GameTimer, &TimeDisplay, &ComputerPause})
        timer->hold();
}

void GameFormLarge::releaseGame() {
    if (--holds > 0)
        return;
    heldMs += context.platform.timers.nowMs() - heldSinceMs;
    for (Timer* timer : {&Timer1, &DealPause, &GameTimer, &TimeDisplay, &ComputerPause})
        timer->resume();
}

bool GameFormLarge::Form_QueryUnload() {
    // The board goes no earlier than the box it opened: it closes once the box is answered.
    // The pause holds the game but no box, so a paused board closes at once.
    closeAfterBox = boxesOpen > 0;
    return boxesOpen == 0;
}

QString GameFormLarge::resultsWindowName(Results results) {
    switch (results) {
    case Results::SeveralPlayers:
        return QStringLiteral("StatsForm");
    case Results::Timed:
        return QStringLiteral("TimedGameForm");
    case Results::OnePlayer:
        break;
    }
    return QStringLiteral("OneStatForm");
}

void GameFormLarge::showCaption(const GameEvent& event) {
    // Every text below the cards and above them is made here, in the player's language, from
    // what the game says happened; names of players and categories are shown as they are.
    using Kind = GameEvent::Kind;
    switch (event.kind) {
    case Kind::Table: {
        const QString category =
            event.allCategories
                ? QCoreApplication::translate("pairlo::IntroForm", " Random (all categories)")
                : event.category;
        Label1->setText(
            (event.flag ? tr("TIMED Category:  %1") : tr("Category:  %1")).arg(category));
        Label3->setText(tr("Matches:"));
        break;
    }
    case Kind::Turn: {
        const QString name = game().Players.value(event.player - 1).name;
        Label2->setText((event.flag ? tr("HURRY, %1") : tr("Go, %1")).arg(name));
        showMatches(event.number);
        break;
    }
    case Kind::Matches:
        showMatches(event.number);
        break;
    case Kind::Clock: {
        const QString text = clockText(event.number);
        labTimeDisplay->setText(text);
        labTimeDisplay->setAccessibleName(tr("Time left: %1").arg(text));
        labTimeDisplay->show();
        break;
    }
    default:
        break;
    }
}

void GameFormLarge::showMatches(int matches) {
    Label4->setText(QString::number(matches));
    Label4->setAccessibleName(tr("Matches: %1").arg(matches));
}

void GameFormLarge::describeCard(int position, const QString& condition) {
    // Assistive technology announces the change when the name changes.
    const QString name = tr("Card %1").arg(position);
    card[position]->setAccessibleName(
        condition.isEmpty() ? name : tr("%1, %2", "card and its state").arg(name, condition));
}

// --- helpers ---

void GameFormLarge::setCardsEnabled(bool enabled) {
    if (!enabled)
        keyboard.holdPlace();
    for (int p = 1; p <= state.CardCount(); ++p)
        card[p]->setEnabled(enabled);
    if (enabled)
        keyboard.returnPlace();
}

int GameFormLarge::keyboardCard() const {
    return keyboard.keyboardCard();
}

void GameFormLarge::keyPressEvent(QKeyEvent* event) {
    if (!closed && keyboard.arrowKey(event->key()))
        event->accept();
    else
        Form::keyPressEvent(event);
}

void GameFormLarge::showFace(int position, const QString& face) {
    card[position]->setPicture(loadCardPicture(context.platform.gameFolder, face));
    describeCard(position, QFileInfo(face).completeBaseName());
}

void GameFormLarge::showBack(int position) {
    card[position]->setPicture(CardCover);
    describeCard(position, tr("face down"));
}

void GameFormLarge::reloadCover() {
    CardCover = loadCardPicture(context.platform.gameFolder, game().CoverFileName);
}

void GameFormLarge::play(Sound sound) {
    OmegaWave1->setWaveFile(context.platform.path(soundFile(sound)));
    OmegaWave1->PlayWave();
}

// --- menu and closing ---

void GameFormLarge::mnuPause_Click() {
    if (closed || !gamePlayed || !gamePlayed->canDeal())
        return;
    paused = !paused;
    if (paused) {
        holdGame();
        // The captions and the clock below the cards stay in view.
        labPaused->setGeometry(0, 0, surface->width(), Label2->y());
        labPaused->show();
        labPaused->raise();
    } else {
        labPaused->hide();
        releaseGame();
    }
}

void GameFormLarge::changeEvent(QEvent* event) {
    Form::changeEvent(event);
    if (!state.TimedGame || paused || closed || holds > 0)
        return;
    const bool minimised = event->type() == QEvent::WindowStateChange && isMinimized();
    // A box or window of this program taking the focus is not the player leaving the game.
    const bool leftProgram =
        event->type() == QEvent::ActivationChange && !QApplication::activeWindow();
    if (minimised || leftProgram)
        mnuPause_Click();
}

void GameFormLarge::mnuExit_Click() {
    const bool yes = holding([this] {
        return context.platform.messages.askYesNo(tr("Are you sure you want to exit?"),
                                                  tr("Pairlo"), MessageIcon::None);
    });
    if (!yes || closed)
        return;
    OmegaWave1->StopWave();
    close();
}

void GameFormLarge::mnuHowTo_Click() {
    holding([this] { HowToPlay(context); });
}

void GameFormLarge::mnuAbout_Click() {
    ShowAbout(context);
}

void GameFormLarge::Form_Unload() {
    // Nothing of this window runs again once it closes, even before it is destroyed.
    closed = true;
    TimeDisplay.setEnabled(false);
    GameTimer.setEnabled(false);
    Timer1.setEnabled(false);
    DealPause.setEnabled(false);
    ComputerPause.setEnabled(false);
    if (gamePlayed && gamePlayed->canDeal() && game().GameInProgress)
        OmegaWave1->StopWave();
    files.flush();
    reportFileFailures();
}

} // namespace pairlo
