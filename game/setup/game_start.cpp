// "Begin Game": the players and size into the shared state, the picture checks, and the board.
#include "category_names.h"
#include "core/picture_check.h"
#include "setup_window.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace pairlo {

void SetupWindow::beginGame() {
    if (starting)
        return;
    GameState& state = context.state;
    const SetupChoices choices = currentChoices();
    state.players.clear();
    // A timed game is one person's; the computer takes only the seats of the rows in play.
    int computers = 0;
    for (int row = 2; row <= choices.playerCount() && !choices.timed; ++row)
        computers += choices.computers[row - 1] != 0 ? 1 : 0;
    for (int row = 1; row <= choices.playerCount(); ++row) {
        const int computer = choices.timed ? 0 : choices.computers[row - 1];
        if (computer != 0)
            state.players.append(
                {computerName(row, computers > 1), 0, 0, ComputerStrength(computer)});
        else
            state.players.append({playerName(choices.names[row - 1], row), 0});
    }
    state.selectedCategory = choices.category;
    state.pairCount = pairCountForSize(choices.size);
    if (state.pairCount == 0) {
        context.platform.messages.error(tr("Coding Error.  RequiredCards not 0, 1, or 2"));
        context.windows.close(objectName());
        return;
    }
    state.resumedGame.reset();
    state.newRecord = false;

    gameMayBegin = true;
    checkPictureSupply();
    if (!hasCardCover(context.platform.gameFolder)) {
        fail(tr("No card cover pics (BLANK*.gif) found."));
        return;
    }
    if (!gameMayBegin)
        return;
    if (!mayDiscardInterruptedGame())
        return;

    savePreferences();
    if (state.timedGame)
        state.timeLimitSeconds = clockSeconds(timeLimitDisplay->text());
    play(Sound::GameStart);

    // The start sound gets its moment before the board takes over. The window keeps painting but
    // takes no input until then.
    starting = true;
    qApp->installEventFilter(this);
    startPause.setEnabled(false);
    startPause.setInterval(StartPauseMs);
    startPause.setEnabled(true);
}

void SetupWindow::finishStart() {
    startPause.setEnabled(false);
    qApp->removeEventFilter(this);
    starting = false;
    context.windows.show(QStringLiteral("BoardWindow"));
    if (context.windows.programEnded())
        return;
    // Should the board fail to open, the setup window stays so that the player is not left with
    // no window at all.
    if (context.windows.isOpen(QStringLiteral("BoardWindow")))
        context.windows.close(objectName());
}

bool SetupWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!starting)
        return NamedWindow::eventFilter(watched, event);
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

void SetupWindow::checkPictureSupply() {
    const GameState& state = context.state;
    QStringList prefixes;
    for (const Category& category : state.categories)
        prefixes.append(category.prefix);
    const std::optional<QString> shortage = pictureShortage(
        context.platform.gameFolder, state.selectedCategoryPrefix(), prefixes, state.pairCount);
    if (shortage) {
        context.platform.messages.error(*shortage);
        gameMayBegin = false;
    }
}

} // namespace pairlo
