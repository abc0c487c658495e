// The sound module: plays one wave file at a time through the desktop's sound server (PulseAudio,
// or PipeWire through its PulseAudio service), with the classic flags.
//
// Each wave file is read and decoded once and kept in memory. A sound is a playback stream of
// its own in the file's own format, and the whole sound is handed to the server at once: once
// the server holds it, a busy moment of this process cannot make it stutter. Cutting a sound off
// deletes its stream, so nothing of it is left to sound later.
//
// The server's own client library does the talking (its address list, client.conf, cookies,
// network servers), on a thread of the module's own that runs the library's main loop. The
// window thread never calls into the library and never waits for that thread: it takes a lock
// of its own, held only to read or leave a request, wakes the thread and returns.
//
// A broken server must not cost the player the window or the memory. The library reads one
// frame at a time and refuses frames over 16 MB, but it follows a server that never answers for
// 30 s, keeps reading a server that floods the connection for ever, and plays whatever a server
// that froze for a while finally gets to. So the thread watches the connection itself: a server
// that does not answer within a few seconds, or keeps the thread busier than any sound could, is
// left and tried again later; a sound that could not start soon after it was asked for is dropped;
// a loop is never written far ahead of what has played, whatever the server asks for.
#include "sound.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <pulse/pulseaudio.h>

#include <cstdio>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <malloc.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace pairlo {
namespace {

// --- wave files ---

// A decoded wave file: its format and its frames, as the server takes them.
struct Wave {
    pa_sample_spec spec{};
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
            pa_sample_format_t format = PA_SAMPLE_INVALID;
            if (tag == 1 && bits == 8)
                format = PA_SAMPLE_U8;
            else if (tag == 1 && bits == 16)
                format = PA_SAMPLE_S16LE;
            else if (tag == 1 && bits == 24)
                format = PA_SAMPLE_S24LE;
            else if (tag == 1 && bits == 32)
                format = PA_SAMPLE_S32LE;
            else if (tag == 3 && bits == 32)
                format = PA_SAMPLE_FLOAT32LE;
            wave->spec.format = format;
            wave->spec.channels = quint8(qMin<quint16>(channels, PA_CHANNELS_MAX));
            wave->spec.rate = rate;
            haveFormat = channels <= PA_CHANNELS_MAX && pa_sample_spec_valid(&wave->spec);
        } else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat) {
            const qint64 frame = qint64(pa_frame_size(&wave->spec));
            wave->frames = bytes.mid(body, available - available % frame);
            break;
        }
        at = body + length + (length & 1);
    }
    if (!haveFormat || wave->frames.isEmpty())
        return nullptr;
    return wave;
}

// --- timing of the connection ---

// The latency asked of the server: small, so that a sound starts as soon as it is written.
constexpr pa_usec_t BufferUsec = 40'000;
// A sound the server has not taken this soon after it was asked for is dropped rather than
// played late: the game's quickest sounds follow each other within a few hundred milliseconds
// (a card, then its pair's chime), so a later one belongs to a move the player has left behind.
// A first sound, which waits for the connection, comes out well within it.
constexpr qint64 FreshMs = 500;
// A server that has not let us in, or not made a stream asked of it, within this long is taken
// for a frozen one.
constexpr qint64 AnswerMs = 3000;
// After the server went away or failed us, a new sound tries to reach it again at most this often.
constexpr qint64 ReconnectMs = 5000;
// The server sends a few short packets a sound (a reply, its calls for more of a loop), so the
// main loop handles a handful of events a sound and finds at most a few hundred bytes waiting on
// the connection. More than these in a second mean the server is flooding the connection.
constexpr int FloodEventsPerSecond = 5000;
constexpr qint64 FloodBytesPerSecond = 4 * 1024 * 1024;
// After this much, what the library read is given back to the system.
constexpr qint64 TrimBytes = 1024 * 1024;
// A loop is written at most this far ahead of the time it has played, whatever the server asks.
constexpr qint64 LoopAheadMs = 2000;

