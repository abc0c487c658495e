// The board at the size of its window: how long a resize takes to lay out and repaint a 42-card
// board, and the memory of a 42-card game full screen.
//
// pairlo-bench-board resize GAME_FOLDER   a sweep of window sizes, both orientations; prints each
//                                         resize's time, the median and the 99th percentile
// pairlo-bench-board memory GAME_FOLDER   a 42-card game full screen with four cards face up;
//                                         prints its peak resident memory (peak_kb)
// pairlo-bench-board motion GAME_FOLDER   a 42-card game full screen: the time each frame of a
//                                         card turning, a pair leaving and a reshuffle takes to
//                                         paint, and the time between frames
// pairlo-bench-board frames GAME_FOLDER DIR  a 20-card game of two players at its classic size: the
//                                         window as it is drawn every 20 ms while a card turns up,
//                                         a second one shows a pair and the pair leaves, as
//                                         frame-NNN.png in DIR (the README's animated picture)
#include "bench_support.h"
#include "board/board_window.h"
#include "game_context.h"
#include "report.h"
#include "setup/setup_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace pairlo;

namespace {

// The game's time when it is virtual (the recorded frames): moved on by hand, so that each frame
// falls exactly where it should however busy the machine is.
ManualTimerHost* virtualTime = nullptr;

// Lets the program's event loop run for `ms` milliseconds.
void runFor(int ms) {
    if (virtualTime) {
        virtualTime->advance(ms);
        QCoreApplication::processEvents();
        return;
    }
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
        if (virtualTime)
            virtualTime->advance(10);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Times every repaint of a window while `watching` is set: how long each took and when it began.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool watching = false;
    std::vector<double> paintMs;
    std::vector<qint64> startsNs;
    QElapsedTimer clock;

    bool notify(QObject* receiver, QEvent* event) override {
        if (!watching || event->type() != QEvent::UpdateRequest || !receiver->isWidgetType())
            return QApplication::notify(receiver, event);
        const qint64 start = clock.nsecsElapsed();
        const bool done = QApplication::notify(receiver, event);
        paintMs.push_back((clock.nsecsElapsed() - start) / 1e6);
        startsNs.push_back(start);
        return done;
    }
};

// Begins a game from the setup window (42 cards for one player unless told otherwise) and waits
// for the end of the deal.
BoardWindow* beginBoard(GameContext& context, bool shuffle = false, int sizeIndex = 2,
                        int players = 1) {
    context.windows.show(QStringLiteral("SetupWindow"));
    auto* setup = qobject_cast<SetupWindow*>(context.windows.find(QStringLiteral("SetupWindow")));
    if (!setup)
        return nullptr;
    setup->categoryList->setCurrentIndex(0);
    setup->chooseCategory();
    setup->sizeList->setCurrentIndex(sizeIndex);
    setup->chooseSize();
    for (int i = 1; i < 4; ++i)
        setup->removePlayer();
    for (int i = 1; i < players; ++i)
        setup->addPlayer();
    if (setup->isTimedStateOn())
        setup->toggleTimedGame();
    if (shuffle != context.state.intermittentShuffle)
        setup->toggleShuffle();
    setup->beginGame();
    // The board opens after the setup window's own pause.
    BoardWindow* board = nullptr;
    waitFor(
        [&] {
            board = qobject_cast<BoardWindow*>(context.windows.find(QStringLiteral("BoardWindow")));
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

// The frames of each motion full screen: a card turning up, a miss turning back, a pair leaving
// and a reshuffle of every card on the board.
int motionFrames(TimedApplication& application, BoardWindow* board) {
    board->toggleFullScreen();
    board->setGeometry(board->screen()->geometry());
    waitFor([board] { return board->isFullScreen(); }, 2000);
    runFor(800);
    application.clock.start();
    const int cards = board->game().cardCount();
    const auto face = [board](int p) { return board->cardFace(p); };
    const auto findPartner = [&](int p) {
        for (int q = 1; q <= cards; ++q)
            if (q != p && board->game().cardOnBoard[q] && face(q) == face(p))
                return q;
        return 0;
    };
    const auto findOther = [&](int p) {
        for (int q = 1; q <= cards; ++q)
            if (q != p && board->game().cardOnBoard[q] && face(q) != face(p))
                return q;
        return 0;
    };
    const auto firstOnBoard = [&] {
        for (int q = 1; q <= cards; ++q)
            if (board->game().cardOnBoard[q])
                return q;
        return 0;
    };
    struct Motion {
        std::string name;
        std::vector<double> paint;
        std::vector<double> gaps;
        double limit;
    };
    std::vector<Motion> motions;
    // Records the frames until nothing moves; `act` starts the motion.
    const auto record = [&](const std::string& name, double limit, auto act) {
        waitFor([board] { return !board->motion.isMoving(); }, 5000);
        runFor(50);
        application.paintMs.clear();
        application.startsNs.clear();
        application.watching = true;
        act();
        waitFor([board] { return !board->motion.isMoving(); }, 5000);
        runFor(50);
        application.watching = false;
        Motion motion{name, application.paintMs, {}, limit};
        for (size_t i = 1; i < application.startsNs.size(); ++i)
            motion.gaps.push_back((application.startsNs[i] - application.startsNs[i - 1]) / 1e6);
        motions.push_back(motion);
    };
    const auto waitForCards = [board] {
        waitFor([board] { return board->game().cardsEnabled && !board->motion.isMoving(); }, 5000);
    };
    for (int round = 0; round < 4; ++round) {
        waitForCards();
        const int a = firstOnBoard();
        const int b = findOther(a);
        record("card turning up", 4, [&] { board->turnCard(a); });
        record("second card turning up", 4, [&] { board->turnCard(b); });
        // The miss turns back after the game's own pause.
        record("miss turning back", 4,
               [&] { waitFor([board] { return board->motion.isMoving(); }, 3000); });
        waitForCards();
        const int c = firstOnBoard();
        const int d = findPartner(c);
        board->turnCard(c);
        waitFor([board] { return !board->motion.isMoving(); }, 3000);
        board->turnCard(d);
        waitFor([board] { return !board->motion.isMoving(); }, 3000);
        record("pair leaving", 4,
               [&] { waitFor([board] { return board->motion.isMoving(); }, 3000); });
    }
    // Misses until the tenth attempt's reshuffle lays every card out again.
    while (board->game().attemptsSinceShuffle < 9) {
        waitFor([board] { return board->game().cardsEnabled; }, 5000);
        const int a = firstOnBoard();
        board->turnCard(a);
        board->turnCard(findOther(a));
        waitFor(
            [board] {
                return board->game().turnStep == TurnStep::ReleaseCards ||
                       board->game().cardsEnabled;
            },
            5000);
        waitFor([board] { return board->game().cardsEnabled; }, 5000);
    }
    {
        const int a = firstOnBoard();
        board->turnCard(a);
        board->turnCard(findOther(a));
    }
    waitFor([board] { return board->reshuffleNotice->isVisible(); }, 5000);
    record("reshuffle (every card moving)", 8,
           [&] { waitFor([board] { return !board->reshuffleNotice->isVisible(); }, 5000); });

    auto percentile = [](std::vector<double> values, int share) {
        if (values.empty())
            return 0.0;
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, values.size() * share / 100)];
    };
    bench::Table table(
        "Board motion full screen at " + std::to_string(board->width()) + " x " +
            std::to_string(board->height()) +
            ": paint of each frame over four rounds (one reshuffle), and the time between frames",
        4,
        {"motion", "frames", "median ms", "99th percentile ms", "target", "frame gap median ms",
         "verdict"});
    bool met = true;
    std::map<std::string, Motion> merged;
    std::vector<std::string> order;
    for (const Motion& motion : motions) {
        auto [entry, added] =
            merged.try_emplace(motion.name, Motion{motion.name, {}, {}, motion.limit});
        if (added)
            order.push_back(motion.name);
        entry->second.paint.insert(entry->second.paint.end(), motion.paint.begin(),
                                   motion.paint.end());
        entry->second.gaps.insert(entry->second.gaps.end(), motion.gaps.begin(), motion.gaps.end());
    }
    for (const std::string& name : order) {
        const Motion& motion = merged[name];
        const double p99 = percentile(motion.paint, 99);
        const bool ok = !motion.paint.empty() && p99 <= motion.limit;
        met = met && ok;
        table.add({name, std::to_string(motion.paint.size()),
                   bench::fixed(percentile(motion.paint, 50), 2), bench::fixed(p99, 2),
                   "<= " + bench::fixed(motion.limit, 0),
                   bench::fixed(percentile(motion.gaps, 50), 1), bench::verdict(ok)});
    }
    table.print();
    return met ? 0 : 1;
}

// The board drawn every 20 ms while a card turns up, and while a second card makes a pair that
// then leaves for its finder's score.
int recordFrames(BoardWindow* board, const QString& folder) {
    runFor(500);
    int frame = 0;
    const auto grabFor = [&](int ms) {
        for (int t = 0; t < ms; t += 20) {
            runFor(20);
            board->grab().save(folder +
                               QStringLiteral("/frame-%1.png").arg(frame++, 3, 10, QChar(u'0')));
        }
    };
    grabFor(200);
    const int cards = board->game().cardCount();
    int a = 0, b = 0;
    for (int p = 1; p <= cards && !b; ++p)
        for (int q = p + 1; q <= cards && !b; ++q)
            if (board->cardFace(p) == board->cardFace(q))
                a = p, b = q;
    board->turnCard(a);
    grabFor(500);
    board->turnCard(b);
    grabFor(1400);
    std::printf("frames %d\n", frame);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    TimedApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QApplication::arguments();
    const bool frames = arguments.size() == 4 && arguments[1] == QLatin1String("frames");
    if (!frames && (arguments.size() != 3 || (arguments[1] != QLatin1String("resize") &&
                                              arguments[1] != QLatin1String("memory") &&
                                              arguments[1] != QLatin1String("motion")))) {
        std::fprintf(stderr,
                     "usage: %s resize|memory|motion GAME_FOLDER\n       %s frames "
                     "GAME_FOLDER DIR\n",
                     argv[0], argv[0]);
        return 2;
    }
    // A game an earlier run left unfinished would be offered first.
    QFile::remove(arguments[2] + QStringLiteral("/pairlo.sav"));
    QtTimerHost realTimers;
    ManualTimerHost manualTimers;
    if (frames)
        virtualTime = &manualTimers;
    TimerHost& timers = frames ? static_cast<TimerHost&>(manualTimers) : realTimers;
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
    const bool motion = arguments[1] == QLatin1String("motion");
    BoardWindow* board = frames ? beginBoard(context, false, 0, 2) : beginBoard(context, motion);
    if (!board) {
        std::fprintf(stderr, "the board did not open: %s\n",
                     messages.entries.isEmpty() ? "no deal"
                                                : qPrintable(messages.entries.first().text));
        return 1;
    }
    if (motion)
        return motionFrames(application, board);
    if (frames)
        return recordFrames(board, arguments[3]);
    return arguments[1] == QLatin1String("resize") ? resizeSweep(board) : fullScreenMemory(board);
}
