// The board window: the deck, the deal, the turns, the clock and the reshuffle of one game.
#include "game_form_large.h"

#include "pictures.h"
#include "results/help_commands.h"
#include "twips.h"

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

// Seconds of a clock text "m:ss"; -1 when it is not one.
int clockSeconds(const QString& text) {
    const int colon = int(text.indexOf(u':'));
    if (colon < 1)
        return -1;
    bool minutesOk = false, secondsOk = false;
    const int minutes = text.left(colon).trimmed().toInt(&minutesOk);
    const int seconds = text.mid(colon + 1).trimmed().toInt(&secondsOk);
    if (!minutesOk || !secondsOk || minutes < 0 || seconds < 0)
        return -1;
    return minutes * 60 + seconds;
}

QString clockText(int seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

} // namespace

GameFormLarge::GameFormLarge(GameContext& context)
    : Form(context.windows, QStringLiteral("GameFormLarge")), TimeDisplay(context.platform.timers),
      GameTimer(context.platform.timers), Timer1(context.platform.timers), context(context),
      state(context.state), DealPause(context.platform.timers) {
    setWindowTitle(QStringLiteral("Pairlo"));
    setWindowIcon(readWindowIcon(QStringLiteral("game_icon")));

    // As designed: the clock and the deal timer off, GameTimer on without an interval.
    TimeDisplay.setEnabled(false);
    TimeDisplay.setInterval(pause::ClockTick);
    GameTimer.setInterval(0);
    Timer1.setEnabled(false);
    Timer1.setInterval(pause::DealStart);
    DealPause.setEnabled(false);
    TimeDisplay.setOnTick([this] { TimeDisplay_Timer(); });
    GameTimer.setOnTick([this] { GameTimer_Timer(); });
    Timer1.setOnTick([this] { Timer1_Timer(); });
    DealPause.setOnTick([this] { DealPause_Timer(); });

    surface = new BoardSurface;
    surface->setObjectName(QStringLiteral("surface"));
    surface->setAccessibleName(QStringLiteral("Board"));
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
    labReShuffle->setText(QStringLiteral("Reshuffling"));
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

    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHowTo = mnuHelp->addAction(QStringLiteral("&How to Play"));
    mnuHowTo->setObjectName(QStringLiteral("mnuHowTo"));
    mnuHowTo->setShortcut(QKeySequence(Qt::Key_F1));
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
    connect(mnuHowTo, &QAction::triggered, this, [this] { mnuHowTo_Click(); });
    connect(mnuAbout, &QAction::triggered, this, [this] { mnuAbout_Click(); });

    OmegaWave1 = new OWave(context.platform.sound, this);
    OmegaWave1->setAccessibleName(QStringLiteral("Sound player"));

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The board itself holds the focus until the player chooses a card with the keyboard, so
    // activating the window never puts a frame on a card for a player who uses the mouse.
    surface->setFocus(Qt::OtherFocusReason);
}

QString GameFormLarge::cardFace(int position) const {
    return position >= 1 && position <= MaxCards ? CardFaces[position] : QString();
}

// --- loading ---

