// Where the programs find their game folder, and the player's folder made from shared content.
#include "game_folder.h"

#include "category_names.h"
#include "items.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace pairlo {

namespace {

// The record sits in the player's folder under a dot-name and lists what has been offered, one
// "file NAME" or "category PREFIX" line each.
const QString RecordName = QStringLiteral(".pairlo-shared");
const QString CategoriesName = QStringLiteral("pairlo.ini");

// A folder counts as a game folder as soon as either player-owned file is present, whatever the
// other holds.
bool isGameFolder(const QString& folder) {
    for (const QString& name : PlayerOwnedFiles)
        if (QFileInfo::exists(QDir(folder).filePath(name)))
            return true;
    return false;
}

// The shared content of a program installed system-wide, found from the program's own folder.
QString sharedContentBeside(const QString& programFolder) {
#ifdef PAIRLO_SHARED_CONTENT_RELATIVE
    // The shared content counts only when its categories file is a regular file there; a folder
    // without one yields an empty string, which makes the caller keep the program's folder.
    const QString folder = QDir::cleanPath(
        QDir(programFolder).filePath(QStringLiteral(PAIRLO_SHARED_CONTENT_RELATIVE)));
    if (QFileInfo(QDir(folder).filePath(CategoriesName)).isFile())
        return folder;
#else
    Q_UNUSED(programFolder)
#endif
    return {};
}

// Any entry under the name, a dangling link included.
bool hasEntry(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The pictures a category statement names, as the game finds them (without regard to case), or
// empty for any other item.
QString statementPrefix(const QString& item) {
    const CategoryStatement statement = parseCategoryStatement(item);
    if (statement.kind == CategoryStatement::Kind::Other)
        return {};
    return filePrefix(statement.prefix).toLower();
}

// `files` holds the file names offered, and `categories` holds the lowered prefixes of the
// categories offered.
struct Record {
    QSet<QString> files;
    QSet<QString> categories;
};

// A missing or unreadable record gives an empty one, so everything counts as never offered; lines
// without either keyword, such as the empty one after the last line end, are ignored.
Record readRecord(const QString& path) {
    Record record;
    QByteArray bytes;
    if (!readFileBytes(path, bytes))
        return record;
    for (const QByteArray& line : bytes.split('\n')) {
        const QString text = QString::fromUtf8(line);
        if (text.startsWith(QStringLiteral("file ")))
            record.files.insert(text.mid(5));
        else if (text.startsWith(QStringLiteral("category ")))
            record.categories.insert(text.mid(9));
    }
    return record;
}

// Sorted so that the same sets always give the same bytes whatever the QSet order: files {b, a}
// give "file a\nfile b\n", and prepareGameFolder can compare these bytes before and after to skip
// a needless write.
QByteArray recordBytes(const Record& record) {
    QStringList lines;
    for (const QString& name : record.files)
        lines.append(QStringLiteral("file ") + name);
    for (const QString& prefix : record.categories)
        lines.append(QStringLiteral("category ") + prefix);
    lines.sort();
    return lines.join(u'\n').toUtf8() + '\n';
}

// The shared categories the player has not been offered: appended to the player's file after
// everything in it, which stays byte for byte.
bool offerCategories(const QString& sharedContent, const QString& gameFolder, Record& record,
                     QString* error) {
    // Without a shared categories file there is nothing to offer, which is no failure.
    QByteArray shared;
    if (!readFileBytes(QDir(sharedContent).filePath(CategoriesName), shared))
        return true;
    const QString playerPath = QDir(gameFolder).filePath(CategoriesName);
    QByteArray player;
    // prepareGameFolder copies the shared categories file before calling this, so a player's file
    // missing here means it could not be read.
    if (!readFileBytes(playerPath, player, error))
        return false;
    QSet<QString> held;
    for (const QString& item : readItems(decodeText(player)))
        if (const QString prefix = statementPrefix(item); !prefix.isEmpty())
            held.insert(prefix);
    QByteArray added;
    for (const QString& item : readItems(decodeText(shared))) {
        const QString prefix = statementPrefix(item);
        // Marked offered even when the player holds it already, so a category the player later
        // deletes is not appended again.
        if (prefix.isEmpty() || record.categories.contains(prefix))
            continue;
        record.categories.insert(prefix);
        if (held.contains(prefix))
            continue;
        held.insert(prefix);
        added += writeItems({item});
    }
    if (added.isEmpty())
        return true;
    // The appended items start on a line of their own, with the CR LF that writeItems also uses.
    if (!player.isEmpty() && !player.endsWith('\n') && !player.endsWith('\r'))
        player += "\r\n";
    return replaceFile(playerPath, player + added, error);
}

} // namespace

// With XDG_DATA_HOME unset or relative and HOME=/home/x, this gives /home/x/.local/share/pairlo.
QString playerGameFolder(const QProcessEnvironment& environment) {
    QString data = environment.value(QStringLiteral("XDG_DATA_HOME"));
    if (!QDir::isAbsolutePath(data)) {
        QString home = environment.value(QStringLiteral("HOME"));
        if (home.isEmpty())
            home = QDir::homePath();
        data = QDir(home).filePath(QStringLiteral(".local/share"));
    }
    return QDir::cleanPath(QDir(data).filePath(QStringLiteral("pairlo")));
}

GameFolderPlace locateGameFolder(const QString& programFolder,
                                 const QProcessEnvironment& environment) {
    GameFolderPlace place;
    // The card sets beside the program are kept when the program's folder is the game folder or no
    // shared content is found.
    place.gameFolder = programFolder;
    const QString beside =
        QDir(programFolder).absoluteFilePath(QStringLiteral("../pairlo-cardsets"));
    if (QFileInfo(beside).isDir())
        place.cardSets = QDir::cleanPath(beside);
    if (isGameFolder(programFolder))
        return place;
    const QString shared = sharedContentBeside(programFolder);
    if (shared.isEmpty())
        return place;
    place.sharedContent = shared;
    // With shared content, only its card sets folder is offered, or none, never the one beside the
    // program.
    place.gameFolder = playerGameFolder(environment);
    const QString cardSets = QDir(shared).filePath(SharedCardSetsName);
    place.cardSets = QFileInfo(cardSets).isDir() ? cardSets : QString();
    return place;
}

bool prepareGameFolder(const QString& sharedContent, const QString& gameFolder, QString* error) {
    const QDir game(gameFolder);
    if (!QFileInfo(gameFolder).isDir() && !QDir().mkpath(gameFolder)) {
        if (error)
            *error = QCoreApplication::translate("pairlo::GameFolder", "the folder cannot be made");
        return false;
    }
    const QString recordPath = game.filePath(RecordName);
    Record record = readRecord(recordPath);
    // The record as read, to be compared with the record after the changes.
    const QByteArray before = recordBytes(record);
    const QDir shared(sharedContent);
    auto failed = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };

