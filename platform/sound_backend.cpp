// The sound module: plays one wave file at a time through the desktop's sound server (PulseAudio,
// or PipeWire through its PulseAudio service), with the classic flags.
//
// Each wave file is read and decoded once and kept in memory. A sound is a playback stream of
// its own in the file's own format, and the whole sound is handed to the server at once: once
// the server holds it, a busy moment of this process cannot make it stutter. A thread of the
// module's own does all the talking to the server; the window thread only takes a lock, queues
// what it asks for and returns. Cutting a sound off deletes its stream, and whatever of it was
// not yet sent is dropped, so nothing of it is left to sound later.
//
// The module speaks the server's native protocol itself, over the server's local socket. The
// server's client library would bring a dozen codec libraries into the process (1.7 MB of its
// memory) to play fifteen short wave files; the few requests below are all the game needs.
#include "sound.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace pairlo {
namespace {

// --- wave files ---

// The server's names for the sample formats this module plays.
enum SampleFormat : quint8 {
    U8 = 0,
    S16LE = 3,
    Float32LE = 5,
    S32LE = 7,
    S24LE = 9,
    NoFormat = 0xFF,
};

// A decoded wave file: its format and its frames, as the server takes them.
struct Wave {
    SampleFormat format = NoFormat;
    quint8 channels = 0;
    quint32 rate = 0;
    int frameBytes = 0;
    QByteArray frames;
    qint64 fileSize = 0;
    QDateTime modified;
};

quint32 le32(const char* p) {
    return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16 |
           quint32(quint8(p[3])) << 24;
}
quint16 le16(const char* p) {
    return quint16(quint8(p[0]) | quint8(p[1]) << 8);
}

// Larger files are no game sounds; refusing them keeps a stray file from taking the memory.
constexpr qint64 MaxWaveBytes = 64 * 1024 * 1024;
// What the server takes: up to 32 channels, up to 384 kHz.
constexpr int MaxChannels = 32;
constexpr quint32 MaxRate = 384'000;

// Reads a RIFF wave file of PCM (8, 16, 24 or 32 bits) or 32-bit float samples. Anything else,
// a truncated header or a file without a sample is refused.
std::shared_ptr<Wave> decodeWave(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable() || info.size() > MaxWaveBytes)
        return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || std::memcmp(bytes.constData(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.constData() + 8, "WAVE", 4) != 0)
        return nullptr;
    auto wave = std::make_shared<Wave>();
    wave->fileSize = info.size();
    wave->modified = info.lastModified();
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const char* chunk = bytes.constData() + at;
        const qint64 length = le32(chunk + 4);
        const qsizetype body = at + 8;
        const qint64 available = qMin<qint64>(length, bytes.size() - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
            const char* f = bytes.constData() + body;
            quint16 tag = le16(f);
            const quint16 channels = le16(f + 2);
            const quint32 rate = le32(f + 4);
            const quint16 bits = le16(f + 14);
            if (tag == 0xFFFE && available >= 26) // extensible: the sub-format's tag
                tag = le16(f + 24);
            SampleFormat format = NoFormat;
            if (tag == 1 && bits == 8)
                format = U8;
            else if (tag == 1 && bits == 16)
                format = S16LE;
            else if (tag == 1 && bits == 24)
                format = S24LE;
            else if (tag == 1 && bits == 32)
                format = S32LE;
            else if (tag == 3 && bits == 32)
                format = Float32LE;
            haveFormat = format != NoFormat && channels >= 1 && channels <= MaxChannels &&
                         rate >= 1 && rate <= MaxRate;
            wave->format = format;
            wave->channels = quint8(qMin<quint16>(channels, MaxChannels));
            wave->rate = rate;
            wave->frameBytes = wave->channels * (bits / 8);
        } else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat) {
            const qint64 whole = available - available % wave->frameBytes;
            wave->frames = bytes.mid(body, whole);
            break;
        }
        at = body + length + (length & 1);
    }
    if (!haveFormat || wave->frames.isEmpty())
        return nullptr;
    return wave;
}

