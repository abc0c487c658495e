// "Begin Game": the players and size into the shared state, the picture checks, and the board.
#include "category_names.h"
#include "core/picture_check.h"
#include "intro_form.h"

#include <QApplication>
#include <QLabel>

namespace pairlo {

void IntroForm::cmdBeginGame_Click() {
    if (starting)
        return;
    GameState& state = context.state;
    const SetupChoices choices = currentChoices();
    for (int row = 1; row <= MaxPlayers; ++row) {
        state.PlayerNames[row] = playerName(choices.names[row - 1], row);
        state.PlayerMatches[row] = 0;
    }
    state.PlayerCount = choices.playerCount();
    state.SelectedCategory = choices.category;
    state.PairCount = pairCountForSize(choices.size);
    if (state.PairCount == 0) {
        context.platform.messages.error(
            QStringLiteral("Coding Error.  RequiredCards not 0, 1, or 2"));
        context.windows.close(objectName());
        return;
    }
    state.CardCount = 2 * state.PairCount;

    GameMayBegin = true;
    CheckPictureSupply();
    if (!hasCardCover(context.platform.gameFolder)) {
        fail(QStringLiteral("No card cover pics (BLANK*.gif) found."));
        return;
    }
    if (!GameMayBegin)
        return;

    SavePreferences();
    if (state.TimedGame) {
        state.TimeLimitText = labTimeGame->text();
        state.StartClockText = labTimeGame->text();
    }
    play(QStringLiteral("start1.wav"));

    // The start sound gets its moment before the board takes over. The window keeps painting but
    // takes no input until then.
    starting = true;
    qApp->installEventFilter(this);
    startPause.setEnabled(false);
    startPause.setInterval(StartPauseMs);
    startPause.setEnabled(true);
}

void IntroForm::finishStart() {
    startPause.setEnabled(false);
    qApp->removeEventFilter(this);
    starting = false;
    context.windows.show(QStringLiteral("GameFormLarge"));
    if (context.windows.programEnded())
        return;
    // Should the board fail to open, the setup window stays so that the player is not left with
    // no window at all.
    if (context.windows.isOpen(QStringLiteral("GameFormLarge")))
        context.windows.close(objectName());
}

void IntroForm::CheckPictureSupply() {
    const GameState& state = context.state;
    QStringList prefixes;
    for (int i = 1; i <= state.CategoryCount; ++i)
        prefixes.append(state.CategoryPrefixes[i]);
    const std::optional<QString> shortage =
        pictureShortage(context.platform.gameFolder, state.CategoryPrefixes[state.SelectedCategory],
                        prefixes, state.PairCount);
    if (shortage) {
        context.platform.messages.error(*shortage);
        GameMayBegin = false;
    }
}

} // namespace pairlo
