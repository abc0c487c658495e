// A game between its attempts as the saved-game file keeps it, and a finished game as the
// history keeps it.
#include "game_saving.h"

namespace pairlo {

namespace {

QList<PlayerScore> scores(const GameData& data) {
    QList<PlayerScore> players;
    for (const Player& player : data.players)
        players.append({player.name, player.matches, player.misses, player.computer});
    return players;
}

// The time played in whole seconds. Timed games take it from the clock. Untimed games take it from
// the play start, or from the negative start a resumed game holds while its clock waits, so that
// saving again before the first click gives back the saved `secondsUsed`.
int secondsPlayed(const GameData& data, qint64 nowMs) {
    if (data.timedGame)
        return data.timeLimitSeconds - data.clockSecondsLeft;
    // A resumed game that waits for its first click has not started its time again.
    const qint64 ms = data.clockWaiting ? -data.playStartMs : nowMs - data.playStartMs;
    // Held between 0 and 999999, the six digits a figure in the game's files may have; a start
    // later than `nowMs` counts as 0.
    return int(std::clamp<qint64>(ms / pause::ClockTick, 0, 999999));
}

} // namespace

SavedGame savedGameOf(const GameData& data, qint64 nowMs) {
    SavedGame game;
    game.category = data.categoryName;
    game.pairCount = data.pairCount;
    game.cover = data.coverFileName;
    // Positions run from 1, and `faces` from 0. A position whose card has left the board is saved
    // as an empty face, and `resumedGameData` reads an empty face back as off the board.
    for (int p = 1; p <= data.cardCount(); ++p)
        game.faces.append(data.cardOnBoard[p] ? data.cardFaces[p] : QString());
    game.cardMisses = data.cardMisses;
    game.players = scores(data);
    game.currentPlayer = data.currentPlayer;
    game.timed = data.timedGame;
    // Untimed games keep 0 for both the limit and the time left.
    game.timeLimitSeconds = data.timedGame ? data.timeLimitSeconds : 0;
    game.secondsLeft = data.timedGame ? data.clockSecondsLeft : 0;
    game.secondsUsed = secondsPlayed(data, nowMs);
    game.shuffle = data.intermittentShuffle;
    game.attemptsSinceShuffle = data.attemptsSinceShuffle;
    return game;
}

GameData resumedGameData(const SavedGame& game) {
    GameData data;
    data.pairCount = game.pairCount;
    data.timedGame = game.timed;
    data.intermittentShuffle = game.shuffle;
    data.timeLimitSeconds = game.timeLimitSeconds;
    data.categoryName = game.category;
    for (const PlayerScore& player : game.players)
        data.players.append({player.name, player.matches, player.misses, player.computer});
    data.currentPlayer = game.currentPlayer;
    // Expects `faces` to hold one entry for each position up to `game.cardCount()`.
    for (int p = 1; p <= game.cardCount(); ++p) {
        data.cardFaces[p] = game.faces[p - 1];
        data.cardOnBoard[p] = !game.faces[p - 1].isEmpty();
    }
    data.cardMisses = game.cardMisses;
    data.coverFileName = game.cover;
    data.attemptsSinceShuffle = game.attemptsSinceShuffle;
    data.dealStep = DealStep::StartPlay;
    data.clockSecondsLeft = game.secondsLeft;
    // The first click adds its own time to both, so that they count from where the game was.
    data.clockWaiting = true;
    // Example: a saved untimed game with `secondsUsed` 90 starts at -90 ticks, so `secondsPlayed`
    // reports 90 until the first click.
    data.playStartMs = -qint64(game.secondsUsed) * pause::ClockTick;
    // Example: a limit of 120 with 45 seconds left starts the clock 75 ticks back. An untimed game
    // saves 0 for both, so it starts at 0.
    data.clockStartMs = -qint64(game.timeLimitSeconds - game.secondsLeft) * pause::ClockTick;
    data.timers[int(BoardTimer::Deal)] = {pause::DealStart, false};
    data.timers[int(BoardTimer::Turn)] = {0, true};
    data.timers[int(BoardTimer::Clock)] = {pause::ClockTick, false};
    return data;
}

FinishedGame finishedGameOf(const GameData& data, qint64 nowMs, const QDateTime& finished) {
    FinishedGame game;
    game.finished = finished;
    game.cardCount = data.cardCount();
    game.category = data.categoryName;
    game.players = scores(data);
    // Every attempt is a match or a miss. For example, two players with 5 + 3 and 4 + 6 give 18
    // attempts.
    for (const PlayerScore& player : game.players)
        game.attempts += player.matches + player.misses;
    game.secondsUsed = secondsPlayed(data, nowMs);
    game.timed = data.timedGame;
    game.timeLimitSeconds = data.timedGame ? data.timeLimitSeconds : 0;
    game.shuffle = data.intermittentShuffle;
    game.ratio =
        shownRatio(data.players, data.pairCount, data.intermittentShuffle, data.cardMisses);
    // Any board left with pairs unfound is recorded as `TimeUp`.
    game.outcome =
        allPairsFound(data.players, data.pairCount) ? GameOutcome::Cleared : GameOutcome::TimeUp;
    return game;
}

} // namespace pairlo