    // Only regular, unhidden files in name order; subfolders such as the shared card sets are not
    // linked.
    for (const QString& name : shared.entryList(QDir::Files, QDir::Name)) {
        const QString target = game.filePath(name);
        if (PlayerOwnedFiles.contains(name)) {
            // The game rewrites these, so the player gets copies; one gone is copied again, as
            // the game cannot start without it.
            if (!hasEntry(target)) {
                // A leftover copy is removed first so that the copy can be made, and the rename
                // puts the complete file under its name only once it is fully written and writable
                // by the player.
                QFile::remove(target + QStringLiteral(".new"));
                if (!QFile::copy(shared.filePath(name), target + QStringLiteral(".new")) ||
                    !QFile(target + QStringLiteral(".new"))
                         .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ReadGroup | QFileDevice::ReadOther) ||
                    !QFile::rename(target + QStringLiteral(".new"), target))
                    return failed(
                        QCoreApplication::translate("pairlo::GameFolder", "%1 cannot be copied")
                            .arg(target));
            }
            // Recorded even when the player's copy was already there.
            record.files.insert(name);
            continue;
        }
        // Offered before means left alone, even when the player has deleted it since.
        if (record.files.contains(name))
            continue;
        // Two programs starting at once may both link a new name: the second finds it there.
        if (!hasEntry(target) && !QFile::link(shared.filePath(name), target) && !hasEntry(target))
            return failed(QCoreApplication::translate("pairlo::GameFolder", "%1 cannot be linked")
                              .arg(target));
        record.files.insert(name);
    }

    // Links to shared files that an upgrade took away lead nowhere; they were never the player's.
    const QString sharedPrefix = QDir::cleanPath(sharedContent) + u'/';
    // QDir::System is the filter under which dangling links are listed, and QDir::Hidden brings in
    // dot-names.
    for (const QFileInfo& entry : game.entryInfoList(QDir::System | QDir::Hidden)) {
        if (!entry.isSymLink() || entry.exists())
            continue;
        // Only links into the shared content are removed; dangling links of the player's own
        // pointing elsewhere stay.
        if (!entry.symLinkTarget().startsWith(sharedPrefix))
            continue;
        // The name leaves the record only once the link is gone, so a file that comes back in the
        // shared content is offered again.
        if (QFile::remove(entry.absoluteFilePath()))
            record.files.remove(entry.fileName());
    }

    // Runs after the files, when the player's categories file has been copied.
    if (!offerCategories(sharedContent, gameFolder, record, error))
        return false;
    const QByteArray after = recordBytes(record);
    // The record is written only when it changed, so a start with nothing new writes nothing.
    if (after != before && !replaceFile(recordPath, after, error))
        return false;
    return true;
}

} // namespace pairlo
