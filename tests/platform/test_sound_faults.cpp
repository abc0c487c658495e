// The programs' sound device against broken sound servers: a socket server in the test that lets
// the client in and then floods it, sends frames of the largest size or larger, or never answers.
// Memory must stay bounded, the window thread free, and the player told once.
#include "sound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace pairlo;

namespace {

constexpr std::uint32_t Async = SND_ASYNC | SND_NODEFAULT;
constexpr quint32 ControlChannel = 0xFFFFFFFF;
constexpr quint32 LargestFrame = 16 * 1024 * 1024; // what the client library still accepts

void putBE32(QByteArray& bytes, quint32 value) {
    const char b[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    bytes.append(b, 4);
}

quint32 be32(const char* p) {
    return quint32(quint8(p[0])) << 24 | quint32(quint8(p[1])) << 16 | quint32(quint8(p[2])) << 8 |
           quint32(quint8(p[3]));
}

// A frame of the server's protocol: its descriptor, then `body`.
QByteArray frame(quint32 channel, const QByteArray& body, quint32 announced = 0) {
    QByteArray bytes;
    putBE32(bytes, announced ? announced : quint32(body.size()));
    putBE32(bytes, channel);
    putBE32(bytes, 0);
    putBE32(bytes, 0);
    putBE32(bytes, 0);
    return bytes + body;
}

// A reply packet (or with `command` 0, an error): the command, the tag, then numbers.
QByteArray reply(quint32 tag, std::initializer_list<quint32> numbers, quint32 command = 2) {
    QByteArray body;
    for (quint32 value : std::initializer_list<quint32>{command, tag}) {
        body += 'L';
        putBE32(body, value);
    }
    for (quint32 value : numbers) {
        body += 'L';
        putBE32(body, value);
    }
    return frame(ControlChannel, body);
}

// A server on a local socket that lets the client in (or not), then sends `flood` over and over,
// `repeats` times or without end. It takes every connection made to it, and refuses every
// stream, so that only the flood can be what the device gives up on.
class FakeServer {
public:
    FakeServer(const QString& path, bool answers, QByteArray flood, int repeats)
        : answers(answers), flood(std::move(flood)), repeats(repeats) {
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, QFile::encodeName(path).constData(),
                     sizeof address.sun_path - 1);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 4);
        thread = std::thread([this] { run(); });
    }
    ~FakeServer() {
        stop = true;
        thread.join();
        if (client >= 0)
            ::close(client);
        ::close(listener);
    }

