// The sound device, the random generator, the recorders and the window registry.
#include "file_writer.h"
#include "items.h"
#include "messages.h"
#include "random.h"
#include "sound.h"
#include "windows.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <unistd.h>

using namespace pairlo;

namespace {

// A short 16-bit PCM tone.
void writeWave(const QString& path, int milliseconds) {
    // The header is a standard PCM WAV one: RIFF size 36 plus the data bytes, a 16-byte fmt chunk,
    // format 1, one channel, byte rate rate*2, block align 2, 16 bits. For 100 ms that is 2205
    // samples, 4410 data bytes and a RIFF size of 4446.
    const int rate = 22050;
    const int samples = rate * milliseconds / 1000;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // WAV fields are little-endian, while QDataStream writes big-endian unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16(8000 * std::sin(i * 2 * M_PI * 440 / rate));
    QFile file(path);
    // On failure QVERIFY records the failure and returns from this helper.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// A test window that counts its loads and unloads. With endInLoad set, load ends the whole program
// from inside itself.
class Window : public NamedWindow {
public:
    Window(WindowRegistry& registry, const QString& name, bool endInLoad)
        : NamedWindow(registry, name), endInLoad(endInLoad) {}
    void load() override {
        ++loads;
        if (endInLoad)
            windows().endProgram();
    }
    void unload() override { ++unloads; }
    bool endInLoad;
    // Static inline, so the count is shared by every Window; each test resets it before use.
    static inline int loads = 0;
    static inline int unloads = 0;
};

} // namespace

class ServicesTest : public QObject {
    Q_OBJECT
private slots:
    void deviceWithoutServerIsSilentAndSaysSoOnce();
    void recordingDeviceHonoursNoStop();
    void pickIsUniformAndInRange();
    void sameSeedSameDraws();
    void recorderAnswersFromScriptThenNo();
    void registryKeepsOneInstancePerName();
    void endProgramClosesWithoutUnload();
    void fileWriterKeepsOrderAndTheLatestContent();
    void fileWriterKeepsFailuresForTheWindow();
};

// Without a sound server every sound is silent; the device says so once, not once a sound.
void ServicesTest::deviceWithoutServerIsSilentAndSaysSoOnce() {
    QTemporaryDir dir;
    writeWave(dir.filePath("one.wav"), 100);
    // PULSE_SERVER names a socket in the temporary folder where nothing listens, so no connection
    // can succeed.
    qputenv("PULSE_SERVER", QFile::encodeName("unix:" + dir.filePath("no-server")));
    QTemporaryFile log;
    QVERIFY(log.open());
    // Flushing before swapping descriptors keeps earlier buffered output out of the log; after
    // dup2, stderr writes land in the temporary file.
    std::fflush(stderr);
    const int savedStderr = dup(STDERR_FILENO);
    dup2(log.handle(), STDERR_FILENO);
    {
        QtSoundDevice device;
        for (int i = 0; i < 5; ++i) {
            // An existing file is accepted even with no server, and a missing one is refused, five
            // times each.
            QVERIFY(device.playSound(dir.filePath("one.wav"), SND_ASYNC | SND_NODEFAULT));
            QVERIFY(!device.playSound(dir.filePath("missing.wav"), SND_ASYNC | SND_NODEFAULT));
            QTest::qWait(20);
        }
        QTRY_VERIFY(!device.isPlaying());
        // An empty name is accepted even with no server, unlike the missing file above.
        QVERIFY(device.playSound(QString(), SND_ASYNC | SND_NODEFAULT));
    }
    std::fflush(stderr);
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
    qunsetenv("PULSE_SERVER");
    QFile written(log.fileName());
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(written.readAll()).split('\n', Qt::SkipEmptyParts);
    // Only one line may appear over all five rounds of sounds.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains("no sound server"), qPrintable(lines.first()));
}

void ServicesTest::recordingDeviceHonoursNoStop() {
    RecordingSoundDevice device;
    device.playing = true;
    // With a sound playing, SND_NOSTOP makes the call refuse, yet "a.wav" still shows up in
    // playedNames below.
    QVERIFY(!device.playSound("/g/a.wav", SND_ASYNC | SND_NODEFAULT | SND_NOSTOP));
    QVERIFY(device.playSound("/g/b.wav", SND_ASYNC | SND_NODEFAULT));
    // An empty name is accepted and leaves `playing` false.
    QVERIFY(device.playSound("", SND_ASYNC | SND_NODEFAULT));
    QVERIFY(!device.playing);
    QCOMPARE(device.playedNames(), (QStringList{"a.wav", "b.wav"}));
}

void ServicesTest::pickIsUniformAndInRange() {
    // A fixed seed keeps the counts the same on every run.
    Random random(12345);
    QList<int> counts(8, 0);
    const int draws = 80'000;
    for (int i = 0; i < draws; ++i) {
        const int value = random.pick(7);
        QVERIFY(value >= 1 && value <= 7);
        // counts[0] exists only to catch a zero, which would mean pick returned a value below the
        // range.
        ++counts[value];
    }
    QCOMPARE(counts[0], 0);
    for (int value = 1; value <= 7; ++value)
        QVERIFY2(std::abs(counts[value] - draws / 7) < draws / 70,
                 qPrintable(QString::number(value)));
    for (int i = 0; i < 1000; ++i) {
        const double draw = random.draw();
        QVERIFY(draw >= 0.0 && draw < 1.0);
    }
}

void ServicesTest::sameSeedSameDraws() {
    Random a(7), b(7), c(8);
    QList<int> fromA, fromB, fromC;
    for (int i = 0; i < 20; ++i) {
        fromA.append(a.pick(42));
        fromB.append(b.pick(42));
        fromC.append(c.pick(42));
    }
    QCOMPARE(fromA, fromB);
    QVERIFY(fromA != fromC);
    // Two fresh seeds taken one after the other must differ.
    QVERIFY(Random::freshSeed() != Random::freshSeed());
}

void ServicesTest::recorderAnswersFromScriptThenNo() {
    RecordingMessages messages;
    messages.scriptAnswers({true});
    QVERIFY(messages.askYesNo("Are you sure you want to exit?", "Pairlo"));
    // Once the scripted answers run out, askYesNo answers no.
    QVERIFY(!messages.askYesNo("Again?", "Pairlo"));
    messages.error("Bad");
    QCOMPARE(messages.entries.last().title, QString("Pairlo Error!"));
    QCOMPARE(messages.entries.last().icon, MessageIcon::Error);
    QCOMPARE(messages.texts(), (QStringList{"Are you sure you want to exit?", "Again?", "Bad"}));
}

void ServicesTest::registryKeepsOneInstancePerName() {
    WindowRegistry registry;
    Window::loads = Window::unloads = 0;
    registry.registerFactory("A", [&] { return new Window(registry, "A", false); });
    NamedWindow* first = registry.show("A");
    QVERIFY(first);
    // A second show of an open name returns the same window without loading it again.
    QCOMPARE(registry.show("A"), first);
    QCOMPARE(Window::loads, 1);
    registry.close("A");
    QCOMPARE(Window::unloads, 1);
    QVERIFY(!registry.isOpen("A"));
    // QTRY_VERIFY lets the event loop run until the closed window leaves openNames.
    QTRY_VERIFY(registry.openNames().isEmpty());
    NamedWindow* second = registry.show("A");
    QVERIFY(second);
    QCOMPARE(Window::loads, 2);
    QVERIFY(!registry.show("Unknown"));
    // Closes the second window before the registry goes out of scope.
    registry.close("A");
}

void ServicesTest::endProgramClosesWithoutUnload() {
    WindowRegistry registry;
    Window::loads = Window::unloads = 0;
    int quits = 0;
    registry.setQuitHook([&] { ++quits; });
    registry.registerFactory("Open", [&] { return new Window(registry, "Open", false); });
    registry.registerFactory("Fatal", [&] { return new Window(registry, "Fatal", true); });
    QVERIFY(registry.show("Open"));
    // Fatal's load ends the program, so show gives null for it.
    QVERIFY(!registry.show("Fatal"));
    QVERIFY(registry.programEnded());
    QCOMPARE(quits, 1);
    // Ending the program closes Open without calling its unload; after that, show refuses every
    // name.
    QCOMPARE(Window::unloads, 0);
    QVERIFY(registry.openNames().isEmpty());
    QVERIFY(!registry.show("Open"));
}

// The writer's jobs run in the order asked for, each file ends with its latest content, a removal
// is never overtaken by a save asked for before it, and nothing asked for is lost at the end.
void ServicesTest::fileWriterKeepsOrderAndTheLatestContent() {
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("game.sav"));
    const QString log = folder.filePath(QStringLiteral("log"));
    auto read = [](const QString& path) {
        QByteArray bytes;
        // Yields "(none)" when the file cannot be read.
        return readFileBytes(path, bytes) ? bytes : QByteArray("(none)");
    };
    QStringList order;
    {
        FileWriter writer;
        // The first job holds the thread until the rest are queued behind it.
        std::mutex gate;
        // The first job blocks on the locked gate, so all 50 replaces, the remove and both posts
        // queue up behind it before anything else runs.
        gate.lock();
        writer.post([&] {
            const std::lock_guard open(gate);
            order << QStringLiteral("first");
        });
        for (int i = 1; i <= 50; ++i)
            writer.replace(saved, QByteArray::number(i));
        writer.post([&] { order << read(saved); });
        writer.remove(saved);
        writer.post([&] { order << read(saved); });
        gate.unlock();
        // flush returns once every queued job has run. The order shows the reads see only the 50th
        // content, and then the removal.
        writer.flush();
        QCOMPARE(order, (QStringList{"first", "50", "(none)"}));
        writer.replace(saved, "again");
        writer.flush();
        QCOMPARE(read(saved), QByteArray("again"));
        // These 200 replaces are still pending when `writer` is destroyed at the closing brace;
        // the read after the block shows they all reached the disk.
        for (int i = 0; i < 200; ++i)
            writer.replace(log, QByteArray::number(i));
    }
    // Gone only once everything asked for is on the disk.
    QCOMPARE(read(log), QByteArray("199"));
}

