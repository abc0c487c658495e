// The board window: one game drawn on its cards and captions, with its timers and menu.
#include "board_window.h"

#include "board_settings.h"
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

#include <algorithm>

namespace pairlo {

namespace {

constexpr double LabelPoints = 13.5;
constexpr double ReshufflePoints = 24;

} // namespace

BoardWindow::BoardWindow(GameContext& context)
    : NamedWindow(context.windows, QStringLiteral("BoardWindow")),
      clockTimer(context.platform.timers), turnTimer(context.platform.timers),
      dealTimer(context.platform.timers), dealPaceTimer(context.platform.timers),
      computerPause(context.platform.timers),
      motion(context.platform.timers, [this] { return gameNowMs(); }), context(context),
      state(context.state) {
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
    connect(surface, &BoardSurface::resized, this, [this] { layOutBoard(); });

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
            placeTwips(member, -1200, -120, CardWidthTwips, CardHeightTwips);
            member->hide();
        } else {
            placeTwips(member, cardLeft(n, 7), cardTop(n, 7), CardWidthTwips, CardHeightTwips);
            connect(member, &CardImage::clicked, this, [this, n] { turnCard(n); });
        }
        cards[n] = member;
        if (n > 0)
            describeCard(n, QString());
    }

    // Over the cards and under the captions: the reshuffle notice stays readable above it.
    motionLayer = new MotionLayer(surface);
    motion.followLayer(motionLayer);
    motion.stop();

    categoryCaption = makeLabel("categoryCaption", 120, 0, 13215, 375, LabelPoints);
    turnPrompt = makeLabel("turnPrompt", 1440, 9000, 5415, 495, LabelPoints);
    matchesCaption = makeLabel("matchesCaption", 7200, 9000, 1575, 495, LabelPoints);
    matchCount = makeLabel("matchCount", 9120, 9000, 615, 495, LabelPoints);
    for (int player = 1; player <= MaxPlayers; ++player) {
        scoreLabels[player] = makeLabel("", 0, 0, 0, 0, LabelPoints);
        scoreLabels[player]->setObjectName(QStringLiteral("score[%1]").arg(player));
        scoreLabels[player]->setAlignment(Qt::AlignCenter);
        scoreLabels[player]->hide();
    }
    // The clock and the reshuffle notice lie above the cards.
    clockDisplay->raise();
    reshuffleNotice->raise();

    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    pauseAction = fileMenu->addAction(tr("&Pause"));
    pauseAction->setObjectName(QStringLiteral("pauseAction"));
    pauseAction->setShortcut(QKeySequence(Qt::Key_P));
    fullScreenAction = fileMenu->addAction(tr("&Full Screen"));
    fullScreenAction->setObjectName(QStringLiteral("fullScreenAction"));
    fullScreenAction->setShortcut(QKeySequence(Qt::Key_F11));
    fullScreenAction->setCheckable(true);
    connect(fullScreenAction, &QAction::triggered, this, [this] { toggleFullScreen(); });
    animationsAction = fileMenu->addAction(tr("&Animations"));
    animationsAction->setObjectName(QStringLiteral("animationsAction"));
    animationsAction->setCheckable(true);
    animationsAction->setChecked(readAnimationsOn(context.platform.gameFolder));
    connect(animationsAction, &QAction::triggered, this, [this](bool on) { setAnimations(on); });
    desktopAsksLessMotion = pairlo::desktopAsksLessMotion();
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

    // A panel of felt over every card, so that a paused board cannot be studied.
    pausePanel = new PausePanel(tr("Paused - press P to go on"), surface);
    pausePanel->setObjectName(QStringLiteral("pausePanel"));
    pausePanel->setFont(uiFont(ReshufflePoints));
    pausePanel->hide();
    connect(howToPlayAction, &QAction::triggered, this, [this] { showInstructions(); });
    connect(aboutAction, &QAction::triggered, this, [this] { showAbout(); });

    soundPlayer = new SoundPlayer(context.platform.sound, this);
    soundPlayer->setAccessibleName(tr("Sound player"));

    watchMenu(fileMenu);
    watchMenu(helpMenu);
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
    reloadCover();

    surface->setBackground(QString::fromLatin1(boardLayout->background));
    for (int n = state.cardCount() + 1; n <= MaxCards; ++n) {
        // Never dealt: blank, disabled, and no obstacle to the cards beneath.
        cards[n]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    restoreWindow();
    layOutBoard();
    apply(resumed ? gamePlayed->resume() : gamePlayed->start());
}