// The server's channel positions for a wave file's channels, in the order wave files give them.
QByteArray channelPositions(int channels) {
    if (channels == 1)
        return QByteArray(1, '\0'); // mono
    // Front left, front right, front centre, LFE, rear left, rear right, front left and right of
    // centre, rear centre, side left, side right, then the top ones; the rest are auxiliary.
    static const quint8 order[] = {1, 2, 3, 7, 5, 6, 8, 9, 4, 10, 11, 44, 45, 46, 47, 48, 49, 50};
    QByteArray positions;
    for (int k = 0; k < channels; ++k)
        positions += char(k < int(sizeof order) ? order[k] : 12 + (k - int(sizeof order)));
    return positions;
}

// --- the protocol ---

namespace command {
constexpr quint32 Error = 0;
constexpr quint32 Reply = 2;
constexpr quint32 CreatePlaybackStream = 3;
constexpr quint32 DeletePlaybackStream = 4;
constexpr quint32 Auth = 8;
constexpr quint32 SetClientName = 9;
constexpr quint32 DrainPlaybackStream = 12;
constexpr quint32 Request = 61;
constexpr quint32 PlaybackStreamKilled = 64;
} // namespace command

// The protocol version asked for: every field of a playback stream below is known from it on.
constexpr quint32 ProtocolVersion = 35;
constexpr quint32 ControlChannel = 0xFFFFFFFF;
constexpr int DescriptorBytes = 20;
// Sound data goes out in frames of at most this size, as the server's own clients send it.
constexpr qsizetype DataFrameBytes = 64 * 1024;
// A frame larger than this is no frame of the protocol: the connection is broken.
constexpr quint32 MaxFrameBytes = 16 * 1024 * 1024;
constexpr int CookieBytes = 256;
constexpr quint32 NormalVolume = 0x10000;
constexpr quint32 Default = 0xFFFFFFFF;

void putBE32(QByteArray& bytes, quint32 value) {
    const char b[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    bytes.append(b, 4);
}

// A frame's descriptor: its length, its channel (the control channel for requests, a stream's
// for sound), no seek offset (sound goes after what the stream holds), no flags.
QByteArray frameHead(quint32 length, quint32 channel) {
    QByteArray head;
    putBE32(head, length);
    putBE32(head, channel);
    putBE32(head, 0);
    putBE32(head, 0);
    putBE32(head, 0);
    return head;
}

quint32 be32(const char* p) {
    return quint32(quint8(p[0])) << 24 | quint32(quint8(p[1])) << 16 |
           quint32(quint8(p[2])) << 8 | quint32(quint8(p[3]));
}

// A request's fields, each behind its type letter.
class Fields {
public:
    Fields& u32(quint32 value) {
        bytes += 'L';
        putBE32(bytes, value);
        return *this;
    }
    Fields& u8(quint8 value) {
        bytes += 'B';
        bytes += char(value);
        return *this;
    }
    Fields& flag(bool value) {
        bytes += value ? '1' : '0';
        return *this;
    }
    Fields& text(const char* value) {
        if (!value) {
            bytes += 'N';
            return *this;
        }
        bytes += 't';
        bytes.append(value, qsizetype(std::strlen(value)) + 1);
        return *this;
    }
    Fields& arbitrary(const QByteArray& value) {
        bytes += 'x';
        putBE32(bytes, quint32(value.size()));
        bytes += value;
        return *this;
    }
    Fields& sampleSpec(const Wave& wave) {
        bytes += 'a';
        bytes += char(wave.format);
        bytes += char(wave.channels);
        putBE32(bytes, wave.rate);
        return *this;
    }
    Fields& channelMap(int channels) {
        bytes += 'm';
        bytes += char(channels);
        bytes += channelPositions(channels);
        return *this;
    }
    Fields& volume(int channels) {
        bytes += 'v';
        bytes += char(channels);
        for (int k = 0; k < channels; ++k)
            putBE32(bytes, NormalVolume);
        return *this;
    }
    // Text properties, each stored with its terminating zero.
    Fields& properties(std::initializer_list<std::pair<const char*, QByteArray>> list) {
        bytes += 'P';
        for (const auto& [key, value] : list) {
            text(key);
            const QByteArray stored = value + '\0';
            u32(quint32(stored.size()));
            arbitrary(stored);
        }
        bytes += 'N';
        return *this;
    }

    // The fields framed as a control packet.
    QByteArray packet() const { return frameHead(quint32(bytes.size()), ControlChannel) + bytes; }

private:
    QByteArray bytes;
};

// Reads a packet's leading numbers.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : at(bytes.constData()), end(at + bytes.size()) {}
    bool u32(quint32& value) {
        if (end - at < 5 || *at != 'L')
            return false;
        value = be32(at + 1);
        at += 5;
        return true;
    }

private:
    const char* at;
    const char* end;
};

