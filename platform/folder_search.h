// Folder search with the `*` and `?` wildcards, as the programs list pictures and card sets.
#pragma once

#include <QString>
#include <QStringList>

namespace pairlo {

// True when the whole name matches the pattern, without regard to case.
bool wildcardMatch(const QString& name, const QString& pattern);

enum class EntryKinds { FilesAndFolders, FilesOnly };

// Names of files and folders in `folder` that match `pattern`, dot-names left out, sorted by name
// without regard to case. A pattern holding a path separator matches nothing, so it can never
// reach outside the folder.
QStringList findNames(const QString& folder, const QString& pattern,
                      EntryKinds kinds = EntryKinds::FilesAndFolders);

// As findNames, but stops counting once `limit` matches are found.
int countNames(const QString& folder, const QString& pattern, int limit);

// The game folder joined with a file name.
QString gamePath(const QString& gameFolder, const QString& name);

} // namespace pairlo
