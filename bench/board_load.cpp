// Board load benchmark: a game folder with 5,000 pictures of one category and 255 card covers.
// Measures the work from "Begin Game" to the first dealt card, leaving out the two fixed pauses
// on the way (the start pause and the pause before the deal), against one listing of the
// pictures of that folder.
//
// pairlo-bench-load RUNS GAME_FOLDER WORK_FOLDER
#include "bench_support.h"
#include "board/board_window.h"
#include "folder_search.h"
#include "game_context.h"
#include "report.h"
#include "setup/setup_window.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>

using namespace pairlo;

namespace {

constexpr int PictureCount = 5000;
constexpr int CoverCount = 255;

bool copyAs(const QString& from, const QString& to) {
    // QFile::copy refuses an existing target, so an existing file counts as done. A work folder
    // from an earlier run is reused without copying again.
    return QFileInfo::exists(to) || QFile::copy(from, to);
}

// The folder: every picture a copy of one real picture, every cover a copy of one real cover,
// the game's sounds, preferences and a category file naming the one category.
bool makeFolder(const QString& gameFolder, const QString& folder) {
    QDir().mkpath(folder);
    const QStringList covers = findNames(gameFolder, QStringLiteral("blank*.gif"));
    QStringList pictures = findNames(gameFolder, QStringLiteral("*.gif"));
    // The covers are dropped from the picture list, so the copied picture is never a cover.
    pictures.removeIf([](const QString& name) { return name.startsWith(QLatin1String("blank")); });
    if (covers.isEmpty() || pictures.isEmpty())
        return false;
    const QString picture = gamePath(gameFolder, pictures.first());
    const QString cover = gamePath(gameFolder, covers.first());
    for (int i = 1; i <= PictureCount; ++i)
        if (!copyAs(picture, folder + QStringLiteral("/zz%1.gif").arg(i, 5, 10, QLatin1Char('0'))))
            return false;
    for (int i = 1; i <= CoverCount; ++i)
        if (!copyAs(cover, folder + QStringLiteral("/blank%1.gif").arg(i, 3, 10, QLatin1Char('0'))))
            return false;
    for (const QString& name :
         findNames(gameFolder, QStringLiteral("*.wav")) + QStringList{QStringLiteral("pairlo.cfg")})
        copyAs(gamePath(gameFolder, name), gamePath(folder, name));
    QFile categories(gamePath(folder, QStringLiteral("pairlo.ini")));
    // Truncate, so a rerun leaves the file holding this one line only.
    if (!categories.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    categories.write("\"category=Many Pictures.zz\"\r\n");
    return true;
}

struct Sample {
    double beginGameMs = 0; // the click, up to its fixed pause
    double boardLoadMs = 0; // the start pause's tick: the board's load, showing it, closing setup
    double firstCardMs = 0; // the deal's first tick to the first card laid
    // The two fixed pauses fall between these phases and are in none of them.
    double total() const { return beginGameMs + boardLoadMs + firstCardMs; }
};

class Measurement {
public:
    Measurement(GameContext& context, bench::TickRecorder& timers, bench::StampedSound& sound,
                RecordingMessages& messages)
        : context(context), messages(messages) {
        timers.beforeTick = [this](const bench::TickRecorder::Tick& tick) {
            // Before the board exists, a tick with the start pause's interval is taken as the
            // start pause. Once the board exists, only its own dealTimer counts. A later matching
            // tick overwrites the earlier stamp.
            if (!board() && tick.interval == SetupWindow::StartPauseMs)
                startTickNs = tick.firedNs;
            else if (board() && tick.timer == &board()->dealTimer)
                dealTickNs = tick.firedNs;
        };
        timers.afterTick = [this](const bench::TickRecorder::Tick& tick) {
            // Set once, after the first start-pause tick's handler returns. The board's load,
            // showing it and closing setup all happen inside that handler.
            if (startTickNs && !startDoneNs && tick.interval == SetupWindow::StartPauseMs)
                startDoneNs = bench::monotonicNs();
        };
        sound.played = [this](const QString& name, qint64 ns) {
            // The first card4.wav after a deal tick ends the measurement. Quitting the loop
            // returns control to run().
            if (dealTickNs && !firstCardNs && name == QLatin1String("card4.wav")) {
                firstCardNs = ns;
                loop.quit();
            }
        };
    }

    bool run(Sample& sample) {
        // The stamps are cleared so that the previous run's values do not satisfy the "not yet
        // set" tests.
        startTickNs = startDoneNs = dealTickNs = firstCardNs = 0;
        context.windows.show(QStringLiteral("SetupWindow"));
        auto* intro =
            qobject_cast<SetupWindow*>(context.windows.find(QStringLiteral("SetupWindow")));
        // Any recorded message counts as failure. The messages are never cleared, so one message
        // fails every later run.
        if (!intro || !messages.entries.isEmpty())
            return false;
        intro->categoryList->setCurrentIndex(1);
        intro->chooseCategory();
        intro->sizeList->setCurrentIndex(2);
        intro->chooseSize();
        // Pending events from the choices are handled before the clock starts, so they stay out of
        // the click's figure.
        QCoreApplication::processEvents();

        const qint64 clickNs = bench::monotonicNs();
        intro->beginGame();
        // Only the synchronous part of beginGame is timed. Its pause continues on a timer inside
        // the loop below.
        const qint64 clickDoneNs = bench::monotonicNs();
        if (!messages.entries.isEmpty())
            return false;
        // The loop is capped at 10 s. If no first card sounds by then, firstCardNs stays 0 and the
        // run fails.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        if (!firstCardNs)
            return false;
        sample.beginGameMs = bench::msBetween(clickNs, clickDoneNs);
        sample.boardLoadMs = bench::msBetween(startTickNs, startDoneNs);
        sample.firstCardMs = bench::msBetween(dealTickNs, firstCardNs);

        context.windows.close(QStringLiteral("BoardWindow"));
        // Flushing deferred deletes removes the board, so board() is null again and the next run's
        // start-pause test applies.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return true;
    }

private:
    BoardWindow* board() const {
        return qobject_cast<BoardWindow*>(context.windows.find(QStringLiteral("BoardWindow")));
    }

    GameContext& context;
    RecordingMessages& messages;
    QEventLoop loop;
    qint64 startTickNs = 0, startDoneNs = 0, dealTickNs = 0, firstCardNs = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Closing the board between runs must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS GAME_FOLDER WORK_FOLDER\n", argv[0]);
        return 2;
    }
    // atoi gives 0 for a non-number, which leaves only the warm-up run.
    const int runs = std::atoi(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[3]) + QStringLiteral("/many-pictures");
    if (!makeFolder(QString::fromLocal8Bit(argv[2]), folder)) {
        std::fprintf(stderr, "cannot make the folder of pictures\n");
        return 1;
    }

    bench::TickRecorder timers;
    bench::StampedSound sound;
    RecordingMessages messages;
    RecordingLauncher launcher;
    QtScreenMetrics screen;
    // A fixed seed makes the deals repeat from one invocation to the next.
    Random random(7);
    // The generated folder is the game folder, so the game reads the 5,000 copies.
    Platform platform{folder, timers, sound, messages, launcher, screen, random};
    GameState state;
    WindowRegistry windows;
    GameContext context{state, platform, windows};
    registerGameWindows(context);
    Measurement measurement(context, timers, sound, messages);

    std::vector<double> listing, begin, load, first, total;
    // Run -1 is a warm-up: it is checked but not recorded. runs=5 plays six games and keeps five.
    for (int run = -1; run < runs; ++run) {
        const qint64 listNs = bench::monotonicNs();
        // The listing is timed on every run, so the baseline is measured under the same conditions
        // as the game.
        const QStringList names = findNames(folder, QStringLiteral("zz*.gif"));
        const double listMs = bench::msBetween(listNs, bench::monotonicNs());
        if (names.size() != PictureCount)
            return 1;
        Sample sample;
        if (!measurement.run(sample)) {
            std::fprintf(stderr, "the game did not start: %s\n",
                         messages.entries.isEmpty() ? "no first card"
                                                    : qPrintable(messages.entries.first().text));
            return 1;
        }
        if (run < 0)
            continue;
        listing.push_back(listMs);
        begin.push_back(sample.beginGameMs);
        load.push_back(sample.boardLoadMs);
        first.push_back(sample.firstCardMs);
        total.push_back(sample.total());
    }

    bench::Table table("Board load: 5,000 pictures and 255 covers, \"Begin Game\" to the first "
                       "dealt card without the fixed pauses",
                       runs,
                       {"step", "median ms", "min ms", "max ms", "ratio", "target", "verdict"});
    const double base = bench::median(listing);
    // Part rows leave ratio, target and verdict blank. Only the total row is judged.
    auto row = [&](const std::string& name, const std::vector<double>& values) {
        table.add({name, bench::fixed(bench::median(values), 2),
                   bench::fixed(bench::minimum(values), 2), bench::fixed(bench::maximum(values), 2),
                   "", "", ""});
    };
    table.add({"baseline: one listing (findNames zz*.gif)", bench::fixed(base, 2),
               bench::fixed(bench::minimum(listing), 2), bench::fixed(bench::maximum(listing), 2),
               "baseline", "", ""});
    row("  Begin Game click (checks, preferences, sound)", begin);
    row("  board load, shown, setup window closed", load);
    row("  deal tick to first card laid", first);
    // This is the median of the totals, not a sum of the part medians. A 6 ms total over a 2.5 ms
    // listing gives 2.40, which passes the 3.00 target.
    const double ratio = bench::median(total) / base;
    table.add({"total", bench::fixed(bench::median(total), 2),
               bench::fixed(bench::minimum(total), 2), bench::fixed(bench::maximum(total), 2),
               bench::fixed(ratio, 2), "<= 3.00", bench::verdict(ratio <= 3)});
    table.print();
    return 0;
}
