// Install benchmark: 100 card sets of 20 pictures (5 to 50 KB each) installed through the
// installer window, against copying the same files with QFile::copy; and the scan of a folder
// holding 100 card set files among 10,000 other files, against one listing of that folder.
//
// pairlo-bench-install RUNS GAME_FOLDER WORK_FOLDER
#include "bench_support.h"
#include "card_set.h"
#include "folder_search.h"
#include "install.h"
#include "installer_window.h"
#include "report.h"
#include "status_line.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QScreen>
#include <QWindow>

#include <cstdio>

#include <unistd.h>

using namespace pairlo;

namespace {

constexpr int SetCount = 100;
constexpr int PicturesPerSet = 20;
constexpr int OtherFiles = 10000;

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

// Writes out what earlier steps left dirty (the folders just made or removed), so that each
// timed copy starts from the same state of the disk and pays for no one else's write-back.
void settleDisk() {
    ::sync();
}

QString setPrefix(int set) {
    return QStringLiteral("c%1").arg(set, 3, 10, QLatin1Char('0'));
}

QByteArray cardSetFile(int set) {
    return QStringLiteral("name: Bench Set %1\r\nprefix: %2\r\n")
        .arg(set)
        .arg(setPrefix(set))
        .toLatin1();
}

// The card sets with their pictures; the names of the pictures in copying order.
bool makeCardSets(const QString& folder, QStringList& pictures) {
    QDir().mkpath(folder);
    QRandomGenerator generator(42);
    for (int set = 1; set <= SetCount; ++set) {
        if (!writeFile(folder + QStringLiteral("/set%1.plc").arg(set, 3, 10, QLatin1Char('0')),
                       cardSetFile(set)))
            return false;
        for (int p = 1; p <= PicturesPerSet; ++p) {
            const QString name =
                setPrefix(set) + QStringLiteral("_%1.gif").arg(p, 2, 10, QLatin1Char('0'));
            QByteArray content(int(generator.bounded(5 * 1024, 50 * 1024 + 1)), Qt::Uninitialized);
            generator.fillRange(reinterpret_cast<quint32*>(content.data()), content.size() / 4);
            content.replace(0, 6, "GIF89a");
            if (!writeFile(folder + QLatin1Char('/') + name, content))
                return false;
            pictures.append(name);
        }
    }
    return true;
}

bool makeScanFolder(const QString& folder) {
    QDir().mkpath(folder);
    for (int set = 1; set <= SetCount; ++set)
        if (!writeFile(folder + QStringLiteral("/set%1.plc").arg(set, 3, 10, QLatin1Char('0')),
                       cardSetFile(set)))
            return false;
    for (int i = 1; i <= OtherFiles; ++i)
        if (!writeFile(folder + QStringLiteral("/other%1.dat").arg(i, 5, 10, QLatin1Char('0')), {}))
            return false;
    return true;
}

bool freshGameFolder(const QString& gameFolder, const QString& folder) {
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return QFile::copy(gamePath(gameFolder, QStringLiteral("pairlo.ini")),
                       gamePath(folder, QStringLiteral("pairlo.ini")));
}

// Counts the repaints of the status line while the install runs, and those that showed the name
// of a file being copied.
class PaintCounter : public QObject {
public:
    int paints = 0;
    int namingPaints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (static_cast<QLabel*>(watched)->text().startsWith(QStringLiteral("Copying ")))
                ++namingPaints;
        }
        return false;
    }
};

struct InstallSample {
    double ms = 0;
    double processorMs = 0;
    int statusPaints = 0;
    int namingPaints = 0;
    int frameMs = 0;
    bool completed = false;
};

