// The best games per board size from the history, and one player's success ratio over their
// latest one-player games.
#include "best_games_window.h"

#include "items.h"
#include "pictures.h"
#include "ratio_chart.h"
#include "twips.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace pairlo {

namespace {

constexpr double TextPoints = 10;
constexpr double TitlePoints = 13.5;
// The column order of the records. The kind index into recordLabels and kindName must follow this
// order; for example, index 4 is the win against the strongest computer, which kindName reaches
// through its default case.
constexpr RecordKind Kinds[BestGamesWindow::RecordKinds] = {
    RecordKind::OnePlayer, RecordKind::Timed, RecordKind::SeveralPlayers, RecordKind::WithComputer,
    RecordKind::BeatStrongest};
// At most this many of a player's latest games are read for the chart.
constexpr int ChartGames = 50;

QLabel* textLabel(QWidget* parent, const QString& name, double points, bool bold = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(uiFont(points, bold));
    // Player names are shown as typed, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// The window's own ground: the warm tones of the results windows, from top to bottom, at any
// size the window takes.
class WarmGround : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The gradient is rebuilt on every paint from the current height, so the full range of
        // tones always spans the window, whatever its size.
        QLinearGradient ground(0, 0, 0, height());
        ground.setColorAt(0, QColor(0xfd, 0xf6, 0xea));
        ground.setColorAt(1, QColor(0xf3, 0xe3, 0xc8));
        painter.fillRect(rect(), ground);
    }
};

QString dateText(const QDateTime& moment) {
    // Shows the local calendar date in the current locale's short format. The time of day is
    // dropped.
    return QLocale().toString(moment.toLocalTime().date(), QLocale::ShortFormat);
}

// Names are joined with commas. nameWithStrength gets each player's computer value, so computer
// players can be told apart.
QString playerNames(const FinishedGame& game) {
    QStringList names;
    for (const PlayerScore& player : game.players)
        names.append(nameWithStrength(player.name, player.computer));
    return names.join(QStringLiteral(", "));
}

} // namespace

