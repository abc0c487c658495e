// The sound module: plays one wave file at a time through the desktop's PulseAudio server (or
// PipeWire's PulseAudio service), with the classic flags.
//
// Each wave file is read and decoded once and kept in memory. A sound is a playback stream of
// its own in the file's own format, fed from that memory in small pieces by the client library's
// thread, so the window thread never waits for the server: it only takes the lock, hands the
// request over and returns. Cutting a sound off ends its stream, so nothing of it is left to
// sound later.
#include "sound.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <pulse/pulseaudio.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace pairlo {
namespace {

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
            wave->spec.rate = rate;
            wave->spec.channels = quint8(qMin<quint16>(channels, 255));
            haveFormat = format != PA_SAMPLE_INVALID && channels <= PA_CHANNELS_MAX &&
                         pa_sample_spec_valid(&wave->spec);
        } else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat) {
            const size_t frame = pa_frame_size(&wave->spec);
            const qint64 whole = available - available % qint64(frame);
            wave->frames = bytes.mid(body, whole);
            break;
        }
        at = body + length + (length & 1);
    }
    if (!haveFormat || wave->frames.isEmpty())
        return nullptr;
    return wave;
}

// The latency asked of the server: small, so that a sound starts as soon as it is written. The
// stream still takes a whole sound at once (see feed()).
constexpr pa_usec_t BufferUsec = 40'000;
// After the server went away, a new sound tries to reach it again at most this often.
constexpr qint64 ReconnectMs = 5000;

class PulseSoundBackend : public SoundBackend {
public:
    PulseSoundBackend() {
        loop = pa_threaded_mainloop_new();
        if (!loop || pa_threaded_mainloop_start(loop) < 0) {
            say("the sound library could not start");
            return;
        }
        Locked lock(loop);
        connect();
    }

    ~PulseSoundBackend() override {
        if (!loop)
            return;
        {
            Locked lock(loop);
            endPlay();
            dropContext();
        }
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
    }

    bool isPlaying() const override {
        if (!loop)
            return false;
        Locked lock(loop);
        return play.has_value();
    }

    QString playingPath() const override {
        if (!loop)
            return QString();
        Locked lock(loop);
        return play ? play->path : QString();
    }

    bool playSound(const QString& path, std::uint32_t flags) override {
        if (!loop)
            return path.isEmpty() || QFileInfo(path).isFile();
        if (path.isEmpty()) {
            Locked lock(loop);
            endPlay();
            return true;
        }
        {
            Locked lock(loop);
            if ((flags & SND_NOSTOP) && play)
                return false;
        }
        // Read on this thread without the lock: the client thread goes on feeding meanwhile.
        std::shared_ptr<const Wave> wave = waveFor(path);
        {
            Locked lock(loop);
            // A file that cannot be played is silent; the sound playing before is given up too.
            endPlay();
            if (!wave)
                return false;
            if (!context)
                connect(); // the server went away: try again, now and then
            if (!context)
                return true; // no server: the sound is lost, as on a machine without audio
            play = Play{path, wave, bool(flags & SND_LOOP), nullptr, false, false, {}};
            play->asked.start();
            // While the connection comes up the sound waits for it, and is dropped if it fails.
            if (pa_context_get_state(context) == PA_CONTEXT_READY)
                startStream();
        }
        if (!(flags & SND_ASYNC) && !(flags & SND_LOOP))
            waitForEnd();
        return true;
    }

private:
    struct Locked {
        explicit Locked(pa_threaded_mainloop* loop) : loop(loop) {
            pa_threaded_mainloop_lock(loop);
        }
        ~Locked() { pa_threaded_mainloop_unlock(loop); }
        pa_threaded_mainloop* loop;
    };

    struct Play {
        QString path;
        std::shared_ptr<const Wave> wave;
        bool loop;
        pa_stream* stream;
        bool written; // every frame is with the server; the end is near
        bool draining;
        QElapsedTimer asked;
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

