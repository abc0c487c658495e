// A thousand games back to back through Play Again: heap, memory, windows, timers and open files
// stay level once the program has warmed up.
#include "e2e/whole_game.h"

#include "results/results_window.h"

#include <QApplication>
#include <QElapsedTimer>

#include <malloc.h>

using namespace pairlo;
using namespace pairlo::testing;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Several times slower, and without the heap figures the thousand games are there for.
constexpr int Games = 500;
#else
constexpr int Games = 1000;
#endif
constexpr int WarmUpGames = 100;
// Allocator slack and Qt's caches settle within the warm-up; a window or a board's pictures kept
// per game would pass this within a few dozen games.
constexpr long GrowthBoundKb = 6 * 1024;
// Bytes in use on the heap may move a little with Qt's caches, but not by a game's worth of kept
// objects every few games: 100 bytes a game over 900 games.
constexpr long HeapGrowthBound = 100 * (Games - WarmUpGames);

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

long heapBytes() {
    return long(::mallinfo2().uordblks);
}

qsizetype openFiles() {
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

qsizetype topLevelWidgets() {
    WholeGame::flush();
    return QApplication::topLevelWidgets().size();
}

struct Level {
    long residentKb;
    long heap;
    qsizetype files;
    qsizetype widgets;
};

Level measure() {
    return {residentKb(), heapBytes(), openFiles(), topLevelWidgets()};
}

// Players of game `index`: mostly one, now and then two to four.
int playersOf(int index) {
    return index % 20 == 7 ? 2 + index / 20 % 3 : 1;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void gamesBackToBackLeaveNothingBehind();
};

void SoakTest::gamesBackToBackLeaveNothingBehind() {
    WholeGame game;
    QVERIFY(game.copied);
    QVERIFY(game.start());
    QElapsedTimer clock;
    clock.start();
    Level warm{};
    for (int index = 0; index < Games; ++index) {
        SetupWindow* intro = game.intro();
        QVERIFY2(intro, qPrintable(QStringLiteral("game %1").arg(index)));
        const int players = playersOf(index);
        while (intro->playerCountDisplay->text().toInt() < players)
            WholeGame::click(intro->playerPlusButton);
        while (intro->playerCountDisplay->text().toInt() > players)
            WholeGame::click(intro->playerMinusButton);

        QVERIFY(game.beginGame());
        game.deal();
        if (players > 1)
            game.missPair();
        for (int pair = 0; pair < game.state.pairCount; ++pair)
            game.matchPair();
        WholeGame::flush();

        const QStringList open = game.windows.openNames();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first(), QString::fromLatin1(players > 1 ? "RankingWindow" : "RatioWindow"));
        // At rest between games nothing waits on a timer.
        QVERIFY(!game.timers.hasArmedTimers());
        auto* results = qobject_cast<ResultsWindow*>(game.windows.find(open.first()));
        WholeGame::click(results->playAgainButton);
        WholeGame::flush();
        // Between games the program's event loop is idle and delivers what waits: the events
        // the windows posted (a polish request for every widget) and the window system's
        // expose and geometry events for every window shown. Left undelivered, Qt's two queues
        // hold about 1.4 kB a game.
        QCoreApplication::processEvents();
        QVERIFY(game.messages.entries.isEmpty());
        // What the recorders keep would look like a leak of the game's own.
        game.sound.calls.clear();

        if (index + 1 == WarmUpGames)
            warm = measure();
    }
    const Level end = measure();
    qInfo("%d games in %lld ms; resident %ld kB after the warm-up, %ld kB at the end; heap %ld "
          "bytes after the warm-up, %ld bytes at the end",
          Games, clock.elapsed(), warm.residentKb, end.residentKb, warm.heap, end.heap);
    QCOMPARE(end.widgets, warm.widgets);
    QCOMPARE(end.files, warm.files);
    QVERIFY(warm.residentKb > 0);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps freed memory in quarantine and allocates past malloc, so
    // neither figure says anything here; its leak checker covers what a growth bound would.
#else
    QVERIFY2(end.heap - warm.heap < HeapGrowthBound,
             qPrintable(QStringLiteral("heap grew by %1 bytes").arg(end.heap - warm.heap)));
    QVERIFY2(end.residentKb - warm.residentKb < GrowthBoundKb,
             qPrintable(QStringLiteral("grew by %1 kB").arg(end.residentKb - warm.residentKb)));
#endif
}

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
