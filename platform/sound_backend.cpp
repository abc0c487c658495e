// The sound module: plays one wave file at a time through QSoundEffect, with the classic flags.
#include "sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <map>

namespace pairlo {
namespace {

class EffectSoundBackend : public SoundBackend {
public:
    ~EffectSoundBackend() override {
        if (current)
            current->stop();
    }

    bool isPlaying() const override { return current && current->isPlaying(); }

    QString playingPath() const override { return current ? currentPath : QString(); }

    bool playSound(const QString& path, std::uint32_t flags) override {
        if (path.isEmpty()) {
            stopCurrent();
            return true;
        }
        if ((flags & SND_NOSTOP) && isPlaying())
            return false;
        QSoundEffect* effect = effectFor(path);
        if (!effect || effect->status() == QSoundEffect::Error) {
            // A file that cannot be played is silent; the sound playing before is given up too.
            stopCurrent();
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

private:
    void stopCurrent() {
        if (current)
            current->stop();
        current = nullptr;
        currentPath.clear();
    }

    QSoundEffect* effectFor(const QString& path) {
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

    std::map<QString, std::unique_ptr<QSoundEffect>> effects;
    QSoundEffect* current = nullptr;
    QString currentPath;
};

} // namespace
} // namespace pairlo

extern "C" Q_DECL_EXPORT pairlo::SoundBackend* pairlo_create_sound_backend() {
    return new pairlo::EffectSoundBackend;
}