    // Locked.
    void connect() {
        if (lastAttempt.isValid() && lastAttempt.elapsed() < ReconnectMs)
            return;
        lastAttempt.start();
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Pairlo");
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "pairlo");
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "pairlo");
        context =
            pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), "Pairlo", properties);
        pa_proplist_free(properties);
        if (!context) {
            say("the sound library could not start");
            return;
        }
        pa_context_set_state_callback(context, &PulseSoundBackend::contextChanged, this);
        // Never start a server of our own: a desktop without one stays quiet.
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            say(pa_strerror(pa_context_errno(context)));
            dropContext();
        }
    }

    // Locked.
    void dropContext() {
        if (!context)
            return;
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }

    static void contextChanged(pa_context* c, void* self) {
        auto* backend = static_cast<PulseSoundBackend*>(self);
        switch (pa_context_get_state(c)) {
        case PA_CONTEXT_READY:
            if (backend->play && !backend->play->stream) {
                // A sound that waited too long for a slow server is no longer wanted.
                if (backend->play->loop || backend->play->asked.elapsed() <= QtSoundDevice::FreshMs)
                    backend->startStream();
                else
                    backend->play.reset();
            }
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            backend->say(pa_strerror(pa_context_errno(c)));
            backend->endPlay();
            backend->dropContext();
            break;
        default:
            break;
        }
        pa_threaded_mainloop_signal(backend->loop, 0);
    }

    // Locked; `play` holds a sound without a stream and the context is ready.
    void startStream() {
        const Wave& wave = *play->wave;
        pa_channel_map map;
        pa_channel_map_init_extend(&map, wave.spec.channels, PA_CHANNEL_MAP_WAVEEX);
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
        const QByteArray name = QFileInfo(play->path).fileName().toUtf8();
        pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, name.constData());
        pa_stream* stream =
            pa_stream_new_with_proplist(context, name.constData(), &wave.spec, &map, properties);
        pa_proplist_free(properties);
        if (!stream) {
            play.reset();
            return;
        }
        play->stream = stream;
        pa_stream_set_state_callback(stream, &PulseSoundBackend::streamChanged, this);
        pa_stream_set_write_callback(stream, &PulseSoundBackend::streamWants, this);
        pa_buffer_attr buffer;
        buffer.maxlength = std::uint32_t(-1);
        buffer.tlength = std::uint32_t(pa_usec_to_bytes(BufferUsec, &wave.spec));
        buffer.prebuf = std::uint32_t(-1);
        buffer.minreq = std::uint32_t(-1);
        buffer.fragsize = std::uint32_t(-1);
        const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY);
        if (pa_stream_connect_playback(stream, nullptr, &buffer, flags, nullptr, nullptr) < 0)
            endPlay();
    }

    // Locked: stops the sound playing, if any, and forgets it.
    void endPlay() {
        if (!play)
            return;
        if (pa_stream* stream = play->stream) {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
        play.reset();
        pa_threaded_mainloop_signal(loop, 0);
    }

    bool isCurrent(pa_stream* stream) const { return play && play->stream == stream; }

    static void streamChanged(pa_stream* stream, void* self) {
        auto* backend = static_cast<PulseSoundBackend*>(self);
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if ((state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) &&
            backend->isCurrent(stream))
            backend->endPlay();
    }

    static void streamWants(pa_stream* stream, size_t bytes, void* self) {
        auto* backend = static_cast<PulseSoundBackend*>(self);
        if (backend->isCurrent(stream))
            backend->feed(bytes);
    }

    // Writes the rest of the sound at once, whatever the server asked for: it is small, and once
    // the server holds it a busy moment of this process cannot make it stutter. A loop is written
    // round by round, at least what was asked for. Once every frame is written the stream
    // drains, and the sound ends when the server has played it out.
    void feed(size_t bytes) {
        Play& current = *play;
        const QByteArray& frames = current.wave->frames;
        size_t wanted = current.loop ? bytes : size_t(frames.size());
        while (wanted > 0 && !current.written) {
            if (pa_stream_write(current.stream, frames.constData(), size_t(frames.size()), nullptr,
                                0, PA_SEEK_RELATIVE) < 0) {
                endPlay();
                return;
            }
            wanted -= qMin(wanted, size_t(frames.size()));
            current.written = !current.loop;
        }
        if (current.written && !current.draining) {
            current.draining = true;
            if (pa_operation* drain =
                    pa_stream_drain(current.stream, &PulseSoundBackend::drained, this))
                pa_operation_unref(drain);
        }
    }

    static void drained(pa_stream* stream, int, void* self) {
        auto* backend = static_cast<PulseSoundBackend*>(self);
        if (backend->isCurrent(stream))
            backend->endPlay();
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

    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    QElapsedTimer lastAttempt;
    bool said = false;
    std::optional<Play> play;
    // Only the window thread reads files and touches this.
    std::map<QString, std::shared_ptr<Wave>> waves;
};

} // namespace
} // namespace pairlo

extern "C" Q_DECL_EXPORT pairlo::SoundBackend* pairlo_create_sound_backend() {
    return new pairlo::PulseSoundBackend;
}
