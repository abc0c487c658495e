// Folder search with the `*` and `?` wildcards, as the programs list pictures and card sets.
#pragma once

#include <QString>
#include <QStringList>

namespace pairlo {

// True when the whole name matches the pattern, without regard to case.
bool wildcardMatch(const QString& name, const QString& pattern);

enum class EntryKinds { FilesAndFolders, FilesOnly };

// Names of regular files (and links to them) and folders in `folder` that match `pattern`, sorted
// by name without regard to case. Dot-names, pipes, sockets, devices and dangling links are left
// out: opening a pipe would wait for a writer for ever. A pattern holding a path separator
// matches nothing, so it can never reach outside the folder.
QStringList findNames(const QString& folder, const QString& pattern,
                      EntryKinds kinds = EntryKinds::FilesAndFolders);

// As findNames, but false when the folder cannot be listed at all (gone, not a folder, no read
// permission), which findNames does not tell from a folder without matches.
bool listNames(const QString& folder, const QString& pattern, EntryKinds kinds, QStringList& names);

// As findNames, but stops counting once `limit` matches are found.
int countNames(const QString& folder, const QString& pattern, int limit);

// The game folder joined with a file name.
QString gamePath(const QString& gameFolder, const QString& name);

} // namespace pairlo
