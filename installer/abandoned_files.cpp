/*
 * Gives each process's work files a name prefix that carries its process id, and deletes files and
 * folders whose id no longer belongs to a live process. A run calls removeAbandonedWorkFiles on a
 * shared folder, then names its own files through workFilePrefix.
 */
#include "abandoned_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <signal.h>
#include <unistd.h>

namespace pairlo {

namespace {

// Signal 0 only probes for the process; EPERM means it exists under another user. The pid > 0
// guard matters because kill with 0 or a negative id targets process groups.
bool processAlive(qint64 pid) {
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

} // namespace

QString workFilePrefix(const QString& prefix) {
    return prefix + QString::number(::getpid()) + u'-';
}

void removeAbandonedWorkFiles(const QString& folder, const QString& prefix) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({prefix + u'*'}, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System |
                                           QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool ok = false;
        // With prefix "pl-", the name "pl-1234-a.tmp" yields "1234". A name with no number there
        // fails toLongLong and is left alone.
        const qint64 pid = name.mid(prefix.size()).section(u'-', 0, 0).toLongLong(&ok);
        if (!ok || processAlive(pid))
            continue;
        const QString path = dir.filePath(name);
        const QFileInfo info(path);
        // A symbolic link to a folder goes through QFile::remove, which deletes only the link and
        // not the folder it points to.
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

} // namespace pairlo
