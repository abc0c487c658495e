// The three results windows: what they show from the shared state, their sound, and how they end.
#include "fake_game.h"
#include "game_context.h"
#include "results/best_games_window.h"
#include "results/help_commands.h"
#include "results/ranking_window.h"
#include "results/ratio_chart.h"
#include "results/ratio_window.h"
#include "results/timed_results_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

using namespace pairlo;
using namespace pairlo::testing;

namespace {

// Stands in for the setup window; its load leaves a mark in the sound log so that tests can see
// when it ran relative to the results window's closing.
class SetupStandIn : public NamedWindow {
public:
    // Registers itself under the setup window's name in the context's window registry, so
    // openNames() lists it once play-again opens it; it keeps a reference to the context, which
    // must outlive it.
    SetupStandIn(GameContext& context)
        : NamedWindow(context.windows, QStringLiteral("SetupWindow")), context(context) {}
    // Loading plays a "sound" called "setup" with flags 0. This puts a mark in the sound log
    // between the win sound and the stop call, so the order of loading and closing can be read
    // back.
    void load() override { context.platform.sound.playSound(QStringLiteral("setup"), 0); }
    GameContext& context;
};

struct Game : FakeGame {
    Game() {
        registerGameWindows(context);
        windows.registerFactory(QStringLiteral("SetupWindow"),
                                [this] { return new SetupStandIn(context); });
    }

    // pairCount is set before cardCount() is read, so the miss table gets one entry per card: 10
    // pairs give 20 entries, each set to missesPerCard.
    void onePlayer(const QString& name, int pairs, int found, int missesPerCard) {
        state.players = {{name, found}};
        state.pairCount = pairs;
        state.cardMisses = QList<int>(state.cardCount(), missesPerCard);
    }
};

using Outline = QStringList; // visible captions of a window, in a fixed order of its labels

// A hidden label counts as empty, so an Outline row can expect "" for anything not shown. A
// visible label gives its text even when that text is empty. The label must not be null.
QString shown(const QLabel* label) {
    return label->isHidden() ? QString() : label->text();
}

} // namespace

// Each x_data slot fills a table, and Qt runs the matching x slot once per row.
class ResultsWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void rankingRows_data();
    void rankingRows();
    void onePlayerResults_data();
    void onePlayerResults();
    void timedResults_data();
    void timedResults();
    void winSoundUntilClosed_data();
    void winSoundUntilClosed();
    void recordLineMovesNothing_data();
    void recordLineMovesNothing();
    void endingCommands_data();
    void endingCommands();
    void helpMenu_data();
    void helpMenu();
    void helpCommandsWithTheFileMissing();
    void instructionsWithoutAnEditor();
    void bestGamesWindow();
    void bestGamesWithoutHistory();
};

// Each Outline holds one entry per place, 1 to MaxPlayers, best first.
void ResultsWindowsTest::rankingRows_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("matches");
    QTest::addColumn<Outline>("rows"); // "name score" per row; empty for a hidden row
    QTest::newRow("two players, hidden rows below")
        << QStringList{"Ann", "Bob"} << QList<int>{4, 6} << Outline{"Bob 6", "Ann 4", "", ""};
    QTest::newRow("a player without a pair shows 0")
        << QStringList{"Ann", "Bob", "Cy"} << QList<int>{0, 9, 1}
        << Outline{"Bob 9", "Cy 1", "Ann 0", ""};
    // Among four players the two tied on 2 keep their order of play behind the 13 and the 4;
    // compare the three-player case in the rules test, where the tie comes out reversed.
    QTest::newRow("four players, ties reversed by exchange")
        << QStringList{"Ann", "Bob", "Cy", "Di"} << QList<int>{2, 2, 4, 13}
        << Outline{"Di 13", "Cy 4", "Ann 2", "Bob 2"};
}

