// One game on the board without its window: the deal, the turns, the clock and the reshuffle.
#include "game.h"

#include "random.h"

namespace pairlo {

using namespace event;

// Copies the chosen settings from the shared state and deals. When the size has no layout, the
// `&&` skips dealDeck, so no random number is drawn. When the deal fails, every cardOnBoard entry
// stays false and no cover is chosen.
Game::Game(const GameState& shared, const QStringList& candidates, const QStringList& covers,
           Random& random) {
    state.pairCount = shared.pairCount;
    state.timedGame = shared.timedGame;
    state.intermittentShuffle = shared.intermittentShuffle;
    state.timeLimitSeconds = shared.timeLimitSeconds;
    state.categoryName = shared.selectedCategoryName();
    state.players = shared.players;
    state.currentPlayer = shared.currentPlayer;
    // One miss count per card, all starting at 0. The shared state's own cardMisses are not read
    // here; writeBack replaces them.
    state.cardMisses = QList<int>(state.cardCount(), 0);
    // The timers as the board designs them: the clock and the deal off, turnTimer on without an
    // interval, so that it never ticks until a step sets one.
    state.timers[int(BoardTimer::Deal)] = {pause::DealStart, false};
    state.timers[int(BoardTimer::Turn)] = {0, true};
    state.timers[int(BoardTimer::Clock)] = {pause::ClockTick, false};

    dealt = boardLayoutFor(state.pairCount) != nullptr &&
            dealDeck(candidates, state.pairCount, state.cardCount(), random, state.cardFaces);
    if (!dealt)
        return;
    // Only a successful deal puts cards on the board. Positions above cardCount stay off.
    for (int p = 1; p <= state.cardCount(); ++p)
        state.cardOnBoard[p] = true;
    state.coverFileName = chooseCover(covers, random);
}

QString Game::cardFace(int position) const {
    // The bound is MaxCards, not cardCount. A position past this board's cards reads the empty
    // name that the deal left there.
    return position >= 1 && position <= MaxCards ? state.cardFaces[position] : QString();
}

bool Game::isOnBoard(int position) const {
    return position >= 1 && position <= state.cardCount() && state.cardOnBoard[position];
}

void Game::writeBack(GameState& shared) const {
    shared.players = state.players;
    shared.currentPlayer = state.currentPlayer;
    shared.cardMisses = state.cardMisses;
}

// --- events ---

void Game::setTimer(BoardTimer timer, int interval, bool enabled) {
    // Each call updates the stored setting and sends the same SetTimer event, so state.timers
    // always holds what the board was last told. An interval of -1 keeps the stored interval and
    // goes out as -1, which the board also reads as keep.
    GameData::TimerSetting& setting = state.timers[int(timer)];
    if (interval >= 0)
        setting.interval = interval;
    setting.enabled = enabled;
    out.append(SetTimer{.timer = timer, .interval = interval, .enabled = enabled});
}

void Game::setInterval(BoardTimer timer, int interval) {
    // Keeps the timer running or stopped as it was. After schedule has enabled the Turn timer, the
    // next step only changes its pause.
    setTimer(timer, interval, state.timers[int(timer)].enabled);
}

void Game::schedule(pairlo::TurnStep step, int pauseMs) {
    // The step runs on the next Turn tick, which dispatches on turnStep.
    state.turnStep = step;
    setTimer(BoardTimer::Turn, pauseMs, true);
}

void Game::sound(pairlo::Sound which) {
    out.append(PlaySound{which});
}

void Game::showTable() {
    out.append(Table{.category = state.categoryName,
                     .allCategories = state.categoryName == AllCategoriesName,
                     .timedGame = state.timedGame});
}

void Game::showTurn() {
    // currentPlayer must lie between 1 and playerCount. startPlay calls changePlayer before any
    // showTurn, and changePlayer wraps the value into that range.
    out.append(Turn{.player = state.currentPlayer,
                    .matches = state.players[state.currentPlayer - 1].matches,
                    .timedGame = state.timedGame});
}

void Game::showMatches() {
    out.append(Matches{.player = state.currentPlayer,
                       .matches = state.players[state.currentPlayer - 1].matches});
}

void Game::showClock(int secondsLeft) {
    out.append(Clock{secondsLeft});
}

void Game::showResults(pairlo::Results which) {
    state.gameInProgress = false;
    out.append(GameOver{which});
}

void Game::setCardsEnabled(bool enabled) {
    state.cardsEnabled = enabled;
    out.append(CardsEnabled{enabled});
}

// --- the deal ---

GameEvents Game::start() {
    out.clear();
    // Only arms the Deal timer. The first card is laid when it ticks with dealStep Deal.
    state.dealStep = DealStep::Deal;
    setTimer(BoardTimer::Deal, pause::DealStart, true);
    return std::exchange(out, {});
}

int Game::dealStepDelay() const {
    const BoardLayout* layout = boardLayoutFor(state.pairCount);
    // A game restored with a size that has no layout falls back to the deal's start pause.
    return layout ? layout->dealStepDelay : pause::DealStart;
}

void Game::layCardOfDeal() {
    // Requires dealtCards < dealPositions.size(). It reads the position, then advances the count.
    const int p = state.dealPositions[state.dealtCards++];
    out.append(CardBack{p, BackCause::Dealt});
    sound(Sound::CardDown);
}

void Game::dealPause() {
    // With 20 cards, the Deal tick lays card 1 and 19 DealPace ticks lay cards 2 to 20. The 20th
    // DealPace tick finds dealtCards == 20, stops the pacing and arms Deal again with the
    // StartPlay pause.
    if (state.dealtCards < state.dealPositions.size()) {
        layCardOfDeal();
        return;
    }
    setTimer(BoardTimer::DealPace, -1, false);
    state.dealStep = DealStep::StartPlay;
    setTimer(BoardTimer::Deal, pause::StartPlay, true);
}

void Game::startPlay(qint64 nowMs) {
    showTable();
    // currentPlayer holds the player before the first turn. With 2 players, 0 becomes 1 and 2
    // wraps to 1.
    changePlayer();
    state.playStartMs = nowMs;
    if (state.timedGame) {
        state.clockStartMs = nowMs;
        state.clockSecondsLeft = state.timeLimitSeconds;
        showClock(state.timeLimitSeconds);
        setTimer(BoardTimer::Clock, pause::ClockTick, true);
    }
    setCardsEnabled(true);
}

// --- turns ---

GameEvents Game::resume() {
    out.clear();
    // Every position of the board gets exactly one event: a back if its card is still there,
    // otherwise found by finder 0. The turn is shown without changePlayer, so it repeats. The
    // Clock timer is not started here.
    for (int p = 1; p <= state.cardCount(); ++p)
        if (isOnBoard(p))
            out.append(CardBack{p, BackCause::Resumed});
        else
            out.append(CardFound{p, 0});
    showTable();
    showTurn();
    if (state.timedGame)
        showClock(state.clockSecondsLeft);
    setCardsEnabled(true);
    return std::exchange(out, {});
}

GameEvents Game::click(int i, qint64 nowMs) {
    out.clear();
    // A click on a disabled board or on an empty position returns no events at all.
    if (!state.cardsEnabled || !isOnBoard(i))
        return {};
    // The stored times hold minus the time already played, so adding nowMs sets them back into
    // game time. Say the game was left after 30 000 ms, stored as -30 000, and the first click
    // comes at 5 000. The stored time becomes -25 000, and now minus start is again 30 000.
    if (state.clockWaiting) {
        state.clockWaiting = false;
        state.playStartMs += nowMs;
        state.clockStartMs += nowMs;
        if (state.timedGame)
            setTimer(BoardTimer::Clock, pause::ClockTick, true);
    }
    // The first card of an attempt turns up and the cards stay enabled for the second.
    if (state.firstCard == 0) {
        out.append(CardFace{i, state.cardFaces[i]});
        state.firstCard = i;
        sound(Sound::FirstCard);
        return std::exchange(out, {});
    }
    // Clicking the face-up card again does nothing.
    if (i == state.firstCard)
        return {};

    const int first = state.firstCard;
    state.secondCard = i;
    // Each second card counts toward the reshuffle, whether it matches or misses.
    ++state.attemptsSinceShuffle;
    out.append(CardFace{i, state.cardFaces[i]});
    sound(Sound::SecondCard);
    // A miss counts once on each card and once on the player. Cards are disabled until the
    // FlipBack step and the steps after it release them.
    if (state.cardFaces[first] != state.cardFaces[i]) {
        ++state.cardMisses[first - 1];
        ++state.cardMisses[i - 1];
        ++state.players[state.currentPlayer - 1].misses;
        schedule(TurnStep::FlipBack, pause::FlipBack);
        setCardsEnabled(false);
        return std::exchange(out, {});
    }
    // After a match, neither card's entry is left at 0; a count above 0 is kept.
    for (int p : {first, i})
        if (state.cardMisses[p - 1] == 0)
            state.cardMisses[p - 1] = 1;
    ++state.players[state.currentPlayer - 1].matches;
    // The clock stops on the click that finds the last pair.
    if (state.timedGame && allPairsFound())
        setTimer(BoardTimer::Clock, -1, false);
    sound(Sound::Match);
    schedule(TurnStep::RemovePair, pause::RemovePair);
    setCardsEnabled(false);
    return std::exchange(out, {});
}

GameEvents Game::tick(BoardTimer timer, qint64 nowMs, Random& random) {
    out.clear();
    switch (timer) {
    case BoardTimer::Deal:
        // Disabling first makes each arming of Deal fire once. dealStep tells whether this tick
        // begins the deal or starts play.
        setTimer(BoardTimer::Deal, -1, false);
        if (state.dealStep == DealStep::Deal) {
            state.dealPositions = dealOrder(state.cardCount(), random.pick(DealOrderCount));
            state.dealtCards = 0;
            layCardOfDeal();
            setTimer(BoardTimer::DealPace, dealStepDelay(), true);
        } else {
            startPlay(nowMs);
        }
        break;
    case BoardTimer::DealPace:
        dealPause();
        break;
    case BoardTimer::Clock:
        clockTick(nowMs);
        break;
    case BoardTimer::Turn:
        switch (state.turnStep) {
        case TurnStep::FlipBack:
            flipBack();
            break;
        case TurnStep::RemovePair:
            removePair();
            break;
        case TurnStep::AfterMiss:
            afterMiss();
            break;
        case TurnStep::AfterMatch:
            afterMatch();
            break;
        case TurnStep::ShowResults:
            showResults(results());
            break;
        case TurnStep::FinishReshuffle:
            finishReshuffle(random);
            break;
        case TurnStep::TimeUp:
            showResults(Results::Timed);
            break;
        case TurnStep::ReleaseCards:
            releaseCards();
            break;
        case TurnStep::Idle:
            break;
        }
        break;
    }
    return std::exchange(out, {});
}

void Game::flipBack() {
    // ReloadCover comes before the backs, as the board rereads the cover before cards turn face
    // down. The Turn timer is still running from schedule; only its pause changes.
    out.append(ReloadCover{});
    out.append(CardBack{state.secondCard, BackCause::TurnedBack});
    out.append(CardBack{state.firstCard, BackCause::TurnedBack});
    sound(Sound::CardDown);
    state.firstCard = 0;
    state.secondCard = 0;
    state.turnStep = TurnStep::AfterMiss;
    setInterval(BoardTimer::Turn,
                state.playerCount() > 1 ? pause::AfterMissSeveral : pause::AfterMissOnePlayer);
}

void Game::removePair() {
    for (int p : {state.secondCard, state.firstCard}) {
        state.cardOnBoard[p] = false;
        out.append(CardFound{p, state.currentPlayer});
    }
    showMatches();
    sound(Sound::PairGone);
    state.firstCard = 0;
    state.secondCard = 0;
    // The last pair goes to the results before any reshuffle check, so a cleared board is never
    // reshuffled.
    if (allPairsFound()) {
        state.turnStep = TurnStep::ShowResults;
        setInterval(BoardTimer::Turn, pause::ShowResults);
    } else {
        state.turnStep = TurnStep::AfterMatch;
        setInterval(BoardTimer::Turn,
                    reshuffleDue() ? pause::AfterMatchReshuffle : pause::AfterMatch);
    }
}

void Game::afterMiss() {
    if (reshuffleDue()) {
        // With several players, the turn passes only once finishReshuffle has laid the cards out
        // again.
        if (state.playerCount() > 1)
            state.passTurnAfterShuffle = true;
        reshuffleCards();
    } else if (state.playerCount() == 1) {
        setInterval(BoardTimer::Turn, pause::Release);
        state.turnStep = TurnStep::ReleaseCards;
    } else {
        changePlayer();
        setInterval(BoardTimer::Turn, pause::ReleaseAfterTurnChange);
        state.turnStep = TurnStep::ReleaseCards;
    }
}

void Game::afterMatch() {
    // A match keeps the turn with the same player.
    if (reshuffleDue()) {
        reshuffleCards();
        return;
    }
    state.turnStep = TurnStep::ReleaseCards;
    setInterval(BoardTimer::Turn, pause::Release);
}

void Game::releaseCards() {
    setCardsEnabled(true);
    // Ends the chain of turn steps. turnStep stays ReleaseCards, but the Turn timer no longer
    // ticks until schedule enables it.
    setTimer(BoardTimer::Turn, -1, false);
}

void Game::changePlayer() {
    ++state.currentPlayer;
    // Wraps past the last player. With 3 players, 3 becomes 4 and then 1; any value below 1 also
    // becomes 1.
    if (state.currentPlayer > state.playerCount() || state.currentPlayer < 1)
        state.currentPlayer = 1;
    showTurn();
    sound(Sound::TurnChange);
}

// --- the reshuffle ---

bool Game::reshuffleDue() const {
    // Equality, not >=. attemptsSinceShuffle is reset to 0 only in finishReshuffle, and the check
    // runs after each miss and each match that does not end the game.
    return state.intermittentShuffle && state.attemptsSinceShuffle == AttemptsPerShuffle;
}

void Game::reshuffleCards() {
    state.shufflePool.clear();
    // Lifts only the cards still on the board, in position order, into the pool. Their names are
    // cleared and their positions taken off.
    for (int i = 1; i <= state.cardCount(); ++i) {
        if (!state.cardOnBoard[i])
            continue;
        state.shufflePool.append(state.cardFaces[i]);
        state.cardFaces[i].clear();
        state.cardOnBoard[i] = false;
        out.append(CardLifted{i});
    }
    out.append(Reshuffling{true});
    state.turnStep = TurnStep::FinishReshuffle;
    setInterval(BoardTimer::Turn,
                state.passTurnAfterShuffle ? pause::ReshufflePassTurn : pause::Reshuffle);
    sound(Sound::Reshuffle);
}

void Game::finishReshuffle(Random& random) {
    out.append(Reshuffling{false});
    out.append(ReloadCover{});
    // layOutAgain returns the positions in pool order, so the n-th CardPlaced is the n-th card
    // lifted.
    const QList<int> positions =
        layOutAgain(state.cardFaces, state.cardCount(), state.shufflePool, random);
    state.shufflePool.clear();
    // The cards come back face down and enabled, in the order they were lifted; the rest of the
    // board stays empty.
    for (int p : positions) {
        state.cardOnBoard[p] = true;
        out.append(CardPlaced{p});
    }
    // Sets only the flag. The CardsEnabled event goes out with the ReleaseCards step that follows.
    state.cardsEnabled = true;
    state.attemptsSinceShuffle = 0;
    if (state.passTurnAfterShuffle) {
        state.passTurnAfterShuffle = false;
        changePlayer();
        setInterval(BoardTimer::Turn, pause::ReleaseAfterTurnChange);
    } else {
        setInterval(BoardTimer::Turn, pause::Release);
    }
    state.turnStep = TurnStep::ReleaseCards;
}

// --- the clock ---

void Game::clockTick(qint64 nowMs) {
    const qint64 elapsedMs = nowMs - state.clockStartMs;
    // Whole seconds since the clock started, not a count of ticks. The tolerance lets a tick that
    // arrives slightly early still count its second.
    const int elapsed = int((elapsedMs + pause::ClockTolerance) / pause::ClockTick);
    const int left = std::max(state.timeLimitSeconds - elapsed, 0);
    const int before = state.clockSecondsLeft;
    state.clockSecondsLeft = left;

    // Time up cancels any pending turn step by stopping Turn. schedule then re-enables Turn for
    // the TimeUp step.
    if (left == 0) {
        setTimer(BoardTimer::Clock, -1, false);
        setTimer(BoardTimer::Turn, -1, false);
        sound(Sound::TimeUp);
        setCardsEnabled(false);
        schedule(TurnStep::TimeUp, pause::TimeUp);
        showClock(0);
        return;
    }
    // Compares with the previous reading, so the warning sounds once, on the tick that crosses the
    // threshold.
    if (before > ClockWarningSeconds && left <= ClockWarningSeconds)
        sound(Sound::Warning);
    showClock(left);
    // The next tick falls on the next whole second since the start, however late this one was.
    const qint64 nextMs = qint64(elapsed + 1) * pause::ClockTick;
    // Say ClockTick is 1000 and the tolerance is under 700. At elapsedMs 2 300, elapsed is 2, the
    // next tick is due at 3 000, and the interval is 700. The max keeps the interval at 1 ms or
    // more.
    setInterval(BoardTimer::Clock, int(std::max<qint64>(nextMs - elapsedMs, 1)));
}

} // namespace pairlo
