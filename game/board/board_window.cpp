// The board window: one game drawn on its cards and captions, with its timers and menu.
#include "board_window.h"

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

BoardWindow::BoardWindow(GameContext& context)
    : NamedWindow(context.windows, QStringLiteral("BoardWindow")),
      clockTimer(context.platform.timers), turnTimer(context.platform.timers),
      dealTimer(context.platform.timers), dealPaceTimer(context.platform.timers),
      computerPause(context.platform.timers), context(context), state(context.state) {
    setWindowTitle(tr("Pairlo"));
    setWindowIcon(readWindowIcon(QStringLiteral("game_icon")));

    // As designed: the clock and the deal timer off, turnTimer on without an interval.
    clockTimer.setEnabled(false);
    clockTimer.setInterval(pause::ClockTick);
    turnTimer.setInterval(0);
    dealTimer.setEnabled(false);
    dealTimer.setInterval(pause::DealStart);
    dealPaceTimer.setEnabled(false);
    for (BoardTimer timer :
         {BoardTimer::Deal, BoardTimer::DealPace, BoardTimer::Turn, BoardTimer::Clock})
        timerOf(timer).setOnTick([this, timer] { onTick(timer); });
    computerPause.setEnabled(false);
    computerPause.setOnTick([this] { computerTurnsCard(); });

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
    clockDisplay = makeLabel("clockDisplay", 12600, 9000, 735, 495, LabelPoints);
    clockDisplay->hide();
    reshuffleNotice = makeLabel("reshuffleNotice", 5160, 4320, 3015, 735, ReshufflePoints);
    reshuffleNotice->setText(tr("Reshuffling"));
    fitFont(reshuffleNotice, reshuffleNotice->text());
    reshuffleNotice->setAlignment(Qt::AlignCenter);
    reshuffleNotice->hide();

    for (int n = 0; n <= MaxCards; ++n) {
        auto* member = new CardImage(surface);
        member->setObjectName(QStringLiteral("card[%1]").arg(n));
        member->setEnabled(false);
        if (n == 0) {
            placeTwips(member, -1200, -120, CardWidth, CardHeight);
            member->hide();
        } else {
            placeTwips(member, cardLeft(n, 7), cardTop(n, 7), CardWidth, CardHeight);
            connect(member, &CardImage::clicked, this, [this, n] { turnCard(n); });
        }
        cards[n] = member;
        if (n > 0)
            describeCard(n, QString());
    }

    categoryCaption = makeLabel("categoryCaption", 120, 0, 13215, 375, LabelPoints);
    turnPrompt = makeLabel("turnPrompt", 1440, 9000, 5415, 495, LabelPoints);
    matchesCaption = makeLabel("matchesCaption", 7200, 9000, 1575, 495, LabelPoints);
    matchCount = makeLabel("matchCount", 9120, 9000, 615, 495, LabelPoints);
    // The clock and the reshuffle notice lie above the cards.
    clockDisplay->raise();
    reshuffleNotice->raise();

    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    pauseAction = fileMenu->addAction(tr("&Pause"));
    pauseAction->setObjectName(QStringLiteral("pauseAction"));
    pauseAction->setShortcut(QKeySequence(Qt::Key_P));
    exitAction = fileMenu->addAction(tr("E&xit"));
    exitAction->setObjectName(QStringLiteral("exitAction"));
    helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    howToPlayAction = helpMenu->addAction(tr("&How to Play"));
    howToPlayAction->setObjectName(QStringLiteral("howToPlayAction"));
    howToPlayAction->setShortcut(QKeySequence(Qt::Key_F1));
    aboutAction = helpMenu->addAction(tr("&About"));
    aboutAction->setObjectName(QStringLiteral("aboutAction"));
    connect(pauseAction, &QAction::triggered, this, [this] { pauseOrResume(); });
    connect(exitAction, &QAction::triggered, this, [this] { quit(); });

    // One plain panel over every card, so that a paused board cannot be studied.
    pausePanel = new QLabel(tr("Paused - press P to go on"), surface);
    pausePanel->setObjectName(QStringLiteral("pausePanel"));
    pausePanel->setAlignment(Qt::AlignCenter);
    pausePanel->setFont(uiFont(ReshufflePoints));
    pausePanel->setAutoFillBackground(true);
    pausePanel->hide();
    connect(howToPlayAction, &QAction::triggered, this, [this] { showInstructions(); });
    connect(aboutAction, &QAction::triggered, this, [this] { showAbout(); });

    soundPlayer = new SoundPlayer(context.platform.sound, this);
    soundPlayer->setAccessibleName(tr("Sound player"));

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The board itself holds the focus until the player chooses a card with the keyboard, so
    // activating the window never puts a frame on a card for a player who uses the mouse.
    surface->setFocus(Qt::OtherFocusReason);
}

