// The setup window's side of an interrupted game: Resume Game, and Begin Game's question.
#include "intro_form.h"

#include "items.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

namespace pairlo {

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
    state.Players.clear();
    for (const PlayerScore& player : game->players)
        state.Players.append({player.name, player.matches});
    state.CurrentPlayer = game->currentPlayer;
    state.PairCount = game->pairCount;
    state.SelectedCategory = 0;
    for (qsizetype i = 0; i < state.Categories.size(); ++i) {
        if (state.Categories[i].name == game->category)
            state.SelectedCategory = int(i) + 1;
    }
    state.TimedGame = game->timed;
    state.TimeLimitSeconds = game->timeLimitSeconds;
    state.IntermittentShuffle = game->shuffle;
    state.CardMisses = game->cardMisses;
    state.ResumedGame = std::move(game);
    context.windows.show(QStringLiteral("GameFormLarge"));
    if (context.windows.programEnded())
        return;
    if (context.windows.isOpen(QStringLiteral("GameFormLarge")))
        context.windows.close(objectName());
}

} // namespace pairlo
