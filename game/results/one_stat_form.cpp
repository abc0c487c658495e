// Results of a game for one player without a time limit: cards on the board and the ratio.
#include "one_stat_form.h"

#include "results_rules.h"

#include <QLabel>

namespace pairlo {

// Sets a client area of 7350 by 3900 twips with the sound control at 120, 3360; every label below
// is placed in twips on the shared picture, each 375 twips high.
OneStatForm::OneStatForm(GameContext& context)
    : ResultsForm(context, QStringLiteral("OneStatForm"), 7350, 3900, 120, 3360) {
    // The title is the only larger, bold label, and it spans almost the full width so that its
    // centred text sits in the middle of the window.
    Label1 = label(QStringLiteral("Label1"), tr("Game Statistics:"), 120, 480, 7095,
                   Qt::AlignHCenter, true);
    Label3 = label(QStringLiteral("Label3"), tr("Player:"), 960, 1080, 975, Qt::AlignHCenter);
    labPlayerOne =
        label(QStringLiteral("labPlayerOne"), QString(), 2040, 1080, 4575, Qt::AlignLeft);
    Label4 = label(QStringLiteral("Label4"), tr("# of Cards:"), 1920, 1560, 1455, Qt::AlignLeft);
    labScoreOne =
        label(QStringLiteral("labScoreOne"), QStringLiteral("00"), 3480, 1560, 735, Qt::AlignLeft);
    Label5 = label(QStringLiteral("Label5"), tr("Ratio:"), 1920, 1920, 1215, Qt::AlignLeft);
    labRatioOne =
        label(QStringLiteral("labRatioOne"), QStringLiteral("00"), 3480, 1920, 1215, Qt::AlignLeft);
    placeRecordLine(120, 2520, 7095, Qt::AlignHCenter);
}

void OneStatForm::Form_Load() {
    const GameState& state = context.state;
    const QString name = state.Players.value(0).name;
    // Only player 0 is shown; value() yields a default player, and so an empty name, when the list
    // is empty.
    setCaption(labPlayerOne, name);
    setCaption(labScoreOne, QString::number(state.CardCount()));
    labPlayerOne->setAccessibleName(tr("Player: %1").arg(name));
    labScoreOne->setAccessibleName(tr("Number of cards: %1").arg(state.CardCount()));
    const std::optional<int> ratio = shownRatio(state);
    // When shownRatio gives no value, the caption and its value are both hidden, so the
    // placeholder "00" never shows.
    if (ratio) {
        setCaption(labRatioOne, ratioText(*ratio));
        // The accessible name is built from the label's text after setCaption, so it reads as
        // shown, for example "Ratio: 75 %".
        labRatioOne->setAccessibleName(tr("Ratio: %1").arg(labRatioOne->text()));
    } else {
        Label5->hide();
        labRatioOne->hide();
    }
    if (state.NewRecord)
        showRecordLine(tr("New best for %1 cards!").arg(state.CardCount()));
    playWinSound();
}

} // namespace pairlo