// Where the server listens: the addresses in PULSE_SERVER, else the user's and the system's
// sockets. Only local sockets are taken; a network address in PULSE_SERVER is passed over.
QStringList serverSockets() {
    QStringList sockets;
    const QString listed = qEnvironmentVariable("PULSE_SERVER");
    if (!listed.trimmed().isEmpty()) {
        // Split at blanks by hand: a regular expression would bring its engine into memory.
        for (QString entry : listed.simplified().split(u' ', Qt::SkipEmptyParts)) {
            if (entry.startsWith(u'{')) // {machine id}address: this machine's own
                entry = entry.mid(entry.indexOf(u'}') + 1);
            if (entry.startsWith(QLatin1String("unix:")))
                sockets.append(entry.mid(5));
            else if (entry.startsWith(u'/'))
                sockets.append(entry);
        }
        return sockets;
    }
    const QString runtime = qEnvironmentVariable("PULSE_RUNTIME_PATH");
    if (!runtime.isEmpty())
        sockets.append(runtime + QLatin1String("/native"));
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty())
        sockets.append(xdg + QLatin1String("/pulse/native"));
    sockets.append(QStringLiteral("/run/user/%1/pulse/native").arg(getuid()));
    sockets.append(QStringLiteral("/var/run/pulse/native"));
    sockets.removeDuplicates();
    return sockets;
}

// The user's cookie for servers that ask for one; zeros when there is none (a server of the
// same user knows the program by its credentials).
QByteArray cookie() {
    QStringList files;
    const QString named = qEnvironmentVariable("PULSE_COOKIE");
    if (!named.isEmpty())
        files.append(named);
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    files.append((config.isEmpty() ? QDir::homePath() + QLatin1String("/.config") : config) +
                 QLatin1String("/pulse/cookie"));
    files.append(QDir::homePath() + QLatin1String("/.pulse-cookie"));
    for (const QString& name : files) {
        QFile file(name);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.read(CookieBytes);
            if (bytes.size() == CookieBytes)
                return bytes;
        }
    }
    return QByteArray(CookieBytes, '\0');
}

// The latency asked of the server: small, so that a sound starts as soon as it is written.
constexpr int BufferMs = 40;
// After the server went away, a new sound tries to reach it again at most this often.
constexpr qint64 ReconnectMs = 5000;