// --- the board's size ---

void BoardWindow::restoreWindow() {
    const BoardWindowSettings kept =
        readBoardSettings(context.platform.gameFolder, state.cardCount());
    QScreen* display = QGuiApplication::primaryScreen();
    // The screen's free area as the platform reports it (which tests can fake), placed where the
    // desktop has it.
    QRect free(display ? display->availableGeometry().topLeft() : QPoint(),
               context.platform.screen.freeArea());
    // The window asks for the board's size once, so that the menu bar is counted; from then on
    // the board takes whatever size its window has.
    const QSize extra = QSize(0, menuBar()->sizeHint().height());
    const QSize room = free.size() - extra - WindowFrame;
    surface->setFixedSize(openingBoardSize(*boardLayout, room, showsScores()));
    adjustSize();
    surface->setMinimumSize(smallestBoardSize(*boardLayout, showsScores()));
    surface->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!kept.size.isEmpty())
        resize(free.isEmpty() ? kept.size : kept.size.boundedTo(free.size() - WindowFrame));
    openedSize = kept.size.isEmpty() && kept.show == BoardShow::Normal ? size() : QSize();
    if (!free.isEmpty()) {
        QRect placed(QPoint(), size());
        placed.moveCenter(free.center());
        move(placed.topLeft());
    }
    if (kept.show == BoardShow::FullScreen)
        setWindowState(Qt::WindowFullScreen);
    else if (kept.show == BoardShow::Maximised)
        setWindowState(Qt::WindowMaximized);
    fullScreenAction->setChecked(isFullScreen());
}

void BoardWindow::keepWindowSettings() {
    if (!boardLayout || !gamePlayed || !gamePlayed->canDeal())
        return;
    BoardWindowSettings settings;
    settings.size = isFullScreen() || isMaximized() ? normalGeometry().size() : size();
    if (settings.size.isEmpty())
        settings.size = size();
    settings.show = isFullScreen()  ? BoardShow::FullScreen
                    : isMaximized() ? BoardShow::Maximised
                                    : BoardShow::Normal;
    // A board left as it first opened leaves no file behind.
    if (settings.show == BoardShow::Normal && settings.size == openedSize)
        return;
    // A failed write keeps the board as it was and costs nothing else: the next board opens as
    // on a first start.
    writeBoardSettings(context.platform.gameFolder, state.cardCount(), settings);
}

void BoardWindow::layOutBoard() {
    if (!boardLayout)
        return;
    // Motion is measured between the places of one layout: a new one shows every motion's end.
    stopMotion();
    motionLayer->setGeometry(surface->rect());
    boardFit = fitBoard(*boardLayout, surface->size(), showsScores());
    const BoardFit& fit = boardFit;
    const BoardPlaces& places = fit.places;
    // Every card the same size, so that one scaled cover serves them all.
    const QSize cardSize = fit.map(QRect(0, 0, CardWidthTwips, CardHeightTwips)).size();
    // Placed as a left-to-right board lies; a right-to-left board mirrors it, card 1 at the top
    // right.
    for (int n = 1; n <= state.cardCount(); ++n)
        placeControl(cards[n], QRect(fit.map(places.card(n)).topLeft(), cardSize));
    auto place = [&fit](QWidget* widget, const QRect& twips, double points) {
        placeControl(widget, fit.map(twips));
        widget->setFont(uiFont(points * fit.scale));
    };
    place(categoryCaption, places.caption, LabelPoints);
    place(turnPrompt, places.prompt, LabelPoints);
    place(matchesCaption, places.matchesCaption, LabelPoints);
    place(matchCount, places.matchCount, LabelPoints);
    place(clockDisplay, places.clock, LabelPoints);
    place(reshuffleNotice, places.reshuffle, ReshufflePoints);
    fitFont(reshuffleNotice, reshuffleNotice->text());
    for (int player = 1; player <= MaxPlayers; ++player) {
        if (player <= state.playerCount() && showsScores())
            place(scoreLabels[player], places.score(player, state.playerCount()), LabelPoints);
        scoreLabels[player]->setVisible(player <= state.playerCount() && showsScores());
    }
    showScores();
    pausePanel->setFont(uiFont(ReshufflePoints * fit.scale));
    // Over the cards only, a little beyond their edges: the caption, the prompt, the counts and
    // the scores stay in view.
    const QRect cardsPlace = places.cards(state.cardCount());
    const int margin =
        std::min({120, cardsPlace.top() - (places.caption.bottom() + 1) - 15,
                  places.prompt.top() - (cardsPlace.bottom() + 1) - 15, cardsPlace.left(),
                  places.client.width() - (cardsPlace.right() + 1)});
    placeControl(pausePanel, fit.map(cardsPlace.adjusted(-margin, -margin, margin, margin)));
    // The picture's part with its seam is the classic board's; a row of scores stretches it.
    surface->setBoardShape(classicBoardSize(*boardLayout), places.portrait);
    // The arrow keys follow the cards as the screen shows them.
    keyboard.setBoard(state.cardCount(), places.columns);
}

