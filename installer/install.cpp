// Installing card sets: copying their pictures into the game folder and registering their
// categories in the category file.
#include "install.h"

#include "folder_search.h"
#include "items.h"
#include "messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <algorithm>
#include <optional>
#include <utility>

#include <sys/stat.h>

namespace pairlo {

namespace {

QString joined(const QString& folder, const QString& name) {
    return folder + u'/' + name;
}

// The status shown while an old copy of a picture goes, in the player's language.
QString deletingStatus(const QString& target) {
    return QCoreApplication::translate("pairlo::frmCardInstall", "Deleting Existing %1")
        .arg(target);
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

PrefixMatch matchPrefix(const QString& entry, const QString& prefix) {
    if (!entry.startsWith(StatementKeyword, Qt::CaseInsensitive))
        return PrefixMatch::None;
    const qsizetype first = entry.indexOf(u'.', StatementKeyword.size());
    if (first < 0)
        return PrefixMatch::None;
    const QStringView text(entry);
    if (text.mid(first + 1).compare(prefix, Qt::CaseInsensitive) == 0)
        return PrefixMatch::AfterFirstStop;
    if (text.mid(entry.lastIndexOf(u'.') + 1).compare(prefix, Qt::CaseInsensitive) == 0)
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

QByteArray rewriteCategoryFile(const QByteArray& old, const QList<CardSet>& sets) {
    // A file saved as UTF-16 cannot take UTF-8 bytes among its own: it is rewritten whole in its
    // own byte order, mark first, every item the install leaves alone with the text it had.
    for (const auto& [mark, encoding] :
         {std::pair{QByteArrayView("\xFF\xFE"), QStringEncoder::Utf16LE},
          std::pair{QByteArrayView("\xFE\xFF"), QStringEncoder::Utf16BE}}) {
        if (!old.startsWith(mark))
            continue;
        const QString text = decodeText(old);
        const QString result = spliceStatements(
            text, sets, [](const QString& item) { return item; },
            [](const QByteArray& utf8) { return decodeUnmarkedText(utf8); });
        if (result == text)
            return old;
        QStringEncoder encoder(encoding, QStringEncoder::Flag::Stateless);
        return mark.toByteArray() + QByteArray(encoder(result));
    }
    // Otherwise the separators are ASCII, and no byte of a longer UTF-8 or Windows-1252 character
    // is, so the items are found in the bytes themselves (one character per byte) and every byte
    // the install leaves alone stays as it was. A UTF-8 mark stays in front.
    const qsizetype markSize = old.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const QString result = spliceStatements(
        QString::fromLatin1(old.mid(markSize)), sets,
        [](const QString& item) { return decodeUnmarkedText(item.toLatin1()); },
        [](const QByteArray& utf8) { return QString::fromLatin1(utf8); });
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

InstallOutcome installCardSets(const QString& sourceFolder, const QString& gameFolder,
                               const QList<CardSet>& sets, Messages& messages,
                               const InstallHooks& hooks) {
    auto status = [&](const QString& text) {
        if (hooks.setStatus)
            hooks.setStatus(text);
    };
    auto fail = [&](InstallOutcome outcome) {
        messages.error(outcome == InstallOutcome::ReplaceFailed ? installText::ReplaceError()
                                                                : installText::CopyError(),
                       installText::ErrorTitle());
        return outcome;
    };
    const QString source = normalFolder(sourceFolder);
    const QString game = normalFolder(gameFolder);
    const bool sameFolder = isSameFolder(source, game);

    if (sameFolder) {
        messages.show(installText::SameFolder(), installText::InformationTitle(),
                      MessageIcon::Information);
    } else {
        // Each folder is listed once for all the card sets: a folder of a hundred sets holds
        // thousands of pictures, and listing it for each set took four times as long as copying
        // them. The game folder's list follows what the install deletes and copies.
        std::optional<QStringList> sourcePictures;
        std::optional<QStringList> gamePictures;
        for (const CardSet& set : sets) {
            if (!isInstallable(set))
                continue;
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
                if (matches(name))
                    pictures.append(name);
            // Every picture of the set that the game folder already holds, in any letter case,
            // goes before the first new one comes, so the set is never half old and half new
            // and the game never counts one picture twice.
            QStringList kept;
            for (const QString& old : std::as_const(*gamePictures)) {
                if (!matches(old) || !pictures.contains(old, Qt::CaseInsensitive)) {
                    kept.append(old);
                    continue;
                }
                const QString target = joined(game, old);
                status(deletingStatus(target));
                if (!QFile::remove(target))
                    return fail(InstallOutcome::ReplaceFailed);
            }
            *gamePictures = kept;
            // What the listing leaves out under a picture's name (a dangling link, a pipe) is in
            // the way of the copy as well.
            for (const QString& name : pictures) {
                const QString target = joined(game, name);
                if (!QFileInfo(target).isSymLink() && !QFileInfo::exists(target))
                    continue;
                status(deletingStatus(target));
                if (!QFile::remove(target))
                    return fail(InstallOutcome::ReplaceFailed);
            }
            for (const QString& name : pictures) {
                const QString from = joined(source, name);
                const QString to = joined(game, name);
                status(QCoreApplication::translate("pairlo::frmCardInstall", "Copying %1   to   %2")
                           .arg(from, to));
                if (!QFile::copy(from, to))
                    return fail(InstallOutcome::CopyFailed);
                gamePictures->append(name);
                if (hooks.afterFile)
                    hooks.afterFile();
                if (hooks.stopRequested && hooks.stopRequested())
                    return InstallOutcome::Stopped;
            }
        }
    }

    status(installText::DoneCopying());
    const QString iniPath = joined(game, QStringLiteral("pairlo.ini"));
    QByteArray bytes;
    if (!readFileBytes(iniPath, bytes))
        return fail(InstallOutcome::CopyFailed);
    QList<CardSet> installable;
    for (const CardSet& set : sets)
        if (isInstallable(set))
            installable.append(set);
    if (!replaceFile(iniPath, rewriteCategoryFile(bytes, installable)))
        return fail(InstallOutcome::CopyFailed);
    status(sameFolder ? installText::UpdatedOnly() : installText::CopiedAndUpdated());
    return InstallOutcome::Completed;
}

} // namespace pairlo
