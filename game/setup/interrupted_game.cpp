// The setup window's side of an interrupted game: Resume Game, and Begin Game's question.
#include "intro_form.h"

#include "items.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

namespace pairlo {

namespace {

// "1:05" for 65 seconds, as the time texts of the shared state read.
QString clockText(int seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<SavedGame> IntroForm::readInterruptedGame() {
    mnuResume->setEnabled(false);
    const QString path = context.platform.path(QLatin1String(SavedGameFileName));
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink())
        return std::nullopt;
    QByteArray bytes;
    SavedGameReading reading;
    reading.problem = SavedGameReading::Problem::Damaged;
    if (readFileBytes(path, bytes)) {
        reading = readSavedGame(bytes, [this](const QString& name) {
            return QFileInfo(context.platform.path(name)).isFile();
        });
    }
    if (reading.game) {
        mnuResume->setEnabled(true);
        return reading.game;
    }
    // The file is kept for whoever wants to look at it, but out of the game's way.
    const std::optional<QString> aside = setFileAside(path);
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

bool IntroForm::mayDiscardInterruptedGame() {
    const QString path = context.platform.path(QLatin1String(SavedGameFileName));
    if (!QFileInfo::exists(path))
        return true;
    if (!context.platform.messages.askYesNo(
            tr("An interrupted game is waiting. Begin a new game and discard it?"),
            QStringLiteral("Pairlo"), MessageIcon::Question))
        return false;
    QFile::remove(path);
    mnuResume->setEnabled(false);
    return true;
}

void IntroForm::mnuResume_Click() {
    std::optional<SavedGame> game = readInterruptedGame();
    if (!game)
        return;
    GameState& state = context.state;
    state.PlayerCount = int(game->players.size());
    for (int row = 1; row <= MaxPlayers; ++row) {
        const bool playing = row <= game->players.size();
        state.PlayerNames[row] = playing ? game->players[row - 1].name : QString();
        state.PlayerMatches[row] = playing ? game->players[row - 1].matches : 0;
    }
    state.CurrentPlayer = game->currentPlayer;
    state.PairCount = game->pairCount;
    state.CardCount = game->cardCount();
    state.SelectedCategory = 0;
    for (int i = 1; i <= state.CategoryCount; ++i) {
        if (state.CategoryNames[i] == game->category)
            state.SelectedCategory = i;
    }
    state.TimedGame = game->timed;
    if (game->timed) {
        state.TimeLimitText = clockText(game->timeLimitSeconds);
        state.StartClockText = clockText(game->secondsLeft);
    }
    state.IntermittentShuffle = game->shuffle;
    for (int p = 1; p <= state.CardCount; ++p)
        state.CardMisses[p] = game->cardMisses[p - 1];
    state.ResumedGame = std::move(game);
    context.windows.show(QStringLiteral("GameFormLarge"));
    if (context.windows.programEnded())
        return;
    if (context.windows.isOpen(QStringLiteral("GameFormLarge")))
        context.windows.close(objectName());
}

} // namespace pairlo