// A failed write is kept with its reason until the window's thread takes it; the writer's
// thread only says that there is one.
void ServicesTest::fileWriterKeepsFailuresForTheWindow() {
    QTemporaryDir folder;
    const QString locked = folder.filePath(QStringLiteral("locked.sav"));
    const QString history = folder.filePath(QStringLiteral("game.hst"));
    QVERIFY(replaceFile(locked, "old"));
    // The read-only file makes the first replace fail.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner));
    std::atomic<int> notices = 0;
    std::atomic<bool> onWindowThread = false;
    // The callback runs once per failure; it records whether it ran on the application's thread.
    FileWriter writer([&] {
        ++notices;
        onWindowThread = QThread::currentThread() == qApp->thread();
    });
    writer.replace(locked, "new");
    // The job reports failure by returning false and gives its reason through the error pointer.
    writer.update(history, [](QString* error) {
        *error = QStringLiteral("no room");
        return false;
    });
    // This update succeeds and adds no failure.
    writer.update(history, [](QString*) { return true; });
    writer.flush();
    QCOMPARE(notices.load(), 2);
    // The notice ran on the writer's own thread.
    QVERIFY(!onWindowThread);
    const QList<FileFailure> failures = writer.takeFailures();
    QCOMPARE(failures.size(), 2);
    QCOMPARE(failures[0].path, locked);
    QVERIFY(!failures[0].reason.isEmpty());
    QCOMPARE(failures[1].path, history);
    QCOMPARE(failures[1].reason, QStringLiteral("no room"));
    // takeFailures empties the list, so a second call finds nothing.
    QVERIFY(writer.takeFailures().isEmpty());
    QByteArray bytes;
    QVERIFY(readFileBytes(locked, bytes));
    QCOMPARE(bytes, QByteArray("old"));
}

// QTEST_MAIN provides the application object whose thread the failure test compares against.
QTEST_MAIN(ServicesTest)
#include "test_services.moc"