    std::atomic<int> connections{0};
    std::atomic<bool> clientLeft{false};

private:
    void run() {
        QByteArray in;
        QByteArray out;
        QByteArray replies; // sent between two frames of the flood
        qsizetype sent = 0;
        int left = repeats;
        bool letIn = false;
        while (!stop) {
            pollfd polled[2] = {{listener, POLLIN, 0}, {client, POLLIN, 0}};
            const bool flooding = (letIn || !answers) && left != 0;
            if (client >= 0 && (flooding || sent < out.size() || !replies.isEmpty()))
                polled[1].events |= POLLOUT;
            ::poll(polled, client >= 0 ? 2 : 1, 20);
            if (polled[0].revents & POLLIN) {
                if (client >= 0)
                    ::close(client);
                client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                ++connections;
                clientLeft = false;
                in.clear();
                out.clear();
                replies.clear();
                sent = 0;
                left = repeats;
                letIn = false;
                continue;
            }
            if (client < 0)
                continue;
            if (polled[1].revents & (POLLIN | POLLHUP | POLLERR)) {
                char buffer[65536];
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) {
                    ::close(client);
                    client = -1;
                    clientLeft = true;
                    continue;
                }
                in.append(buffer, got);
                // The client's requests: the first two let it in; the rest are passed over.
                while (in.size() >= 20 && in.size() >= 20 + qsizetype(be32(in.constData()))) {
                    const qsizetype length = be32(in.constData());
                    const quint32 channel = be32(in.constData() + 4);
                    const QByteArray packet = in.mid(20, length);
                    in.remove(0, 20 + length);
                    if (!answers || channel != ControlChannel || packet.size() < 10)
                        continue;
                    const quint32 command = be32(packet.constData() + 1);
                    const quint32 tag = be32(packet.constData() + 6);
                    if (command == 8) // authorisation: protocol 35, no shared memory
                        replies += reply(tag, {35});
                    else if (command == 9) { // the client's name: its index
                        replies += reply(tag, {1});
                        letIn = true;
                    } else if (command == 3) { // a playback stream: no such sink
                        replies += reply(tag, {5}, 0);
                    }
                }
            }
            if (polled[1].revents & POLLOUT) {
                if (sent == out.size() && !replies.isEmpty()) {
                    out = replies;
                    replies.clear();
                    sent = 0;
                } else if (sent == out.size() && flooding) {
                    out = flood;
                    sent = 0;
                    if (left > 0)
                        --left;
                }
                const ssize_t put = ::send(client, out.constData() + sent,
                                           size_t(out.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
                if (put > 0)
                    sent += put;
            }
        }
    }

    const bool answers;
    const QByteArray flood;
    const int repeats;
    int listener = -1;
    int client = -1;
    std::atomic<bool> stop{false};
    std::thread thread;
};

// Standard error, caught in a file while it lives.
class CaughtStderr {
public:
    CaughtStderr() {
        file.open();
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        dup2(file.handle(), STDERR_FILENO);
    }
    ~CaughtStderr() { restore(); }
    void restore() {
        if (saved < 0)
            return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        ::close(saved);
        saved = -1;
    }
    QStringList lines() const {
        std::fflush(stderr);
        QFile written(file.fileName());
        written.open(QIODevice::ReadOnly);
        return QString::fromUtf8(written.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryFile file;
    int saved = -1;
};

// The address sanitizer holds freed memory in its quarantine, so resident figures weigh the
// sanitizer rather than the module: the memory bounds are checked in ordinary builds only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryIsWeighed = false;
#else
constexpr bool MemoryIsWeighed = true;
#endif

// The process's resident memory, and its peak since the last reset, in kB.
qint64 memoryKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return -1;
}
void resetPeakMemory() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

QString gameFile(const QString& name) {
    return QStringLiteral(PAIRLO_GAME_DIR "/") + name;
}

} // namespace

class SoundFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void floodingServerIsLeft_data();
    void floodingServerIsLeft();
    void largestFramesLeaveNoLastingMemory_data();
    void largestFramesLeaveNoLastingMemory();
    void silentServerTimesOutAndIsTriedAgain();

private:
    QTemporaryDir folder;
    QString socket;
};

void SoundFaultsTest::initTestCase() {
    QVERIFY(folder.isValid());
    socket = folder.filePath(QStringLiteral("native"));
    qputenv("HOME", folder.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    // The device's module loads once; every device after the first makes a new connection.
    QtSoundDevice first;
    QVERIFY(first.hasBackend());
}

// Frames the client library takes and passes over, without end: the device leaves the server,
// says so once, and neither the memory nor the window thread pays for the flood meanwhile.
void SoundFaultsTest::floodingServerIsLeft_data() {
    QTest::addColumn<QByteArray>("flood");
    QTest::newRow("replies to requests never made") << reply(12345, {1, 2, 3});
    QTest::newRow("sound for a stream that is not there")
        << frame(3, QByteArray(64 * 1024, '\x11'));
    QTest::newRow("frames of the largest size") << frame(3, QByteArray(LargestFrame, '\x22'));
}

void SoundFaultsTest::floodingServerIsLeft() {
    QFETCH(QByteArray, flood);
    QFile::remove(socket);
    FakeServer server(socket, true, flood, -1);
    CaughtStderr caught;
    const qint64 before = memoryKb("VmRSS:");
    resetPeakMemory();
    qint64 slowestCallMs = 0;
    {
        QtSoundDevice device;
        QElapsedTimer flooding;
        flooding.start();
        while (flooding.elapsed() < 3000) {
            QElapsedTimer call;
            call.start();
            device.playSound(gameFile(QStringLiteral("card4.wav")), Async);
            device.isPlaying();
            slowestCallMs = std::max(slowestCallMs, call.elapsed());
            QTest::qWait(50);
        }
        QTRY_VERIFY_WITH_TIMEOUT(server.clientLeft, 5000);
    }
    const qint64 peak = memoryKb("VmHWM:");
    caught.restore();
    const QStringList lines = caught.lines();
    qInfo("resident memory %lld kB before, peak %lld kB; slowest call %lld ms", before, peak,
          slowestCallMs);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains("no sound server") && lines.first().contains("flood"),
             qPrintable(lines.first()));
    // One frame at a time, at most: never the flood's backlog.
    if (MemoryIsWeighed)
        QVERIFY2(peak - before < (LargestFrame + 24 * 1024 * 1024) / 1024,
                 qPrintable(QString::number(peak - before)));
    // The window thread never waits on the sound thread's reading (it stalled for a second and
    // more when it did); a generous bound, far above a call's real cost.
    QVERIFY2(slowestCallMs < 500, qPrintable(QString::number(slowestCallMs)));
}

