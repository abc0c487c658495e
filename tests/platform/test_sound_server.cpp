// The programs' sound device against a real PulseAudio server of its own: a null sink whose
// monitor is recorded, so that every sample the game's wave files put out can be matched back
// to the file it came from, in order, whole or cut where the next request cut it.
#include "sound.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/prctl.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <limits>
#include <map>

using namespace pairlo;

namespace {

constexpr int Rate = 22050; // the game's wave files and the null sink alike
constexpr std::uint32_t Async = SND_ASYNC | SND_NODEFAULT;

qint64 nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double samplesToMs(qint64 samples) {
    return samples * 1000.0 / Rate;
}

// The 16-bit mono samples of one of the game's wave files.
QList<qint16> readSamples(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const qsizetype data = bytes.indexOf("data");
    if (data < 0)
        return {};
    QList<qint16> samples((bytes.size() - data - 8) / 2);
    std::memcpy(samples.data(), bytes.constData() + data + 8, samples.size() * 2);
    return samples;
}

QString gameFile(const QString& name) {
    return QStringLiteral(PAIRLO_GAME_DIR "/") + name;
}

// A PulseAudio server with a null sink in the sample format of the game's files, in folders of
// its own, and this process pointed at it.
class PrivateServer {
public:
    ~PrivateServer() { stop(); }