// Places are counted from 1: placeNames[row] and placeScores[row] are read for rows 1 to
// MaxPlayers, and index 0 is not read.
void ResultsWindowsTest::rankingRows() {
    QFETCH(QStringList, names);
    QFETCH(QList<int>, matches);
    QFETCH(Outline, rows);
    Game game;
    for (int i = 1; i <= names.size(); ++i)
        game.state.players.append({names[i - 1], matches[i - 1]});
    // show() returns a NamedWindow; qobject_cast gives null if the name built another class, and
    // the QVERIFY stops the test there.
    auto* form = qobject_cast<RankingWindow*>(game.windows.show(QStringLiteral("RankingWindow")));
    QVERIFY(form);
    QCOMPARE(form->title->text(), QStringLiteral("Game Statistics:"));
    Outline seen;
    for (int row = 1; row <= MaxPlayers; ++row) {
        // A place's name and score labels are hidden or shown together, so the name label alone
        // decides whether a row is empty.
        QCOMPARE(form->placeNames[row]->isHidden(), form->placeScores[row]->isHidden());
        seen.append(form->placeNames[row]->isHidden()
                        ? QString()
                        : form->placeNames[row]->text() + ' ' + form->placeScores[row]->text());
    }
    QCOMPARE(seen, rows);
    // The shared arrays hold the ranking afterwards.
    for (int row = 1; row <= names.size(); ++row)
        QCOMPARE(game.state.players[row - 1].name + ' ' +
                     QString::number(game.state.players[row - 1].matches),
                 rows[row - 1]);
}

// Every row finds all pairs (pairs is passed as found), so the card count shown is twice the
// pairs. One miss entry per card reads as 100 %, two as 50 %.
void ResultsWindowsTest::onePlayerResults_data() {
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("missesPerCard");
    QTest::addColumn<bool>("reshuffle");
    QTest::addColumn<Outline>("expected"); // player, cards, "Ratio:", ratio
    QTest::newRow("no failed attempt")
        << 10 << 1 << false << Outline{"Zoe", "20", "Ratio:", "100 %"};
    QTest::newRow("every card in two failed attempts")
        << 15 << 2 << false << Outline{"Zoe", "30", "Ratio:", "50 %"};
    QTest::newRow("reshuffle leaves out the ratio")
        << 21 << 1 << true << Outline{"Zoe", "42", "", ""};
}

void ResultsWindowsTest::onePlayerResults() {
    QFETCH(int, pairs);
    QFETCH(int, missesPerCard);
    QFETCH(bool, reshuffle);
    QFETCH(Outline, expected);
    Game game;
    game.onePlayer(QStringLiteral("Zoe"), pairs, pairs, missesPerCard);
    // With intermittent shuffling the ratio caption and value are both hidden, which the third row
    // expects as two empty entries.
    game.state.intermittentShuffle = reshuffle;
    auto* form = qobject_cast<RatioWindow*>(game.windows.show(QStringLiteral("RatioWindow")));
    QVERIFY(form);
    QCOMPARE(form->cardsCaption->text(), QStringLiteral("# of Cards:"));
    QCOMPARE((Outline{shown(form->playerValue), shown(form->scoreValue), shown(form->ratioCaption),
                      shown(form->ratioValue)}),
             expected);
}

// The ratio and the congratulation appear only when every pair was found. The ratio is also left
// out under reshuffling, as in the one-player window.
void ResultsWindowsTest::timedResults_data() {
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("missesPerCard");
    QTest::addColumn<bool>("reshuffle");
    QTest::addColumn<Outline>("expected"); // limit, found "of" total, ratio, congratulation
    QTest::newRow("cleared without a failed attempt")
        << 10 << 10 << 1 << false << Outline{"1:00", "10 of 10", "100 %", "Congratulations!"};
    QTest::newRow("cleared with repeated failures")
        << 15 << 15 << 2 << false << Outline{"1:00", "15 of 15", "50 %", "Congratulations!"};
    QTest::newRow("cleared with reshuffle: no ratio")
        << 10 << 10 << 1 << true << Outline{"1:00", "10 of 10", "", "Congratulations!"};
    QTest::newRow("time ran out") << 10 << 7 << 1 << false << Outline{"1:00", "7 of 10", "", ""};
    QTest::newRow("time ran out without a pair")
        << 21 << 0 << 0 << false << Outline{"1:00", "0 of 21", "", ""};
}

