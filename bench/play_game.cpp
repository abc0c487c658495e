// Plays one scripted game on the real windows and the real Qt timers, the way a player would:
// choices on the setup window, "Begin Game", clicks on the board's cards, until a results
// window shows. Prints every pause as it happened, the pace of the deal, every change of the
// clock against the monotonic clock, every sound asked for, and the process's peak memory.
//
// pairlo-bench-play --folder DIR [--size 0|1|2] [--players N] [--timed M:SS] [--shuffle]
//                   [--pattern xm] [--seed N] [--think MS] [--hold MS]
// --hold keeps the results window on the screen that long before the program ends (to look at
// it); the windows speak the desktop's language, as the game's do.
// Each attempt follows the next letter of the pattern: m a pair, x a miss.
#include "bench_support.h"
#include "board/board_window.h"
#include "game_context.h"
#include "language.h"
#include "setup/setup_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <map>

using namespace pairlo;

namespace {

// Parsed command line; the defaults play an untimed one-player game of size 2 with the pattern "m"
// (every attempt a pair), seed 1, 20 ms of thinking and a 500 ms hold.
struct Options {
    QString folder;
    int size = 2;
    int players = 1;
    QString timed; // empty: untimed
    bool shuffle = false;
    QString pattern = QStringLiteral("m");
    quint64 seed = 1;
    int thinkMs = 20;
    int holdMs = 500;
};

// Starts at 1 to skip the program's name; an option given last without a value reads an empty
// string, so "--size" alone gives size 0. Example: "--size 1 --shuffle --think 50" gives size 1,
// shuffle on, 50 ms.
Options parse(const QStringList& arguments) {
    Options options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const QString value = arguments.value(i + 1);
        if (a == QLatin1String("--shuffle")) {
            options.shuffle = true;
            continue;
        }
        // Every option but --shuffle takes the next word as its value, and the skip comes before
        // the match, so an unknown option also swallows the word after it.
        ++i;
        if (a == QLatin1String("--folder"))
            options.folder = value;
        else if (a == QLatin1String("--size"))
            options.size = value.toInt();
        else if (a == QLatin1String("--players"))
            options.players = value.toInt();
        else if (a == QLatin1String("--timed"))
            options.timed = value;
        else if (a == QLatin1String("--pattern"))
            options.pattern = value;
        else if (a == QLatin1String("--seed"))
            options.seed = value.toULongLong();
        else if (a == QLatin1String("--hold"))
            options.holdMs = value.toInt();
        else if (a == QLatin1String("--think"))
            options.thinkMs = value.toInt();
    }
    return options;
}

// Label printed for a turn-timer tick; any step not listed here is printed as "Idle".
const char* stepName(TurnStep step) {
    switch (step) {
    case TurnStep::FlipBack:
        return "FlipBack";
    case TurnStep::RemovePair:
        return "RemovePair";
    case TurnStep::AfterMiss:
        return "AfterMiss";
    case TurnStep::AfterMatch:
        return "AfterMatch";
    case TurnStep::ShowResults:
        return "ShowResults";
    case TurnStep::FinishReshuffle:
        return "FinishReshuffle";
    case TurnStep::TimeUp:
        return "TimeUp";
    case TurnStep::ReleaseCards:
        return "ReleaseCards";
    default:
        return "Idle";
    }
}

// After each turn tick these are looked up in this order, and the first one open ends the run.
const QStringList ResultWindows{QStringLiteral("RankingWindow"), QStringLiteral("RatioWindow"),
                                QStringLiteral("TimedResultsWindow")};

// Drives a game from the recorder's callbacks: the tick that ends the deal starts the first
// attempt, each later idle turn tick starts the next one, and an open results window finishes the
// run. The options, context and messages it refers to must outlive it.
class AutoPlayer {
public:
    AutoPlayer(const Options& options, GameContext& context, bench::TickRecorder& timers,
               bench::StampedSound& sound, RecordingMessages& messages)
        : options(options), context(context), messages(messages) {
        timers.armed = [this](Timer* timer, int interval, qint64 ns) {
            onArm(timer, interval, ns);
        };
        timers.beforeTick = [this](const bench::TickRecorder::Tick& tick) { beforeTick(tick); };
        timers.afterTick = [this](const bench::TickRecorder::Tick& tick) { afterTick(tick); };
        sound.played = [this](const QString& name, qint64 ns) { onSound(name, ns); };
    }

