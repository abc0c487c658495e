// Starting the other program and opening a file in the desktop's text editor.
#include "launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace pairlo {

// The new process runs in the folder that holds the program, so a program given as
// "/opt/game/bin/pairlo" starts in "/opt/game/bin" whatever the caller's own working folder is.
bool QtLauncher::startDetached(const QString& program, const QStringList& arguments) {
    const QFileInfo info(program);
    return QProcess::startDetached(program, arguments, info.absolutePath());
}

bool QtLauncher::openInEditor(const QString& path) {
    // A missing file is answered with false before the desktop is asked at all.
    if (!QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool RecordingLauncher::startDetached(const QString& program, const QStringList& arguments) {
    // Nothing is started; each call is kept in order, and `succeed` lets a test make every call
    // report failure.
    starts.append({program, arguments});
    return succeed;
}

bool RecordingLauncher::openInEditor(const QString& path) {
    opened.append(path);
    return succeed;
}

} // namespace pairlo
