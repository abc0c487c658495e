// The sound call: plays one wave file at a time for the whole program, with the classic flags.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QObject;

namespace pairlo {

inline constexpr std::uint32_t SND_ASYNC = 0x0001;
inline constexpr std::uint32_t SND_NODEFAULT = 0x0002;
inline constexpr std::uint32_t SND_LOOP = 0x0008;
inline constexpr std::uint32_t SND_NOSTOP = 0x0010;

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Plays `path` with `flags` and returns at once: the caller never waits for a sound. An
    // empty path stops the sound playing and returns true. With SND_NOSTOP a playing sound is
    // left alone and the call returns false. A missing or bad file plays nothing and returns
    // false. Otherwise the new sound cuts off the old one.
    virtual bool playSound(const QString& path, std::uint32_t flags) = 0;
};

// The device that does the playing: a client of the desktop's sound server, each file decoded
// once and kept for the life of the program. It lives in a module of its own (pairlo-sound.so),
// so that a program pays for the sound library and the server connection only once it has
// something to play. Without a server every sound is silent, and it says so once on stderr.
class SoundBackend : public SoundDevice {
public:
    virtual bool isPlaying() const = 0;
    virtual QString playingPath() const = 0;
};

// The programs' sound device. The backend module is loaded on the first sound; a deferred device
// instead holds its requests until start() and then plays the latest one if it is still fresh,
// so that the first window shows without waiting for the sound machinery.
class QtSoundDevice : public SoundDevice {
public:
    enum class Start { OnFirstSound, Deferred };
    // A held request older than this is dropped: a late click is worse than none.
    static constexpr qint64 FreshMs = 1500;

    explicit QtSoundDevice(Start start = Start::OnFirstSound);
    ~QtSoundDevice() override;
    bool playSound(const QString& path, std::uint32_t flags) override;
    bool isPlaying() const;
    QString playingPath() const;

    // Loads the backend now and plays the held request, if any and still fresh.
    void start();
    // Calls start() once the first window has been drawn.
    void startAfterFirstWindow();
    // False when the backend module could not be loaded: every sound is then silent.
    bool hasBackend();

private:
    struct Held {
        QString path;
        std::uint32_t flags;
        QElapsedTimer asked;
    };
    SoundBackend* backendNow();

    std::unique_ptr<SoundBackend> backend;
    bool loadTried = false;
    bool started;
    std::optional<Held> held;
    std::unique_ptr<QObject> firstWindowWatch;
};

// Records every call for tests; `playing` simulates a sound still playing for SND_NOSTOP.
class RecordingSoundDevice : public SoundDevice {
public:
    struct Call {
        QString path;
        std::uint32_t flags;
    };
    bool playSound(const QString& path, std::uint32_t flags) override;

    QList<Call> calls;
    // File names (without folder) of the calls that asked for a sound, in order.
    QStringList playedNames() const;
    bool playing = false;
    bool result = true;
};

} // namespace pairlo
