// One game on the board without its window: the deal, the turns, the clock and the reshuffle.
#include "game.h"

#include "random.h"

namespace pairlo {

using Kind = GameEvent::Kind;

Game::Game(const GameState& shared, const QStringList& candidates, const QStringList& covers,
           Random& random) {
    state.PairCount = shared.PairCount;
    state.TimedGame = shared.TimedGame;
    state.IntermittentShuffle = shared.IntermittentShuffle;
    state.TimeLimitSeconds = shared.TimeLimitSeconds;
    state.CategoryName = shared.selectedCategoryName();
    state.Players = shared.Players;
    state.CurrentPlayer = shared.CurrentPlayer;
    state.CardMisses = QList<int>(state.CardCount(), 0);
    // The timers as the board designs them: the clock and the deal off, GameTimer on without an
    // interval, so that it never ticks until a step sets one.
    state.Timers[int(BoardTimer::Timer1)] = {pause::DealStart, false};
    state.Timers[int(BoardTimer::GameTimer)] = {0, true};
    state.Timers[int(BoardTimer::TimeDisplay)] = {pause::ClockTick, false};

    dealt = boardLayoutFor(state.PairCount) != nullptr &&
            dealDeck(candidates, state.PairCount, state.CardCount(), random, state.CardFaces);
    if (!dealt)
        return;
    for (int p = 1; p <= state.CardCount(); ++p)
        state.CardOnBoard[p] = true;
    state.CoverFileName = chooseCover(covers, random);
}

QString Game::cardFace(int position) const {
    return position >= 1 && position <= MaxCards ? state.CardFaces[position] : QString();
}

bool Game::isOnBoard(int position) const {
    return position >= 1 && position <= state.CardCount() && state.CardOnBoard[position];
}

void Game::writeBack(GameState& shared) const {
    shared.Players = state.Players;
    shared.CurrentPlayer = state.CurrentPlayer;
    shared.CardMisses = state.CardMisses;
}

// --- events ---

void Game::setTimer(BoardTimer timer, int interval, bool enabled) {
    GameData::TimerSetting& setting = state.Timers[int(timer)];
    if (interval >= 0)
        setting.interval = interval;
    setting.enabled = enabled;
    out.append({.kind = Kind::Timer, .number = interval, .flag = enabled, .timer = timer});
}

void Game::setInterval(BoardTimer timer, int interval) {
    setTimer(timer, interval, state.Timers[int(timer)].enabled);
}

void Game::schedule(pairlo::TimerFunction step, int pauseMs) {
    state.TimerFunction = step;
    setTimer(BoardTimer::GameTimer, pauseMs, true);
}

void Game::post(Kind kind, int position) {
    out.append({.kind = kind, .position = position});
}

void Game::sound(pairlo::Sound which) {
    out.append({.kind = Kind::Sound, .sound = which});
}

void Game::showTable() {
    out.append({.kind = Kind::Table,
                .flag = state.TimedGame,
                .category = state.CategoryName,
                .allCategories = state.CategoryName == AllCategoriesName});
}

void Game::showTurn() {
    out.append({.kind = Kind::Turn,
                .player = state.CurrentPlayer,
                .number = state.Players[state.CurrentPlayer - 1].matches,
                .flag = state.TimedGame});
}

void Game::showMatches() {
    out.append({.kind = Kind::Matches,
                .player = state.CurrentPlayer,
                .number = state.Players[state.CurrentPlayer - 1].matches});
}

void Game::showClock(int secondsLeft) {
    out.append({.kind = Kind::Clock, .number = secondsLeft});
}

void Game::showResults(pairlo::Results which) {
    state.GameInProgress = false;
    out.append({.kind = Kind::Results, .results = which});
}

void Game::setCardsEnabled(bool enabled) {
    state.CardsEnabled = enabled;
    out.append({.kind = Kind::CardsEnabled, .flag = enabled});
}

// --- the deal ---

GameEvents Game::start() {
    out.clear();
    state.IntroTimerFunction = IntroTimerFunction::Deal;
    setTimer(BoardTimer::Timer1, pause::DealStart, true);
    return std::exchange(out, {});
}

int Game::dealStepDelay() const {
    const BoardLayout* layout = boardLayoutFor(state.PairCount);
    return layout ? layout->dealStepDelay : pause::DealStart;
}

void Game::layCardOfDeal() {
    const int p = state.DealPositions[state.DealtCards++];
    post(Kind::CardBack, p);
    sound(Sound::CardDown);
}

void Game::dealPause() {
    if (state.DealtCards < state.DealPositions.size()) {
        layCardOfDeal();
        return;
    }
    setTimer(BoardTimer::DealPause, -1, false);
    state.IntroTimerFunction = IntroTimerFunction::StartPlay;
    setTimer(BoardTimer::Timer1, pause::StartPlay, true);
}

void Game::startPlay(qint64 nowMs) {
    showTable();
    ChangePlayer();
    state.PlayStartMs = nowMs;
    if (state.TimedGame) {
        state.ClockStartMs = nowMs;
        state.ClockSecondsLeft = state.TimeLimitSeconds;
        showClock(state.TimeLimitSeconds);
        setTimer(BoardTimer::TimeDisplay, pause::ClockTick, true);
    }
    setCardsEnabled(true);
}

// --- turns ---

GameEvents Game::resume() {
    out.clear();
    for (int p = 1; p <= state.CardCount(); ++p)
        post(isOnBoard(p) ? Kind::CardBack : Kind::CardFound, p);
    showTable();
    showTurn();
    if (state.TimedGame)
        showClock(state.ClockSecondsLeft);
    setCardsEnabled(true);
    return std::exchange(out, {});
}

GameEvents Game::click(int i, qint64 nowMs) {
    out.clear();
    if (!state.CardsEnabled || !isOnBoard(i))
        return {};
    if (state.ClockWaiting) {
        state.ClockWaiting = false;
        state.PlayStartMs += nowMs;
        state.ClockStartMs += nowMs;
        if (state.TimedGame)
            setTimer(BoardTimer::TimeDisplay, pause::ClockTick, true);
    }
    if (state.FirstCard == 0) {
        out.append({.kind = Kind::CardFace, .position = i, .face = state.CardFaces[i]});
        state.FirstCard = i;
        sound(Sound::FirstCard);
        return std::exchange(out, {});
    }
    if (i == state.FirstCard)
        return {};

    const int first = state.FirstCard;
    state.SecondCard = i;
    ++state.AttemptsSinceShuffle;
    out.append({.kind = Kind::CardFace, .position = i, .face = state.CardFaces[i]});
    sound(Sound::SecondCard);
    if (state.CardFaces[first] != state.CardFaces[i]) {
        ++state.CardMisses[first - 1];
        ++state.CardMisses[i - 1];
        ++state.Players[state.CurrentPlayer - 1].misses;
        schedule(TimerFunction::FlipBack, pause::FlipBack);
        setCardsEnabled(false);
        return std::exchange(out, {});
    }
    for (int p : {first, i})
        if (state.CardMisses[p - 1] == 0)
            state.CardMisses[p - 1] = 1;
    ++state.Players[state.CurrentPlayer - 1].matches;
    // The clock stops on the click that finds the last pair.
    if (state.TimedGame && allPairsFound())
        setTimer(BoardTimer::TimeDisplay, -1, false);
    sound(Sound::Match);
    schedule(TimerFunction::RemovePair, pause::RemovePair);
    setCardsEnabled(false);
    return std::exchange(out, {});
}

GameEvents Game::tick(BoardTimer timer, qint64 nowMs, Random& random) {
    out.clear();
    switch (timer) {
    case BoardTimer::Timer1:
        setTimer(BoardTimer::Timer1, -1, false);
        if (state.IntroTimerFunction == IntroTimerFunction::Deal) {
            state.DealPositions = dealOrder(state.CardCount(), random.pick(DealOrderCount));
            state.DealtCards = 0;
            layCardOfDeal();
            setTimer(BoardTimer::DealPause, dealStepDelay(), true);
        } else {
            startPlay(nowMs);
        }
        break;
    case BoardTimer::DealPause:
        dealPause();
        break;
    case BoardTimer::TimeDisplay:
        clockTick(nowMs);
        break;
    case BoardTimer::GameTimer:
        switch (state.TimerFunction) {
        case TimerFunction::FlipBack:
            flipBack();
            break;
        case TimerFunction::RemovePair:
            removePair();
            break;
        case TimerFunction::AfterMiss:
            afterMiss();
            break;
        case TimerFunction::AfterMatch:
            afterMatch();
            break;
        case TimerFunction::ShowResults:
            showResults(results());
            break;
        case TimerFunction::FinishReshuffle:
            finishReshuffle(random);
            break;
        case TimerFunction::TimeUp:
            showResults(Results::Timed);
            break;
        case TimerFunction::ReleaseCards:
            releaseCards();
            break;
        case TimerFunction::Idle:
            break;
        }
        break;
    }
    return std::exchange(out, {});
}

void Game::flipBack() {
    post(Kind::ReloadCover);
    post(Kind::CardBack, state.SecondCard);
    post(Kind::CardBack, state.FirstCard);
    sound(Sound::CardDown);
    state.FirstCard = 0;
    state.SecondCard = 0;
    state.TimerFunction = TimerFunction::AfterMiss;
    setInterval(BoardTimer::GameTimer,
                state.PlayerCount() > 1 ? pause::AfterMissSeveral : pause::AfterMissOnePlayer);
}

void Game::removePair() {
    for (int p : {state.SecondCard, state.FirstCard}) {
        state.CardOnBoard[p] = false;
        post(Kind::CardFound, p);
    }
    showMatches();
    sound(Sound::PairGone);
    state.FirstCard = 0;
    state.SecondCard = 0;
    if (allPairsFound()) {
        state.TimerFunction = TimerFunction::ShowResults;
        setInterval(BoardTimer::GameTimer, pause::ShowResults);
    } else {
        state.TimerFunction = TimerFunction::AfterMatch;
        setInterval(BoardTimer::GameTimer,
                    reshuffleDue() ? pause::AfterMatchReshuffle : pause::AfterMatch);
    }
}

void Game::afterMiss() {
    if (reshuffleDue()) {
        if (state.PlayerCount() > 1)
            state.PassTurnAfterShuffle = true;
        ReShuffleCards();
    } else if (state.PlayerCount() == 1) {
        setInterval(BoardTimer::GameTimer, pause::Release);
        state.TimerFunction = TimerFunction::ReleaseCards;
    } else {
        ChangePlayer();
        setInterval(BoardTimer::GameTimer, pause::ReleaseAfterTurnChange);
        state.TimerFunction = TimerFunction::ReleaseCards;
    }
}

void Game::afterMatch() {
    if (reshuffleDue()) {
        ReShuffleCards();
        return;
    }
    state.TimerFunction = TimerFunction::ReleaseCards;
    setInterval(BoardTimer::GameTimer, pause::Release);
}

void Game::releaseCards() {
    setCardsEnabled(true);
    setTimer(BoardTimer::GameTimer, -1, false);
}

void Game::ChangePlayer() {
    ++state.CurrentPlayer;
    if (state.CurrentPlayer > state.PlayerCount() || state.CurrentPlayer < 1)
        state.CurrentPlayer = 1;
    showTurn();
    sound(Sound::TurnChange);
}

// --- the reshuffle ---

bool Game::reshuffleDue() const {
    return state.IntermittentShuffle && state.AttemptsSinceShuffle == AttemptsPerShuffle;
}

void Game::ReShuffleCards() {
    state.ShufflePool.clear();
    for (int i = 1; i <= state.CardCount(); ++i) {
        if (!state.CardOnBoard[i])
            continue;
        state.ShufflePool.append(state.CardFaces[i]);
        state.CardFaces[i].clear();
        state.CardOnBoard[i] = false;
        post(Kind::CardLifted, i);
    }
    out.append({.kind = Kind::Reshuffling, .flag = true});
    state.TimerFunction = TimerFunction::FinishReshuffle;
    setInterval(BoardTimer::GameTimer,
                state.PassTurnAfterShuffle ? pause::ReshufflePassTurn : pause::Reshuffle);
    sound(Sound::Reshuffle);
}

void Game::finishReshuffle(Random& random) {
    out.append({.kind = Kind::Reshuffling, .flag = false});
    post(Kind::ReloadCover);
    const QList<int> positions =
        layOutAgain(state.CardFaces, state.CardCount(), state.ShufflePool, random);
    state.ShufflePool.clear();
    // The cards come back face down and enabled; the rest of the board stays empty.
    for (int p : positions) {
        state.CardOnBoard[p] = true;
        post(Kind::CardPlaced, p);
    }
    state.CardsEnabled = true;
    state.AttemptsSinceShuffle = 0;
    if (state.PassTurnAfterShuffle) {
        state.PassTurnAfterShuffle = false;
        ChangePlayer();
        setInterval(BoardTimer::GameTimer, pause::ReleaseAfterTurnChange);
    } else {
        setInterval(BoardTimer::GameTimer, pause::Release);
    }
    state.TimerFunction = TimerFunction::ReleaseCards;
}

// --- the clock ---

void Game::clockTick(qint64 nowMs) {
    const qint64 elapsedMs = nowMs - state.ClockStartMs;
    const int elapsed = int((elapsedMs + pause::ClockTolerance) / pause::ClockTick);
    const int left = std::max(state.TimeLimitSeconds - elapsed, 0);
    const int before = state.ClockSecondsLeft;
    state.ClockSecondsLeft = left;

    if (left == 0) {
        setTimer(BoardTimer::TimeDisplay, -1, false);
        setTimer(BoardTimer::GameTimer, -1, false);
        sound(Sound::TimeUp);
        setCardsEnabled(false);
        schedule(TimerFunction::TimeUp, pause::TimeUp);
        showClock(0);
        return;
    }
    if (before > ClockWarningSeconds && left <= ClockWarningSeconds)
        sound(Sound::Warning);
    showClock(left);
    // The next tick falls on the next whole second since the start, however late this one was.
    const qint64 nextMs = qint64(elapsed + 1) * pause::ClockTick;
    setInterval(BoardTimer::TimeDisplay, int(std::max<qint64>(nextMs - elapsedMs, 1)));
}

} // namespace pairlo