BestGamesWindow::BestGamesWindow(GameContext& context)
    : NamedWindow(context.windows, QStringLiteral("BestGamesWindow")), context(context) {
    setWindowTitle(tr("Pairlo - Best Games"));
    setWindowIcon(readWindowIcon(QStringLiteral("game_icon")));

    background = new WarmGround(this);
    background->setObjectName(QStringLiteral("background"));
    setCentralWidget(background);
    auto* column = new QVBoxLayout(background);
    // All spacing is derived from the text line height, so margins grow with the font. For
    // example, a 15-pixel line gives margins of 15 and spacing of 10 (15*2/3).
    const int space = QFontMetrics(uiFont(TextPoints)).height();
    column->setContentsMargins(space, space, space, space);
    column->setSpacing(space * 2 / 3);

    title = textLabel(background, QStringLiteral("title"), TitlePoints, true);
    title->setText(tr("Best Games"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);

    // The records: a row for each board size, a column for each kind of game.
    auto* records = new QFrame(background);
    records->setObjectName(QStringLiteral("records"));
    // The object-name selector is needed because QLabel is itself a QFrame. A plain QFrame rule
    // would also give every record label a border and background.
    records->setStyleSheet(QStringLiteral("QFrame#records { background: rgba(255, 253, 246, 225); "
                                          "border: 1px solid rgb(150, 130, 100); "
                                          "border-radius: %1px; }")
                               .arg(space / 3));
    auto* grid = new QGridLayout(records);
    grid->setContentsMargins(space * 2 / 3, space / 2, space * 2 / 3, space / 2);
    grid->setHorizontalSpacing(space * 3 / 2);
    grid->setVerticalSpacing(space / 2);
    // Row 0 holds the kind headings in columns 1 to 5. Column 0 is left for the board-size
    // headings.
    for (int kind = 0; kind < RecordKinds; ++kind) {
        QLabel* heading =
            textLabel(records, QStringLiteral("kindHeading%1").arg(kind + 1), TextPoints, true);
        heading->setText(kindName(kind));
        grid->addWidget(heading, 0, kind + 1);
    }
    for (int size = 0; size < int(BoardSizes.size()); ++size) {
        QLabel* heading =
            textLabel(records, QStringLiteral("sizeHeading%1").arg(BoardSizes[size].cards()),
                      TextPoints, true);
        heading->setText(tr("%Ln cards", nullptr, BoardSizes[size].cards()));
        heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(heading, size + 1, 0);
        for (int kind = 0; kind < RecordKinds; ++kind) {
            QLabel* cell = textLabel(
                records,
                QStringLiteral("recordLabels%1_%2").arg(BoardSizes[size].cards()).arg(kind + 1),
                TextPoints);
            cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            cell->setWordWrap(true);
            cell->setMinimumWidth(space * 8);
            // Tab focus lets keyboard users step through the cells, and each cell's accessible
            // name reads out its whole record.
            cell->setFocusPolicy(Qt::TabFocus);
            recordLabels[size][kind] = cell;
            grid->addWidget(cell, size + 1, kind + 1);
        }
    }
    // Only the record columns stretch, all equally. Column 0 keeps the natural width of its size
    // headings.
    for (int kind = 1; kind <= RecordKinds; ++kind)
        grid->setColumnStretch(kind, 1);
    column->addWidget(records);

    // One player's success ratio over their latest games.
    auto* playerRow = new QHBoxLayout;
    playerCaption = textLabel(background, QStringLiteral("playerCaption"), TextPoints, true);
    // The caption is fixed text, so it does not follow textLabel's plain-text setting. The & marks
    // an access key, which setBuddy below sends to playerList.
    playerCaption->setTextFormat(Qt::AutoText);
    playerCaption->setText(tr("Success ratio of &player:"));
    playerList = new QComboBox(background);
    playerList->setObjectName(QStringLiteral("playerList"));
    playerList->setFont(uiFont(TextPoints));
    playerList->setMinimumContentsLength(16);
    playerList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    playerList->setAccessibleName(tr("Player"));
    playerCaption->setBuddy(playerList);
    playerRow->addWidget(playerCaption);
    playerRow->addWidget(playerList);
    playerRow->addStretch(1);
    column->addLayout(playerRow);
    // Qt emits activated only on the user's choice, not when refresh calls setCurrentIndex. That
    // is why refresh and load call showPlayer themselves.
    connect(playerList, &QComboBox::activated, this, [this] { choosePlayer(); });

    chart = new RatioChart(background);
    chart->setObjectName(QStringLiteral("chart"));
    chart->setFont(uiFont(TextPoints));
    chart->setFocusPolicy(Qt::TabFocus);
    chart->setAccessibleName(tr("Chart of the success ratio"));
    // The chart has stretch 1, so it takes any extra height when the window grows.
    column->addWidget(chart, 1);
    chartText = textLabel(background, QStringLiteral("chartText"), TextPoints);
    chartText->setWordWrap(true);
    column->addWidget(chartText);

    problemLine = textLabel(background, QStringLiteral("problemLine"), TextPoints);
    problemLine->setWordWrap(true);
    // This line stays hidden unless a refresh fails to read the history file.
    problemLine->hide();
    column->addWidget(problemLine);

    closeButton = new QPushButton(tr("&Close"), background);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setFont(uiFont(12));
    closeButton->setMinimumWidth(pixels(1815));
    closeButton->setAutoDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &BestGamesWindow::closeWindow);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(closeButton);
    column->addLayout(buttonRow);

    // Tab moves from the list to the chart and then to Close. The record cells come earlier, in
    // creation order.
    setTabOrder(playerList, chart);
    setTabOrder(chart, closeButton);
}

// kind follows the order of Kinds. The default case covers index 4 and any value outside 0 to 3.
QString BestGamesWindow::kindName(int kind) {
    switch (kind) {
    case 0:
        return tr("One player");
    case 1:
        return tr("Against the clock");
    case 2:
        return tr("Several players");
    case 3:
        return tr("With the computer");
    default:
        return tr("Won against %1").arg(strengthTitle(StrongestComputer));
    }
}

