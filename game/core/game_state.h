// The shared game state through which the game's windows hand a game on.
#pragma once

#include "board_sizes.h"
#include "category_names.h"
#include "computer_player.h"
#include "saved_game.h"

#include <QList>
#include <QString>

#include <optional>

namespace pairlo {

inline constexpr int MaxCategories = 50;
inline constexpr int MaxPlayers = 4;
inline constexpr int MaxCards = LargestBoard.cards();

struct Category {
    QString name;
    QString prefix; // as read, exclusion marker included
};

struct Player {
    QString name;
    int matches = 0;
    int misses = 0;
    // The computer's strength when the computer takes this seat; nothing for a person.
    std::optional<ComputerStrength> computer = std::nullopt;
};

// A clock text: minutes, a colon and two digits of seconds ("1:05").
QString clockText(int seconds);
// The same as a player reads it in their language, for display only.
QString shownClockText(int seconds);
// The seconds of a clock text "m:ss"; -1 when it is not one.
int clockSeconds(const QString& text);

// One object per program run, owned by main and passed by reference. Starts empty: no categories,
// no players, numbers 0, flags false.
struct GameState {
    QList<Category> categories; // as read from the category file, in order
    // Position in the setup window's category list: 0 for all categories, i for categories[i - 1].
    int selectedCategory = 0;
    QList<Player> players; // in order of play
    // The player whose turn it is, 1 to the number of players; 0 until the program's first turn.
    // Kept from one game to the next.
    int currentPlayer = 0;
    int pairCount = 0;
    bool timedGame = false;
    int timeLimitSeconds = 0;
    bool intermittentShuffle = false;
    // Per board position: failed attempts the card there took part in, 1 for a card found
    // without any. Position p is entry p - 1.
    QList<int> cardMisses;
    // The game that just ended beat the best earlier game of its kind and size.
    bool newRecord = false;
    // An interrupted game for the board to go on with instead of dealing; the board takes it.
    std::optional<SavedGame> resumedGame;

    int cardCount() const { return 2 * pairCount; }
    int playerCount() const { return int(players.size()); }
    QString timeLimitText() const { return clockText(timeLimitSeconds); }
    bool allCategories() const { return selectedCategory == 0; }
    // The chosen category's name as the list shows it.
    QString selectedCategoryName() const;
    // The chosen category's prefix as read; empty for all categories.
    QString selectedCategoryPrefix() const;
};

} // namespace pairlo
