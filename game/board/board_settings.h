// How the player last left the board of each size: its size and whether it filled the screen.
#pragma once

#include <QSize>
#include <QString>

namespace pairlo {

enum class BoardShow { Normal, Maximised, FullScreen };

struct BoardWindowSettings {
    QSize size; // the window's client size when neither maximised nor full screen; empty: none kept
    BoardShow show = BoardShow::Normal;
};

// Kept in a file of its own in the game folder, so pairlo.cfg keeps exactly the items it has.
inline constexpr char BoardSettingsFile[] = "pairlo-board.ini";

// What the file keeps for a board of `cardCount` cards; nothing kept when the file or its entry is
// missing or unreadable.
BoardWindowSettings readBoardSettings(const QString& gameFolder, int cardCount);
// Keeps the settings for that board size, leaving the other sizes' as they are. The file is
// replaced in one step, so a failed write leaves the old one whole. False when it failed.
bool writeBoardSettings(const QString& gameFolder, int cardCount,
                        const BoardWindowSettings& settings);

// Whether the board animates what happens (cards turning, pairs leaving, the reshuffle and the
// deal); on unless the player turned it off. Kept in the same file, for every board size.
bool readAnimationsOn(const QString& gameFolder);
bool writeAnimationsOn(const QString& gameFolder, bool on);

} // namespace pairlo