// refresh runs first so the list is filled before it is searched. value(0) gives an empty name
// when no players are set, and that matches no entry.
void BestGamesWindow::load() {
    refresh();
    // The player the setup window names first, when they have played alone; else the latest.
    const int own = playerList->findText(context.state.players.value(0).name, Qt::MatchExactly);
    // own > 0 skips both a name that is not found (-1) and index 0. Index 0 is already shown after
    // the first refresh, when nothing was chosen before.
    if (own > 0) {
        playerList->setCurrentIndex(own);
        showPlayer(playerList->currentText());
    }
    closeButton->setFocus();
}

void BestGamesWindow::refresh() {
    const QString path = context.platform.path(QLatin1String(HistoryFileName));
    const QFileInfo file(path);
    // The file's modification time is stored before reading, so changeEvent can tell later whether
    // the file has changed since.
    historyRead = file.lastModified();
    // Clearing first means a missing or unreadable file leaves every cell showing "-".
    history.clear();
    problemLine->hide();
    // A missing file is not reported as a problem. Only a failed read shows problemLine, with the
    // error text from readFileBytes.
    if (file.exists()) {
        QByteArray bytes;
        QString error;
        if (readFileBytes(path, bytes, &error)) {
            history = readHistory(bytes);
        } else {
            problemLine->setText(tr("The history of games could not be read: %1").arg(error));
            problemLine->show();
        }
    }
    showRecords();

    // The chosen name is kept across the rebuild. If it is gone, max(0, -1) picks the first entry.
    // If the list is empty, currentText is empty, and showPlayer shows the "no one-player game"
    // text.
    const QString chosen = playerList->currentText();
    const QStringList names = onePlayerNames(history);
    playerList->clear();
    playerList->addItems(names);
    playerList->setEnabled(!names.isEmpty());
    const int index = playerList->findText(chosen, Qt::MatchExactly);
    playerList->setCurrentIndex(std::max(0, index));
    showPlayer(playerList->currentText());
}

void BestGamesWindow::showRecords() {
    for (int size = 0; size < int(BoardSizes.size()); ++size) {
        for (int kind = 0; kind < RecordKinds; ++kind) {
            QLabel* cell = recordLabels[size][kind];
            // bestGame picks the record for this kind and this card count. An empty result shows
            // "-" in the cell.
            const std::optional<FinishedGame> best =
                bestGame(history, Kinds[kind], BoardSizes[size].cards());
            const QString boardSize = tr("%Ln cards", nullptr, BoardSizes[size].cards());
            if (!best) {
                cell->setText(QStringLiteral("-"));
                cell->setAccessibleName(tr("%1, %2: no game yet", "board size, kind of record")
                                            .arg(boardSize, kindName(kind)));
                continue;
            }
            QString figure;
            if (Kinds[kind] == RecordKind::OnePlayer) {
                const std::optional<int> ratio = recordRatio(*best);
                // For example, a ratio of 75 with 14 attempts shows "75 % in 14 attempts". %Ln
                // takes its plural from attempts, and %L1 is then filled with the ratio. With no
                // ratio, only the attempts are shown.
                figure = ratio ? tr("%L1 % in %Ln attempts", nullptr, best->attempts).arg(*ratio)
                               : tr("%Ln attempts", nullptr, best->attempts);
            } else if (Kinds[kind] == RecordKind::Timed) {
                // Both the time left and the time limit are shown through shownClockText.
                figure = tr("%1 left of %2")
                             .arg(shownClockText(best->secondsLeft()),
                                  shownClockText(best->timeLimitSeconds));
            } else if (Kinds[kind] == RecordKind::BeatStrongest) {
                // A game without a lead counts as 0 pairs ahead.
                const int lead = leadOverStrongest(*best).value_or(0);
                // Two counts, each with its own plural, in one sentence a translator can turn.
                figure = tr("won by %1 in %2", "pairs ahead, attempts")
                             .arg(tr("%Ln pairs", "won by ...", lead),
                                  tr("%Ln attempts", "won by ... in", best->attempts));
            } else {
                figure = tr("%Ln attempts", nullptr, best->attempts);
            }
            const QString names = playerNames(*best);
            const QString date = dateText(best->finished);
            // Three lines: the figure, the players and the date, the same parts the accessible
            // name reads out in one sentence.
            cell->setText(figure + u'\n' + names + u'\n' + date);
            cell->setAccessibleName(
                tr("%1, %2: %3, %4, %5", "board size, kind of record, figure, players, date")
                    .arg(boardSize, kindName(kind), figure, names, date));
            // Long names wrap; the figure and the date keep a line each.
            const QFontMetrics metrics = cell->fontMetrics();
            // Widens the cell to its figure or date, whichever is wider, plus 2 pixels. This
            // replaces the space*8 minimum set in the constructor.
            cell->setMinimumWidth(
                std::max(metrics.horizontalAdvance(figure), metrics.horizontalAdvance(date)) + 2);
        }
    }
}

