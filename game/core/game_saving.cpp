// A game between its attempts as the saved-game file keeps it, and a finished game as the
// history keeps it.
#include "game_saving.h"

namespace pairlo {

namespace {

QList<PlayerScore> scores(const GameData& data) {
    QList<PlayerScore> players;
    for (const Player& player : data.Players)
        players.append({player.name, player.matches, player.misses, player.computer});
    return players;
}

int secondsPlayed(const GameData& data, qint64 nowMs) {
    if (data.TimedGame)
        return data.TimeLimitSeconds - data.ClockSecondsLeft;
    // A resumed game that waits for its first click has not started its time again.
    const qint64 ms = data.ClockWaiting ? -data.PlayStartMs : nowMs - data.PlayStartMs;
    return int(std::clamp<qint64>(ms / pause::ClockTick, 0, 999999));
}

} // namespace

SavedGame savedGameOf(const GameData& data, qint64 nowMs) {
    SavedGame game;
    game.category = data.CategoryName;
    game.pairCount = data.PairCount;
    game.cover = data.CoverFileName;
    for (int p = 1; p <= data.CardCount(); ++p)
        game.faces.append(data.CardOnBoard[p] ? data.CardFaces[p] : QString());
    game.cardMisses = data.CardMisses;
    game.players = scores(data);
    game.currentPlayer = data.CurrentPlayer;
    game.timed = data.TimedGame;
    game.timeLimitSeconds = data.TimedGame ? data.TimeLimitSeconds : 0;
    game.secondsLeft = data.TimedGame ? data.ClockSecondsLeft : 0;
    game.secondsUsed = secondsPlayed(data, nowMs);
    game.shuffle = data.IntermittentShuffle;
    game.attemptsSinceShuffle = data.AttemptsSinceShuffle;
    return game;
}

GameData resumedGameData(const SavedGame& game) {
    GameData data;
    data.PairCount = game.pairCount;
    data.TimedGame = game.timed;
    data.IntermittentShuffle = game.shuffle;
    data.TimeLimitSeconds = game.timeLimitSeconds;
    data.CategoryName = game.category;
    for (const PlayerScore& player : game.players)
        data.Players.append({player.name, player.matches, player.misses, player.computer});
    data.CurrentPlayer = game.currentPlayer;
    for (int p = 1; p <= game.cardCount(); ++p) {
        data.CardFaces[p] = game.faces[p - 1];
        data.CardOnBoard[p] = !game.faces[p - 1].isEmpty();
    }
    data.CardMisses = game.cardMisses;
    data.CoverFileName = game.cover;
    data.AttemptsSinceShuffle = game.attemptsSinceShuffle;
    data.IntroTimerFunction = IntroTimerFunction::StartPlay;
    data.ClockSecondsLeft = game.secondsLeft;
    // The first click adds its own time to both, so that they count from where the game was.
    data.ClockWaiting = true;
    data.PlayStartMs = -qint64(game.secondsUsed) * pause::ClockTick;
    data.ClockStartMs = -qint64(game.timeLimitSeconds - game.secondsLeft) * pause::ClockTick;
    data.Timers[int(BoardTimer::Timer1)] = {pause::DealStart, false};
    data.Timers[int(BoardTimer::GameTimer)] = {0, true};
    data.Timers[int(BoardTimer::TimeDisplay)] = {pause::ClockTick, false};
    return data;
}

FinishedGame finishedGameOf(const GameData& data, qint64 nowMs, const QDateTime& finished) {
    FinishedGame game;
    game.finished = finished;
    game.cardCount = data.CardCount();
    game.category = data.CategoryName;
    game.players = scores(data);
    for (const PlayerScore& player : game.players)
        game.attempts += player.matches + player.misses;
    game.secondsUsed = secondsPlayed(data, nowMs);
    game.timed = data.TimedGame;
    game.timeLimitSeconds = data.TimedGame ? data.TimeLimitSeconds : 0;
    game.shuffle = data.IntermittentShuffle;
    game.ratio =
        shownRatio(data.Players, data.PairCount, data.IntermittentShuffle, data.CardMisses);
    game.outcome =
        allPairsFound(data.Players, data.PairCount) ? GameOutcome::Cleared : GameOutcome::TimeUp;
    return game;
}

} // namespace pairlo