class NativeSoundBackend : public SoundBackend {
public:
    NativeSoundBackend() {
        wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wake < 0) {
            say("the sound thread could not start");
            return;
        }
        std::lock_guard<std::mutex> lock(mutex);
        connect();
        io = std::thread([this] { run(); });
    }

    ~NativeSoundBackend() override {
        if (wake < 0)
            return;
        {
            std::lock_guard<std::mutex> lock(mutex);
            quit = true;
        }
        wakeThread();
        io.join();
        // Closing the connection ends its streams: nothing plays on after the program.
        if (socket >= 0)
            ::close(socket);
        ::close(wake);
    }

    bool isPlaying() const override {
        std::lock_guard<std::mutex> lock(mutex);
        return play.has_value();
    }

    QString playingPath() const override {
        std::lock_guard<std::mutex> lock(mutex);
        return play ? play->path : QString();
    }

    bool playSound(const QString& path, std::uint32_t flags) override {
        if (wake < 0)
            return path.isEmpty() || QFileInfo(path).isFile();
        if (path.isEmpty()) {
            std::lock_guard<std::mutex> lock(mutex);
            endPlay();
            return true;
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            if ((flags & SND_NOSTOP) && play)
                return false;
        }
        // Read on this thread without the lock: the sound thread goes on meanwhile.
        std::shared_ptr<const Wave> wave = waveFor(path);
        {
            std::lock_guard<std::mutex> lock(mutex);
            // A file that cannot be played is silent; the sound playing before is given up too.
            endPlay();
            if (!wave)
                return false;
            if (socket < 0)
                connect(); // the server went away: try again, now and then
            if (socket < 0)
                return true; // no server: the sound is lost, as on a machine without audio
            play.emplace();
            play->path = path;
            play->wave = wave;
            play->loop = flags & SND_LOOP;
            play->asked.start();
            // While the connection comes up the sound waits for it, and is dropped if it fails.
            if (ready)
                startStream();
        }
        if (!(flags & SND_ASYNC) && !(flags & SND_LOOP))
            waitForEnd();
        return true;
    }