void ResultsWindowsTest::timedResults() {
    QFETCH(int, pairs);
    QFETCH(int, found);
    QFETCH(int, missesPerCard);
    QFETCH(bool, reshuffle);
    QFETCH(Outline, expected);
    Game game;
    game.onePlayer(QStringLiteral("Zoe"), pairs, found, missesPerCard);
    game.state.intermittentShuffle = reshuffle;
    // Sixty seconds is shown as "1:00" in every row.
    game.state.timeLimitSeconds = 60;
    auto* form =
        qobject_cast<TimedResultsWindow*>(game.windows.show(QStringLiteral("TimedResultsWindow")));
    QVERIFY(form);
    QCOMPARE(form->playerValue->text(), QStringLiteral("Zoe"));
    // Caption and value of the ratio hide together, so the Outline checks only the value.
    QCOMPARE(form->ratioCaption->isHidden(), form->ratioValue->isHidden());
    QCOMPARE((Outline{shown(form->timeLimitValue),
                      shown(form->scoreValue) + ' ' + shown(form->ofCaption) + ' ' +
                          shown(form->totalValue),
                      shown(form->ratioValue), shown(form->congratulations)}),
             expected);
}

// Each row is one results window. With 3 of 10 pairs found, the timed window is the time-ran-out
// case.
void ResultsWindowsTest::winSoundUntilClosed_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("several players") << "RankingWindow";
    QTest::newRow("one player") << "RatioWindow";
    QTest::newRow("timed game, time ran out") << "TimedResultsWindow";
}

void ResultsWindowsTest::winSoundUntilClosed() {
    QFETCH(QString, window);
    Game game;
    // Three of ten pairs, with an empty second player appended so the ranking window has more than
    // one player to show.
    game.onePlayer(QStringLiteral("Zoe"), 10, 3, 0);
    game.state.players.append(Player{});
    NamedWindow* form = game.windows.show(window);
    QVERIFY(form);
    // Showing a window makes exactly one sound call: win1.wav from the game folder, played
    // asynchronously (SND_ASYNC) and with no default sound if the file fails (SND_NODEFAULT).
    QCOMPARE(game.sound.calls.size(), 1);
    QCOMPARE(game.sound.calls[0].path, game.folder.filePath(QStringLiteral("win1.wav")));
    QCOMPARE(game.sound.calls[0].flags, SND_ASYNC | SND_NODEFAULT);
    // The close box stops the sound, and with no other window open nothing is left.
    QVERIFY(form->close());
    // Closing adds a second call with an empty path, which stops the playing sound.
    QCOMPARE(game.sound.calls.size(), 2);
    QVERIFY(game.sound.calls[1].path.isEmpty());
    QVERIFY(game.windows.openNames().isEmpty());
}

void ResultsWindowsTest::recordLineMovesNothing_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("players");
    QTest::newRow("four players") << "RankingWindow" << 4;
    QTest::newRow("one player") << "RatioWindow" << 1;
    QTest::newRow("timed game, cleared") << "TimedResultsWindow" << 1;
}

// A new best adds its line where nothing is drawn, and leaves every other label where it was; with
// no record the window is as it always was.
void ResultsWindowsTest::recordLineMovesNothing() {
    QFETCH(QString, window);
    QFETCH(int, players);
    // Each call builds a fresh Game, so the runs with and without a record share no state. It
    // returns the name and geometry of every visible label and button except the record line. It
    // reports the line's text only if visible, but its geometry either way.
    auto places = [&](bool record, QString* recordText, QRect* recordPlace) {
        Game game;
        game.onePlayer(QStringLiteral("Zoe"), 10, 10, 1);
        game.state.timeLimitSeconds = 60;
        game.state.players.clear();
        // Long names widen whatever grows with its text, so the check also covers a crowded
        // window. The first player holds all 10 pairs.
        for (int p = 1; p <= players; ++p)
            game.state.players.append(
                {QStringLiteral("Player with a rather long name %1").arg(p), p == 1 ? 10 : 0});
        game.state.newRecord = record;
        NamedWindow* form = game.windows.show(window);
        QList<QPair<QString, QRect>> shownPlaces;
        for (const QWidget* widget : form->findChildren<QWidget*>()) {
            if (widget->isVisible() && widget->objectName() != QStringLiteral("recordLine") &&
                (qobject_cast<const QLabel*>(widget) || qobject_cast<const QPushButton*>(widget)))
                shownPlaces.append({widget->objectName(), widget->geometry()});
        }
        auto* line = form->findChild<QLabel*>(QStringLiteral("recordLine"));
        *recordText = line && line->isVisible() ? line->text() : QString();
        *recordPlace = line ? line->geometry() : QRect();
        return shownPlaces;
    };
    QString without, with;
    QRect unused, line;
    const auto before = places(false, &without, &unused);
    const auto after = places(true, &with, &line);
    QVERIFY(without.isEmpty());
    QCOMPARE(with, QStringLiteral("New best for 20 cards!"));
    // The same widgets, in the same order and at the same places, whether or not the record line
    // is shown.
    QCOMPARE(after, before);
    // The record line's rectangle must not overlap any other visible label or button; the widget's
    // name is printed on failure.
    for (const auto& [name, place] : after)
        QVERIFY2(!place.intersects(line), qPrintable(name));
}

