// Folder search with the `*` and `?` wildcards, as the programs list pictures and card sets.
#include "folder_search.h"

#include <QDirIterator>
#include <QFile>

#include <algorithm>

#include <dirent.h>

namespace pairlo {

bool wildcardMatch(const QString& name, const QString& pattern) {
    // Iterative match with backtracking to the last star: linear in practice, never exponential.
    qsizetype n = 0, p = 0, starPattern = -1, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starPattern = p++;
            starName = n;
        } else if (starPattern >= 0) {
            p = starPattern + 1;
            // For "cab.gif" against "c*.gif", the star first takes nothing; each mismatch then
            // moves starName on until "ab" is absorbed and ".gif" matches.
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left at the end of the pattern match the empty rest of the name.
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

namespace {

bool holdsSeparator(const QString& pattern) {
    return pattern.contains(u'/') || pattern.contains(u'\\');
}

template <typename OnMatch>
void forEachMatch(const QString& folder, const QString& pattern, EntryKinds kinds,
                  OnMatch onMatch) {
    // A pattern with a separator or an empty pattern finds nothing, so the search never leaves the
    // folder.
    if (holdsSeparator(pattern) || pattern.isEmpty())
        return;
    // Without QDir::System: no pipes, sockets, devices or dangling links.
    QDir::Filters filters = QDir::Files;
    if (kinds == EntryKinds::FilesAndFolders)
        filters |= QDir::Dirs | QDir::NoDotAndDotDot;
    QDirIterator it(folder, filters);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        // Names beginning with a dot are never listed or counted.
        if (name.startsWith(u'.'))
            continue;
        // A false from onMatch ends the search early.
        if (wildcardMatch(name, pattern) && !onMatch(name))
            return;
    }
}

} // namespace

QStringList findNames(const QString& folder, const QString& pattern, EntryKinds kinds) {
    QStringList names;
    forEachMatch(folder, pattern, kinds, [&](const QString& name) {
        names.append(name);
        return true;
    });
    // Names sort case-insensitively, with a case-sensitive tie-break, so "A.gif" and "a.gif"
    // always come in the same order.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

bool listNames(const QString& folder, const QString& pattern, EntryKinds kinds,
               QStringList& names) {
    // The folder iterator keeps quiet about a folder it cannot open, so that is asked first.
    DIR* handle = ::opendir(QFile::encodeName(folder).constData());
    // On false, names is left unchanged.
    if (!handle)
        return false;
    ::closedir(handle);
    names = findNames(folder, pattern, kinds);
    return true;
}

int countNames(const QString& folder, const QString& pattern, int limit) {
    int count = 0;
    // A limit of zero or less counts nothing; otherwise counting stops at the limit, with files
    // and folders both counted.
    if (limit <= 0)
        return 0;
    forEachMatch(folder, pattern, EntryKinds::FilesAndFolders,
                 [&](const QString&) { return ++count < limit; });
    return count;
}

QString gamePath(const QString& gameFolder, const QString& name) {
    QString relative = name;
    // Leading slashes and backslashes are stripped, so "/x.gif" and "x.gif" both give gameFolder +
    // "/x.gif".
    while (relative.startsWith(u'/') || relative.startsWith(u'\\'))
        relative.remove(0, 1);
    return gameFolder + u'/' + relative;
}

} // namespace pairlo