class PulseSoundBackend : public SoundBackend {
public:
    PulseSoundBackend() {
        wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        loop = pa_mainloop_new();
        if (wake < 0 || !loop) {
            say("the sound library could not start");
            return;
        }
        pa_mainloop_api* api = pa_mainloop_get_api(loop);
        api->io_new(api, wake, PA_IO_EVENT_INPUT, &PulseSoundBackend::woken, this);
        pa_mainloop_set_poll_func(loop, &PulseSoundBackend::pollAndWeigh, this);
        thread = std::thread([this] { run(); });
    }

    ~PulseSoundBackend() override {
        if (thread.joinable()) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                quit = true;
            }
            wakeThread();
            thread.join();
        }
        if (loop)
            pa_mainloop_free(loop);
        if (wake >= 0)
            ::close(wake);
    }

    bool isPlaying() const override {
        std::lock_guard<std::mutex> lock(mutex);
        return playing.has_value();
    }

    QString playingPath() const override {
        std::lock_guard<std::mutex> lock(mutex);
        return playing ? playing->path : QString();
    }

    bool playSound(const QString& path, std::uint32_t flags) override {
        if (!thread.joinable())
            return path.isEmpty() || QFileInfo(path).isFile();
        if (path.isEmpty()) {
            ask(Request{});
            return true;
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            if ((flags & SND_NOSTOP) && playing)
                return false;
        }
        // Read on this thread without the lock: the sound thread goes on meanwhile.
        std::shared_ptr<const Wave> wave = waveFor(path);
        if (!wave) {
            // A file that cannot be played is silent; the sound playing before is given up too.
            ask(Request{});
            return false;
        }
        Request request;
        request.path = path;
        request.wave = std::move(wave);
        request.loop = flags & SND_LOOP;
        request.asked.start();
        // Without a server the sound is lost, as on a machine without audio.
        ask(std::move(request));
        return true;
    }