InstallSample installThroughWindow(const QString& source, const QString& target) {
    QtTimerHost timers;
    QtSoundDevice sound;
    RecordingMessages messages;
    RecordingLauncher launcher;
    QtScreenMetrics screen;
    Random random(3);
    Platform platform{target, timers, sound, messages, launcher, screen, random};
    WindowRegistry windows;
    windows.registerFactory(QStringLiteral("InstallerWindow"),
                            [&] { return new InstallerWindow(windows, platform); });
    auto* form = qobject_cast<InstallerWindow*>(windows.show(QStringLiteral("InstallerWindow")));
    InstallSample sample;
    if (!form)
        return sample;
    form->folderList->setPath(source);
    if (form->cardSetCount != SetCount)
        form->chooseFolder();
    for (int k = 1; k <= form->cardSetCount; ++k)
        form->cardSetTicks[k] = 1;
    // The window is on the screen and drawn before the clock starts, as it is when a player
    // presses the button.
    QElapsedTimer waited;
    waited.start();
    while (!(form->windowHandle() && form->windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();

    PaintCounter counter;
    form->statusLabel->installEventFilter(&counter);
    settleDisk();
    const qint64 start = bench::monotonicNs();
    const qint64 startProcessor = bench::processorNs();
    form->installTicked();
    sample.ms = bench::msBetween(start, bench::monotonicNs());
    sample.processorMs = bench::msBetween(startProcessor, bench::processorNs());
    sample.statusPaints = counter.paints;
    sample.namingPaints = counter.namingPaints;
    sample.frameMs = frameIntervalMs(form->screen() ? form->screen()->refreshRate() : 0);
    form->statusLabel->removeEventFilter(&counter);
    sample.completed = form->cardSetCount == SetCount && messages.entries.isEmpty() &&
                       form->statusLabel->text() == installText::copiedAndUpdated();
    windows.endProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return sample;
}

// Milliseconds of wall and processor time; -1 when a copy failed.
std::pair<double, double> copyPlainly(const QString& source, const QString& target,
                                      const QStringList& pictures) {
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    settleDisk();
    const qint64 start = bench::monotonicNs();
    const qint64 startProcessor = bench::processorNs();
    for (const QString& name : pictures)
        if (!QFile::copy(source + QLatin1Char('/') + name, target + QLatin1Char('/') + name))
            return {-1, -1};
    return {bench::msBetween(start, bench::monotonicNs()),
            bench::msBetween(startProcessor, bench::processorNs())};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS GAME_FOLDER WORK_FOLDER\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const QString gameFolder = QString::fromLocal8Bit(argv[2]);
    const QString work = QString::fromLocal8Bit(argv[3]);
    const QString source = work + QStringLiteral("/cardsets");
    const QString scanFolder = work + QStringLiteral("/crowded");
    QStringList pictures;
    if (!makeCardSets(source, pictures) || !makeScanFolder(scanFolder)) {
        std::fprintf(stderr, "cannot make the card sets\n");
        return 1;
    }

    std::vector<double> installMs, copyMs, installProcessorMs, copyProcessorMs, paints, scanMs,
        listMs, matchMs;
    bool allCompleted = true;
    // The status line is repainted at most once a frame (one more for the text shown when the
    // copying ends), and still names the files as they are copied.
    bool paintsPaced = true;
    bool namesShown = true;
    int frameMs = 0;
    // Making the card sets has just read and written every file, so no run is left out to warm up.
    for (int run = 0; run < runs; ++run) {
        const QString target = work + QStringLiteral("/game");
        if (!freshGameFolder(gameFolder, target))
            return 1;
        // Alternate which copy goes first, so that neither always finds the cache warmer.
        std::pair<double, double> plain;
        if (run % 2 == 0)
            plain = copyPlainly(source, work + QStringLiteral("/plain"), pictures);
        const InstallSample sample = installThroughWindow(source, target);
        if (run % 2 != 0)
            plain = copyPlainly(source, work + QStringLiteral("/plain"), pictures);
        const int copied = findNames(target, QStringLiteral("c*.gif")).size();
        frameMs = sample.frameMs;
        paintsPaced = paintsPaced && sample.statusPaints <= sample.ms / sample.frameMs + 2;
        namesShown = namesShown && sample.namingPaints >= 1;
        if (plain.first < 0 || !sample.completed || copied != pictures.size()) {
            std::fprintf(stderr, "install run %d failed (%d pictures copied)\n", run, copied);
            allCompleted = false;
        }

        qint64 t = bench::monotonicNs();
        const ScanResult scan = scanCardSets(scanFolder);
        const double scanned = bench::msBetween(t, bench::monotonicNs());
        t = bench::monotonicNs();
        const QStringList all =
            QDir(scanFolder)
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                           QDir::Unsorted);
        const double listed = bench::msBetween(t, bench::monotonicNs());
        t = bench::monotonicNs();
        const QStringList matched = findNames(scanFolder, QStringLiteral("*.plc"));
        const double matchedMs = bench::msBetween(t, bench::monotonicNs());
        if (scan.sets.size() != SetCount || all.size() != SetCount + OtherFiles ||
            matched.size() != SetCount)
            allCompleted = false;
        installMs.push_back(sample.ms);
        copyMs.push_back(plain.first);
        installProcessorMs.push_back(sample.processorMs);
        copyProcessorMs.push_back(plain.second);
        paints.push_back(sample.statusPaints);
        scanMs.push_back(scanned);
        listMs.push_back(listed);
        matchMs.push_back(matchedMs);
    }
    QDir(work + QStringLiteral("/game")).removeRecursively();
    QDir(work + QStringLiteral("/plain")).removeRecursively();

    // Each install is set against the copy made right beside it, in the same state of the disk's
    // write-back; the median of those ratios is steadier than a ratio of two medians taken from
    // runs seconds apart, which a burst of write-back can tip either way.
    std::vector<double> pairRatios;
    for (std::size_t run = 0; run < installMs.size(); ++run)
        pairRatios.push_back(installMs[run] / copyMs[run]);
    const double installRatio = bench::median(pairRatios);
    const double ratioOfMedians = bench::median(installMs) / bench::median(copyMs);
    // Processor time beside the time taken: on a busy machine it shows the work alone.
    const double processorRatio =
        bench::median(installProcessorMs) / bench::median(copyProcessorMs);
    bench::Table install("Install: 100 card sets of 20 pictures (2,000 files, 5-50 KB)", runs,
                         {"procedure", "median ms", "min ms", "max ms", "ratio", "target",
                          "verdict", "processor ms", "processor ratio"});
    install.add({"baseline: QFile::copy of the same files", bench::fixed(bench::median(copyMs), 1),
                 bench::fixed(bench::minimum(copyMs), 1), bench::fixed(bench::maximum(copyMs), 1),
                 "baseline", "", "", bench::fixed(bench::median(copyProcessorMs), 1), ""});
    install.add(
        {"installer window, Install These CardSets", bench::fixed(bench::median(installMs), 1),
         bench::fixed(bench::minimum(installMs), 1), bench::fixed(bench::maximum(installMs), 1),
         bench::fixed(installRatio, 2), "<= 1.30",
         bench::verdict(installRatio <= 1.3 && paintsPaced && namesShown && allCompleted),
         bench::fixed(bench::median(installProcessorMs), 1), bench::fixed(processorRatio, 2)});
    install.note("ratio: median of the " + std::to_string(pairRatios.size()) +
                 " runs' own ratios (each " + bench::fixed(bench::minimum(pairRatios), 2) + " to " +
                 bench::fixed(bench::maximum(pairRatios), 2) + "); the two medians above give " +
                 bench::fixed(ratioOfMedians, 2));
    install.note("status line repainted " + bench::fixed(bench::median(paints), 0) +
                 " times in the median run for " + std::to_string(pictures.size()) +
                 " files copied (at most one a frame of " + std::to_string(frameMs) +
                 " ms: " + (paintsPaced ? "yes" : "NO") +
                 "), naming the file being copied: " + (namesShown ? "yes" : "NO"));
    install.print();

    const double scanRatio = bench::median(scanMs) / bench::median(listMs);
    bench::Table scanning(
        "Scan: 100 card set files among 10,000 other files", runs,
        {"procedure", "median ms", "min ms", "max ms", "ratio", "target", "verdict"});
    scanning.add({"baseline: one listing of the folder (all names)",
                  bench::fixed(bench::median(listMs), 2), bench::fixed(bench::minimum(listMs), 2),
                  bench::fixed(bench::maximum(listMs), 2), "baseline", "", ""});
    scanning.add({"  for comparison: findNames *.plc", bench::fixed(bench::median(matchMs), 2),
                  bench::fixed(bench::minimum(matchMs), 2),
                  bench::fixed(bench::maximum(matchMs), 2),
                  bench::fixed(bench::median(matchMs) / bench::median(listMs), 2), "", ""});
    scanning.add({"scan of the card set files", bench::fixed(bench::median(scanMs), 2),
                  bench::fixed(bench::minimum(scanMs), 2), bench::fixed(bench::maximum(scanMs), 2),
                  bench::fixed(scanRatio, 2), "<= 3.00", bench::verdict(scanRatio <= 3)});
    scanning.print();
    return allCompleted ? 0 : 1;
}