void BestGamesWindow::showPlayer(const QString& name) {
    // An empty name, as when the list is empty, skips the history search entirely.
    const QList<FinishedGame> games =
        name.isEmpty() ? QList<FinishedGame>() : ratioHistory(history, name, ChartGames);
    QList<int> ratios;
    for (const FinishedGame& game : games)
        ratios.append(recordRatio(game).value_or(0));
    const QString none = name.isEmpty() ? tr("No one-player game has been finished yet.")
                                        : tr("No game of %1 has a ratio yet.").arg(name);
    chart->setRatios(ratios, none);
    // With no ratios, the chart is given the none text and the summary below it is hidden.
    if (ratios.isEmpty()) {
        chartText->clear();
        chartText->hide();
        chart->setAccessibleDescription(none);
        return;
    }
    int sum = 0;
    int best = 0;
    QStringList figures;
    for (int ratio : ratios) {
        sum += ratio;
        best = std::max(best, ratio);
        figures.append(tr("%L1 %", "a success ratio").arg(ratio));
    }
    // Rounds to the nearest whole number by adding half the count before the integer division. For
    // example, 70 and 75 give (145 + 1) / 2 = 73.
    const int average = (sum + int(ratios.size()) / 2) / int(ratios.size());
    // The last entry is reported as the latest, in line with the oldest-first wording of the text.
    chartText->setText(
        tr("Games shown: %Ln, oldest first. Average %L1 %, best %L2 %, latest %L3 %.", nullptr,
           int(ratios.size()))
            .arg(average)
            .arg(best)
            .arg(ratios.last()));
    chartText->show();
    // The accessible description reads every ratio as a locale-joined list, so screen readers get
    // the numbers the chart draws.
    chart->setAccessibleDescription(tr("Success ratios of %1, oldest game first: %2.")
                                        .arg(name, QLocale().createSeparatedList(figures)));
}

void BestGamesWindow::choosePlayer() {
    showPlayer(playerList->currentText());
}

void BestGamesWindow::closeWindow() {
    context.windows.close(objectName());
}

void BestGamesWindow::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape closes the window. With modifiers, the key goes on to NamedWindow.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        closeWindow();
        return;
    }
    NamedWindow::keyPressEvent(event);
}

void BestGamesWindow::changeEvent(QEvent* event) {
    // The base class handles the event first. A refresh runs only when the window becomes active
    // and the history file's time differs from the time of the last read.
    NamedWindow::changeEvent(event);
    // Games finished while the window stood open show when it is next brought forward.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        QFileInfo(context.platform.path(QLatin1String(HistoryFileName))).lastModified() !=
            historyRead)
        refresh();
}

void BestGamesWindow::showEvent(QShowEvent* event) {
    NamedWindow::showEvent(event);
    // The window is centred only on its first show, so a window the user has moved stays where
    // they put it when it is shown again.
    if (centred)
        return;
    centred = true;
    centreOnScreen();
}

} // namespace pairlo
