// The sound call: plays one wave file at a time for the whole program, with the classic flags.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

class QSoundEffect;

namespace pairlo {

inline constexpr std::uint32_t SND_SYNC = 0x0000;
inline constexpr std::uint32_t SND_ASYNC = 0x0001;
inline constexpr std::uint32_t SND_NODEFAULT = 0x0002;
inline constexpr std::uint32_t SND_LOOP = 0x0008;
inline constexpr std::uint32_t SND_NOSTOP = 0x0010;

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Plays `path` with `flags`. An empty path stops the sound playing and returns true. With
    // SND_NOSTOP a playing sound is left alone and the call returns false. A missing or bad file
    // plays nothing and returns false. Otherwise the new sound cuts off the old one.
    virtual bool playSound(const QString& path, std::uint32_t flags) = 0;
};

// QSoundEffect per file, loaded once and kept for the life of the program.
class QtSoundDevice : public SoundDevice {
public:
    QtSoundDevice();
    ~QtSoundDevice() override;
    bool playSound(const QString& path, std::uint32_t flags) override;
    bool isPlaying() const;
    QString playingPath() const;

private:
    QSoundEffect* effectFor(const QString& path);
    std::map<QString, std::unique_ptr<QSoundEffect>> effects;
    QSoundEffect* current = nullptr;
    QString currentPath;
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
