// The sound call: plays one wave file at a time for the whole program, with the classic flags.
#include "sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

namespace pairlo {

QtSoundDevice::QtSoundDevice() = default;

QtSoundDevice::~QtSoundDevice() {
    if (current)
        current->stop();
}

QSoundEffect* QtSoundDevice::effectFor(const QString& path) {
    auto it = effects.find(path);
    if (it != effects.end())
        return it->second.get();
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return nullptr;
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    QSoundEffect* raw = effect.get();
    effects.emplace(path, std::move(effect));
    return raw;
}

bool QtSoundDevice::isPlaying() const {
    return current && current->isPlaying();
}

QString QtSoundDevice::playingPath() const {
    return current ? currentPath : QString();
}

bool QtSoundDevice::playSound(const QString& path, std::uint32_t flags) {
    if (path.isEmpty()) {
        if (current)
            current->stop();
        current = nullptr;
        currentPath.clear();
        return true;
    }
    if ((flags & SND_NOSTOP) && isPlaying())
        return false;
    QSoundEffect* effect = effectFor(path);
    if (!effect || effect->status() == QSoundEffect::Error) {
        // A file that cannot be played is silent; the sound playing before is given up as well.
        if (current)
            current->stop();
        current = nullptr;
        currentPath.clear();
        return false;
    }
    if (current && current != effect)
        current->stop();
    current = effect;
    currentPath = path;
    effect->setLoopCount((flags & SND_LOOP) ? QSoundEffect::Infinite : 1);
    if (effect->isPlaying())
        effect->stop();
    effect->play();
    if (!(flags & SND_ASYNC) && !(flags & SND_LOOP)) {
        // Synchronous: wait for the end of the sound, bounded so a stuck device cannot hang us.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10'000 &&
               (effect->isPlaying() || effect->status() == QSoundEffect::Loading)) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
            QThread::msleep(1);
        }
    }
    return true;
}

bool RecordingSoundDevice::playSound(const QString& path, std::uint32_t flags) {
    calls.append({path, flags});
    if (path.isEmpty()) {
        playing = false;
        return result;
    }
    if ((flags & SND_NOSTOP) && playing)
        return false;
    return result;
}

QStringList RecordingSoundDevice::playedNames() const {
    QStringList names;
    for (const Call& call : calls)
        if (!call.path.isEmpty())
            names.append(QFileInfo(call.path).fileName());
    return names;
}

} // namespace pairlo