void BoardWindow::toggleFullScreen() {
    if (closed)
        return;
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    show();
    fullScreenAction->setChecked(isFullScreen());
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
    if (!closed && (paused || holds > 0 || isCovered()))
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
        if (const auto* over = eventAs<event::GameOver>(event)) {
            showResultsOverBoard(resultsWindowName(over->results));
            close();
            return;
        }
        std::visit([this](const auto& happened) { draw(happened); }, event);
    }
}

void BoardWindow::draw(const event::CardBack& back) {
    const CardPicture before = cards[back.position]->shownPicture();
    const bool hadPicture = cards[back.position]->hasPicture();
    showBack(back.position);
    switch (back.cause) {
    case event::BackCause::TurnedBack:
        if (hadPicture)
            turnOver(back.position, before);
        break;
    case event::BackCause::Dealt:
        if (animates()) {
            const MotionSpan span = motion.spanOf(motion::Appear);
            cards[back.position]->setMotion(CardImage::Motion::Appear, &motion, span);
            motion.follow(cards[back.position], span);
        }
        break;
    case event::BackCause::Resumed:
        break;
    }
}

void BoardWindow::draw(const event::CardFace& face) {
    const CardPicture before = cards[face.position]->shownPicture();
    showFace(face.position, face.face);
    turnOver(face.position, before);
}

void BoardWindow::turnOver(int position, const CardPicture& before) {
    if (!animates())
        return;
    const MotionSpan span = motion.spanOf(motion::Turn);
    cards[position]->setMotion(CardImage::Motion::Turn, &motion, span, before);
    motion.follow(cards[position], span);
}

void BoardWindow::draw(const event::CardFound& found) {
    const int p = found.position;
    // Only a pair found now leaves in motion; a resumed game shows its found places bare at once.
    if (animates() && found.finder > 0 && cards[p]->isVisible()) {
        // The card goes towards its finder's score, shrinking and fading on the way.
        const QRect from = cards[p]->geometry();
        QRect to(QPoint(), from.size() / 3);
        to.moveCenter(scorePlace(found.finder).center());
        motionLayer->add({.picture = cards[p]->shownPicture(),
                          .from = from,
                          .to = to,
                          .span = motion.spanOf(motion::Leave),
                          .fades = true,
                          .drawn = {}});
        motion.followLayer(motionLayer);
    }
    cards[p]->setMotion(CardImage::Motion::None, nullptr, {});
    cards[p]->hide();
    // A found card is never shown again: its picture need not stay in memory.
    cards[p]->clearPicture();
    cards[p]->setEnabled(false);
    describeCard(p, tr("found"));
}

void BoardWindow::draw(const event::CardLifted& lifted) {
    if (animates()) {
        // It rests where it lay, face down, until the reshuffle lays it out again.
        CardImage* card = cards[lifted.position];
        card->setMotion(CardImage::Motion::None, nullptr, {});
        const QRect place = card->geometry();
        motionLayer->add({.picture = cover,
                          .from = place,
                          .to = place,
                          .span = {},
                          .fades = false,
                          .drawn = place});
        motionLayer->update(place);
    }
    cards[lifted.position]->hide();
    describeCard(lifted.position, tr("being reshuffled"));
}

