// "Begin Game": the players and size into the shared state, the picture checks, and the board.
#include "category_names.h"
#include "core/picture_check.h"
#include "intro_form.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace pairlo {

void IntroForm::cmdBeginGame_Click() {
    if (starting)
        return;
    GameState& state = context.state;
    const SetupChoices choices = currentChoices();
    state.Players.clear();
    // A timed game is one person's; the computer takes only the seats of the rows in play.
    int computers = 0;
    for (int row = 2; row <= choices.playerCount() && !choices.timed; ++row)
        computers += choices.computers[row - 1] != 0 ? 1 : 0;
    for (int row = 1; row <= choices.playerCount(); ++row) {
        const int computer = choices.timed ? 0 : choices.computers[row - 1];
        if (computer != 0)
            state.Players.append(
                {computerName(row, computers > 1), 0, 0, ComputerStrength(computer)});
        else
            state.Players.append({playerName(choices.names[row - 1], row), 0});
    }
    state.SelectedCategory = choices.category;
    state.PairCount = pairCountForSize(choices.size);
    if (state.PairCount == 0) {
        context.platform.messages.error(tr("Coding Error.  RequiredCards not 0, 1, or 2"));
        context.windows.close(objectName());
        return;
    }
    state.ResumedGame.reset();
    state.NewRecord = false;

    GameMayBegin = true;
    CheckPictureSupply();
    if (!hasCardCover(context.platform.gameFolder)) {
        fail(tr("No card cover pics (BLANK*.gif) found."));
        return;
    }
    if (!GameMayBegin)
        return;
    if (!mayDiscardInterruptedGame())
        return;

    SavePreferences();
    if (state.TimedGame)
        state.TimeLimitSeconds = clockSeconds(labTimeGame->text());
    play(Sound::GameStart);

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

bool IntroForm::eventFilter(QObject* watched, QEvent* event) {
    if (!starting)
        return Form::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        // Input for this window waits out the pause; other windows carry on.
        for (QObject* object = watched; object; object = object->parent())
            if (object == this)
                return true;
        return false;
    default:
        return false;
    }
}

void IntroForm::CheckPictureSupply() {
    const GameState& state = context.state;
    QStringList prefixes;
    for (const Category& category : state.Categories)
        prefixes.append(category.prefix);
    const std::optional<QString> shortage = pictureShortage(
        context.platform.gameFolder, state.selectedCategoryPrefix(), prefixes, state.PairCount);
    if (shortage) {
        context.platform.messages.error(*shortage);
        GameMayBegin = false;
    }
}

} // namespace pairlo
