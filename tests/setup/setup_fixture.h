// A game folder in a temporary directory and the game's windows on recorded platform services.
#pragma once

#include "game_context.h"
#include "items.h"
#include "results/help_about.h"
#include "setup/intro_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace pairlo::testing {

// Stands in for the board: the setup window only needs it to open.
class BoardStandIn : public Form {
public:
    explicit BoardStandIn(WindowRegistry& windows)
        : Form(windows, QStringLiteral("GameFormLarge")) {}
};

// Remembers how many files the editor had been given when each message box came up.
class OrderedMessages : public RecordingMessages {
public:
    explicit OrderedMessages(const RecordingLauncher& launcher) : launcher(launcher) {}
    void show(const QString& text, const QString& title, MessageIcon icon) override {
        editorOpensBefore.append(launcher.opened.size());
        RecordingMessages::show(text, title, icon);
    }
    QList<qsizetype> editorOpensBefore;

private:
    const RecordingLauncher& launcher;
};

inline QStringList categoryItems(const QStringList& prefixes) {
    QStringList items;
    for (const QString& prefix : prefixes)
        items.append(QStringLiteral("category=%1.%1").arg(prefix));
    return items;
}

struct Game {
    QTemporaryDir folder;
    ManualTimerHost timers;
    RecordingSoundDevice sound;
    RecordingLauncher launcher;
    OrderedMessages messages{launcher};
    FixedScreenMetrics screen{1280};
    Random random{7};
    Platform platform{folder.path(), timers, sound, messages, launcher, screen, random};
    GameState state;
    WindowRegistry windows;
    GameContext context{state, platform, windows};

    Game() {
        windows.registerFactory("IntroForm", [this] { return new IntroForm(context); });
        windows.registerFactory("GameFormLarge", [this] { return new BoardStandIn(windows); });
        windows.registerFactory("HelpAbout", [this] { return new HelpAbout(context); });
    }
    ~Game() {
        for (const QString& name : windows.openNames())
            delete windows.find(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    void writeRaw(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void writePreferences(const QStringList& items) const {
        writeRaw(QStringLiteral("pairlo.cfg"), writeItems(items));
    }
    void writeCategories(const QStringList& items) const {
        writeRaw(QStringLiteral("pairlo.ini"), writeItems(items));
    }
    // Empty files are enough for every count the setup window makes.
    void addPictures(const QString& prefix, int count) const {
        for (int i = 1; i <= count; ++i)
            writeRaw(QStringLiteral("%1%2.gif").arg(prefix).arg(i, 2, 10, QChar(u'0')), {});
    }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A folder that loads: the default preferences, one category with pictures and a cover.
    void writeDefaults() const {
        writePreferences({"catgy=0", "gsize=0", "inter=off", "timed=off", "gtime=1:00", "plyrs=1",
                          "plyr1=", "plyr2=", "plyr3=", "plyr4="});
        writeCategories(categoryItems({"anim"}));
        addPictures(QStringLiteral("anim"), 21);
        writeRaw(QStringLiteral("blank1.gif"), {});
    }

    IntroForm* open() { return static_cast<IntroForm*>(windows.show(QStringLiteral("IntroForm"))); }
    IntroForm* intro() const {
        return static_cast<IntroForm*>(windows.find(QStringLiteral("IntroForm")));
    }
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace pairlo::testing
