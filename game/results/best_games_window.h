// The best games per board size from the history, and one player's success ratio over their
// latest one-player games.
#pragma once

#include "board_sizes.h"
#include "core/game_history.h"
#include "game_context.h"

#include <QDateTime>

class QComboBox;
class QLabel;
class QPushButton;

namespace pairlo {

class RatioChart;

class BestGamesWindow : public NamedWindow {
    Q_OBJECT
public:
    explicit BestGamesWindow(GameContext& context);

    void load() override;
    // Reads the history again and shows what it holds now.
    void refresh();
    void choosePlayer();
    void closeWindow();

    QWidget* background;
    QLabel* title;
    // Records by board size (rows: 20, 30, 42 cards) and kind (one player, timed, several, with
    // the computer, a win against the strongest computer).
    static constexpr int RecordKinds = 5;
    QLabel* recordLabels[BoardSizes.size()][RecordKinds];
    QLabel* playerCaption;
    QComboBox* playerList;
    RatioChart* chart;
    QLabel* chartText;
    QLabel* problemLine;
    QPushButton* closeButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The heading of a column of records: one player, against the clock, several players, with
    // the computer, won against the strongest.
    static QString kindName(int kind);
    void showRecords();
    void showPlayer(const QString& name);

    GameContext& context;
    QList<FinishedGame> history;
    QDateTime historyRead;
    bool centred = false;
};

} // namespace pairlo
