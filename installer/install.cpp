// Installing card sets: copying their pictures into the game folder and registering their
// categories in the category file.
#include "install.h"

#include "folder_search.h"
#include "items.h"
#include "messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pairlo {

namespace {

QString joined(const QString& folder, const QString& name) {
    return folder + u'/' + name;
}

QString normalFolder(const QString& folder) {
    return QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

QString categoryStatement(const CardSet& set) {
    return StatementKeyword + set.name + u'.' + set.prefix;
}

bool isStatementFor(const QString& entry, const QString& prefix) {
    if (!entry.startsWith(StatementKeyword, Qt::CaseInsensitive))
        return false;
    const qsizetype dot = entry.indexOf(u'.', StatementKeyword.size());
    if (dot < 0)
        return false;
    return QStringView(entry).mid(dot + 1).compare(prefix, Qt::CaseInsensitive) == 0;
}

QStringList mergeStatements(QStringList entries, const QList<CardSet>& sets) {
    for (const CardSet& set : sets) {
        qsizetype found = -1;
        for (qsizetype i = entries.size() - 1; i >= 0 && found < 0; --i)
            if (isStatementFor(entries[i], set.prefix))
                found = i;
        if (found >= 0)
            entries[found] = categoryStatement(set);
        else
            entries.append(categoryStatement(set));
    }
    return entries;
}

bool isSameFolder(const QString& source, const QString& gameFolder) {
    if (normalFolder(source).compare(normalFolder(gameFolder), Qt::CaseInsensitive) == 0)
        return true;
    // One folder reached by two paths (a link): deleting "old" pictures would delete the source.
    const QString sourceReal = QFileInfo(source).canonicalFilePath();
    return !sourceReal.isEmpty() && sourceReal == QFileInfo(gameFolder).canonicalFilePath();
}

InstallOutcome installCardSets(const QString& sourceFolder, const QString& gameFolder,
                               const QList<CardSet>& sets, Messages& messages,
                               const InstallHooks& hooks) {
    auto status = [&](const QString& text) {
        if (hooks.setStatus)
            hooks.setStatus(text);
    };
    auto fail = [&](InstallOutcome outcome) {
        messages.error(outcome == InstallOutcome::ReplaceFailed ? installText::ReplaceError
                                                                : installText::CopyError,
                       installText::ErrorTitle);
        return outcome;
    };
    const QString source = normalFolder(sourceFolder);
    const QString game = normalFolder(gameFolder);
    const bool sameFolder = isSameFolder(source, game);

    if (sameFolder) {
        messages.show(installText::SameFolder, installText::InformationTitle,
                      MessageIcon::Information);
    } else {
        for (const CardSet& set : sets) {
            if (!isInstallable(set))
                continue;
            if (!QFileInfo(source).isDir())
                return fail(InstallOutcome::CopyFailed);
            const QString pattern = picturePattern(set.prefix);
            // Every picture of the set that the game folder already holds goes before the first
            // new one comes, so the set is never half old and half new.
            for (const QString& name : findNames(source, pattern, EntryKinds::FilesOnly)) {
                const QString target = joined(game, name);
                if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink())
                    continue;
                status(QStringLiteral("Deleting Existing ") + target);
                if (!QFile::remove(target))
                    return fail(InstallOutcome::ReplaceFailed);
            }
            for (const QString& name : findNames(source, pattern, EntryKinds::FilesOnly)) {
                const QString from = joined(source, name);
                const QString to = joined(game, name);
                status(QStringLiteral("Copying ") + from + QStringLiteral("   to   ") + to);
                if (!QFile::copy(from, to))
                    return fail(InstallOutcome::CopyFailed);
                if (hooks.afterFile)
                    hooks.afterFile();
                if (hooks.stopRequested && hooks.stopRequested())
                    return InstallOutcome::Stopped;
            }
        }
    }

    status(installText::DoneCopying);
    const QString iniPath = joined(game, QStringLiteral("pairlo.ini"));
    QByteArray bytes;
    if (!readFileBytes(iniPath, bytes))
        return fail(InstallOutcome::CopyFailed);
    QList<CardSet> installable;
    for (const CardSet& set : sets)
        if (isInstallable(set))
            installable.append(set);
    const QStringList entries = mergeStatements(readItems(decodeText(bytes)), installable);
    if (!replaceFile(iniPath, writeItems(entries)))
        return fail(InstallOutcome::CopyFailed);
    status(sameFolder ? installText::UpdatedOnly : installText::CopiedAndUpdated);
    return InstallOutcome::Completed;
}

} // namespace pairlo
