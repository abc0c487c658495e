// The platform faked at its boundary, as every test uses it: virtual time, recorded sounds,
// messages and program starts, a fixed screen and a seeded generator, over a game folder in a
// temporary directory.
#pragma once

#include "platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace pairlo::testing {

// Recorded messages that also note how many files the editor had been given when each came up.
class FakeMessages : public RecordingMessages {
public:
    explicit FakeMessages(const RecordingLauncher& launcher) : launcher(launcher) {}
    void show(const QString& text, const QString& title, MessageIcon icon) override {
        editorOpensBefore.append(launcher.opened.size());
        RecordingMessages::show(text, title, icon);
    }
    QList<qsizetype> editorOpensBefore;

private:
    const RecordingLauncher& launcher;
};

struct FakePlatform {
    // The game folder is the temporary directory itself, or a folder of that name inside it.
    explicit FakePlatform(quint64 seed = 7, const QString& gameFolderName = {})
        : gameFolder(gameFolderName.isEmpty() ? folder.path() : folder.filePath(gameFolderName)),
          random(seed) {
        QDir().mkpath(gameFolder);
    }
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    QTemporaryDir folder;
    QString gameFolder;
    ManualTimerHost timers;
    RecordingSoundDevice sound;
    RecordingLauncher launcher;
    FakeMessages messages{launcher};
    FixedScreenMetrics screen{1280};
    Random random;
    Platform platform{gameFolder, timers, sound, messages, launcher, screen, random};

    // A file of the game folder.
    QString path(const QString& name) const { return gameFolder + u'/' + name; }
    void writeRaw(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace pairlo::testing
