// "Begin Game": the players and size into the shared state, the picture checks, and the board.
#include "categories.h"
#include "folder_search.h"
#include "intro_form.h"
#include "preferences.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

namespace pairlo {

namespace {

constexpr int MaxNameLength = 25;

// Distinct picture names of the categories that take part in the combined choice, counted up to
// `needed`: a picture listed under two overlapping prefixes can be dealt only once.
int countCombinedPictures(const GameState& state, const QString& folder, int needed) {
    QSet<QString> names;
    for (const Category& category : state.Categories) {
        if (names.size() >= needed)
            break;
        const QString& prefix = category.prefix;
        if (isExcludedFromAll(prefix))
            continue;
        for (const QString& name : findNames(folder, picturePattern(prefix))) {
            names.insert(name);
            if (names.size() >= needed)
                break;
        }
    }
    return static_cast<int>(names.size());
}

} // namespace

void IntroForm::cmdBeginGame_Click() {
    if (starting)
        return;
    GameState& state = context.state;
    const int playerCount = textToInteger(labCounter->text());
    state.Players.clear();
    for (int row = 1; row <= playerCount; ++row) {
        QString name = Player[row]->text();
        if (name.isEmpty())
            name = QStringLiteral("Player %1").arg(row);
        state.Players.append({name.left(MaxNameLength), 0});
    }
    state.SelectedCategory = Choose_Category->currentIndex();
    switch (Choose_Game_Type->currentIndex()) {
    case 0:
        state.PairCount = 10;
        break;
    case 1:
        state.PairCount = 15;
        break;
    case 2:
        state.PairCount = 21;
        break;
    default:
        context.platform.messages.error(
            QStringLiteral("Coding Error.  RequiredCards not 0, 1, or 2"));
        context.windows.close(objectName());
        return;
    }
    state.ResumedGame.reset();
    state.NewRecord = false;

    GameMayBegin = true;
    CheckPictureSupply();
    if (countNames(context.platform.gameFolder, QStringLiteral("blank*.gif"), 1) == 0) {
        fail(QStringLiteral("No card cover pics (BLANK*.gif) found."));
        return;
    }
    if (!GameMayBegin)
        return;
    if (!mayDiscardInterruptedGame())
        return;

    SavePreferences();
    if (state.TimedGame)
        state.TimeLimitSeconds = clockSeconds(labTimeGame->text());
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
    const int needed = state.PairCount;
    const QString& folder = context.platform.gameFolder;
    const QString prefix = state.selectedCategoryPrefix();
    if (!prefix.isEmpty()) {
        if (countNames(folder, picturePattern(prefix), needed) < needed) {
            context.platform.messages.error(
                QStringLiteral("Need at least %1 pics starting with '%2*' to use this category "
                               "with this size game.")
                    .arg(needed)
                    .arg(categoryFilePrefix(prefix).toUpper()));
            GameMayBegin = false;
        }
    } else if (countCombinedPictures(state, folder, needed) < needed) {
        context.platform.messages.error(
            QStringLiteral("Need at least %1 pics in [all categories combined] to play this size "
                           "game.")
                .arg(needed));
        GameMayBegin = false;
    }
}

} // namespace pairlo
