// The board at the size of its window: how long a resize takes to lay out and repaint a 42-card
// board, and the memory of a 42-card game full screen.
//
// pairlo-bench-board resize GAME_FOLDER   a sweep of window sizes, both orientations; prints each
//                                         resize's time, the median and the 99th percentile
// pairlo-bench-board memory GAME_FOLDER   a 42-card game full screen with four cards face up;
//                                         prints its peak resident memory (peak_kb)
#include "bench_support.h"
#include "board/board_window.h"
#include "game_context.h"
#include "report.h"
#include "setup/setup_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <utility>

using namespace pairlo;

namespace {

// Lets the program's event loop run for `ms` milliseconds.
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits until the condition holds, at most `limitMs`.
template <typename Condition> bool waitFor(Condition condition, int limitMs) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Begins a 42-card game for one player from the setup window and waits for the end of the deal.
BoardWindow* beginBoard(GameContext& context) {
    context.windows.show(QStringLiteral("SetupWindow"));
    auto* setup = qobject_cast<SetupWindow*>(context.windows.find(QStringLiteral("SetupWindow")));
    if (!setup)
        return nullptr;
    setup->categoryList->setCurrentIndex(0);
    setup->chooseCategory();
    setup->sizeList->setCurrentIndex(2);
    setup->chooseSize();
    if (setup->isTimedStateOn())
        setup->toggleTimedGame();
    setup->beginGame();
    // The board opens after the setup window's own pause.
    BoardWindow* board = nullptr;
    waitFor(
        [&] {
            board = qobject_cast<BoardWindow*>(
                context.windows.find(QStringLiteral("BoardWindow")));
            return board != nullptr;
        },
        20000);
    if (!board || !waitFor([board] { return board->game().cardsEnabled; }, 20000))
        return nullptr;
    return board;
}

template <typename Work> qint64 timedNs(Work work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

int resizeSweep(BoardWindow* board) {
    // The window as large as the screen, so that every board of the sweep is drawn in full.
    board->setGeometry(board->screen()->availableGeometry());
    waitFor([board] { return board->size() == board->screen()->availableGeometry().size(); }, 2000);
    const QSize screen = board->surface->size();
    // Landscape and portrait windows from the smallest board to the whole screen.
    QList<QSize> sizes;
    for (int step = 0; step < 20; ++step) {
        const double share = 0.45 + 0.55 * step / 19;
        sizes.append((QSizeF(screen) * share).toSize());
        sizes.append(QSize(int(screen.height() * share * 0.7), int(screen.height() * share)));
    }
    // One resize and repaint of the board at `target`, in milliseconds: lay-out and paint.
    const auto resizeTo = [board](const QSize& size) {
        const QSize target = size.expandedTo(board->surface->minimumSize());
        // The surface takes the new size at once: its resize lays the board out again, as a
        // window's resize does, without the window system's round trip in the figure.
        const qint64 layoutNs = timedNs([board, target] { board->surface->resize(target); });
        const qint64 paintNs = timedNs([board] { board->surface->repaint(); });
        return std::pair(layoutNs / 1e6, paintNs / 1e6);
    };
    // The first resize in each orientation decodes the felt, turns it, and loads the cover and the
    // fonts at new sizes: once for the board's life, so it is told apart from the sweep.
    const auto [firstLayout, firstPaint] = resizeTo(sizes[0]);
    const auto [turnLayout, turnPaint] = resizeTo(sizes[1]);
    std::vector<double> times, layouts, paints;
    for (int round = 0; round < 5; ++round) {
        for (const QSize& size : sizes) {
            const auto [layoutMs, paintMs] = resizeTo(size);
            layouts.push_back(layoutMs);
            paints.push_back(paintMs);
            times.push_back(layoutMs + paintMs);
        }
    }
    auto percentile = [](std::vector<double> values, int share) {
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, values.size() * share / 100)];
    };
    const double median = percentile(times, 50);
    const double p99 = percentile(times, 99);
    const bool met = median < 16.7 && p99 < 16.7;
    bench::Table table("Board resize: 42 cards, " + std::to_string(sizes.size()) +
                           " window sizes (landscape and portrait in turn) five times each",
                       int(times.size()),
                       {"step", "median ms", "99th percentile ms", "target", "verdict"});
    table.add({"first resize (felt decoded, cover and fonts)",
               bench::fixed(firstLayout + firstPaint, 2), "", "", ""});
    table.add({"first turn to portrait", bench::fixed(turnLayout + turnPaint, 2), "", "", ""});
    table.add({"lay-out (cards, captions, fonts)", bench::fixed(percentile(layouts, 50), 2),
               bench::fixed(percentile(layouts, 99), 2), "", ""});
    table.add({"repaint of the whole board", bench::fixed(percentile(paints, 50), 2),
               bench::fixed(percentile(paints, 99), 2), "", ""});
    table.add({"resize: lay-out and repaint", bench::fixed(median, 2), bench::fixed(p99, 2),
               "both < 16.7 (a frame)", bench::verdict(met)});
    table.print();
    return met ? 0 : 1;
}

int fullScreenMemory(BoardWindow* board) {
    board->toggleFullScreen();
    // Without a window manager the state alone does not resize the window.
    board->setGeometry(board->screen()->geometry());
    waitFor([board] { return board->isFullScreen(); }, 2000);
    runFor(500);
    // Four cards face up: two pairs' worth of pictures decoded and scaled as well as the cover.
    for (int p : {1, 2}) {
        board->turnCard(p);
        runFor(100);
    }
    runFor(1500);
    std::printf("peak_kb %ld\n", bench::peakResidentKb());
    std::printf("board_size %dx%d\n", board->surface->width(), board->surface->height());
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3 ||
        (arguments[1] != QLatin1String("resize") && arguments[1] != QLatin1String("memory"))) {
        std::fprintf(stderr, "usage: %s resize|memory GAME_FOLDER\n", argv[0]);
        return 2;
    }
    // A game an earlier run left unfinished would be offered first.
    QFile::remove(arguments[2] + QStringLiteral("/pairlo.sav"));
    QtTimerHost timers;
    RecordingSoundDevice sound;
    RecordingMessages messages;
    RecordingLauncher launcher;
    QtScreenMetrics screen;
    Random random(7);
    Platform platform{arguments[2], timers, sound, messages, launcher, screen, random};
    GameState state;
    WindowRegistry windows;
    GameContext context{state, platform, windows};
    registerGameWindows(context);
    BoardWindow* board = beginBoard(context);
    if (!board) {
        std::fprintf(stderr, "the board did not open: %s\n",
                     messages.entries.isEmpty() ? "no deal"
                                                : qPrintable(messages.entries.first().text));
        return 1;
    }
    return arguments[1] == QLatin1String("resize") ? resizeSweep(board) : fullScreenMemory(board);
}
