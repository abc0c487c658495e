// The sound call: plays one wave file at a time for the whole program, with the classic flags.
#include "sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace pairlo {

namespace {

using CreateBackend = SoundBackend* (*)();

// The module beside the program first, then in the library folder of a system-wide install; a
// program run from the build tree falls back to the build's game folder.
QStringList moduleCandidates() {
    const QString name = QStringLiteral("pairlo-sound.so");
    QStringList candidates;
    if (QCoreApplication::instance()) {
        const QDir programs(QCoreApplication::applicationDirPath());
        candidates.append(programs.filePath(name));
#ifdef PAIRLO_SOUND_MODULE_RELATIVE
        candidates.append(QDir::cleanPath(
            programs.filePath(QStringLiteral(PAIRLO_SOUND_MODULE_RELATIVE "/") + name)));
#endif
    }
#ifdef PAIRLO_SOUND_MODULE_DIR
    candidates.append(QDir(QStringLiteral(PAIRLO_SOUND_MODULE_DIR)).filePath(name));
#endif
    return candidates;
}

std::unique_ptr<SoundBackend> loadBackend() {
    for (const QString& candidate : moduleCandidates()) {
        if (!QFileInfo::exists(candidate))
            continue;
        QLibrary module(candidate);
        // The module stays loaded for the life of the program: the backend's code lives there.
        auto create =
            reinterpret_cast<CreateBackend>(module.resolve("pairlo_create_sound_backend"));
        if (create)
            return std::unique_ptr<SoundBackend>(create());
        qWarning("Sound module %s: %s", qPrintable(candidate), qPrintable(module.errorString()));
    }
    qWarning("No sound module found: the game plays without sound.");
    return nullptr;
}

// Starts the device once a window of the program has been exposed and drawn.
class FirstWindowWatch : public QObject {
public:
    explicit FirstWindowWatch(std::function<void()> onShown) : onShown(std::move(onShown)) {
        QCoreApplication::instance()->installEventFilter(this);
        // Should no window ever be exposed, the sound still comes up.
        QTimer::singleShot(FallbackMs, this, [this] { fire(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            // The window draws itself while the expose is handled; the start waits until after.
            if (window && window->isExposed())
                QTimer::singleShot(0, this, [this] { fire(); });
        }
        return false;
    }

private:
    static constexpr int FallbackMs = 1000;

    void fire() {
        if (fired)
            return;
        fired = true;
        QCoreApplication::instance()->removeEventFilter(this);
        onShown();
    }

    std::function<void()> onShown;
    bool fired = false;
};

bool isPlayableFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

} // namespace

QtSoundDevice::QtSoundDevice(Start start) : started(start == Start::OnFirstSound) {}

QtSoundDevice::~QtSoundDevice() = default;

SoundBackend* QtSoundDevice::backendNow() {
    if (!loadTried) {
        loadTried = true;
        backend = loadBackend();
    }
    return backend.get();
}

bool QtSoundDevice::hasBackend() {
    return backendNow() != nullptr;
}

void QtSoundDevice::start() {
    if (started)
        return;
    started = true;
    firstWindowWatch.reset();
    if (!held)
        return;
    const Held request = *held;
    held.reset();
    // A looping sound is still wanted however late it starts; a short one only while fresh.
    const bool fresh = request.asked.elapsed() <= FreshMs;
    if (fresh || (request.flags & SND_LOOP)) {
        if (SoundBackend* device = backendNow())
            device->playSound(request.path, request.flags);
    }
}

void QtSoundDevice::startAfterFirstWindow() {
    if (started || firstWindowWatch)
        return;
    firstWindowWatch = std::make_unique<FirstWindowWatch>([this] { start(); });
}

bool QtSoundDevice::isPlaying() const {
    if (!started)
        return held.has_value();
    return backend && backend->isPlaying();
}

QString QtSoundDevice::playingPath() const {
    if (!started)
        return held ? held->path : QString();
    return backend ? backend->playingPath() : QString();
}

bool QtSoundDevice::playSound(const QString& path, std::uint32_t flags) {
    if (started) {
        // Nothing can be playing before the first sound: stopping needs no backend.
        if (path.isEmpty() && !loadTried)
            return true;
        if (SoundDevice* device = backendNow())
            return device->playSound(path, flags);
        // Without the module every sound is silent, answered as on a machine without audio.
        return path.isEmpty() || isPlayableFile(path);
    }
    // Held: the latest request stands for the sound that would be playing now.
    if (path.isEmpty()) {
        held.reset();
        return true;
    }
    if ((flags & SND_NOSTOP) && held)
        return false;
    if (!isPlayableFile(path)) {
        held.reset();
        return false;
    }
    held = Held{path, flags, {}};
    held->asked.start();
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