private:
    struct Play {
        QString path;
        std::shared_ptr<const Wave> wave;
        bool loop = false;
        quint32 createTag = 0; // 0: no stream asked for yet
        quint32 channel = ControlChannel; // the stream's, once the server made it
        quint32 drainTag = 0;
        QElapsedTimer asked;
    };

    // A frame on its way to the server: a head (descriptor and fields) and a part of a sound.
    struct Outgoing {
        QByteArray head;
        QByteArray body; // shares the decoded wave's memory
        qsizetype bodyFrom = 0;
        qsizetype bodyBytes = 0;
        quint32 channel = ControlChannel;
        bool credentials = false;
        qsizetype sent = 0;
        qsizetype size() const { return head.size() + bodyBytes; }
    };

    // One line on standard error for the life of the program, however many sounds are lost.
    void say(const char* why) {
        if (said)
            return;
        said = true;
        std::fprintf(stderr, "pairlo: no sound server (%s): playing without sound.\n", why);
    }

    std::shared_ptr<const Wave> waveFor(const QString& path) {
        const QFileInfo info(path);
        if (!info.isFile())
            return nullptr;
        auto found = waves.find(path);
        if (found != waves.end() && found->second->fileSize == info.size() &&
            found->second->modified == info.lastModified())
            return found->second;
        std::shared_ptr<Wave> wave = decodeWave(path);
        if (wave)
            waves[path] = wave;
        else
            waves.erase(path);
        return wave;
    }

    void wakeThread() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof one);
    }

    // Locked. Opens the connection and asks to be let in; the sound thread does the rest.
    void connect() {
        if (socket >= 0 || (lastAttempt.isValid() && lastAttempt.elapsed() < ReconnectMs))
            return;
        lastAttempt.start();
        const QStringList candidates = serverSockets();
        int why = ENOENT;
        for (const QString& candidate : candidates) {
            const QByteArray name = QFile::encodeName(candidate);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (name.size() >= qsizetype(sizeof address.sun_path)) {
                why = ENAMETOOLONG;
                continue;
            }
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (fd < 0) {
                why = errno;
                break;
            }
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                socket = fd;
                break;
            }
            why = errno;
            ::close(fd);
        }
        if (socket < 0) {
            say(candidates.isEmpty() ? "no local server address" : std::strerror(why));
            return;
        }
        ready = false;
        // The server learns who we are from the credentials sent along with the first request.
        authTag = nextTag++;
        Outgoing auth;
        auth.head = Fields()
                        .u32(command::Auth)
                        .u32(authTag)
                        .u32(ProtocolVersion)
                        .arbitrary(cookie())
                        .packet();
        auth.credentials = true;
        send(std::move(auth));
        nameTag = nextTag++;
        send(Fields()
                 .u32(command::SetClientName)
                 .u32(nameTag)
                 .properties({{"application.name", "Pairlo"},
                              {"application.id", "pairlo"},
                              {"application.icon_name", "pairlo"},
                              {"application.process.id", QByteArray::number(getpid())}})
                 .packet());
    }

    // Locked.
    void send(QByteArray packet) {
        Outgoing frame;
        frame.head = std::move(packet);
        send(std::move(frame));
    }
    void send(Outgoing frame) {
        out.push_back(std::move(frame));
        wakeThread();
    }

    // Locked. Queues `bytes` of the sound from `from` for the stream, in frames.
    void sendSound(quint32 channel, const QByteArray& frames, qsizetype from, qsizetype bytes) {
        while (bytes > 0) {
            const qsizetype piece = qMin(bytes, DataFrameBytes);
            Outgoing frame;
            frame.head = frameHead(quint32(piece), channel);
            frame.body = frames;
            frame.bodyFrom = from;
            frame.bodyBytes = piece;
            frame.channel = channel;
            send(std::move(frame));
            from += piece;
            bytes -= piece;
        }
    }

    // Locked; `play` holds a sound without a stream and the connection is ready.
    void startStream() {
        const Wave& wave = *play->wave;
        const qint64 bytesPerSecond = qint64(wave.rate) * wave.frameBytes;
        const quint32 target =
            quint32(qMax<qint64>(wave.frameBytes, bytesPerSecond * BufferMs / 1000 /
                                                      wave.frameBytes * wave.frameBytes));
        const QByteArray name = QFileInfo(play->path).fileName().toUtf8();
        play->createTag = nextTag++;
        send(Fields()
                 .u32(command::CreatePlaybackStream)
                 .u32(play->createTag)
                 .sampleSpec(wave)
                 .channelMap(wave.channels)
                 .u32(Default) // the default sink
                 .text(nullptr)
                 .u32(Default) // longest queue
                 .flag(false)  // not corked
                 .u32(target)  // the latency asked for, in bytes
                 .u32(Default) // prebuffering
                 .u32(Default) // smallest request
                 // A group of its own: streams of one group start together, and the server
                 // refuses a stream whose group already plays.
                 .u32(play->createTag)
                 .volume(wave.channels)
                 // no remapping or remixing limits, format, rate and channels fixed, movable,
                 // fixed rate
                 .flag(false).flag(false).flag(false).flag(false).flag(false).flag(false)
                 .flag(false)
                 .flag(false) // not muted
                 .flag(true)  // the server fits its latency to the one asked for
                 .properties({{"media.role", "event"}, {"media.name", name}})
                 .flag(false).flag(false) // volume not set; no early requests
                 .flag(false).flag(false).flag(false) // mute not set; suspend as usual
                 .flag(false) // volume not relative
                 .flag(false) // no passthrough
                 .u8(0)       // no formats besides the sample spec
                 .packet());
    }

    // Locked: the server ends the stream and drops whatever of it is still queued.
    void deleteStream(quint32 channel) {
        send(Fields().u32(command::DeletePlaybackStream).u32(nextTag++).u32(channel).packet());
    }

    // Locked: stops the sound playing, if any, and forgets it.
    void endPlay() {
        if (!play)
            return;
        if (play->channel != ControlChannel) {
            // What of the sound has not left yet never will.
            const quint32 channel = play->channel;
            std::erase_if(out, [channel](const Outgoing& frame) {
                return frame.channel == channel && frame.sent == 0;
            });
            deleteStream(channel);
        } else if (play->createTag != 0) {
            unwanted.insert(play->createTag); // deleted as soon as the server names it
        }
        play.reset();
    }

    // --- the sound thread ---

    void run() {
        std::unique_lock<std::mutex> lock(mutex);
        while (!quit) {
            pollfd polled[2] = {{wake, POLLIN, 0}, {socket, 0, 0}};
            int count = 1;
            if (socket >= 0) {
                polled[1].events = short(POLLIN | (out.empty() ? 0 : POLLOUT));
                count = 2;
            }
            lock.unlock();
            const int result = ::poll(polled, nfds_t(count), -1);
            lock.lock();
            if (result < 0 && errno != EINTR)
                break;
            if (polled[0].revents & POLLIN) {
                std::uint64_t counted = 0;
                [[maybe_unused]] const ssize_t read = ::read(wake, &counted, sizeof counted);
            }
            // The socket may have been replaced while the lock was free: only its own events count.
            if (count < 2 || polled[1].fd != socket)
                continue;
            if (polled[1].revents & POLLIN)
                receive();
            if (socket >= 0 && (polled[1].revents & (POLLERR | POLLHUP)) &&
                !(polled[1].revents & POLLIN))
                lose("the connection to the server broke");
            if (socket >= 0 && !out.empty())
                flush();
        }
    }

    // Locked: the connection is gone; so is the sound.
    void lose(const char* why) {
        say(why);
        ::close(socket);
        socket = -1;
        ready = false;
        out.clear();
        in.clear();
        unwanted.clear();
        play.reset();
    }

    // Locked: sends what the socket takes now.
    void flush() {
        while (!out.empty()) {
            Outgoing& frame = out.front();
            iovec parts[2];
            int count = 0;
            qsizetype done = frame.sent;
            if (done < frame.head.size()) {
                parts[count++] = {const_cast<char*>(frame.head.constData()) + done,
                                  size_t(frame.head.size() - done)};
                done = 0;
            } else {
                done -= frame.head.size();
            }
            if (frame.bodyBytes > done)
                parts[count++] = {
                    const_cast<char*>(frame.body.constData()) + frame.bodyFrom + done,
                    size_t(frame.bodyBytes - done)};
            msghdr message{};
            message.msg_iov = parts;
            message.msg_iovlen = size_t(count);
            alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))] = {};
            if (frame.credentials && frame.sent == 0) {
                message.msg_control = control;
                message.msg_controllen = sizeof control;
                cmsghdr* header = CMSG_FIRSTHDR(&message);
                header->cmsg_level = SOL_SOCKET;
                header->cmsg_type = SCM_CREDENTIALS;
                header->cmsg_len = CMSG_LEN(sizeof(ucred));
                const ucred who{getpid(), getuid(), getgid()};
                std::memcpy(CMSG_DATA(header), &who, sizeof who);
            }
            const ssize_t sent = ::sendmsg(socket, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                    return;
                lose(std::strerror(errno));
                return;
            }
            frame.sent += sent;
            if (frame.sent < frame.size())
                return;
            out.pop_front();
        }
    }

    // Locked: reads what the server sent and acts on each whole frame.
    void receive() {
        char buffer[16384];
        for (;;) {
            const ssize_t got = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got == 0) {
                lose("the server closed the connection");
                return;
            }
            if (got < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK)
                    break;
                if (errno == EINTR)
                    continue;
                lose(std::strerror(errno));
                return;
            }
            in.append(buffer, got);
        }
        qsizetype at = 0;
        while (in.size() - at >= DescriptorBytes) {
            const quint32 length = be32(in.constData() + at);
            const quint32 channel = be32(in.constData() + at + 4);
            if (length > MaxFrameBytes) {
                lose("the server sent something that is not its protocol");
                return;
            }
            if (in.size() - at - DescriptorBytes < qsizetype(length))
                break;
            const qsizetype body = at + DescriptorBytes;
            at = body + length;
            if (channel == ControlChannel) {
                handle(in.mid(body, length));
                if (socket < 0)
                    return;
            }
        }
        in.remove(0, at);
    }

    // Locked: one packet from the server.
    void handle(const QByteArray& packet) {
        Reader fields(packet);
        quint32 kind = 0;
        quint32 tag = 0;
        if (!fields.u32(kind) || !fields.u32(tag))
            return;
        switch (kind) {
        case command::Reply:
            replied(tag, fields);
            break;
        case command::Error:
            if (tag == authTag || tag == nameTag) {
                lose("the server refused the connection");
            } else if (play && (tag == play->createTag || tag == play->drainTag)) {
                play.reset(); // the server could not play it
            }
            unwanted.erase(tag);
            break;
        case command::Request: {
            quint32 channel = 0;
            quint32 bytes = 0;
            if (play && play->loop && fields.u32(channel) && fields.u32(bytes) &&
                channel == play->channel)
                sendRounds(bytes);
            break;
        }
        case command::PlaybackStreamKilled: {
            quint32 channel = 0;
            if (play && fields.u32(channel) && channel == play->channel)
                play.reset();
            break;
        }
        default:
            break; // news the game has no use for
        }
    }

    void replied(quint32 tag, Reader& fields) {
        if (tag == nameTag) {
            ready = true;
            if (play && play->createTag == 0) {
                // A sound that waited too long for a slow server is no longer wanted.
                if (play->loop || play->asked.elapsed() <= QtSoundDevice::FreshMs)
                    startStream();
                else
                    play.reset();
            }
            return;
        }
        quint32 channel = 0;
        if (unwanted.erase(tag)) {
            if (fields.u32(channel))
                deleteStream(channel);
            return;
        }
        if (!play)
            return;
        if (tag == play->createTag) {
            quint32 sinkInput = 0;
            quint32 wanted = 0;
            if (!fields.u32(channel) || !fields.u32(sinkInput) || !fields.u32(wanted)) {
                play.reset();
                return;
            }
            play->channel = channel;
            if (play->loop) {
                sendRounds(wanted);
                return;
            }
            // The whole sound at once, then the server says when it has played it out.
            sendSound(channel, play->wave->frames, 0, play->wave->frames.size());
            play->drainTag = nextTag++;
            send(Fields().u32(command::DrainPlaybackStream).u32(play->drainTag).u32(channel).packet());
        } else if (tag == play->drainTag) {
            endPlay();
        }
    }

    // Locked: a loop is written round by round, at least what the server asked for.
    void sendRounds(quint32 wanted) {
        const QByteArray& frames = play->wave->frames;
        qint64 due = qMax<qint64>(wanted, 1);
        while (due > 0) {
            sendSound(play->channel, frames, 0, frames.size());
            due -= frames.size();
        }
    }

    // A synchronous sound: the caller waits for its end, with the window still painting,
    // bounded so a stuck server cannot hang the program.
    void waitForEnd() {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30'000 && isPlaying()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
            QThread::msleep(2);
        }
    }

    mutable std::mutex mutex;
    std::thread io;
    int wake = -1;
    bool quit = false;
    int socket = -1;
    bool ready = false; // the server let us in
    quint32 nextTag = 1;
    quint32 authTag = 0;
    quint32 nameTag = 0;
    std::deque<Outgoing> out;
    QByteArray in;
    std::set<quint32> unwanted; // streams asked for and given up before the server made them
    QElapsedTimer lastAttempt;
    bool said = false;
    std::optional<Play> play;
    // Only the window thread reads files and touches this.
    std::map<QString, std::shared_ptr<Wave>> waves;
};

} // namespace
} // namespace pairlo

extern "C" Q_DECL_EXPORT pairlo::SoundBackend* pairlo_create_sound_backend() {
    return new pairlo::NativeSoundBackend;
}