    // Sets the setup window's choices in order (category, size, timed or player count, shuffle)
    // and then begins; the player count is set only for untimed games. Any message recorded by
    // then counts as a failure.
    bool begin() {
        context.windows.show(QStringLiteral("SetupWindow"));
        auto* intro =
            qobject_cast<SetupWindow*>(context.windows.find(QStringLiteral("SetupWindow")));
        if (!intro)
            return fail("the setup window did not open");
        intro->categoryList->setCurrentIndex(0);
        intro->chooseCategory();
        intro->sizeList->setCurrentIndex(options.size);
        intro->chooseSize();
        if (!options.timed.isEmpty()) {
            if (!intro->isTimedStateOn())
                intro->toggleTimedGame();
            intro->timeLimitDisplay->setText(options.timed);
        } else {
            if (intro->isTimedStateOn())
                intro->toggleTimedGame();
            while (intro->playerCountDisplay->text().toInt() < options.players)
                intro->addPlayer();
            while (intro->playerCountDisplay->text().toInt() > options.players)
                intro->removePlayer();
        }
        // Any shuffle text other than "off" counts as on; the toggle is pressed only when that
        // differs from --shuffle.
        if ((intro->shuffleDisplay->text() != QLatin1String("off")) != options.shuffle)
            intro->toggleShuffle();
        intro->beginGame();
        if (!messages.entries.isEmpty())
            return fail(messages.entries.first().text);
        // The stall clock counts from Begin Game, before the first tick arrives.
        lastProgressNs = bench::monotonicNs();
        return true;
    }

    bool failed() const { return failure; }

    // Ends the run when the game stands still for too long.
    void watch() {
        if (finished)
            return;
        if (bench::msBetween(lastProgressNs, bench::monotonicNs()) > 15000) {
            fail("the game stood still for 15 s");
            QApplication::exit(1);
        }
    }

private:
    bool fail(const QString& why) {
        std::fprintf(stderr, "play: %s\n", qPrintable(why));
        failure = true;
        return false;
    }

    // The deal ends when the deal timer is armed in the StartPlay step after a deal start was
    // heard; dealEndNs then being set keeps the line from printing twice.
    void onArm(Timer* timer, int, qint64 ns) {
        lastArmNs[timer] = ns;
        if (board && timer == &board->dealTimer && board->game().dealStep == DealStep::StartPlay &&
            dealStartNs && !dealEndNs) {
            dealEndNs = ns;
            std::printf("deal %d %.3f\n", context.state.cardCount(),
                        bench::msBetween(dealStartNs, dealEndNs));
        }
    }

    void onSound(const QString& name, qint64 ns) {
        // Every sound asked for, on the monotonic clock, to match against a recording.
        std::printf("sound %s %lld\n", qPrintable(name), static_cast<long long>(ns));
        // The deal's start is the first "card4.wav" asked for while the board is dealing.
        if (board && !dealStartNs && name == QLatin1String("card4.wav") &&
            board->game().dealStep == DealStep::Deal)
            dealStartNs = ns;
    }

    // Until the board is found every tick counts as the start pause; a tick of any other timer
    // while dealing is one deal step.
    QByteArray kindOf(const bench::TickRecorder::Tick& tick) const {
        if (!board)
            return "GameStartPause";
        if (tick.timer == &board->turnTimer)
            return stepName(board->game().turnStep);
        if (tick.timer == &board->dealTimer)
            return board->game().dealStep == DealStep::Deal ? "DealStart" : "StartPlay";
        if (tick.timer == &board->clockTimer)
            return "ClockTick";
        if (board->game().dealStep == DealStep::Deal)
            return "DealStep";
        return "Other";
    }

    // Prints each pause's lateness: milliseconds from when the tick was due to when it fired.
    void beforeTick(const bench::TickRecorder::Tick& tick) {
        lastProgressNs = tick.firedNs;
        const QByteArray kind = kindOf(tick);
        // The clock's tick interval varies by design; its ticks are one kind.
        const int shownInterval = kind == "ClockTick" ? 1000 : tick.interval;
        std::printf("pause %s %d %.3f\n", kind.constData(), shownInterval,
                    bench::msBetween(tick.dueNs, tick.firedNs));
    }

    // The first tick after Begin Game only looks up the board; later ticks act on it.
    void afterTick(const bench::TickRecorder::Tick& tick) {
        if (finished)
            return;
        if (!board) {
            board = qobject_cast<BoardWindow*>(context.windows.find(QStringLiteral("BoardWindow")));
            return;
        }
        // The deal timer stopped in StartPlay means play begins; a timed game's clock is measured
        // from when its timer was last armed and from the limit it started with.
        if (tick.timer == &board->dealTimer && !board->dealTimer.isEnabled() &&
            board->game().dealStep == DealStep::StartPlay) {
            if (context.state.timedGame) {
                clockStartNs = lastArmNs[&board->clockTimer];
                clockStartSeconds = context.state.timeLimitSeconds;
                lastClockText = board->clockDisplay->text();
            }
            nextAttempt();
            return;
        }
        if (tick.timer == &board->clockTimer) {
            const QString text = board->clockDisplay->text();
            if (text != lastClockText) {
                lastClockText = text;
                // A change is expected one second per second counted down: with a limit of 90 s, a
                // display of 88 s is due 2 s after clockStartNs, and the printed figure is how
                // late it came in ms.
                const qint64 expectedNs =
                    clockStartNs + qint64(clockStartSeconds - clockSeconds(text)) * 1'000'000'000;
                std::printf("clock %s %.3f\n", qPrintable(context.state.timeLimitText()),
                            bench::msBetween(expectedNs, tick.firedNs));
            }
            return;
        }
        if (tick.timer == &board->turnTimer) {
            for (const QString& name : ResultWindows)
                if (context.windows.isOpen(name)) {
                    finish(name);
                    return;
                }
            // The next attempt waits until the turn timer has stopped, so no click lands while
            // cards are still being shown or removed.
            if (!board->turnTimer.isEnabled() && board->game().gameInProgress)
                nextAttempt();
        }
    }