void GameFormLarge::Form_Load() {
    TimeDisplay.setEnabled(false);
    Timer1.setEnabled(false);
    GameInProgress = true;
    AttemptsSinceShuffle = 0;
    FirstCard = 0;
    SecondCard = 0;
    TimerFunction = pairlo::TimerFunction::Idle;
    PassTurnAfterShuffle = false;

    const int cardCount = std::clamp(state.CardCount, 0, MaxCards);
    for (int p = 1; p <= cardCount; ++p) {
        CardFaces[p].clear();
        state.CardMisses[p] = 0;
    }

    boardLayout = boardLayoutFor(state.PairCount);
    const QStringList candidates = buildCandidatePictures(context.platform.gameFolder, state);
    if (!boardLayout || state.CardCount != boardLayout->cardCount() ||
        !dealDeck(candidates, state.PairCount, state.CardCount, context.platform.random,
                  CardFaces)) {
        failToDeal();
        return;
    }

    CoverFileName =
        chooseCover(coverCandidates(context.platform.gameFolder), context.platform.random);
    reloadCover();

    surface->setFixedSize(twipsSize(boardLayout->clientWidth, boardLayout->clientHeight));
    surface->setBackground(readPixmap(QString::fromLatin1(boardLayout->background)));
    Label1->resize(twipsSize(boardLayout->label1Width, 375));
    placeTwips(labReShuffle, boardLayout->reshuffleLeft, boardLayout->reshuffleTop, 3015, 735);
    Label2->move(pixels(boardLayout->label2Left), pixels(boardLayout->label2Top));
    Label3->move(pixels(boardLayout->label3Left), pixels(boardLayout->label2Top));
    Label4->move(pixels(boardLayout->label4Left), pixels(boardLayout->label2Top));
    labTimeDisplay->move(pixels(boardLayout->timeDisplayLeft), pixels(boardLayout->label2Top));

    for (int n = 1; n <= MaxCards; ++n) {
        if (n <= state.CardCount) {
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

    IntroTimerFunction = pairlo::IntroTimerFunction::Deal;
    Timer1.setEnabled(true);
}

void GameFormLarge::failToDeal() {
    // The setup window refuses such a game, so this only happens when the game folder changed
    // under it: drawing would never end, so the board gives up instead.
    GameInProgress = false;
    context.platform.messages.error(
        QStringLiteral("Not enough different pictures to deal this game. Please choose another "
                       "category or a smaller size."));
    context.windows.close(objectName());
}

// --- the deal ---

void GameFormLarge::Timer1_Timer() {
    if (closed)
        return;
    Timer1.setEnabled(false);
    if (IntroTimerFunction == pairlo::IntroTimerFunction::Deal) {
        dealPositions = dealOrder(state.CardCount, context.platform.random.pick(DealOrderCount));
        dealtCards = 0;
        layCardOfDeal();
        DealPause.setInterval(boardLayout->dealStepDelay);
        DealPause.setEnabled(true);
    } else {
        startPlay();
    }
}

void GameFormLarge::layCardOfDeal() {
    const int p = dealPositions[dealtCards++];
    card[p]->setPicture(CardCover);
    describeCard(p, QStringLiteral("face down"));
    play("card4.wav");
}

void GameFormLarge::DealPause_Timer() {
    if (closed)
        return;
    if (dealtCards < dealPositions.size()) {
        layCardOfDeal();
        return;
    }
    DealPause.setEnabled(false);
    IntroTimerFunction = pairlo::IntroTimerFunction::StartPlay;
    Timer1.setInterval(pause::StartPlay);
    Timer1.setEnabled(true);
}

void GameFormLarge::startPlay() {
    const int category = std::clamp(state.SelectedCategory, 0, MaxCategories);
    Label1->setText(
        (state.TimedGame ? QStringLiteral("TIMED Category:  ") : QStringLiteral("Category:  ")) +
        state.CategoryNames[category]);
    Label3->setText(QStringLiteral("Matches:"));
    ChangePlayer();
    if (state.TimedGame) {
        labTimeDisplay->setText(state.StartClockText);
        labTimeDisplay->setAccessibleName(QStringLiteral("Time left: ") + state.StartClockText);
        labTimeDisplay->show();
        clockStartSeconds = std::max(clockSeconds(state.StartClockText), 0);
        clockSecondsLeft = clockStartSeconds;
        clockStartMs = context.platform.timers.nowMs();
        TimeDisplay.setInterval(pause::ClockTick);
        TimeDisplay.setEnabled(true);
    }
    setCardsEnabled(true);
}

// --- turns ---

void GameFormLarge::card_Click(int i) {
    if (closed || i < 1 || i > state.CardCount)
        return;
    if (FirstCard == 0) {
        showFace(i);
        FirstCard = i;
        play("card5.wav");
        return;
    }
    if (i == FirstCard)
        return;

    SecondCard = i;
    ++AttemptsSinceShuffle;
    showFace(i);
    play("card6.wav");
    if (CardFaces[FirstCard] != CardFaces[i]) {
        ++state.CardMisses[FirstCard];
        ++state.CardMisses[SecondCard];
        schedule(pairlo::TimerFunction::FlipBack, pause::FlipBack);
        setCardsEnabled(false);
        return;
    }
    for (int p : {FirstCard, SecondCard})
        if (state.CardMisses[p] == 0)
            state.CardMisses[p] = 1;
    const int player = std::clamp(state.CurrentPlayer, 0, MaxPlayers);
    ++state.PlayerMatches[player];
    // The clock of a one-player game stops on the click that finds the last pair.
    if (state.PlayerMatches[1] == state.PairCount && state.PlayerCount == 1)
        TimeDisplay.setEnabled(false);
    play("match2.wav");
    schedule(pairlo::TimerFunction::RemovePair, pause::RemovePair);
    setCardsEnabled(false);
}

void GameFormLarge::GameTimer_Timer() {
    if (closed)
        return;
    switch (TimerFunction) {
    case pairlo::TimerFunction::FlipBack:
        flipBack();
        break;
    case pairlo::TimerFunction::RemovePair:
        removePair();
        break;
    case pairlo::TimerFunction::AfterMiss:
        afterMiss();
        break;
    case pairlo::TimerFunction::AfterMatch:
        afterMatch();
        break;
    case pairlo::TimerFunction::ShowResults:
        showResults();
        break;
    case pairlo::TimerFunction::FinishReshuffle:
        finishReshuffle();
        break;
    case pairlo::TimerFunction::TimeUp:
        timeUp();
        break;
    case pairlo::TimerFunction::ReleaseCards:
        releaseCards();
        break;
    case pairlo::TimerFunction::Idle:
        break;
    }
}

void GameFormLarge::flipBack() {
    reloadCover();
    showBack(SecondCard);
    showBack(FirstCard);
    play("card4.wav");
    FirstCard = 0;
    SecondCard = 0;
    TimerFunction = pairlo::TimerFunction::AfterMiss;
    setPause(state.PlayerCount > 1 ? pause::AfterMissSeveral : pause::AfterMissOnePlayer);
}

void GameFormLarge::removePair() {
    for (int p : {SecondCard, FirstCard}) {
        card[p]->hide();
        card[p]->setEnabled(false);
        describeCard(p, QStringLiteral("found"));
    }
    const int player = std::clamp(state.CurrentPlayer, 0, MaxPlayers);
    showMatches(state.PlayerMatches[player]);
    play("snd1.wav");
    FirstCard = 0;
    SecondCard = 0;
    int found = 0;
    for (int k = 1; k <= MaxPlayers; ++k)
        found += state.PlayerMatches[k];
    if (found == state.PairCount) {
        TimerFunction = pairlo::TimerFunction::ShowResults;
        setPause(pause::ShowResults);
    } else {
        TimerFunction = pairlo::TimerFunction::AfterMatch;
        setPause(reshuffleDue() ? pause::AfterMatchReshuffle : pause::AfterMatch);
    }
}

void GameFormLarge::afterMiss() {
    if (reshuffleDue()) {
        if (state.PlayerCount > 1)
            PassTurnAfterShuffle = true;
        ReShuffleCards();
    } else if (state.PlayerCount == 1) {
        setPause(pause::Release);
        TimerFunction = pairlo::TimerFunction::ReleaseCards;
    } else {
        ChangePlayer();
        setPause(pause::ReleaseAfterTurnChange);
        TimerFunction = pairlo::TimerFunction::ReleaseCards;
    }
}

void GameFormLarge::afterMatch() {
    if (reshuffleDue()) {
        ReShuffleCards();
        return;
    }
    TimerFunction = pairlo::TimerFunction::ReleaseCards;
    setPause(pause::Release);
}

void GameFormLarge::showResults() {
    GameInProgress = false;
    if (state.PlayerCount >= 2)
        context.windows.show(QStringLiteral("StatsForm"));
    else if (state.TimedGame)
        context.windows.show(QStringLiteral("TimedGameForm"));
    else
        context.windows.show(QStringLiteral("OneStatForm"));
    close();
}

void GameFormLarge::timeUp() {
    GameInProgress = false;
    context.windows.show(QStringLiteral("TimedGameForm"));
    close();
}

void GameFormLarge::releaseCards() {
    setCardsEnabled(true);
    GameTimer.setEnabled(false);
}

void GameFormLarge::ChangePlayer() {
    ++state.CurrentPlayer;
    if (state.CurrentPlayer > state.PlayerCount || state.CurrentPlayer < 1)
        state.CurrentPlayer = 1;
    const QString& name = state.PlayerNames[std::clamp(state.CurrentPlayer, 0, MaxPlayers)];
    Label2->setText((state.TimedGame ? QStringLiteral("HURRY, ") : QStringLiteral("Go, ")) + name);
    showMatches(state.PlayerMatches[std::clamp(state.CurrentPlayer, 0, MaxPlayers)]);
    play("chng1.wav");
}

// --- the reshuffle ---

bool GameFormLarge::reshuffleDue() const {
    return state.IntermittentShuffle && AttemptsSinceShuffle == AttemptsPerShuffle;
}

void GameFormLarge::ReShuffleCards() {
    ShufflePoolCount = 0;
    for (int i = 1; i <= state.CardCount; ++i) {
        if (card[i]->isHidden())
            continue;
        ShufflePool[++ShufflePoolCount] = CardFaces[i];
        CardFaces[i].clear();
        card[i]->hide();
        describeCard(i, QStringLiteral("being reshuffled"));
    }
    labReShuffle->show();
    TimerFunction = pairlo::TimerFunction::FinishReshuffle;
    setPause(pause::Reshuffle);
    if (PassTurnAfterShuffle)
        setPause(pause::ReshufflePassTurn);
    play("reshuff1.wav");
}

void GameFormLarge::finishReshuffle() {
    labReShuffle->hide();
    for (int k = 1; k <= state.CardCount; ++k)
        card[k]->setEnabled(false);
    reloadCover();
    QStringList pool;
    for (int j = 1; j <= ShufflePoolCount; ++j)
        pool.append(ShufflePool[j]);
    const QList<int> positions =
        layOutAgain(CardFaces, state.CardCount, pool, context.platform.random);
    for (int p : positions) {
        card[p]->show();
        card[p]->setEnabled(true);
        card[p]->setPicture(CardCover);
        describeCard(p, QStringLiteral("face down"));
    }
    // Places the reshuffle left empty hold no card any more.
    for (int k = 1; k <= state.CardCount; ++k)
        if (card[k]->isHidden())
            describeCard(k, QStringLiteral("found"));
    AttemptsSinceShuffle = 0;
    if (PassTurnAfterShuffle) {
        PassTurnAfterShuffle = false;
        ChangePlayer();
        setPause(pause::ReleaseAfterTurnChange);
    } else {
        setPause(pause::Release);
    }
    TimerFunction = pairlo::TimerFunction::ReleaseCards;
}

// --- the clock ---

void GameFormLarge::TimeDisplay_Timer() {
    if (closed)
        return;
    const qint64 elapsedMs = context.platform.timers.nowMs() - clockStartMs;
    const int elapsed = int((elapsedMs + pause::ClockTolerance) / pause::ClockTick);
    const int left = std::max(clockStartSeconds - elapsed, 0);
    const int before = clockSecondsLeft;
    clockSecondsLeft = left;

    if (left == 0) {
        TimeDisplay.setEnabled(false);
        GameTimer.setEnabled(false);
        play("timeout1.wav");
        setCardsEnabled(false);
        schedule(pairlo::TimerFunction::TimeUp, pause::TimeUp);
        showClock(0);
        return;
    }
    if (before > ClockWarningSeconds && left <= ClockWarningSeconds)
        play("warn1.wav");
    showClock(left);
    // The next tick falls on the next whole second since the start, however late this one was.
    const qint64 nextMs = qint64(elapsed + 1) * pause::ClockTick;
    TimeDisplay.setInterval(int(std::max<qint64>(nextMs - elapsedMs, 1)));
}

void GameFormLarge::showClock(int secondsLeft) {
    const QString text = clockText(secondsLeft);
    labTimeDisplay->setText(text);
    labTimeDisplay->setAccessibleName(QStringLiteral("Time left: ") + text);
}

void GameFormLarge::showMatches(int matches) {
    Label4->setText(QString::number(matches));
    Label4->setAccessibleName(QStringLiteral("Matches: %1").arg(matches));
}

void GameFormLarge::describeCard(int position, const QString& condition) {
    // Assistive technology announces the change when the name changes.
    const QString name = QStringLiteral("Card %1").arg(position);
    card[position]->setAccessibleName(
        condition.isEmpty() ? name : name + QStringLiteral(", ") + condition);
}

// --- helpers ---

void GameFormLarge::schedule(pairlo::TimerFunction step, int pauseMs) {
    TimerFunction = step;
    GameTimer.setInterval(pauseMs);
    GameTimer.setEnabled(true);
}

void GameFormLarge::setPause(int pauseMs) {
    GameTimer.setInterval(pauseMs);
}

void GameFormLarge::setCardsEnabled(bool enabled) {
    if (!enabled) {
        // A disabled card cannot hold the focus: the board holds it meanwhile and keeps the
        // player's place marked, so the keyboard player carries on from there.
        for (int p = 1; p <= state.CardCount; ++p) {
            if (card[p]->hasFocus() || focusWidget() == card[p]) {
                heldFocusCard = p;
                surface->setFocus(Qt::OtherFocusReason);
                card[p]->setFocusMarked(true);
                break;
            }
        }
    }
    for (int p = 1; p <= state.CardCount; ++p)
        card[p]->setEnabled(enabled);
    if (enabled && heldFocusCard > 0) {
        const int from = heldFocusCard;
        heldFocusCard = 0;
        card[from]->setFocusMarked(false);
        // A card that has left the board hands the place on to the next one still on it.
        const int target =
            cardInPlayFrom(from, state.CardCount, [this](int p) { return isCardInPlay(p); });
        if (target > 0 && focusWidget() == surface)
            card[target]->setFocus(Qt::OtherFocusReason);
    }
}

bool GameFormLarge::isCardInPlay(int position) const {
    return position >= 1 && position <= state.CardCount && !card[position]->isHidden() &&
           card[position]->hasPicture();
}

int GameFormLarge::keyboardCard() const {
    if (heldFocusCard > 0)
        return heldFocusCard;
    for (int p = 1; p <= state.CardCount; ++p)
        if (focusWidget() == card[p])
            return p;
    return 0;
}

void GameFormLarge::moveCardFocus(CardStep step) {
    const CardInPlay inPlay = [this](int p) { return isCardInPlay(p); };
    const int from = keyboardCard();
    if (from == 0) {
        // The first arrow key brings the keyboard player onto the board.
        const int first = cardInPlayFrom(1, state.CardCount, inPlay);
        if (first > 0 && card[first]->isEnabled())
            card[first]->setFocus(Qt::TabFocusReason);
        return;
    }
    const int columns = boardLayout ? boardLayout->columns : 7;
    const int to = nextCardInPlay(from, step, state.CardCount, columns, inPlay);
    if (to == from)
        return;
    if (heldFocusCard > 0) {
        // The cards wait out a pause: only the marked place moves.
        card[from]->setFocusMarked(false);
        card[to]->setFocusMarked(true);
        heldFocusCard = to;
        return;
    }
    card[to]->setFocus(Qt::TabFocusReason);
}

void GameFormLarge::keyPressEvent(QKeyEvent* event) {
    if (closed) {
        Form::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        moveCardFocus(CardStep::Left);
        break;
    case Qt::Key_Right:
        moveCardFocus(CardStep::Right);
        break;
    case Qt::Key_Up:
        moveCardFocus(CardStep::Up);
        break;
    case Qt::Key_Down:
        moveCardFocus(CardStep::Down);
        break;
    default:
        Form::keyPressEvent(event);
        return;
    }
    event->accept();
}

void GameFormLarge::showFace(int position) {
    card[position]->setPicture(loadCardPicture(context.platform.gameFolder, CardFaces[position]));
    describeCard(position, QFileInfo(CardFaces[position]).completeBaseName());
}

void GameFormLarge::showBack(int position) {
    card[position]->setPicture(CardCover);
    describeCard(position, QStringLiteral("face down"));
}

void GameFormLarge::reloadCover() {
    CardCover = loadCardPicture(context.platform.gameFolder, CoverFileName);
}

void GameFormLarge::play(const char* waveName) {
    OmegaWave1->setWaveFile(context.platform.path(QString::fromLatin1(waveName)));
    OmegaWave1->PlayWave();
}

// --- menu and closing ---

void GameFormLarge::mnuExit_Click() {
    if (!context.platform.messages.askYesNo(QStringLiteral("Are you sure you want to exit?"),
                                            QStringLiteral("Pairlo"), MessageIcon::None))
        return;
    OmegaWave1->StopWave();
    close();
}

void GameFormLarge::mnuHowTo_Click() {
    HowToPlay(context);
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
    if (GameInProgress)
        OmegaWave1->StopWave();
}

} // namespace pairlo
