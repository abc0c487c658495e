// The board's side of an interrupted game and of the history: it saves the game each time the
// cards come back to the player, goes on with a saved one, and files every finished game.
#include "game_form_large.h"

#include "core/game_saving.h"
#include "items.h"
#include "pictures.h"

#include <QDateTime>
#include <QDebug>

namespace pairlo {

bool GameFormLarge::buildGame() {
    if (state.ResumedGame) {
        gamePlayed.emplace(resumedGameData(*state.ResumedGame));
        state.ResumedGame.reset();
        return true;
    }
    const QString& folder = context.platform.gameFolder;
    gamePlayed.emplace(state, buildCandidatePictures(folder, state), coverCandidates(folder),
                       context.platform.random);
    return false;
}

qint64 GameFormLarge::gameNowMs() const {
    const qint64 now = context.platform.timers.nowMs();
    // While a box or the pause holds the game, its time stands where the hold began.
    return (holds > 0 ? heldSinceMs : now) - heldMs;
}

void GameFormLarge::keepGame(const GameEvents& events) {
    for (const GameEvent& event : events) {
        if (event.kind == GameEvent::Kind::Results) {
            finishGame();
            return;
        }
    }
    const GameData& data = game();
    const bool cardsBack = std::any_of(events.begin(), events.end(), [](const GameEvent& event) {
        return event.kind == GameEvent::Kind::CardsEnabled && event.flag;
    });
    if (cardsBack && data.GameInProgress && data.FirstCard == 0)
        saveGame();
}

void GameFormLarge::saveGame() {
    // Written behind the game's back: the clock and the cards never wait for the disk.
    files.replace(context.platform.path(QLatin1String(SavedGameFileName)),
                  formatSavedGame(savedGameOf(game(), gameNowMs())));
}

void GameFormLarge::finishGame() {
    // After any save still on its way, so none of them can bring the finished game back.
    files.remove(context.platform.path(QLatin1String(SavedGameFileName)));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const FinishedGame finished =
        finishedGameOf(game(), gameNowMs(), now.addMSecs(-now.time().msec()));

    const QString path = context.platform.path(QLatin1String(HistoryFileName));
    // No history yet, or one that cannot be read, holds no record to beat.
    QByteArray bytes;
    readFileBytes(path, bytes);
    state.NewRecord = setsRecord(readHistory(bytes), finished);
    files.post([path, finished] {
        QString error;
        if (!appendToHistory(path, finished, &error))
            qWarning().noquote() << "The game could not be added to the history:" << error;
    });
}

} // namespace pairlo