// Four commands for each of the three windows: a button and a menu action each for play again and
// for exit, found by object name.
void ResultsWindowsTest::endingCommands_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("playAgain");
    for (const char* window : {"RankingWindow", "RatioWindow", "TimedResultsWindow"}) {
        QTest::addRow("%s play again button", window) << window << "playAgainButton" << true;
        QTest::addRow("%s play again menu", window) << window << "playAgainAction" << true;
        QTest::addRow("%s exit button", window) << window << "exitButton" << false;
        QTest::addRow("%s exit menu", window) << window << "exitAction" << false;
    }
}

void ResultsWindowsTest::endingCommands() {
    QFETCH(QString, window);
    QFETCH(QString, command);
    QFETCH(bool, playAgain);
    Game game;
    game.onePlayer(QStringLiteral("Zoe"), 10, 10, 1);
    game.state.players.append(Player{});
    NamedWindow* form = game.windows.show(window);
    QVERIFY(form);
    // The command is looked for as a push button first, then as an action.
    if (auto* button = form->findChild<QPushButton*>(command))
        button->click();
    else
        form->findChild<QAction*>(command)->trigger();
    // Play again leaves only the setup window open; exit leaves nothing open.
    QCOMPARE(game.windows.openNames(),
             playAgain ? QStringList{QStringLiteral("SetupWindow")} : QStringList{});
    // The setup window loads before this window's closing stops the sound.
    const QStringList expectedSounds =
        playAgain ? QStringList{"win1.wav", "setup", ""} : QStringList{"win1.wav", ""};
    QStringList sounds;
    for (const RecordingSoundDevice::Call& call : game.sound.calls)
        sounds.append(QFileInfo(call.path).fileName());
    QCOMPARE(sounds, expectedSounds);
}

void ResultsWindowsTest::helpMenu_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("several players") << "RankingWindow";
    QTest::newRow("one player") << "RatioWindow";
    QTest::newRow("timed game") << "TimedResultsWindow";
}

void ResultsWindowsTest::helpMenu() {
    QFETCH(QString, window);
    Game game;
    game.onePlayer(QStringLiteral("Zoe"), 10, 10, 1);
    // The instructions file must exist, even empty, for How to Play to hand it to the launcher.
    QFile instructions(game.folder.filePath(QStringLiteral("pairlo.txt")));
    QVERIFY(instructions.open(QIODevice::WriteOnly));
    instructions.close();
    NamedWindow* form = game.windows.show(window);
    QVERIFY(form);
    auto* howTo = form->findChild<QAction*>(QStringLiteral("howToPlayAction"));
    QCOMPARE(howTo->shortcut(), QKeySequence(Qt::Key_F1));
    howTo->trigger();
    // The fake launcher records each path it was asked to open.
    QCOMPARE(game.launcher.opened, QStringList{game.folder.filePath(QStringLiteral("pairlo.txt"))});
    form->findChild<QAction*>(QStringLiteral("aboutAction"))->trigger();
    // About opens its own window and leaves the results window open beside it.
    QVERIFY(game.windows.isOpen(QStringLiteral("AboutWindow")));
    QVERIFY(game.windows.isOpen(window));
}