    QString start(const QString& folder) {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (server.isEmpty())
            return QStringLiteral("pulseaudio is not installed (scripts/install-deps.sh)");
        QDir(folder).mkpath(QStringLiteral("runtime"));
        QDir(folder).mkpath(QStringLiteral("state"));
        QFile::setPermissions(folder + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        socket = folder + QStringLiteral("/native");
        QFile config(folder + QStringLiteral("/server.pa"));
        if (!config.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write the server's configuration");
        config.write("load-module module-null-sink sink_name=rec rate=22050 channels=1 "
                     "norewinds=1\n");
        config.write(
            ("load-module module-native-protocol-unix socket=" + socket + " auth-anonymous=1\n")
                .toUtf8());
        config.write("set-default-sink rec\n");
        config.close();
        qputenv("HOME", folder.toUtf8());
        qputenv("XDG_RUNTIME_DIR", (folder + QStringLiteral("/runtime")).toUtf8());
        qputenv("PULSE_RUNTIME_PATH", (folder + QStringLiteral("/runtime")).toUtf8());
        qputenv("PULSE_STATE_PATH", (folder + QStringLiteral("/state")).toUtf8());
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The server goes with this test, however the test ends.
        process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process.start(server, {"-n", "-F", config.fileName(), "--daemonize=no", "--system=false",
                               "--exit-idle-time=-1", "--use-pid-file=no", "--log-level=error"});
        if (!process.waitForStarted())
            return QStringLiteral("the server did not start");
        for (int attempt = 0; attempt < 100; ++attempt) {
            QProcess info;
            info.start(QStringLiteral("pactl"), {"info"});
            if (info.waitForFinished(5000) && info.exitCode() == 0)
                return QString();
            QThread::msleep(100);
        }
        return QStringLiteral("the server never answered");
    }

    void stop() {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(5000);
    }

    // Freezes the server as a stuck one would be, or lets it go on.
    void freeze(bool frozen) { ::kill(pid_t(process.processId()), frozen ? SIGSTOP : SIGCONT); }

    QString socket;

private:
    QProcess process;
};

// Records the sink's monitor, stamping each piece with its time of arrival.
class Recorder {
public:
    bool start() {
        QObject::connect(&parec, &QProcess::readyReadStandardOutput, [this] { take(); });
        parec.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        parec.start(QStringLiteral("parec"), {"-d", "rec.monitor", "--format=s16le", "--rate=22050",
                                              "--channels=1", "--latency-msec=10"});
        if (!parec.waitForStarted())
            return false;
        // Recording runs once the first silence comes in.
        return QTest::qWaitFor([this] { return bytes.size() > 0; }, 5000);
    }

    void stop() {
        parec.terminate();
        parec.waitForFinished(5000);
        take();
    }

    QList<qint16> samples() const {
        QList<qint16> all(bytes.size() / 2);
        std::memcpy(all.data(), bytes.constData(), all.size() * 2);
        return all;
    }

    // The earliest time sample `index` can have been rendered: from the piece that came in least
    // delayed (the null sink renders ahead, in blocks of about 10 ms).
    qint64 timeOf(qint64 index) const {
        qint64 base = std::numeric_limits<qint64>::max();
        for (const auto& [arrivedNs, endSample] : arrivals)
            base = std::min(base, arrivedNs - endSample * 1'000'000'000 / Rate);
        return base + index * 1'000'000'000 / Rate;
    }

    // When the piece holding sample `index` reached the recorder: a late bound of its time.
    qint64 arrivalOf(qint64 index) const {
        for (const auto& [arrivedNs, endSample] : arrivals)
            if (endSample > index)
                return arrivedNs - (endSample - 1 - index) * 1'000'000'000 / Rate;
        return std::numeric_limits<qint64>::max();
    }

    qint64 indexAt(qint64 ns) const { return (ns - timeOf(0)) * Rate / 1'000'000'000; }

private:
    void take() {
        const QByteArray piece = parec.readAllStandardOutput();
        if (piece.isEmpty())
            return;
        bytes += piece;
        arrivals.append({nowNs(), bytes.size() / 2});
    }

    QProcess parec;
    QByteArray bytes;
    QList<std::pair<qint64, qint64>> arrivals;
};

// What a request should have put out: the whole file, a piece cut by the next request, a piece
// ended by a stop, or the file round and round until a stop.
struct Expected {
    // Replaced: the next request comes at once; whether any of it sounds is not asked.
    enum Kind { Whole, CutByNext, Stopped, Looped, Replaced };
    QString name;
    Kind kind;
    qint64 askedNs;
    qint64 stoppedNs = 0;
    bool timed = true; // counts for the latency figures
};

struct Found {
    qint64 onset;   // sample index where the file's first sample lies
    qint64 matched; // samples matched exactly from the onset on
};

} // namespace

class SoundServerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void reportsResults();
    void noStopGivesWayToAPlayingSound();
    void deferredDeviceHoldsTheLatestRequest_data();
    void deferredDeviceHoldsTheLatestRequest();
    void gamePatternsComeOutWholeAndOnTime();
    void soundAskedOfAFrozenServerIsDropped();

private:
    // Plays and notes down the request.
    void ask(QtSoundDevice& device, const QString& name, Expected::Kind kind,
             std::uint32_t flags = Async);
    QString check(const QList<qint16>& recording, const Recorder& recorder);

    QTemporaryDir folder;
    PrivateServer server;
    QList<Expected> expected;
    std::map<QString, QList<qint16>> files;
};

void SoundServerTest::initTestCase() {
    QVERIFY(folder.isValid());
    const QString problem = server.start(folder.path());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (const char* name :
         {"click05.wav", "start1.wav", "card4.wav", "card5.wav", "card6.wav", "match2.wav",
          "snd1.wav", "chng1.wav", "warn1.wav", "timeout1.wav", "reshuff1.wav", "win1.wav"}) {
        files[name] = readSamples(gameFile(name));
        QVERIFY2(files[name].size() > Rate / 50, name);
    }
}

void SoundServerTest::cleanupTestCase() {
    server.stop();
}

void SoundServerTest::reportsResults() {
    QtSoundDevice device;
    QVERIFY(device.hasBackend());
    QVERIFY(!device.playSound(folder.filePath("missing.wav"), Async));
    QFile bad(folder.filePath("bad.wav"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("RIFF....WAVEfmt not a wave at all");
    bad.close();
    QVERIFY(!device.playSound(folder.filePath("bad.wav"), Async));
    QVERIFY(!device.playSound(folder.path(), Async)); // a folder is no sound
    QVERIFY(!device.isPlaying());

    QVERIFY(device.playSound(gameFile("win1.wav"), Async));
    QCOMPARE(device.playingPath(), gameFile("win1.wav"));
    QVERIFY(device.playSound(gameFile("chng1.wav"), Async));
    QCOMPARE(device.playingPath(), gameFile("chng1.wav"));
    // A bad file gives up the sound playing before it, as a new sound would.
    QVERIFY(!device.playSound(folder.filePath("bad.wav"), Async));
    QVERIFY(!device.isPlaying());
    QVERIFY(device.playSound(gameFile("card4.wav"), Async));
    QTRY_VERIFY_WITH_TIMEOUT(!device.isPlaying(), 3000); // a sound ends by itself
    QVERIFY(device.playSound(QString(), Async));
}

void SoundServerTest::noStopGivesWayToAPlayingSound() {
    QtSoundDevice device;
    QVERIFY(device.playSound(gameFile("card4.wav"), Async | SND_LOOP));
    QTest::qWait(300); // past the file's end: a loop goes on
    QCOMPARE(device.playingPath(), gameFile("card4.wav"));
    QVERIFY(!device.playSound(gameFile("win1.wav"), Async | SND_NOSTOP));
    QCOMPARE(device.playingPath(), gameFile("card4.wav"));
    QVERIFY(device.playSound(QString(), Async));
    QVERIFY(!device.isPlaying());
    QVERIFY(device.playSound(gameFile("win1.wav"), Async | SND_NOSTOP));
    QCOMPARE(device.playingPath(), gameFile("win1.wav"));
    QVERIFY(device.playSound(QString(), Async));
}

// Before start() a deferred device answers as if its latest request were playing; start() plays it.
void SoundServerTest::deferredDeviceHoldsTheLatestRequest_data() {
    QTest::addColumn<QStringList>("requests"); // file names; "" stops, "!" prefix means NOSTOP
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QString>("heldAtStart");
    QTest::newRow("a later sound replaces the held one")
        << QStringList{"win1.wav", "match2.wav"} << QList<bool>{true, true} << "match2.wav";
    QTest::newRow("stopping drops the held sound")
        << QStringList{"win1.wav", ""} << QList<bool>{true, true} << "";
    QTest::newRow("a missing file is refused and drops the held sound")
        << QStringList{"win1.wav", "missing.wav"} << QList<bool>{true, false} << "";
    QTest::newRow("no-stop gives way to a held sound")
        << QStringList{"win1.wav", "!match2.wav"} << QList<bool>{true, false} << "win1.wav";
    QTest::newRow("no-stop plays when nothing is held")
        << QStringList{"!match2.wav"} << QList<bool>{true} << "match2.wav";
}

void SoundServerTest::deferredDeviceHoldsTheLatestRequest() {
    QFETCH(QStringList, requests);
    QFETCH(QList<bool>, answers);
    QFETCH(QString, heldAtStart);
    QtSoundDevice device(QtSoundDevice::Start::Deferred);
    for (int i = 0; i < requests.size(); ++i) {
        QString name = requests[i];
        std::uint32_t flags = Async;
        if (name.startsWith('!')) {
            name.remove(0, 1);
            flags |= SND_NOSTOP;
        }
        QCOMPARE(device.playSound(name.isEmpty() ? QString() : gameFile(name), flags), answers[i]);
    }
    const QString expected = heldAtStart.isEmpty() ? QString() : gameFile(heldAtStart);
    QCOMPARE(device.playingPath(), expected);
    QCOMPARE(device.isPlaying(), !expected.isEmpty());
    device.start();
    QVERIFY(device.hasBackend());
    // The held sound is handed to the backend, which now owns what is playing.
    QCOMPARE(device.playingPath(), expected);
    QVERIFY(device.playSound(QString(), Async));
    QVERIFY(device.playingPath().isEmpty());
}

void SoundServerTest::ask(QtSoundDevice& device, const QString& name, Expected::Kind kind,
                          std::uint32_t flags) {
    expected.append({name, kind, nowNs()});
    QVERIFY(device.playSound(gameFile(name), flags));
}

// The game's own sounds in the patterns the game plays them, recorded and matched sample for
// sample: each comes out from its first sample, whole unless the next request or a stop cut it,
// with silence between, nothing else in the recording, and soon after it was asked for.
void SoundServerTest::gamePatternsComeOutWholeAndOnTime() {
    Recorder recorder;
    QVERIFY(recorder.start());
    QTest::qWait(200);
    expected.clear();
    {
        QtSoundDevice device;
        // The setup window's first sound, which also brings up the connection to the server.
        ask(device, "click05.wav", Expected::Whole);
        expected.last().timed = false;
        QTest::qWait(400);
        // The deal: a card sound every 60 ms, each cutting off the one before.
        for (int card = 1; card <= 20; ++card) {
            ask(device, "card4.wav", card < 20 ? Expected::CutByNext : Expected::Whole);
            QTest::qWait(60);
        }
        QTest::qWait(300);
        // A first card, then the pair's second card and its chime cutting it off at once, as
        // the board asks for them: one click, two sounds.
        ask(device, "card5.wav", Expected::CutByNext);
        QTest::qWait(50);
        ask(device, "card6.wav", Expected::Replaced);
        ask(device, "match2.wav", Expected::Whole);
        QTest::qWait(900);
        ask(device, "snd1.wav", Expected::Whole);
        QTest::qWait(450);
        // Long sounds played out.
        for (const char* name : {"start1.wav", "chng1.wav", "win1.wav"}) {
            ask(device, name, Expected::Whole);
            QTest::qWait(1000);
        }
        // No-stop gives way to the sound playing and plays once it is over.
        ask(device, "timeout1.wav", Expected::Whole);
        QTest::qWait(100);
        QVERIFY(!device.playSound(gameFile("reshuff1.wav"), Async | SND_NOSTOP));
        QTest::qWait(1000);
        ask(device, "warn1.wav", Expected::Whole, Async | SND_NOSTOP);
        QTest::qWait(600);
        // An empty name stops the sound.
        ask(device, "reshuff1.wav", Expected::Stopped);
        QTest::qWait(150);
        expected.last().stoppedNs = nowNs();
        QVERIFY(device.playSound(QString(), Async));
        QTest::qWait(800);
        // A loop goes round without a gap until it is stopped.
        ask(device, "card6.wav", Expected::Looped, Async | SND_LOOP);
        QTest::qWait(500);
        expected.last().stoppedNs = nowNs();
        QVERIFY(device.playSound(QString(), Async));
        QTest::qWait(500);
    }
    recorder.stop();
    const QString failure = check(recorder.samples(), recorder);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// A server that froze for a moment gets to a sound asked of it meanwhile only when it is long
// stale: it never comes out; the next sound comes out whole.
void SoundServerTest::soundAskedOfAFrozenServerIsDropped() {
    Recorder recorder;
    QVERIFY(recorder.start());
    {
        QtSoundDevice device;
        QVERIFY(device.playSound(gameFile("click05.wav"), Async)); // the connection comes up
        QTest::qWait(500);
        server.freeze(true);
        QTest::qWait(100);
        QVERIFY(device.playSound(gameFile("win1.wav"), Async));
        QTest::qWait(1500);
        server.freeze(false);
        QTRY_VERIFY_WITH_TIMEOUT(!device.isPlaying(), 2000);
        QTest::qWait(300);
        QVERIFY(device.playSound(gameFile("chng1.wav"), Async));
        QTest::qWait(1500);
    }
    recorder.stop();
    const QList<qint16> recording = recorder.samples();
    // Where a file's sound starts in the recording, matched from its first non-silent sample.
    const auto onset = [&](const QList<qint16>& file) -> qint64 {
        qint64 first = 0;
        while (first < file.size() && file[first] == 0)
            ++first;
        const auto key = file.begin() + first;
        const auto found = std::search(recording.begin(), recording.end(), key,
                                       key + std::min<qint64>(64, file.size() - first));
        return found == recording.end() ? -1 : found - recording.begin() - first;
    };
    QCOMPARE(onset(files["win1.wav"]), -1);
    const QList<qint16>& next = files["chng1.wav"];
    const qint64 at = onset(next);
    QVERIFY2(at >= 0, "the sound after the freeze never came out");
    QVERIFY(at + next.size() <= recording.size());
    QVERIFY(std::equal(next.begin(), next.end(), recording.begin() + at));
}

QString SoundServerTest::check(const QList<qint16>& recording, const Recorder& recorder) {
    const auto silentBetween = [&](qint64 from, qint64 to) {
        for (qint64 i = std::max<qint64>(from, 0); i < std::min<qint64>(to, recording.size()); ++i)
            if (recording[i] != 0)
                return i;
        return qint64(-1);
    };
    const auto msOf = [](qint64 ns) { return ns / 1e6; };
    QList<double> latencies;
    QStringList faults; // every one, to show the whole picture of a bad run
    qint64 cursor = recorder.indexAt(expected.first().askedNs) - Rate / 10;
    for (int k = 0; k < expected.size(); ++k) {
        const Expected& e = expected[k];
        const QList<qint16>& file = files[e.name];
        const QString which = QStringLiteral("%1 (request %2)").arg(e.name).arg(k + 1);
        // The file's first sound, looked for from the end of the piece before.
        qint64 first = 0;
        while (first < file.size() && file[first] == 0)
            ++first;
        const qint64 key = std::min<qint64>(64, file.size() - first);
        const qint64 asked = recorder.indexAt(e.askedNs);
        Found found{-1, 0};
        for (qint64 p = std::max(cursor, asked - Rate / 50) - first;
             p + first + key <= recording.size() && p < asked + Rate; ++p) {
            if (std::equal(file.begin() + first, file.begin() + first + key,
                           recording.begin() + p + first)) {
                found.onset = p;
                break;
            }
        }
        if (found.onset < 0) {
            if (e.kind != Expected::Replaced)
                faults.append(which + QStringLiteral(" never came out"));
            continue;
        }
        while (found.matched < file.size() && found.onset + found.matched < recording.size() &&
               (found.matched < first ||
                recording[found.onset + found.matched] == file[found.matched]))
            ++found.matched;
        // Nothing but silence before it: no leftover of an earlier sound, nothing unasked for.
        const qint64 noise = silentBetween(cursor, found.onset + first);
        if (noise >= 0)
            faults.append(which +
                          QStringLiteral(": sound that belongs to no request %1 ms before it")
                              .arg(samplesToMs(found.onset - noise), 0, 'f', 1));
        // Latency is counted to the arrival of the first sample at the recorder: late rather
        // than early, as a listener would hear it.
        const double latencyMs = msOf(recorder.arrivalOf(found.onset) - e.askedNs);
        if (e.timed)
            latencies.append(latencyMs);
        const double playedMs = samplesToMs(found.matched);
        const double lengthMs = samplesToMs(file.size());
        const auto clipped = [&] {
            return which + QStringLiteral(" clipped: %1 ms of %2 ms came out")
                               .arg(playedMs, 0, 'f', 1)
                               .arg(lengthMs, 0, 'f', 1);
        };
        qint64 end = found.onset + found.matched;
        switch (e.kind) {
        case Expected::Whole:
            if (found.matched < file.size())
                faults.append(clipped());
            break;
        case Expected::Replaced:
            break;
        case Expected::CutByNext:
        case Expected::Stopped: {
            // It plays until the cut is asked for, give or take the sink's render blocks.
            const qint64 cutNs =
                e.kind == Expected::Stopped ? e.stoppedNs : expected[k + 1].askedNs;
            const double wantedMs = std::min(lengthMs, msOf(cutNs - e.askedNs) - latencyMs);
            if (playedMs < wantedMs - 20)
                faults.append(clipped() +
                              QStringLiteral(", %1 ms wanted").arg(wantedMs, 0, 'f', 1));
            if (e.kind == Expected::Stopped && found.matched == file.size())
                faults.append(which + QStringLiteral(" was not stopped"));
            break;
        }
        case Expected::Looped: {
            if (found.matched < file.size())
                faults.append(clipped());
            // Round after round with no gap, until the stop.
            qint64 rounds = 1;
            while (end + file.size() <= recording.size() &&
                   std::equal(file.begin(), file.end(), recording.begin() + end)) {
                end += file.size();
                ++rounds;
            }
            const double loopMs = msOf(e.stoppedNs - e.askedNs) - latencyMs;
            if (samplesToMs(rounds * file.size()) < loopMs - lengthMs - 20)
                faults.append(which +
                              QStringLiteral(" looped %1 times in %2 ms").arg(rounds).arg(loopMs));
            qint64 tail = 0;
            while (tail < file.size() && end + tail < recording.size() &&
                   recording[end + tail] == file[tail])
                ++tail;
            end += tail;
            break;
        }
        }
        cursor = end;
    }
    const qint64 noise = silentBetween(cursor, recording.size());
    if (noise >= 0)
        faults.append(QStringLiteral("sound that belongs to no request %1 ms after the last one")
                          .arg(samplesToMs(noise - cursor), 0, 'f', 1));
    if (latencies.isEmpty())
        return faults.join('\n');

    std::sort(latencies.begin(), latencies.end());
    const double median = latencies[latencies.size() / 2];
    const double worst = latencies.last();
    qInfo("request to first sample over %d sounds: median %.1f ms, worst %.1f ms",
          int(latencies.size()), median, worst);
    if (median > 10 || worst > 30)
        faults.append(
            QStringLiteral("too slow: median %1 ms (at most 10), worst %2 ms (at most 30)")
                .arg(median, 0, 'f', 1)
                .arg(worst, 0, 'f', 1));
    return faults.join('\n');
}

QTEST_MAIN(SoundServerTest)
#include "test_sound_server.moc"
