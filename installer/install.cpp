// Installing card sets: copying their pictures into the game folder and registering their
// categories in the category file.
#include "install.h"

#include "abandoned_files.h"
#include "folder_search.h"
#include "items.h"
#include "messages.h"
#include "text_encoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pairlo {

namespace {

QString joined(const QString& folder, const QString& name) {
    return folder + u'/' + name;
}

QString normalFolder(const QString& folder) {
    return QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

QString categoryName(const QString& name) {
    QString plain = name;
    return plain.remove(u'.');
}

QString categoryStatement(const CardSet& set) {
    return StatementKeyword + categoryName(set.name) + u'.' + set.prefix;
}

namespace {

enum class PrefixMatch { None, AfterLastStop, AfterFirstStop };

// The statement and the card set are compared by the prefix the game uses for each.
PrefixMatch matchPrefix(const QString& entry, const QString& prefix) {
    const CategoryStatement statement = parseCategoryStatement(entry);
    const QString wanted = categoryPrefix(prefix);
    if (statement.prefix.isEmpty() || wanted.isEmpty())
        return PrefixMatch::None;
    if (statement.prefix.compare(wanted, Qt::CaseInsensitive) == 0)
        return PrefixMatch::AfterFirstStop;
    if (statement.lastPrefix.compare(wanted, Qt::CaseInsensitive) == 0)
        return PrefixMatch::AfterLastStop;
    return PrefixMatch::None;
}

} // namespace

bool isStatementFor(const QString& entry, const QString& prefix) {
    return matchPrefix(entry, prefix) != PrefixMatch::None;
}

QStringList mergeStatements(QStringList entries, const QList<CardSet>& sets) {
    for (const CardSet& set : sets) {
        // The prefix as the game reads it (after the first full stop) comes first; a statement
        // written with a full stop in its name is found by the prefix after its last one.
        qsizetype found = -1;
        for (PrefixMatch wanted : {PrefixMatch::AfterFirstStop, PrefixMatch::AfterLastStop})
            for (qsizetype i = entries.size() - 1; i >= 0 && found < 0; --i)
                if (matchPrefix(entries[i], set.prefix) == wanted)
                    found = i;
        if (found >= 0)
            entries[found] = categoryStatement(set);
        else
            entries.append(categoryStatement(set));
    }
    return entries;
}

namespace {

// The category file's text with the statements merged in, one character for each unit of the
// file: `decode` gives an item as the game reads it from the units it stands in, `units` the units
// of bytes the item writer wrote. Only the replaced statements change; the added ones follow.
template <typename Decode, typename Units>
QString spliceStatements(const QString& text, const QList<CardSet>& sets, Decode decode,
                         Units units) {
    ItemReader reader(text);
    QStringList entries;
    QList<ItemSpan> spans;
    while (!reader.atEnd()) {
        entries.append(decode(reader.next()));
        spans.append(reader.lastSpan());
    }
    const QStringList merged = mergeStatements(entries, sets);
    QString result;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (merged[i] == entries[i])
            continue;
        result += QStringView(text).mid(copied, spans[i].begin - copied);
        result += units(writeItem(merged[i]));
        copied = spans[i].end;
    }
    result += QStringView(text).mid(copied);
    if (merged.size() == entries.size())
        return result;
    // A quote left open at the end would take the added statements into its item.
    if (!spans.isEmpty() && spans.last().unclosed && copied <= spans.last().begin)
        result += u'"';
    if (!result.isEmpty() && !result.endsWith(u'\n') && !result.endsWith(u'\r'))
        result += QStringLiteral("\r\n");
    return result + units(writeItems(merged.mid(entries.size())));
}

} // namespace

std::optional<QByteArray> rewriteCategoryFile(const QByteArray& old, const QList<CardSet>& sets,
                                              QStringList* unwritable) {
    // A file saved as UTF-16 cannot take UTF-8 bytes among its own: it is rewritten whole in its
    // own byte order, mark first, every item the install leaves alone with the text it had.
    const TextEncoding encoding = textEncoding(old);
    if (encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian) {
        const QString text = decodeText(old);
        const QString result = spliceStatements(
            text, sets, [](const QString& item) { return item; },
            [](const QByteArray& utf8) { return decodeUnmarkedText(utf8); });
        if (result == text)
            return old;
        return encodeText(result, encoding);
    }
    // Otherwise the separators are ASCII, and no byte of a longer UTF-8 or Windows-1252 character
    // is, so the items are found in the bytes themselves (one character per byte) and every byte
    // the install leaves alone stays as it was. A UTF-8 mark stays in front. The statements are
    // written in the file's own encoding, so that no file holds two.
    const qsizetype markSize = byteOrderMark(encoding).size();
    const bool utf8 = encoding != TextEncoding::Windows1252;
    auto inFileEncoding = [utf8](const QByteArray& written) -> std::optional<QByteArray> {
        if (utf8)
            return written;
        return encodeWindows1252(QString::fromUtf8(written));
    };
    QStringList refused;
    for (const CardSet& set : sets)
        if (!inFileEncoding(writeItem(categoryStatement(set))))
            refused.append(set.name);
    if (!refused.isEmpty()) {
        if (unwritable)
            *unwritable = refused;
        return std::nullopt;
    }
    const QString result = spliceStatements(
        QString::fromLatin1(old.mid(markSize)), sets,
        [](const QString& item) { return decodeUnmarkedText(item.toLatin1()); },
        [&](const QByteArray& written) {
            return QString::fromLatin1(inFileEncoding(written).value_or(QByteArray()));
        });
    return old.left(markSize) + result.toLatin1();
}

bool isSameFolder(const QString& source, const QString& gameFolder) {
    // Every path to one folder (letter case aside, a link, a bind mount) leads to the same device
    // and inode; deleting the "old" pictures there would delete the source.
    struct stat a {};
    struct stat b {};
    if (::stat(QFile::encodeName(source).constData(), &a) != 0 ||
        ::stat(QFile::encodeName(gameFolder).constData(), &b) != 0)
        return normalFolder(source) == normalFolder(gameFolder);
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

namespace {

const QString InstallPrefix = QStringLiteral(".pairlo-install-");

// New pictures written into the game folder under hidden temporary names (the game lists no
// hidden file), so that a failure part way leaves every old picture as it was; `commit` puts them
// in place. What has not been put in place when it goes is removed.
class StagedPictures {
public:
    explicit StagedPictures(QString folder) : folder(std::move(folder)) {}
    ~StagedPictures() {
        for (const Staged& picture : std::as_const(staged))
            QFile::remove(picture.temporary);
    }
    StagedPictures(const StagedPictures&) = delete;
    StagedPictures& operator=(const StagedPictures&) = delete;

    // Copies the file into a temporary file of the folder; every write is checked, so a full
    // disk or an I/O error leaves no short picture behind.
    bool stage(const QString& from, const QString& name, QString* error) {
        // The reasons are read from errno, which nothing before this copy may have left set.
        errno = 0;
        QFile source(from);
        if (!source.open(QIODevice::ReadOnly)) {
            *error = fileError(source);
            return false;
        }
        QTemporaryFile target(
            joined(folder, workFilePrefix(InstallPrefix) + QStringLiteral("XXXXXX")));
        target.setAutoRemove(false);
        if (!target.open()) {
            *error = fileError(target);
            return false;
        }
        staged.append({name, target.fileName()});
        QByteArray block;
        while (!source.atEnd()) {
            block = source.read(1 << 16);
            if (block.isEmpty() && source.error() != QFileDevice::NoError) {
                *error = fileError(source);
                return false;
            }
            if (!writeWhole(target, block)) {
                *error = fileError(target);
                return false;
            }
        }
        if (!target.flush()) {
            *error = fileError(target);
            return false;
        }
        target.setPermissions(source.permissions());
        target.close();
        if (target.error() != QFileDevice::NoError) {
            *error = fileError(target);
            return false;
        }
        return true;
    }

    // Forces the staged pictures onto the disk before any takes an old one's place: a file
    // system that allocates late reports its lack of space only here.
    bool sync(QString* error) const {
        if (staged.isEmpty())
            return true;
        const int descriptor =
            ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        const bool synced = descriptor >= 0 && ::syncfs(descriptor) == 0;
        if (!synced)
            *error = systemError(errno);
        if (descriptor >= 0)
            ::close(descriptor);
        return synced;
    }

    // Puts the pictures in place, each over the old one of its name in one step, in the order
    // staged. Stops at the first that fails, with its name.
    bool commit(QString* failedName, QString* error) {
        while (!staged.isEmpty()) {
            const Staged& picture = staged.first();
            if (::rename(QFile::encodeName(picture.temporary).constData(),
                         QFile::encodeName(joined(folder, picture.name)).constData()) != 0) {
                *failedName = picture.name;
                *error = systemError(errno);
                return false;
            }
            staged.removeFirst();
        }
        return true;
    }

private:
    struct Staged {
        QString name;
        QString temporary;
    };
    QString folder;
    QList<Staged> staged;
};

} // namespace

InstallOutcome installCardSets(const QString& sourceFolder, const QString& gameFolder,
                               const QList<CardSet>& sets, Messages& messages,
                               const InstallHooks& hooks) {
    auto status = [&](const QString& text) {
        if (hooks.setStatus)
            hooks.setStatus(text);
    };
    // The usual one-line message, then what failed and what it left, where that is known.
    auto fail = [&](InstallOutcome outcome, const QString& detail = {}) {
        const QString text = outcome == InstallOutcome::ReplaceFailed ? installText::replaceError()
                                                                      : installText::copyError();
        messages.error(detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail,
                       installText::errorTitle());
        return outcome;
    };
    const QString source = normalFolder(sourceFolder);
    const QString game = normalFolder(gameFolder);
    const bool sameFolder = isSameFolder(source, game);

    // The category file is read, and its new text made, before anything is copied: a file that
    // cannot be read, or that cannot hold a card set's name, stops the install while the game
    // folder is still as it was.
    const QString iniPath = joined(game, QStringLiteral("pairlo.ini"));
    QList<CardSet> installable;
    for (const CardSet& set : sets)
        if (isInstallable(set))
            installable.append(set);
    QByteArray bytes;
    QString readError;
    if (!readFileBytes(iniPath, bytes, &readError))
        return fail(InstallOutcome::CopyFailed, installText::categoriesNotRead(readError));
    QStringList unwritable;
    const std::optional<QByteArray> categories =
        rewriteCategoryFile(bytes, installable, &unwritable);
    if (!categories) {
        QStringList quoted;
        for (const QString& name : std::as_const(unwritable))
            quoted.append(QStringLiteral("\"%1\"").arg(name));
        messages.error(installText::nameNotWritable(quoted.join(QStringLiteral(", "))),
                       installText::errorTitle());
        return InstallOutcome::Refused;
    }

    if (sameFolder) {
        messages.show(installText::sameFolder(), installText::informationTitle(),
                      MessageIcon::Information);
    } else {
        // Each folder is listed once for all the card sets: a folder of a hundred sets holds
        // thousands of pictures, and listing it for each set took four times as long as copying
        // them.
        std::optional<QStringList> sourcePictures;
        std::optional<QStringList> gamePictures;
        // Pictures half copied by an installer that was killed are of no use to anyone.
        removeAbandonedWorkFiles(game, InstallPrefix);
        StagedPictures staged(game);
        // Old pictures under another letter case of a new one's name: they go once the new ones
        // are in place, so that the game never counts one picture twice.
        QStringList outdated;
        QSet<QString> copied;
        for (const CardSet& set : installable) {
            if (!sourcePictures) {
                sourcePictures.emplace();
                if (!listNames(source, QStringLiteral("*.gif"), EntryKinds::FilesOnly,
                               *sourcePictures))
                    return fail(InstallOutcome::CopyFailed);
            }
            if (!gamePictures) {
                gamePictures.emplace();
                if (!listNames(game, QStringLiteral("*.gif"), EntryKinds::FilesAndFolders,
                               *gamePictures))
                    return fail(InstallOutcome::ReplaceFailed);
            }
            const QString pattern = picturePattern(set.prefix);
            // The pattern's plain first letters rule most names out at a glance: a hundred sets
            // would otherwise each run the whole match over thousands of pictures.
            const QString lead =
                pattern.left(std::find_if(pattern.begin(), pattern.end(),
                                          [](QChar c) { return c == u'*' || c == u'?'; }) -
                             pattern.begin());
            auto matches = [&](const QString& name) {
                return name.startsWith(lead, Qt::CaseInsensitive) && wildcardMatch(name, pattern);
            };
            QStringList pictures;
            for (const QString& name : *sourcePictures)
                if (matches(name) && !copied.contains(name))
                    pictures.append(name);
            for (const QString& old : std::as_const(*gamePictures))
                if (matches(old) && !pictures.contains(old) &&
                    pictures.contains(old, Qt::CaseInsensitive) && !outdated.contains(old))
                    outdated.append(old);
            // A folder under a picture's name cannot be replaced; whatever else lies there (a
            // link, a pipe) the new picture replaces in one step.
            for (const QString& name : pictures) {
                const QFileInfo target(joined(game, name));
                if (target.isDir() && !target.isSymLink())
                    return fail(InstallOutcome::ReplaceFailed);
            }
            for (const QString& name : pictures) {
                const QString from = joined(source, name);
                const QString to = joined(game, name);
                status(
                    QCoreApplication::translate("pairlo::InstallerWindow", "Copying %1   to   %2")
                        .arg(from, to));
                QString reason;
                if (!staged.stage(from, name, &reason))
                    return fail(InstallOutcome::CopyFailed,
                                installText::pictureNotCopied(name, reason));
                copied.insert(name);
                if (hooks.afterFile)
                    hooks.afterFile();
                if (hooks.stopRequested && hooks.stopRequested())
                    return InstallOutcome::Stopped;
            }
        }
        QString reason;
        if (!staged.sync(&reason))
            return fail(InstallOutcome::CopyFailed, installText::picturesNotWritten(reason));
        QString failedName;
        if (!staged.commit(&failedName, &reason))
            return fail(InstallOutcome::CopyFailed,
                        installText::pictureNotPlaced(failedName, reason));
        for (const QString& old : std::as_const(outdated)) {
            if (copied.contains(old))
                continue;
            const QString target = joined(game, old);
            status(QCoreApplication::translate("pairlo::InstallerWindow", "Deleting Existing %1")
                       .arg(target));
            if (!QFile::remove(target))
                return fail(InstallOutcome::ReplaceFailed);
        }
    }

    status(installText::doneCopying());
    QString reason;
    if (!replaceFile(iniPath, *categories, &reason))
        return fail(InstallOutcome::CopyFailed, installText::categoriesNotWritten(reason));
    status(sameFolder ? installText::updatedOnly() : installText::copiedAndUpdated());
    return InstallOutcome::Completed;
}

} // namespace pairlo
