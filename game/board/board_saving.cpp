// The board's side of an interrupted game and of the history: it saves the game each time the
// cards come back to the player, goes on with a saved one, and files every finished game.
#include "board_window.h"

#include "core/game_saving.h"
#include "items.h"
#include "pictures.h"

#include <QDateTime>
#include <QFileInfo>

namespace pairlo {

bool BoardWindow::buildGame() {
    if (state.resumedGame) {
        gamePlayed.emplace(resumedGameData(*state.resumedGame));
        const QList<QStringList> memories = state.resumedGame->memories;
        state.resumedGame.reset();
        seatComputers(memories);
        return true;
    }
    const QString& folder = context.platform.gameFolder;
    gamePlayed.emplace(state, buildCandidatePictures(folder, state), coverCandidates(folder),
                       context.platform.random);
    seatComputers({});
    return false;
}

void BoardWindow::seatComputers(const QList<QStringList>& memories) {
    QList<std::optional<ComputerStrength>> strengths;
    for (const Player& player : game().players)
        strengths.append(player.computer);
    // A timed game is one person's, whatever the seats say.
    if (game().timedGame || std::none_of(strengths.begin(), strengths.end(),
                                         [](const auto& strength) { return strength.has_value(); }))
        return;
    computers.emplace(game(), strengths, context.platform.random);
    for (int player = 1; player <= memories.size(); ++player)
        if (!memories[player - 1].isEmpty())
            computers->restore(player, memories[player - 1]);
}

qint64 BoardWindow::gameNowMs() const {
    const qint64 now = context.platform.timers.nowMs();
    // While a box or the pause holds the game, its time stands where the hold began.
    return (holds > 0 ? heldSinceMs : now) - heldMs;
}

void BoardWindow::keepGame(const GameEvents& events) {
    for (const GameEvent& event : events) {
        if (eventAs<event::GameOver>(event)) {
            finishGame();
            return;
        }
    }
    const GameData& data = game();
    const bool cardsBack = std::any_of(events.begin(), events.end(), [](const GameEvent& event) {
        const auto* cards = eventAs<event::CardsEnabled>(event);
        return cards && cards->enabled;
    });
    if (cardsBack && data.gameInProgress && data.firstCard == 0)
        saveGame();
}

void BoardWindow::saveGame() {
    // Written behind the game's back: the clock and the cards never wait for the disk.
    SavedGame saved = savedGameOf(game(), gameNowMs());
    if (computers)
        saved.memories = computers->memories();
    files.replace(context.platform.path(QLatin1String(SavedGameFileName)), formatSavedGame(saved));
}

void BoardWindow::finishGame() {
    // After any save still on its way, so none of them can bring the finished game back.
    files.remove(context.platform.path(QLatin1String(SavedGameFileName)));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const FinishedGame finished =
        finishedGameOf(game(), gameNowMs(), now.addMSecs(-now.time().msec()));

    const QString path = context.platform.path(QLatin1String(HistoryFileName));
    // No history yet, or one that cannot be read, holds no record to beat.
    QByteArray bytes;
    readFileBytes(path, bytes);
    state.newRecord = setsRecord(readHistory(bytes), finished);
    files.update(
        path, [path, finished](QString* error) { return appendToHistory(path, finished, error); });
}

void BoardWindow::noticeFileFailure() {
    // No box may open on the writer's thread; the call waits for the window's thread, and is
    // dropped should the board be gone by then (its close has taken the failures already).
    QMetaObject::invokeMethod(
        this, [this] { reportFileFailures(); }, Qt::QueuedConnection);
}

void BoardWindow::reportFileFailures() {
    Messages& messages = context.platform.messages;
    for (const FileFailure& failure : files.takeFailures()) {
        const QString name = QFileInfo(failure.path).fileName();
        if (!messages.firstTimeFor(name))
            continue;
        const QString text =
            name == QLatin1String(HistoryFileName)
                ? tr("This game could not be added to the best games in PAIRLO.HST (%1). The "
                     "best games kept before are still there.")
                      .arg(failure.reason)
                : tr("The game could not be saved in PAIRLO.SAV (%1). You can play on, but "
                     "should the game be interrupted, Resume Game may not take it up where it "
                     "stopped.")
                      .arg(failure.reason);
        // While the board is up its game waits for the answer; once it has closed, the box
        // stands on its own.
        if (closed) {
            messages.error(text);
            continue;
        }
        holdGame();
        messages.error(text);
        releaseGame();
    }
}

} // namespace pairlo
