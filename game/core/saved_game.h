// The game in progress as a file in the game folder, so that an interrupted game can go on.
#pragma once

#include "game_history.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pairlo {

inline constexpr auto SavedGameFileName = "pairlo.sav";

// The state of a game between two attempts: nothing is face up and no step is pending.
struct SavedGame {
    QString category;      // the category's name as the board's caption shows it
    int pairCount = 0;     // 10, 15 or 21
    QString cover;         // the card cover's picture name
    QStringList faces;     // the picture at each position, first position first; empty: gone
    QList<int> cardMisses; // the failed attempts each position took part in
    QList<PlayerScore> players;
    int currentPlayer = 1; // whose turn it is, 1 to the number of players
    bool timed = false;
    int timeLimitSeconds = 0; // 0 unless timed
    int secondsLeft = 0;      // 0 unless timed
    int secondsUsed = 0;
    bool shuffle = false;
    int attemptsSinceShuffle = 0;
    // What each computer player remembers (its memory's items); empty for a person.
    QList<QStringList> memories;

    int cardCount() const { return 2 * pairCount; }
    int attempts() const;
    bool operator==(const SavedGame&) const = default;
};

QByteArray formatSavedGame(const SavedGame& game);

struct SavedGameReading {
    enum class Problem {
        None,
        Damaged,        // not a saved game, or one whose figures do not add up
        MissingPicture, // a picture it names is no longer in the game folder
    };
    Problem problem = Problem::None;
    std::optional<SavedGame> game;
    QString missingPicture;
};

// Reads a saved game without trusting any of it: every figure is checked against the board size
// and every picture name against `pictureExists`.
SavedGameReading readSavedGame(const QByteArray& bytes,
                               const std::function<bool(const QString&)>& pictureExists);

// A plain picture name of the game folder: no folder part, ending in ".gif".
bool isPictureName(const QString& name);

// Writes the game in one step, so that the file always holds a whole game.
bool writeSavedGame(const QString& path, const SavedGame& game, QString* error = nullptr);

// Moves a file that could not be used out of the way under a name of its own beside it, never
// overwriting another; returns that name, or nothing when it could not be moved.
std::optional<QString> setFileAside(const QString& path);

} // namespace pairlo