void BoardWindow::draw(const event::CardPlaced& placed) {
    const int p = placed.position;
    cards[p]->show();
    cards[p]->setEnabled(true);
    showBack(p);
    // The cards come back in the order they were lifted: the first card still resting is this
    // one. It slides to its new place, where the card shows itself once it has arrived.
    for (MotionLayer::Flight& flight : motionLayer->all()) {
        if (flight.span.durationMs > 0)
            continue;
        const MotionSpan span = motion.spanOf(motion::Reshuffle);
        flight.picture = cover;
        flight.to = cards[p]->geometry();
        flight.span = span;
        cards[p]->setMotion(CardImage::Motion::Arrive, &motion, span);
        motion.follow(cards[p], span);
        motion.followLayer(motionLayer);
        break;
    }
}

void BoardWindow::draw(const event::ReloadCover&) {
    reloadCover();
}

void BoardWindow::draw(const event::CardsEnabled& cardsEnabled) {
    setCardsEnabled(cardsEnabled.enabled);
}

void BoardWindow::draw(const event::Reshuffling& reshuffling) {
    reshuffleNotice->setVisible(reshuffling.underWay);
    // Places the reshuffle leaves empty hold no card any more.
    for (int k = 1; !reshuffling.underWay && k <= state.cardCount(); ++k)
        if (!gamePlayed->isOnBoard(k))
            describeCard(k, tr("found"));
}

void BoardWindow::draw(const event::PlaySound& sound) {
    play(sound.sound);
}

void BoardWindow::draw(const event::SetTimer& set) {
    if (set.interval >= 0)
        timerOf(set.timer).setInterval(set.interval);
    timerOf(set.timer).setEnabled(set.enabled);
}

void BoardWindow::draw(const event::GameOver&) {
    // The results close the board (apply).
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
    for (Timer* timer : {&dealTimer, &dealPaceTimer, &turnTimer, &clockTimer, &motion.frames})
        timer->hold();
    holdComputerWhileCovered();
}

void BoardWindow::releaseGame() {
    if (--holds > 0)
        return;
    heldMs += context.platform.timers.nowMs() - heldSinceMs;
    for (Timer* timer : {&dealTimer, &dealPaceTimer, &turnTimer, &clockTimer, &motion.frames})
        timer->resume();
    holdComputerWhileCovered();
}

void BoardWindow::holdComputerWhileCovered() {
    // The computer plays only where people can follow it: not behind another window, nor under
    // an open menu. Its pause goes on from where it stood once the board is back in view.
    const bool hold = holds > 0 || isCovered();
    if (hold && !computerPause.isHeld())
        computerPause.hold();
    else if (!hold && computerPause.isHeld())
        computerPause.resume();
}

void BoardWindow::watchMenu(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, [this] {
        ++menusOpen;
        holdComputerWhileCovered();
    });
    connect(menu, &QMenu::aboutToHide, this, [this] {
        menusOpen = std::max(0, menusOpen - 1);
        holdComputerWhileCovered();
    });
}

bool BoardWindow::mayClose() {
    // The board goes no earlier than the box it opened: it closes once the box is answered.
    // The pause holds the game but no box, so a paused board closes at once.
    closeAfterBox = boxesOpen > 0;
    return boxesOpen == 0;
}

