// Where the programs find their game folder: beside themselves, or made for the player from the
// content that a system-wide install shares among all players.
#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace pairlo {

// The files that belong to the player from the first start on: the game rewrites them in place.
inline const QStringList PlayerOwnedFiles{QStringLiteral("pairlo.cfg"),
                                          QStringLiteral("pairlo.ini")};
// The folder of the shared content that holds the card sets offered to the installer.
inline const QString SharedCardSetsName = QStringLiteral("cardsets");

struct GameFolderPlace {
    QString gameFolder;
    // The read-only content of a system-wide install; empty when the programs run from a game
    // folder of their own (a build, a copy installed for one player).
    QString sharedContent;
    // The card sets that came with the game, offered first by the installer; empty when none.
    QString cardSets;
};

// The program's folder when it is a game folder (it holds the settings or the categories);
// else, for a program installed system-wide, the player's own folder; else the program's folder
// all the same, where the game then reports what is missing.
GameFolderPlace locateGameFolder(const QString& programFolder,
                                 const QProcessEnvironment& environment);

// ${XDG_DATA_HOME:-$HOME/.local/share}/pairlo; a relative XDG_DATA_HOME is not valid and is
// passed over.
QString playerGameFolder(const QProcessEnvironment& environment);

// Brings the player's folder up to date with the shared content without changing anything of
// the player's: makes the folder when it is missing; copies the settings and categories where
// the player has none; links each shared file that the folder has not been offered before and
// does not hold; adds to the player's categories each shared category not offered before that
// they lack; and removes links to shared files that have gone. A file the player deleted is not
// brought back (the folder's record `.pairlo-shared` lists what was offered). False with a
// reason when the folder cannot be made or written.
bool prepareGameFolder(const QString& sharedContent, const QString& gameFolder,
                       QString* error = nullptr);

} // namespace pairlo
