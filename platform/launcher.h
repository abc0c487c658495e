// Starting the other program and opening a file in the desktop's text editor.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pairlo {

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts the program detached, with its arguments as a list (never through a shell).
    virtual bool startDetached(const QString& program, const QStringList& arguments = {}) = 0;
    // Opens the file in the desktop's default editor for it.
    virtual bool openInEditor(const QString& path) = 0;
};

class QtLauncher : public Launcher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool openInEditor(const QString& path) override;
};

class RecordingLauncher : public Launcher {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool openInEditor(const QString& path) override;

    QList<Start> starts;
    QStringList opened;
    bool succeed = true;
};

} // namespace pairlo