void BoardWindow::showResultsOverBoard(const QString& name) {
    NamedWindow* results = context.windows.show(name);
    QScreen* display = screen();
    if (!results || !display)
        return;
    // Over the board, on the screen the board is on, whichever screen the desktop calls primary.
    results->setScreen(display);
    QRect placed = results->frameGeometry();
    placed.moveCenter(frameGeometry().center());
    const QRect free = display->availableGeometry();
    placed.moveLeft(std::clamp(placed.left(), free.left(),
                               std::max(free.left(), free.right() - placed.width())));
    placed.moveTop(std::clamp(placed.top(), free.top(),
                              std::max(free.top(), free.bottom() - placed.height())));
    results->move(placed.topLeft());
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

// Every text below the cards and above them is made here, in the player's language, from what the
// game says happened; names of players and categories are shown as they are.
void BoardWindow::draw(const event::Table& table) {
    // Every player's score as the game stands: the start of play, or a game resumed.
    for (int player = 1; player <= state.playerCount(); ++player)
        shownMatches[player] = game().players.value(player - 1).matches;
    const QString category =
        table.allCategories
            ? QCoreApplication::translate("pairlo::SetupWindow", " Random (all categories)")
            : table.category;
    categoryCaption->setText(
        (table.timedGame ? tr("TIMED Category:  %1") : tr("Category:  %1")).arg(category));
    matchesCaption->setText(tr("Matches:"));
}

void BoardWindow::draw(const event::Turn& turn) {
    const QString name = game().players.value(turn.player - 1).name;
    turnPrompt->setText((turn.timedGame ? tr("HURRY, %1") : tr("Go, %1")).arg(name));
    showMatches(turn.matches);
    scoresPlayer = turn.player;
    shownMatches[turn.player] = turn.matches;
    showScores();
}

void BoardWindow::draw(const event::Matches& matches) {
    showMatches(matches.matches);
    shownMatches[matches.player] = matches.matches;
    showScores();
}

bool BoardWindow::showsScores() const {
    return state.playerCount() >= 2;
}

void BoardWindow::showScores() {
    if (!showsScores() || !gamePlayed)
        return;
    for (int player = 1; player <= state.playerCount(); ++player) {
        CaptionLabel* label = scoreLabels[player];
        const QString name = game().players.value(player - 1).name;
        const int pairs = shownMatches[player];
        const bool current = player == scoresPlayer;
        QFont font = label->font();
        font.setBold(current);
        label->setFont(font);
        // The player to move is marked by a dot and bold type; a long name gives way first.
        const QString mark = current ? QStringLiteral("\u25CF ") : QString();
        const QString pattern = tr("%1: %2", "a player's name and pairs on the board");
        const QString count = QString(pattern).replace(QLatin1String("%1"), QString()).arg(pairs);
        const QString shownName = QFontMetrics(font).elidedText(
            name, Qt::ElideRight,
            label->width() - QFontMetrics(font).horizontalAdvance(mark + count) - 4);
        label->setText(mark + pattern.arg(shownName, QString::number(pairs)));
        const QString spoken = tr("%1: %Ln pairs", "a player's score", pairs).arg(name);
        label->setAccessibleName(current ? tr("%1, playing now", "a player's score").arg(spoken)
                                         : spoken);
    }
}

void BoardWindow::draw(const event::Clock& clock) {
    const QString text = shownClockText(clock.secondsLeft);
    clockDisplay->setText(text);
    clockDisplay->setAccessibleName(tr("Time left: %1").arg(text));
    clockDisplay->show();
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
    else if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
             isFullScreen())
        toggleFullScreen();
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

// --- motion ---

bool BoardWindow::animates() const {
    return animationsAction->isChecked() && !desktopAsksLessMotion;
}

void BoardWindow::setAnimations(bool on) {
    animationsAction->setChecked(on);
    if (!on)
        stopMotion();
    // Like the board's size, a choice that could not be kept is simply asked again next time.
    writeAnimationsOn(context.platform.gameFolder, on);
}

void BoardWindow::stopMotion() {
    motion.stop();
    for (CardImage* card : cards)
        if (card->motionShown() != CardImage::Motion::None)
            card->setMotion(CardImage::Motion::None, nullptr, {});
}

QRect BoardWindow::scorePlace(int finder) const {
    if (showsScores() && finder >= 1 && finder <= state.playerCount())
        return scoreLabels[finder]->geometry();
    return matchCount->geometry();
}

// --- menu and closing ---

void BoardWindow::pauseOrResume() {
    if (closed || !gamePlayed || !gamePlayed->canDeal())
        return;
    paused = !paused;
    if (paused) {
        holdGame();
        // The captions and the clock below the cards stay in view.
        pausePanel->show();
        pausePanel->raise();
    } else {
        pausePanel->hide();
        releaseGame();
    }
}

void BoardWindow::changeEvent(QEvent* event) {
    NamedWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        // Another window of the game or another program has the player's attention.
        coveredByWindow = !isActiveWindow();
        holdComputerWhileCovered();
    } else if (event->type() == QEvent::WindowStateChange && fullScreenAction) {
        fullScreenAction->setChecked(isFullScreen());
    }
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
    keepWindowSettings();
    clockTimer.setEnabled(false);
    turnTimer.setEnabled(false);
    dealTimer.setEnabled(false);
    dealPaceTimer.setEnabled(false);
    computerPause.setEnabled(false);
    stopMotion();
    if (gamePlayed && gamePlayed->canDeal() && game().gameInProgress)
        soundPlayer->stop();
    files.flush();
    reportFileFailures();
}

} // namespace pairlo