    // Positions from 1 to the card count, ascending, whose card is visible and has a face.
    QList<int> cardsOnBoard() const {
        QList<int> positions;
        for (int p = 1; p <= context.state.cardCount(); ++p)
            if (!board->cards[p]->isHidden() && !board->cardFace(p).isEmpty())
                positions.append(p);
        return positions;
    }

    void nextAttempt() {
        const QList<int> cards = cardsOnBoard();
        if (cards.size() < 2)
            return;
        // The pattern repeats: with "xm", attempts 0, 2, 4 miss and 1, 3, 5 match.
        const QChar move = options.pattern.at(attempt++ % options.pattern.size());
        int first = cards.first();
        int second = 0;
        // With only two cards left a miss cannot be played, so that attempt takes the pair.
        const bool miss = move == QLatin1Char('x') && cards.size() > 2;
        for (int p : cards)
            if (p != first && (board->cardFace(p) == board->cardFace(first)) != miss) {
                second = p;
                break;
            }
        // With no fitting card no click is made, and the watchdog fails the run after 15 s of
        // stillness.
        if (!second)
            return;
        // Clicks come thinkMs and twice thinkMs from now, 20 and 40 ms by default; the guarded
        // pointer turns a click for a closed board into nothing.
        QPointer<BoardWindow> target = board;
        QTimer::singleShot(options.thinkMs, [this, target, first] { click(target, first); });
        QTimer::singleShot(2 * options.thinkMs, [this, target, second] { click(target, second); });
    }

    // A press and release at the card's centre, sent at once rather than queued, each counted as
    // progress.
    void click(const QPointer<BoardWindow>& target, int position) {
        if (!target || finished)
            return;
        lastProgressNs = bench::monotonicNs();
        CardImage* widget = target->cards[position];
        const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
        const QPointF global = widget->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
    }

    // Waits at least 500 ms whatever --hold says; the exit code is 1 if any failure was recorded.
    void finish(const QString& window) {
        finished = true;
        // The results window paints and sounds before the figures are taken.
        QTimer::singleShot(std::max(500, options.holdMs), [this, window] {
            std::printf("result %s\n", qPrintable(window));
            std::printf("game_peak_kb %ld %d\n", bench::peakResidentKb(),
                        context.state.cardCount());
            std::fflush(stdout);
            QApplication::exit(failure ? 1 : 0);
        });
    }

    const Options& options;
    GameContext& context;
    RecordingMessages& messages;
    QPointer<BoardWindow> board;
    // The time each timer was last armed, kept so the clock's start can be read when play begins.
    std::map<Timer*, qint64> lastArmNs;
    qint64 dealStartNs = 0;
    qint64 dealEndNs = 0;
    qint64 clockStartNs = 0;
    int clockStartSeconds = 0;
    QString lastClockText;
    qint64 lastProgressNs = 0;
    // Counts attempts made, indexing the pattern.
    int attempt = 0;
    bool finished = false;
    bool failure = false;
};

} // namespace

int main(int argc, char* argv[]) {
    // The figures stay in memory until the game is over: a write to the log file while the
    // game's saves flush the disk could wait for the file system's journal and show up as a
    // late tick that is the recorder's own.
    static char figures[1 << 18];
    // Full buffering of 256 KiB; the buffer must be set before anything is written to stdout, and
    // output appears only when it fills, on fflush, or at exit.
    std::setvbuf(stdout, figures, _IOFBF, sizeof figures);
    QApplication application(argc, argv);
    // The run ends only through QApplication::exit, never because the last window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    installDesktopLanguage();
    const Options options = parse(QApplication::arguments());
    // An empty pattern would make the modulo in nextAttempt divide by zero.
    if (options.folder.isEmpty() || options.pattern.isEmpty()) {
        std::fprintf(stderr, "usage: %s --folder GAME_FOLDER [options]\n", argv[0]);
        return 2;
    }

    bench::TickRecorder timers;
    bench::StampedSound sound;
    RecordingMessages messages;
    RecordingLauncher launcher;
    QtScreenMetrics screen;
    // The seed from --seed feeds the game's Random.
    Random random(options.seed);
    Platform platform{options.folder, timers, sound, messages, launcher, screen, random};
    GameState state;
    WindowRegistry windows;
    GameContext context{state, platform, windows};
    registerGameWindows(context);

    AutoPlayer player(options, context, timers, sound, messages);
    if (!player.begin())
        return 1;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&player] { player.watch(); });
    // An interval that none of the game's timers uses, so its ticks are never taken for theirs.
    watchdog.start(997);
    const int code = application.exec();
    // A recorded failure wins over the loop's own exit code.
    return player.failed() ? 1 : code;
}
