// Results of a game for one player without a time limit: cards on the board and the ratio.
#include "ratio_window.h"

#include "results_rules.h"

#include <QLabel>

namespace pairlo {

RatioWindow::RatioWindow(GameContext& context)
    : ResultsWindow(context, QStringLiteral("RatioWindow"), 7350, 3900, 120, 3360) {
    title = label(QStringLiteral("title"), tr("Game Statistics:"), 120, 480, 7095, Qt::AlignHCenter,
                  true);
    playerCaption =
        label(QStringLiteral("playerCaption"), tr("Player:"), 960, 1080, 975, Qt::AlignHCenter);
    // The name starts empty and gets its text in load.
    playerValue = label(QStringLiteral("playerValue"), QString(), 2040, 1080, 4575, Qt::AlignLeft);
    cardsCaption =
        label(QStringLiteral("cardsCaption"), tr("# of Cards:"), 1920, 1560, 1455, Qt::AlignLeft);
    scoreValue =
        label(QStringLiteral("scoreValue"), QStringLiteral("00"), 3480, 1560, 735, Qt::AlignLeft);
    ratioCaption =
        label(QStringLiteral("ratioCaption"), tr("Ratio:"), 1920, 1920, 1215, Qt::AlignLeft);
    ratioValue =
        label(QStringLiteral("ratioValue"), QStringLiteral("00"), 3480, 1920, 1215, Qt::AlignLeft);
    placeRecordLine(120, 2520, 7095, Qt::AlignHCenter);
}

void RatioWindow::load() {
    const GameState& state = context.state;
    // Only the first player is shown; value() yields a default player with an empty name when no
    // player is stored.
    const QString name = state.players.value(0).name;
    setCaption(playerValue, name);
    setCaption(scoreValue, QString::number(state.cardCount()));
    playerValue->setAccessibleName(tr("Player: %1").arg(name));
    scoreValue->setAccessibleName(tr("Number of cards: %1").arg(state.cardCount()));
    const std::optional<int> ratio = shownRatio(state);
    // When shownRatio gives no value, both the "Ratio:" caption and its value are hidden, so "00"
    // never stays on screen.
    if (ratio) {
        setCaption(ratioValue, ratioText(*ratio));
        // The accessible name is taken from the label after setCaption, so it reads exactly what
        // is shown, such as "Ratio: 75 %".
        ratioValue->setAccessibleName(tr("Ratio: %1").arg(ratioValue->text()));
    } else {
        ratioCaption->hide();
        ratioValue->hide();
    }
    // The record line was placed hidden in the constructor and appears only for a new best; %Ln
    // picks the plural form for the card count.
    if (state.newRecord)
        showRecordLine(tr("New best for %Ln cards!", nullptr, state.cardCount()));
    // The win sound plays on every load, whether or not there is a record.
    playWinSound();
}

} // namespace pairlo
