// The setup window's side of an interrupted game: Resume Game, and Begin Game's question.
#include "setup_window.h"

#include "items.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

namespace pairlo {

// Resume is switched off first and back on only when a whole game is read, so the menu item
// follows the state of the file.
std::optional<SavedGame> SetupWindow::readInterruptedGame() {
    resumeAction->setEnabled(false);
    const QString path = context.platform.path(QLatin1String(SavedGameFileName));
    const QFileInfo file(path);
    // exists() follows symbolic links, so a link to nothing still counts as a file here: it fails
    // to read and is set aside like any damaged file.
    if (!file.exists() && !file.isSymLink())
        return std::nullopt;
    QByteArray bytes;
    SavedGameReading reading;
    // Damaged is the default, so a file that cannot be read at all is reported as unreadable.
    reading.problem = SavedGameReading::Problem::Damaged;
    if (readFileBytes(path, bytes)) {
        // readSavedGame asks, for each picture the game names, whether it is still a plain file in
        // the game folder; a missing one gives MissingPicture.
        reading = readSavedGame(bytes, [this](const QString& name) {
            return QFileInfo(context.platform.path(name)).isFile();
        });
    }
    if (reading.game) {
        resumeAction->setEnabled(true);
        return reading.game;
    }
    // The file is kept for whoever wants to look at it, but out of the game's way.
    const std::optional<QString> aside = setFileAside(path);
    // The message names the new file name when the file was moved, and otherwise asks the player
    // to remove it.
    const QString where =
        aside ? tr("It has been set aside as %1.").arg(QFileInfo(*aside).fileName())
              : tr("It could not be set aside; please remove %1 from the game folder.")
                    .arg(QLatin1String(SavedGameFileName));
    if (reading.problem == SavedGameReading::Problem::MissingPicture)
        context.platform.messages.error(
            tr("The interrupted game cannot go on: its picture %1 is no longer in the game "
               "folder. %2")
                .arg(reading.missingPicture, where));
    else
        context.platform.messages.error(
            tr("The interrupted game could not be read. %1").arg(where));
    return std::nullopt;
}

// Returns true when no saved game exists or the player agrees to lose it. In that case the file is
// removed and Resume switched off, so it is not offered again.
bool SetupWindow::mayDiscardInterruptedGame() {
    const QString path = context.platform.path(QLatin1String(SavedGameFileName));
    if (!QFileInfo::exists(path))
        return true;
    if (!context.platform.messages.askYesNo(
            tr("An interrupted game is waiting. Begin a new game and discard it?"),
            QStringLiteral("Pairlo"), MessageIcon::Question))
        return false;
    QFile::remove(path);
    resumeAction->setEnabled(false);
    return true;
}

void SetupWindow::resumeGame() {
    std::optional<SavedGame> game = readInterruptedGame();
    if (!game)
        return;
    GameState& state = context.state;
    state.players.clear();
    for (const PlayerScore& player : game->players)
        state.players.append({player.name, player.matches});
    state.currentPlayer = game->currentPlayer;
    state.pairCount = game->pairCount;
    // The category stays 0 when no name matches. Otherwise it becomes the list index plus one, so
    // the third category gives 3; with duplicate names the last match wins.
    state.selectedCategory = 0;
    for (qsizetype i = 0; i < state.categories.size(); ++i) {
        if (state.categories[i].name == game->category)
            state.selectedCategory = int(i) + 1;
    }
    state.timedGame = game->timed;
    state.timeLimitSeconds = game->timeLimitSeconds;
    state.intermittentShuffle = game->shuffle;
    state.cardMisses = game->cardMisses;
    // The game is moved into the state only after its fields are copied; the board takes it from
    // there.
    state.resumedGame = std::move(game);
    context.windows.show(QStringLiteral("BoardWindow"));
    if (context.windows.programEnded())
        return;
    // The setup window closes only once the board is open, so a failed board leaves a window
    // behind.
    if (context.windows.isOpen(QStringLiteral("BoardWindow")))
        context.windows.close(objectName());
}

} // namespace pairlo