private:
    // What the window thread asks of the sound thread: a sound, or silence (no wave).
    struct Request {
        quint64 id = 0;
        QString path;
        std::shared_ptr<const Wave> wave;
        bool loop = false;
        QElapsedTimer asked;
    };

    // The sound the window thread takes for playing, until the sound thread says it ended.
    struct Playing {
        quint64 id;
        QString path;
    };

    // A playback stream and what the sound thread knows of it.
    struct Stream {
        PulseSoundBackend* backend = nullptr;
        pa_stream* stream = nullptr;
        quint64 id = 0;
        std::shared_ptr<const Wave> wave;
        bool loop = false;
        QElapsedTimer asked;
        bool current = true; // false: cut off, deleted as soon as the server lets us
        qint64 written = 0;
        bool draining = false;
        pa_operation* drain = nullptr;
        bool ended = false;
        bool deleted = false;
        QElapsedTimer playingSince; // a loop's, from its first write
    };

    // --- the window thread ---

    // Leaves the request for the sound thread, replacing any it has not taken yet: only the
    // latest sound matters. While the server is known to be away and not yet due for another
    // try, a sound is dropped.
    void ask(Request request) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            playing.reset();
            if (request.wave && away.isValid() && away.elapsed() < ReconnectMs) {
                pending = Request{}; // silence what may still be playing
            } else {
                request.id = ++lastId;
                if (request.wave)
                    playing = Playing{request.id, request.path};
                pending = std::move(request);
            }
        }
        wakeThread();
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

    // --- the sound thread ---

    void run() {
        QElapsedTimer window;
        window.start();
        int eventsInWindow = 0;
        // The connection comes up now, so that the first sound need not wait for it.
        connect();
        for (;;) {
            std::optional<Request> request;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (quit)
                    break;
                request.swap(pending);
            }
            if (request)
                take(std::move(*request));
            watch();
            // The guards need a look now and then while something waits on the server, and the
            // flood check once the second in which the server last sent something is over.
            const bool waiting = wanted || !streams.empty() ||
                                 (context && pa_context_get_state(context) != PA_CONTEXT_READY);
            int timeoutUs = waiting ? 50'000 : -1;
            if (!waiting && (eventsInWindow > 0 || waitingBytes > 0))
                timeoutUs = int(qMax<qint64>(0, 1000 - window.elapsed()) * 1000);
            if (pa_mainloop_prepare(loop, timeoutUs) < 0 || pa_mainloop_poll(loop) < 0)
                break;
            const int dispatched = pa_mainloop_dispatch(loop);
            if (dispatched < 0)
                break;
            eventsInWindow += dispatched;
            if (window.elapsed() >= 1000) {
                const qint64 ms = window.elapsed();
                if (context && (eventsInWindow > FloodEventsPerSecond * ms / 1000 ||
                                waitingBytes > FloodBytesPerSecond * ms / 1000))
                    lose("the server floods the connection");
                // The library reads a frame into one block of its size, up to 16 MB; once such
                // blocks are freed the allocator keeps their pages for the next one (it raises
                // its thresholds after the first), so they are given back here.
                if (waitingBytes > TrimBytes)
                    malloc_trim(0);
                window.restart();
                eventsInWindow = 0;
                waitingBytes = 0;
            }
        }
        dropContext();
    }

    // The main loop's poll, which also weighs what the server has sent: the bytes waiting on
    // every descriptor found readable (the connection; the loop's own doorbells hold a few bytes
    // at most), counted each time, so a connection kept full counts over and over.
    static int pollAndWeigh(pollfd* polled, unsigned long count, int timeout, void* self) {
        const int result = ::poll(polled, count, timeout);
        auto* backend = static_cast<PulseSoundBackend*>(self);
        for (unsigned long k = 0; result > 0 && k < count; ++k) {
            int waiting = 0;
            if ((polled[k].revents & POLLIN) && polled[k].fd != backend->wake &&
                ::ioctl(polled[k].fd, FIONREAD, &waiting) == 0 && waiting > 0)
                backend->waitingBytes += waiting;
        }
        return result;
    }

    // The eventfd's count is only a doorbell: the request itself waits under the lock.
    static void woken(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void*) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t got = ::read(fd, &count, sizeof count);
    }

    // A sound still worth starting: a loop however late, a short one only soon after it was asked.
    static bool isFresh(const Request& request) {
        return request.loop || request.asked.elapsed() <= FreshMs;
    }

    // Takes the window thread's latest request. Whatever played before is cut off.
    void take(Request request) {
        cut();
        wanted.reset();
        if (!request.wave)
            return;
        wanted = std::move(request);
        if (!context)
            connect();
        else if (pa_context_get_state(context) == PA_CONTEXT_READY)
            startStream();
    }

    // Checks the connection and the streams after every turn of the loop.
    void watch() {
        if (context) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
                lose(pa_strerror(pa_context_errno(context)));
            } else if (state != PA_CONTEXT_READY && connecting.elapsed() > AnswerMs) {
                lose("the server does not answer");
            } else if (state == PA_CONTEXT_READY && wanted && isFresh(*wanted)) {
                startStream();
            }
        }
        // A sound that waited too long for a slow server is no longer wanted.
        if (wanted && !isFresh(*wanted))
            drop();
        for (auto it = streams.begin(); it != streams.end();) {
            Stream& s = **it;
            const pa_stream_state_t state = pa_stream_get_state(s.stream);
            if (s.current && (s.ended || !PA_STREAM_IS_GOOD(state))) {
                finish(s);
            } else if (state == PA_STREAM_CREATING) {
                if (s.asked.elapsed() > AnswerMs) {
                    lose("the server does not answer");
                    return;
                }
                if (s.current && !s.loop && s.asked.elapsed() > FreshMs)
                    finish(s); // too late to play; deleted once the server makes it
            }
            if (!s.current)
                deleteStream(s);
            if (!s.current && !PA_STREAM_IS_GOOD(pa_stream_get_state(s.stream))) {
                release(s);
                it = streams.erase(it);
            } else {
                ++it;
            }
        }
    }

    // One line on standard error for the life of the program, however many sounds are lost.
    void say(const char* why) {
        if (said)
            return;
        said = true;
        std::fprintf(stderr, "pairlo: no sound server (%s): playing without sound.\n", why);
    }

    void connect() {
        if (lastAttempt.isValid() && lastAttempt.elapsed() < ReconnectMs) {
            drop();
            return;
        }
        lastAttempt.start();
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Pairlo");
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "pairlo");
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "pairlo");
        context = pa_context_new_with_proplist(pa_mainloop_get_api(loop), "Pairlo", properties);
        pa_proplist_free(properties);
        if (!context) {
            lose("the sound library could not start");
            return;
        }
        connecting.start();
        // Never start a server of our own: a desktop without one stays quiet.
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            lose(pa_strerror(pa_context_errno(context)));
    }

    // The connection is gone, or given up; so is the sound. The next try waits a while, and
    // until then the window thread drops its sounds at once.
    void lose(const char* why) {
        say(why);
        dropContext();
        drop();
        malloc_trim(0); // what the library read of a broken server goes back to the system
        std::lock_guard<std::mutex> lock(mutex);
        away.start();
    }

    void dropContext() {
        for (auto& s : streams)
            release(*s);
        streams.clear();
        if (!context)
            return;
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }

    // The sound waiting for the connection is given up.
    void drop() {
        if (!wanted)
            return;
        setPlayingEnded(wanted->id);
        wanted.reset();
    }

    void setPlayingEnded(quint64 id) {
        std::lock_guard<std::mutex> lock(mutex);
        if (playing && playing->id == id)
            playing.reset();
    }

    // The context is ready and `wanted` holds a sound.
    void startStream() {
        Request request = std::move(*wanted);
        wanted.reset();
        const Wave& wave = *request.wave;
        pa_channel_map map;
        pa_channel_map_init_extend(&map, wave.spec.channels, PA_CHANNEL_MAP_WAVEEX);
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
        const QByteArray name = QFileInfo(request.path).fileName().toUtf8();
        pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, name.constData());
        pa_stream* stream =
            pa_stream_new_with_proplist(context, name.constData(), &wave.spec, &map, properties);
        pa_proplist_free(properties);
        if (!stream) {
            setPlayingEnded(request.id);
            return;
        }
        auto s = std::make_unique<Stream>();
        s->backend = this;
        s->stream = stream;
        s->id = request.id;
        s->wave = request.wave;
        s->loop = request.loop;
        s->asked = request.asked;
        pa_stream_set_write_callback(stream, &PulseSoundBackend::streamWants, s.get());
        pa_buffer_attr buffer;
        buffer.maxlength = std::uint32_t(-1);
        buffer.tlength = std::uint32_t(pa_usec_to_bytes(BufferUsec, &wave.spec));
        buffer.prebuf = std::uint32_t(-1);
        buffer.minreq = std::uint32_t(-1);
        buffer.fragsize = std::uint32_t(-1);
        // Each stream is a synchronisation group of its own (the library's choice without a
        // stream to sync with): a new sound never waits for, nor is refused by, the one cut off.
        if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                       nullptr) < 0)
            s->ended = true;
        streams.push_back(std::move(s));
    }

    // The stream's sound is over, or cut off: it is deleted now or as soon as the server made it.
    void finish(Stream& s) {
        if (!s.current)
            return;
        s.current = false;
        setPlayingEnded(s.id);
        deleteStream(s);
    }

    // Asks the server once to delete the stream, as soon as it has made it.
    static void deleteStream(Stream& s) {
        if (!s.deleted && pa_stream_get_state(s.stream) == PA_STREAM_READY) {
            s.deleted = true;
            pa_stream_disconnect(s.stream);
        }
    }

    // Cuts off the sound playing, if any.
    void cut() {
        for (auto& s : streams)
            finish(*s);
    }

    static void release(Stream& s) {
        pa_stream_set_write_callback(s.stream, nullptr, nullptr);
        if (s.drain) {
            pa_operation_cancel(s.drain);
            pa_operation_unref(s.drain);
            s.drain = nullptr;
        }
        deleteStream(s);
        pa_stream_unref(s.stream);
        s.stream = nullptr;
    }

    static void streamWants(pa_stream*, size_t bytes, void* self) {
        auto& s = *static_cast<Stream*>(self);
        if (s.current && !s.ended)
            s.backend->feed(s, bytes);
    }

    // A sound goes to the server whole, as far as the stream's buffer takes it, then the rest as
    // the server asks. A loop is written round by round, what the server asks for but never far
    // ahead of the time it has played. Once every frame is written the stream drains, and the
    // sound ends when the server has played it out.
    void feed(Stream& s, size_t asked) {
        if (s.asked.elapsed() > FreshMs && !s.loop && s.written == 0) {
            s.ended = true; // it could only sound late
            return;
        }
        const QByteArray& frames = s.wave->frames;
        const qint64 total = frames.size();
        if (s.loop) {
            if (!s.playingSince.isValid())
                s.playingSince.start();
            const qint64 bytesPerSecond = qint64(pa_bytes_per_second(&s.wave->spec));
            const qint64 limit =
                (s.playingSince.elapsed() + LoopAheadMs) * bytesPerSecond / 1000 + total;
            qint64 due = qMax<qint64>(qint64(asked), 1);
            while (due > 0 && s.written + total <= limit) {
                if (pa_stream_write(s.stream, frames.constData(), size_t(total), nullptr, 0,
                                    PA_SEEK_RELATIVE) < 0) {
                    s.ended = true;
                    return;
                }
                s.written += total;
                due -= total;
            }
            return;
        }
        qint64 room = qint64(asked);
        if (s.written == 0)
            if (const pa_buffer_attr* attributes = pa_stream_get_buffer_attr(s.stream))
                room = qMax<qint64>(room, attributes->maxlength);
        const qint64 piece = qMin(total - s.written, room);
        if (piece > 0 && pa_stream_write(s.stream, frames.constData() + s.written, size_t(piece),
                                         nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            s.ended = true;
            return;
        }
        s.written += piece;
        if (s.written == total && !s.draining) {
            s.draining = true;
            s.drain = pa_stream_drain(s.stream, &PulseSoundBackend::drained, &s);
        }
    }

    static void drained(pa_stream*, int, void* self) { static_cast<Stream*>(self)->ended = true; }

    // Set up by the constructor, then the sound thread's alone.
    int wake = -1;
    pa_mainloop* loop = nullptr;
    std::thread thread;

    // The sound thread's.
    pa_context* context = nullptr;
    QElapsedTimer connecting;
    QElapsedTimer lastAttempt;
    bool said = false;
    qint64 waitingBytes = 0;       // weighed since the flood check last looked
    std::optional<Request> wanted; // waits for the connection
    std::list<std::unique_ptr<Stream>> streams;

    // Shared, under the lock.
    mutable std::mutex mutex;
    bool quit = false;
    quint64 lastId = 0;
    std::optional<Request> pending;
    std::optional<Playing> playing;
    QElapsedTimer away; // since the server was last lost

    // Only the window thread reads files and touches this.
    std::map<QString, std::shared_ptr<Wave>> waves;
};

} // namespace
} // namespace pairlo

extern "C" Q_DECL_EXPORT pairlo::SoundBackend* pairlo_create_sound_backend() {
    return new pairlo::PulseSoundBackend;
}