// Bytes that are no frame of the protocol, repeated: a pseudo-random stream, the same every run.
static QByteArray garbage(int size) {
    QByteArray bytes(size, '\0');
    quint32 state = 20;
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    return bytes;
}

// Frames of the largest size the library takes cost their size while they are read and nothing
// after; a larger one, a request the client does not know or bytes that are no frames end the
// connection at once. Either way the player is told once. The client library names a request it
// does not know in a line of its own, which the module cannot hold back.
void SoundFaultsTest::largestFramesLeaveNoLastingMemory_data() {
    QTest::addColumn<QByteArray>("flood");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<int>("libraryLines");
    QTest::newRow("eight frames of the largest size")
        << frame(0, QByteArray(LargestFrame, '\x33')) << 8 << 0;
    QTest::newRow("a frame larger than that")
        << frame(ControlChannel, QByteArray(1024, 'L'), LargestFrame + 1) << 1 << 0;
    QTest::newRow("a request the client does not know") << reply(7, {1}, 9999) << -1 << 1;
    QTest::newRow("bytes that are no frames") << garbage(64 * 1024) << -1 << 0;
}

void SoundFaultsTest::largestFramesLeaveNoLastingMemory() {
    QFETCH(QByteArray, flood);
    QFETCH(int, repeats);
    QFETCH(int, libraryLines);
    QFile::remove(socket);
    FakeServer server(socket, true, flood, repeats);
    CaughtStderr caught;
    const qint64 before = memoryKb("VmRSS:");
    qint64 after = 0;
    {
        QtSoundDevice device;
        QVERIFY(device.playSound(gameFile(QStringLiteral("card4.wav")), Async));
        QTRY_VERIFY_WITH_TIMEOUT(server.clientLeft, 5000);
        QTest::qWait(1500); // the device gives back what it read
        after = memoryKb("VmRSS:");
    }
    caught.restore();
    qInfo("resident memory %lld kB before, %lld kB after", before, after);
    // At most one frame's worth stays with the process, however many came: never the backlog.
    if (MemoryIsWeighed)
        QVERIFY2(after - before < (LargestFrame + 4 * 1024 * 1024) / 1024,
                 qPrintable(QString::number(after - before)));
    const QStringList lines = caught.lines();
    QVERIFY2(lines.size() == 1 + libraryLines && lines.last().contains("no sound server"),
             qPrintable(lines.join('\n')));
}

// A server that takes the connection and never answers is given up after a few seconds, with
// one line, and tried again on a later sound.
void SoundFaultsTest::silentServerTimesOutAndIsTriedAgain() {
    QFile::remove(socket);
    FakeServer server(socket, false, QByteArray(), 0);
    CaughtStderr caught;
    QtSoundDevice device;
    QVERIFY(device.playSound(gameFile(QStringLiteral("card4.wav")), Async));
    QTRY_COMPARE_WITH_TIMEOUT(server.connections.load(), 1, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(server.clientLeft, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!device.isPlaying(), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(caught.lines().size(), 1, 2000);
    // Later sounds reach for the server again, now and then.
    QTRY_VERIFY_WITH_TIMEOUT((device.playSound(gameFile(QStringLiteral("card5.wav")), Async),
                              server.connections.load() >= 2),
                             15000);
    caught.restore();
    QCOMPARE(caught.lines().size(), 1);
    QVERIFY2(caught.lines().first().contains("no sound server"),
             qPrintable(caught.lines().first()));
}

QTEST_MAIN(SoundFaultsTest)
#include "test_sound_faults.moc"