QString BoardWindow::cardFace(int position) const {
    return gamePlayed ? gamePlayed->cardFace(position) : QString();
}

Timer& BoardWindow::timerOf(BoardTimer timer) {
    switch (timer) {
    case BoardTimer::Deal:
        return dealTimer;
    case BoardTimer::DealPace:
        return dealPaceTimer;
    case BoardTimer::Turn:
        return turnTimer;
    case BoardTimer::Clock:
        break;
    }
    return clockTimer;
}

// --- loading ---

void BoardWindow::load() {
    const bool resumed = buildGame();
    gamePlayed->writeBack(state);
    boardLayout = boardLayoutFor(state.pairCount);
    if (!gamePlayed->canDeal()) {
        failToDeal();
        return;
    }
    keyboard.setBoard(state.cardCount(), boardLayout->columns);
    reloadCover();

    surface->setFixedSize(twipsSize(boardLayout->clientWidth, boardLayout->clientHeight));
    surface->setBackground(QString::fromLatin1(boardLayout->background));
    categoryCaption->resize(twipsSize(boardLayout->captionWidth, 375));
    placeTwips(reshuffleNotice, boardLayout->reshuffleLeft, boardLayout->reshuffleTop, 3015, 735);
    turnPrompt->move(pixels(boardLayout->promptLeft), pixels(boardLayout->countsTop));
    matchesCaption->move(pixels(boardLayout->matchesCaptionLeft), pixels(boardLayout->countsTop));
    matchCount->move(pixels(boardLayout->matchCountLeft), pixels(boardLayout->countsTop));
    clockDisplay->move(pixels(boardLayout->clockLeft), pixels(boardLayout->countsTop));

    for (int n = 1; n <= MaxCards; ++n) {
        if (n <= state.cardCount()) {
            placeTwips(cards[n], cardLeft(n, boardLayout->columns),
                       cardTop(n, boardLayout->columns), CardWidth, CardHeight);
        } else {
            // Never dealt: blank, disabled, and no obstacle to the cards beneath.
            cards[n]->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }

    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    apply(resumed ? gamePlayed->resume() : gamePlayed->start());
}

void BoardWindow::failToDeal() {
    // The setup window refuses such a game, so this only happens when the game folder changed
    // under it: drawing would never end, so the board gives up instead.
    context.platform.messages.error(
        tr("Not enough different pictures to deal this game. Please choose another category or a "
           "smaller size."));
    context.windows.close(objectName());
}

// --- the game ---

void BoardWindow::turnCard(int i) {
    if (!closed && gamePlayed && !paused && !isComputerTurn())
        apply(gamePlayed->click(i, gameNowMs()));
}

// --- computer players ---

bool BoardWindow::isComputerTurn() const {
    return computers && computers->seat(game().currentPlayer) != nullptr;
}

void BoardWindow::scheduleComputer() {
    // Its cards wait while a step of the game is pending; each card gets a pause of its own.
    const bool stepPending = turnTimer.isEnabled() && turnTimer.interval() > 0;
    if (closed || !isComputerTurn() || !game().cardsEnabled || !game().gameInProgress ||
        stepPending || computerPause.isEnabled())
        return;
    const int spread = pause::ComputerCardMax - pause::ComputerCardMin + 1;
    computerPause.setInterval(pause::ComputerCardMin + context.platform.random.pick(spread) - 1);
    computerPause.setEnabled(true);
}

void BoardWindow::computerTurnsCard() {
    // A held timer does not tick; should it all the same, the pause keeps running.
    if (!closed && (paused || holds > 0))
        return;
    computerPause.setEnabled(false);
    if (closed || !gamePlayed)
        return;
    ComputerPlayer* player = computers ? computers->seat(game().currentPlayer) : nullptr;
    const bool stepPending = turnTimer.isEnabled() && turnTimer.interval() > 0;
    if (!player || !game().cardsEnabled || stepPending)
        return;
    const int position = player->chooseCard(context.platform.random);
    apply(gamePlayed->click(position, gameNowMs()));
}

void BoardWindow::onTick(BoardTimer timer) {
    if (closed || !gamePlayed)
        return;
    apply(gamePlayed->tick(timer, gameNowMs(), context.platform.random));
}

void BoardWindow::apply(const GameEvents& events) {
    using Kind = GameEvent::Kind;
    gamePlayed->writeBack(state);
    // The computer players see what the board is about to show, before the game is saved with
    // their memories.
    if (computers)
        computers->observe(events);
    keepGame(events);
    struct Next {
        BoardWindow* board;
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
            cards[p]->hide();
            // A found card is never shown again: its picture need not stay in memory.
            cards[p]->clearPicture();
            cards[p]->setEnabled(false);
            describeCard(p, tr("found"));
            break;
        case Kind::CardLifted:
            cards[p]->hide();
            describeCard(p, tr("being reshuffled"));
            break;
        case Kind::CardPlaced:
            cards[p]->show();
            cards[p]->setEnabled(true);
            showBack(p);
            break;
        case Kind::ReloadCover:
            reloadCover();
            break;
        case Kind::CardsEnabled:
            setCardsEnabled(event.flag);
            break;
        case Kind::Reshuffling:
            reshuffleNotice->setVisible(event.flag);
            // Places the reshuffle leaves empty hold no card any more.
            for (int k = 1; !event.flag && k <= state.cardCount(); ++k)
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

template <typename Box> auto BoardWindow::holding(Box box) {
    holdGame();
    ++boxesOpen;
    struct Release {
        BoardWindow* board;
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

void BoardWindow::holdGame() {
    if (holds++ > 0)
        return;
    heldSinceMs = context.platform.timers.nowMs();
    for (Timer* timer : {&dealTimer, &dealPaceTimer, &turnTimer, &clockTimer, &computerPause})
        timer->hold();
}

void BoardWindow::releaseGame() {
    if (--holds > 0)
        return;
    heldMs += context.platform.timers.nowMs() - heldSinceMs;
    for (Timer* timer : {&dealTimer, &dealPaceTimer, &turnTimer, &clockTimer, &computerPause})
        timer->resume();
}

bool BoardWindow::mayClose() {
    // The board goes no earlier than the box it opened: it closes once the box is answered.
    // The pause holds the game but no box, so a paused board closes at once.
    closeAfterBox = boxesOpen > 0;
    return boxesOpen == 0;
}

QString BoardWindow::resultsWindowName(Results results) {
    switch (results) {
    case Results::SeveralPlayers:
        return QStringLiteral("RankingWindow");
    case Results::Timed:
        return QStringLiteral("TimedResultsWindow");
    case Results::OnePlayer:
        break;
    }
    return QStringLiteral("RatioWindow");
}

void BoardWindow::showCaption(const GameEvent& event) {
    // Every text below the cards and above them is made here, in the player's language, from
    // what the game says happened; names of players and categories are shown as they are.
    using Kind = GameEvent::Kind;
    switch (event.kind) {
    case Kind::Table: {
        const QString category =
            event.allCategories
                ? QCoreApplication::translate("pairlo::SetupWindow", " Random (all categories)")
                : event.category;
        categoryCaption->setText(
            (event.flag ? tr("TIMED Category:  %1") : tr("Category:  %1")).arg(category));
        matchesCaption->setText(tr("Matches:"));
        break;
    }
    case Kind::Turn: {
        const QString name = game().players.value(event.player - 1).name;
        turnPrompt->setText((event.flag ? tr("HURRY, %1") : tr("Go, %1")).arg(name));
        showMatches(event.number);
        break;
    }
    case Kind::Matches:
        showMatches(event.number);
        break;
    case Kind::Clock: {
        const QString text = clockText(event.number);
        clockDisplay->setText(text);
        clockDisplay->setAccessibleName(tr("Time left: %1").arg(text));
        clockDisplay->show();
        break;
    }
    default:
        break;
    }
}

void BoardWindow::showMatches(int matches) {
    matchCount->setText(QString::number(matches));
    matchCount->setAccessibleName(tr("Matches: %1").arg(matches));
}

void BoardWindow::describeCard(int position, const QString& condition) {
    // Assistive technology announces the change when the name changes.
    const QString name = tr("Card %1").arg(position);
    cards[position]->setAccessibleName(
        condition.isEmpty() ? name : tr("%1, %2", "card and its state").arg(name, condition));
}

// --- helpers ---

void BoardWindow::setCardsEnabled(bool enabled) {
    if (!enabled)
        keyboard.holdPlace();
    for (int p = 1; p <= state.cardCount(); ++p)
        cards[p]->setEnabled(enabled);
    if (enabled)
        keyboard.returnPlace();
}

int BoardWindow::keyboardCard() const {
    return keyboard.keyboardCard();
}

void BoardWindow::keyPressEvent(QKeyEvent* event) {
    if (!closed && keyboard.arrowKey(event->key()))
        event->accept();
    else
        NamedWindow::keyPressEvent(event);
}

void BoardWindow::showFace(int position, const QString& face) {
    cards[position]->setPicture(loadCardPicture(context.platform.gameFolder, face));
    describeCard(position, QFileInfo(face).completeBaseName());
}

void BoardWindow::showBack(int position) {
    cards[position]->setPicture(cover);
    describeCard(position, tr("face down"));
}

void BoardWindow::reloadCover() {
    cover = loadCardPicture(context.platform.gameFolder, game().coverFileName);
}

void BoardWindow::play(Sound sound) {
    soundPlayer->setFile(context.platform.path(soundFile(sound)));
    soundPlayer->play();
}

// --- menu and closing ---

void BoardWindow::pauseOrResume() {
    if (closed || !gamePlayed || !gamePlayed->canDeal())
        return;
    paused = !paused;
    if (paused) {
        holdGame();
        // The captions and the clock below the cards stay in view.
        pausePanel->setGeometry(0, 0, surface->width(), turnPrompt->y());
        pausePanel->show();
        pausePanel->raise();
    } else {
        pausePanel->hide();
        releaseGame();
    }
}

void BoardWindow::changeEvent(QEvent* event) {
    NamedWindow::changeEvent(event);
    if (!state.timedGame || paused || closed || holds > 0)
        return;
    const bool minimised = event->type() == QEvent::WindowStateChange && isMinimized();
    // A box or window of this program taking the focus is not the player leaving the game.
    const bool leftProgram =
        event->type() == QEvent::ActivationChange && !QApplication::activeWindow();
    if (minimised || leftProgram)
        pauseOrResume();
}

void BoardWindow::quit() {
    const bool yes = holding([this] {
        return context.platform.messages.askYesNo(tr("Are you sure you want to exit?"),
                                                  tr("Pairlo"), MessageIcon::None);
    });
    if (!yes || closed)
        return;
    soundPlayer->stop();
    close();
}

void BoardWindow::showInstructions() {
    holding([this] { openInstructions(context); });
}

void BoardWindow::showAbout() {
    showAboutWindow(context);
}

void BoardWindow::unload() {
    // Nothing of this window runs again once it closes, even before it is destroyed.
    closed = true;
    clockTimer.setEnabled(false);
    turnTimer.setEnabled(false);
    dealTimer.setEnabled(false);
    dealPaceTimer.setEnabled(false);
    computerPause.setEnabled(false);
    if (gamePlayed && gamePlayed->canDeal() && game().gameInProgress)
        soundPlayer->stop();
    files.flush();
    reportFileFailures();
}

} // namespace pairlo