// Without its file the editor would open nothing, and the message would blame the editor.
void ResultsWindowsTest::helpCommandsWithTheFileMissing() {
    Game game;
    // No file is created in the folder, so both help commands meet a missing file.
    const QString instructions = game.folder.filePath(QStringLiteral("pairlo.txt"));
    const QString categories = game.folder.filePath(QStringLiteral("pairlo.ini"));
    // A missing instructions file gives an error message that names the full path, and nothing is
    // handed to the launcher.
    openInstructions(game.context);
    QCOMPARE(game.messages.texts(),
             QStringList{"PAIRLO.TXT is missing from the game folder (" + instructions + ")."});
    QCOMPARE(game.messages.entries[0].icon, MessageIcon::Error);
    QVERIFY(game.launcher.opened.isEmpty());

    // The category file is made, empty, for the player to write the first category in.
    editCategoryFile(game.context);
    QCOMPARE(game.messages.texts().size(), 2);
    QCOMPARE(game.messages.entries[1].icon, MessageIcon::Information);
    QCOMPARE(game.launcher.opened, QStringList{categories});
    QVERIFY(QFileInfo(categories).isFile());
    QCOMPARE(QFileInfo(categories).size(), 0);
}

// Where no program opens text files (a desktop without xdg-utils), How to Play shows the same file
// in a window of the game's own: the recorder sees it as a box, the real window is read-only,
// holds the whole text at a readable size in a fixed-width font and closes with Escape.
void ResultsWindowsTest::instructionsWithoutAnEditor() {
    Game game;
    const QString path = game.folder.filePath(QStringLiteral("pairlo.txt"));
    // The text has CRLF line ends and a non-ASCII letter, and is written after a UTF-8 byte-order
    // mark. The recorded text must come back without the mark and without carriage returns.
    const QString text = QString::fromUtf8("HOW TO PLAY\r\nTurn two cards over, José.\r\n");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF" + text.toUtf8());
    file.close();
    // The launcher is made to fail, which sends How to Play to the game's own text window after
    // the launcher was still tried once.
    game.launcher.succeed = false;
    openInstructions(game.context);
    QCOMPARE(game.launcher.opened, QStringList{path});
    QCOMPARE(game.messages.entries.size(), 1);
    QCOMPARE(game.messages.entries[0].title, QStringLiteral("How to Play Pairlo"));
    QCOMPARE(game.messages.entries[0].text, QString(text).remove(u'\r'));
    // The text window is recorded as a box with the title, the cleaned text and no icon.
    QCOMPARE(game.messages.entries[0].icon, MessageIcon::None);

    // showText on the real messages opens a modal dialog and waits. The timer polls every 20 ms
    // for it, reads it, stops, and presses Escape so showText returns and the checks below can
    // run.
    QtMessages real;
    QString shown;
    QString title;
    bool readOnly = false;
    bool columnsLineUp = false;
    QSize size;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* page = window ? window->findChild<QPlainTextEdit*>() : nullptr;
        // Until the dialog and its text page are up, the poll does nothing and waits for the next
        // tick.
        if (!page)
            return;
        look.stop();
        shown = page->toPlainText();
        title = window->windowTitle();
        readOnly = page->isReadOnly();
        // Narrow and wide letters take the same room, so indented columns stay under each other.
        const QFontMetrics metrics(page->font());
        // Eight narrow and eight wide letters measure the same only in a fixed-width font.
        columnsLineUp = metrics.horizontalAdvance(QStringLiteral("iiiiiiii")) ==
                        metrics.horizontalAdvance(QStringLiteral("MMMMMMMM"));
        size = window->size();
        QTest::keyClick(page, Qt::Key_Escape);
    });
    look.start();
    real.showText(QString(text).remove(u'\r'), QStringLiteral("How to Play Pairlo"));
    QCOMPARE(title, QStringLiteral("How to Play Pairlo"));
    QCOMPARE(shown, QString(text).remove(u'\r'));
    QVERIFY(readOnly);
    QVERIFY(columnsLineUp);
    // The window must be at least 400 by 300; the actual size is printed on failure.
    QVERIFY2(size.width() >= 400 && size.height() >= 300,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
}

