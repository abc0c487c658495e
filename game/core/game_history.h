// The history of finished games kept beside the preferences, and the best games it holds.
#pragma once

#include "computer_player.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pairlo {

inline constexpr auto HistoryFileName = "pairlo.hst";
// Games kept in the history; the oldest go first.
inline constexpr int HistoryCapacity = 10000;

struct PlayerScore {
    QString name;
    int matches = 0;
    int misses = 0;
    // The computer's strength in a seat the computer took; nothing for a person.
    std::optional<ComputerStrength> computer = std::nullopt;
    bool operator==(const PlayerScore&) const = default;
};

enum class GameOutcome { Cleared, TimeUp };

struct FinishedGame {
    QDateTime finished; // whole seconds
    int cardCount = 0;
    QString category;
    QList<PlayerScore> players;
    int attempts = 0;
    int secondsUsed = 0;
    bool timed = false;
    int timeLimitSeconds = 0; // 0 unless timed
    bool shuffle = false;
    std::optional<int> ratio; // the success ratio the results showed, when they showed one
    GameOutcome outcome = GameOutcome::Cleared;

    int secondsLeft() const;
    bool operator==(const FinishedGame&) const = default;
};

// Items of the game's own files: flags are "on" or "off", figures are whole numbers of at most six
// digits with nothing else around them.
QString onOff(bool on);
std::optional<bool> itemFlag(const QString& text);
std::optional<int> itemCount(const QString& text);

// The kinds of game that hold a record of their own for each board size.
enum class RecordKind {
    None,           // a game that can set no record (a timed game whose time ran out)
    OnePlayer,      // best success ratio, then fewest attempts
    Timed,          // most time left
    SeveralPlayers, // fewest attempts to clear the board, whoever found the pairs
    // Games with the computer in a seat are kept apart from people's games:
    WithComputer,  // fewest attempts to clear the board, as between people
    BeatStrongest, // a person's win against the strongest computer: the widest lead
};

// True when the computer took a seat in the game.
bool hasComputer(const FinishedGame& game);
// The lead in pairs a person won by over every computer at the strongest strength in the game,
// when a person won it and such a computer played; nothing otherwise.
std::optional<int> leadOverStrongest(const FinishedGame& game);
// The kinds of record a game counts for: its own kind, and a person's win against the strongest
// besides.
QList<RecordKind> recordKinds(const FinishedGame& game);

RecordKind recordKind(const FinishedGame& game);

// The success ratio a one-player game counts with: the one its results showed. A board cleared
// without a single miss or reshuffle, for which the results show no ratio, counts as 100.
std::optional<int> recordRatio(const FinishedGame& game);

// The players of one-player games, the latest first, each name once.
QStringList onePlayerNames(const QList<FinishedGame>& history);

// The player's last `count` one-player games that have a ratio, oldest first.
QList<FinishedGame> ratioHistory(const QList<FinishedGame>& history, const QString& name,
                                 int count = 50);

// True when `game` is better than `other` of the same kind and size by the rule of its kind.
bool isBetterGame(const FinishedGame& game, const FinishedGame& other);

// The best game of the kind and size in the history, earliest first among equals.
std::optional<FinishedGame> bestGame(const QList<FinishedGame>& history, RecordKind kind,
                                     int cardCount);

// True when `game` beats the best earlier game of one of its kinds and size. The first game of a
// kind beats nothing, so it sets no record to announce.
bool setsRecord(const QList<FinishedGame>& earlier, const FinishedGame& game);

// One line of quoted items, ended by CR LF.
QByteArray historyLine(const FinishedGame& game);

// The game a line of the history holds; nothing for a damaged or foreign line.
std::optional<FinishedGame> parseHistoryLine(const QString& line);

// The games of a history file, oldest first; damaged lines are skipped.
QList<FinishedGame> readHistory(const QByteArray& bytes);

// Adds the game at the end of the history file, dropping the oldest games beyond the capacity.
// The file is replaced in one step, written in UTF-8; lines that cannot be read keep their text.
bool appendToHistory(const QString& path, const FinishedGame& game, QString* error = nullptr,
                     int capacity = HistoryCapacity);

} // namespace pairlo
