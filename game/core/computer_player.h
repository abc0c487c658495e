// Computer players: a player that knows only what the board has shown face up and answers with
// the positions it turns, at three strengths, with the exact figures of the best play.
#pragma once

#include "board_sizes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace pairlo {

class Random;

// The strengths, weakest first. The numbers are kept in files.
enum class ComputerStrength { Forgetful = 1, Good = 2, Perfect = 3 };
inline constexpr ComputerStrength StrongestComputer = ComputerStrength::Perfect;

// The strength's name for players, in their language: "Beginner", "Good", "Perfect memory".
QString strengthTitle(ComputerStrength strength);

// A player's name as results and records show it: with the strength for a computer player
// ("Computer (Good)"), as it is for a person.
QString nameWithStrength(const QString& name, std::optional<ComputerStrength> computer);

// "forgetful", "good" or "perfect": the names files and the benchmark use.
QString strengthKey(ComputerStrength strength);
std::optional<ComputerStrength> strengthFromKey(const QString& key);

// The exact figures of the game between players who remember every card: `pairs` pairs lie face
// down, `known` of them with one card seen and `knownPairs` with both seen but not taken (a player
// may leave a pair it has found rather than take it). NaN outside the boards covered.
namespace optimum {
// The largest board the figures cover.
inline constexpr int MaxPairs = LargestBoard.pairs;
// The fewest attempts a player alone needs on average to clear the board.
double soloAttempts(int pairs, int known = 0, int knownPairs = 0);
// The lead in pairs, on average, that the player to move ends with over one opponent when both
// play best.
double duelLead(int pairs, int known = 0, int knownPairs = 0);
// Velleman and Warrington's asymptotic figure for the attempts alone: (3 - 2 ln 2) n + 7/8 - 2
// ln 2.
double soloAttemptsAsymptotic(int pairs);
} // namespace optimum

// How a person remembers: a card seen is still remembered after `age` more cards have been turned
// with the chance (1 + age / halfLife)^-exponent (so half the time after halfLife cards when the
// exponent is 1); every further sighting of the same card at the same place stretches its
// half-life by `repeatGain`. A remembered place is mixed up with a neighbouring one (above,
// below, left or right) with the chance `confusion` each time the player turns a card by memory.
struct MemoryModel {
    double halfLife = 0;   // cards turned; 0 never forgets
    double exponent = 1;   //
    double repeatGain = 0; // half-life added per earlier sighting, as a share of halfLife
    double confusion = 0;  // chance of turning a neighbour instead of the remembered card
    bool perfect() const { return halfLife <= 0; }
};
MemoryModel memoryModelOf(ComputerStrength strength);

class ComputerPlayer {
public:
    // How the strongest chooses: the fewest attempts (alone, or with several opponents) or the
    // greatest lead over its one opponent. The weaker strengths play as people do whatever this is.
    enum class Strategy { Solitaire, Duel };
    // The strategy a strength plays in a game of `players` players.
    static Strategy strategyFor(int players);

    // A player for a board of `cardCount` cards laid out in `columns` columns, row by row. How
    // long it keeps each sighting follows from `memorySeed` (draw it from the game's generator).
    ComputerPlayer(ComputerStrength strength, Strategy strategy, int cardCount, int columns,
                   quint64 memorySeed);
    ComputerPlayer(MemoryModel model, Strategy strategy, int cardCount, int columns,
                   quint64 memorySeed);

    // What the board shows everyone.
    void cardPlaced(int position);   // a card it has never seen lies there (deal, reshuffle)
    void cardFaceDown(int position); // a card lies there face down: dealt, or turned back
    void cardShown(int position, const QString& face); // turned face up
    void cardFound(int position);                      // left the board with its pair
    void cardLifted(int position); // a reshuffle took it up: where its picture went is unknown

    // The card it turns next on its turn: the first of an attempt, or the second while one of
    // its cards lies face up. 0 when no card is left to turn.
    int chooseCard(Random& random);

    ComputerStrength strength() const { return strengthValue; }
    Strategy strategy() const { return strategyValue; }
    // The card of the current attempt that lies face up, 0 when none.
    int openCard() const { return open; }
    // Positions whose picture it remembers at this moment, and that picture (empty otherwise).
    QString remembered(int position) const;

    // The board of a saved game that a kept memory goes back onto: the picture at each position,
    // first position first (empty where no card lies), the failed attempts each position took
    // part in, the grid's columns and the number of players.
    struct SavedBoard {
        QStringList faces;
        QList<int> cardMisses;
        int columns = 1;
        int players = 2;
    };

    // Its memory as text items, kept with a saved game between two attempts.
    QStringList memoryItems() const;
    // The player at `strength` built again from its memory items onto the board the game goes on
    // with, remembering only what that board can have shown it: at a place where a card lies,
    // that card's picture, seen no more often than the place took part in failed attempts, with
    // the lifetime its seed gives each sighting (so the weaker strengths forget as they did). It
    // plays the strategy that fits the number of players, with no card of an attempt face up.
    // Nothing when the items cannot be read as a memory at that strength: the seat then goes on
    // remembering nothing, and the game goes on all the same.
    static std::optional<ComputerPlayer>
    fromMemoryItems(const QStringList& items, ComputerStrength strength, const SavedBoard& board);

private:
    struct Sighting {
        QString face; // empty: nothing remembered
        qint64 seenAt = 0;
        double lifetime = 0; // cards turned after seenAt until it is forgotten
        int sightings = 0;
    };
    // What it remembers of the board: the cards seen whose partner it has not seen, the cards of
    // pairs it has seen whole, and the cards it has not seen (or no longer remembers).
    struct Recall {
        QList<int> singles;
        QList<int> pairCards;
        QList<int> unseen;
    };
    bool onBoard(int position) const;
    bool recalls(int position) const;
    int pairsOnBoard() const;
    Recall recall() const;
    QList<int> notRecalled(int except) const;
    int recalledPartner(int position, const QString& face) const;
    QList<int> recalledPair() const;
    int byMemory(int position, int except, Random& random) const;
    int choosePerfect(Random& random) const;
    int chooseByHabit(Random& random) const;
    static int anyOf(const QList<int>& positions, Random& random);

    ComputerStrength strengthValue = ComputerStrength::Perfect;
    MemoryModel model;
    Strategy strategyValue = Strategy::Solitaire;
    int cards = 0;
    int columns = 1;
    std::vector<bool> lying;      // position -> a card lies there
    std::vector<Sighting> memory; // position -> what it remembers of it
    qint64 cardsTurned = 0;
    int open = 0;
    bool openWasKnown = false;
    // The lifetimes of sightings come from this seed, the card count and the place, never from
    // the picture, so the memory is a value that plays the same whatever else draws from the
    // game's generator.
    quint64 seed = 0;
    // How long the sighting of the card at `position` made when `seenAt` cards had been turned
    // lasts, its `sightings`-th in a row there.
    double lifetimeOf(int position, int sightings, qint64 seenAt) const;
};

} // namespace pairlo