namespace {

// Builds one history entry. Each name but the last gets one pair and the last gets the rest: 42
// cards and two names give 1 and 20. Only the last player has misses, attempts minus pairs: 20
// cards in 16 attempts give 6. A limit above 0 makes the game timed.
FinishedGame finished(int cards, const QStringList& names, int attempts, std::optional<int> ratio,
                      int limit = 0, int used = 60) {
    FinishedGame game;
    // The finish time moves on one day per attempt, so entries with different attempt counts get
    // different times.
    game.finished = QDateTime(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC).addDays(attempts);
    game.cardCount = cards;
    game.category = QStringLiteral("Animals");
    int pairs = cards / 2;
    for (const QString& name : names) {
        const int matches = name == names.last() ? pairs : 1;
        pairs -= matches;
        game.players.append({name, matches, 0});
    }
    game.players.last().misses = attempts - cards / 2;
    game.attempts = attempts;
    game.secondsUsed = used;
    game.timed = limit > 0;
    game.timeLimitSeconds = limit;
    game.ratio = ratio;
    return game;
}

} // namespace

void ResultsWindowsTest::bestGamesWindow() {
    Game game;
    const QList<FinishedGame> games{
        finished(20, {"Ann"}, 16, 66),
        finished(20, {"Ann"}, 14, 80),
        finished(20, {"Bo"}, 15, 71),
        finished(30, {"Ann"}, 40, 42, 180, 150),
        finished(30, {"Ann"}, 38, 45, 180, 120),
        finished(42, {"Ann", "Bo"}, 70, std::nullopt),
        finished(20, {"Ann"}, 18, 57),
    };
    // Games with the computer: records of their own, apart from people's games.
    FinishedGame won = finished(20, {"Ann", "Computer"}, 17, std::nullopt);
    // Computer entries carry a strength as a fourth field. Here the person has 6 pairs to the
    // computer's 4, read back as "won by 2 pairs".
    won.players = {{"Ann", 6, 3}, {"Computer", 4, 4, ComputerStrength::Perfect}};
    FinishedGame lost = finished(20, {"Ann", "Computer"}, 12, std::nullopt);
    lost.players = {{"Ann", 3, 1}, {"Computer", 7, 1, ComputerStrength::Good}};
    const QList<FinishedGame> withComputer{won, lost};
    QByteArray lines;
    for (const FinishedGame& one : games + withComputer)
        lines += historyLine(one);
    // A damaged line is appended after the valid ones; the records and chart below still come from
    // the valid lines.
    game.writeRaw(QLatin1String(HistoryFileName), lines + "a damaged line\r\n");
    // The setup window's first player decides which player the chart starts on.
    game.state.players = {{QStringLiteral("Bo"), 0}};

    auto* form =
        qobject_cast<BestGamesWindow*>(game.windows.show(QStringLiteral("BestGamesWindow")));
    QVERIFY(form);
    auto figure = [form](int size, int kind) {
        return form->recordLabels[size][kind]->text().section(u'\n', 0, 0);
    };
    // For 20 cards, 80 % in 14 attempts beats the other one-player ratios of 66, 71 and 57.
    QCOMPARE(figure(0, 0), QStringLiteral("80 % in 14 attempts"));
    QCOMPARE(form->recordLabels[0][0]->text().section(u'\n', 1, 1), QStringLiteral("Ann"));
    QCOMPARE(figure(0, 1), QStringLiteral("-"));
    // Only the 30-card games are timed, both with a limit of 180. The better one used 120 seconds:
    // 3:00 minus 2:00 leaves 1:00.
    QCOMPARE(figure(1, 1), QStringLiteral("1:00 left of 3:00"));
    // The only two-player human game is at 42 cards, with both names listed.
    QCOMPARE(figure(2, 2), QStringLiteral("70 attempts"));
    QCOMPARE(form->recordLabels[2][2]->text().section(u'\n', 1, 1), QStringLiteral("Ann, Bo"));
    QVERIFY(form->recordLabels[2][0]->accessibleName().startsWith(QStringLiteral("42 cards, ")));
    QCOMPARE(figure(0, 2), QStringLiteral("-"));
    // The game lost to the computer and the game won against it fill separate record kinds, each
    // labelled with the computer's strength.
    QCOMPARE(figure(0, 3), QStringLiteral("12 attempts"));
    QCOMPARE(form->recordLabels[0][3]->text().section(u'\n', 1, 1),
             QStringLiteral("Ann, Computer (Good)"));
    QCOMPARE(figure(0, 4), QStringLiteral("won by 2 pairs in 17 attempts"));
    QCOMPARE(form->recordLabels[0][4]->text().section(u'\n', 1, 1),
             QStringLiteral("Ann, Computer (Perfect memory)"));
    QVERIFY(form->recordLabels[0][4]->accessibleName().startsWith(
        QStringLiteral("20 cards, Won against Perfect memory: won by 2 pairs")));

    // The setup window's first player is chosen; the others are offered latest first.
    QCOMPARE(form->playerList->currentText(), QStringLiteral("Bo"));
    // Only that player's one-player games are charted: a single game at 71 %.
    QCOMPARE(form->chart->ratios(), QList<int>{71});
    form->playerList->setCurrentIndex(form->playerList->findText(QStringLiteral("Ann")));
    // The chart follows the list only once choosePlayer is called, here directly after the
    // selection changes.
    form->choosePlayer();
    // The chosen player moves to the top of the list.
    QCOMPARE(form->playerList->itemText(0), QStringLiteral("Ann"));
    // Only the one-player games are charted, in the order they were written. The average is
    // (66+80+42+45+57)/5 = 58.
    QCOMPARE(form->chart->ratios(), (QList<int>{66, 80, 42, 45, 57}));
    QCOMPARE(form->chartText->text(),
             QStringLiteral("Games shown: 5, oldest first. Average 58 %, best 80 %, latest 57 %."));
    QVERIFY(form->chart->accessibleDescription().contains(
        QStringLiteral("66 %, 80 %, 42 %, 45 %, 57 %")));

    // A game finished while the window stands open shows when it is refreshed.
    QVERIFY(
        appendToHistory(game.path(QLatin1String(HistoryFileName)), finished(20, {"Ann"}, 12, 95)));
    // refresh rereads the history. The chosen player stays, the new game ends the chart, and its
    // 95 % becomes the 20-card best.
    form->refresh();
    QCOMPARE(form->playerList->currentText(), QStringLiteral("Ann"));
    QCOMPARE(form->chart->ratios().last(), 95);
    QCOMPARE(figure(0, 0), QStringLiteral("95 % in 12 attempts"));
    // Escape closes the window and removes it from the open windows.
    QTest::keyClick(form, Qt::Key_Escape);
    QVERIFY(!game.windows.isOpen(QStringLiteral("BestGamesWindow")));
}

void ResultsWindowsTest::bestGamesWithoutHistory() {
    // No history file is written for this game.
    Game game;
    auto* form =
        qobject_cast<BestGamesWindow*>(game.windows.show(QStringLiteral("BestGamesWindow")));
    QVERIFY(form);
    // All three card counts and every record kind show "-" with nothing to read.
    for (int size = 0; size < 3; ++size)
        for (int kind = 0; kind < BestGamesWindow::RecordKinds; ++kind)
            QCOMPARE(form->recordLabels[size][kind]->text(), QStringLiteral("-"));
    // With no players in the history, the list cannot be used and the chart is empty; its text is
    // hidden while its accessible description says why.
    QVERIFY(!form->playerList->isEnabled());
    QVERIFY(form->chart->ratios().isEmpty());
    QVERIFY(form->chartText->isHidden());
    QCOMPARE(form->chart->accessibleDescription(),
             QStringLiteral("No one-player game has been finished yet."));
    // Without a damaged line there is no problem to report.
    QVERIFY(form->problemLine->isHidden());
}

// QTEST_MAIN creates an application object, which these widgets need, unlike the appless main of
// the rules test.
QTEST_MAIN(ResultsWindowsTest)
#include "test_results_windows.moc"
