// The choices of the setup window as a value: what the preferences file remembers, what the window
// shows, and what a game is started with.
#pragma once

#include <QString>

#include <array>

namespace pairlo {

inline constexpr int NameBoxes = 4;
inline constexpr int MaxNameLength = 25; // characters, not UTF-16 units

struct SetupChoices {
    int category = 0; // position in the category list; 0 is all categories combined
    int size = 0;     // 0 small, 1 medium, 2 large
    // The player count as the counter shows it: a count read from the file stays as written
    // ("1.5"), and counts as the nearest whole number, a half going to the even one.
    QString players = QStringLiteral("1");
    bool timed = false;
    QString timeLimit = QStringLiteral("1:00");
    bool shuffle = false;
    // The names of rows 1 to 4. Read from the preferences file they are the names as stored,
    // where an empty one is a row whose player has typed no name (shown as the row's default
    // name in the player's language); taken from the window they are the boxes' texts.
    std::array<QString, NameBoxes> names = {};
    // Who takes each seat: 0 a person, else the computer at that strength (1 weakest to 3).
    // The first seat is always a person's.
    std::array<int, NameBoxes> computers = {};

    int playerCount() const;
    bool operator==(const SetupChoices&) const = default;
};

// Pairs on the board of each size position; 0 for a position that is no size.
int pairCountForSize(int size);

// The default name of a row ("Player 1"), in the player's language.
QString defaultPlayerName(int row);

// What a name box shows for the name stored for its row: the stored name, or the row's default
// name in the player's language when none is stored. The English default that earlier versions
// stored for an untouched box counts as none, so it follows the language too.
QString shownName(const QString& stored, int row);

// What to store for a row whose box shows `shown`: the name stored before while the box still
// shows what it was given, so that a change of language never rewrites a name; else the text.
QString nameToStore(const QString& shown, const QString& stored, int row);

// The number of characters in a text as the player counts them while typing: code points, so
// that an emoji outside the Basic Multilingual Plane counts once, though it takes two UTF-16
// units. A combining accent is a character of its own.
qsizetype characterCount(const QString& text);

// True for a name a player can play under: not empty and at most MaxNameLength characters. The
// setup window gives only such names, and the saved game and the history take only such names.
bool isValidPlayerName(const QString& name);

// The name a player plays under: the box's text cut to 25 characters (never inside one), or
// the row's default name when the box is empty. Blanks are a name like any other.
QString playerName(const QString& typed, int row);

// The name the computer plays under in seat `row`: "Computer", or "Computer 3" when it takes
// several seats.
QString computerName(int row, bool severalSeats);

// The text with every straight double quote made typographic: an opening one at the start or
// after a blank or an opening bracket, a closing one elsewhere. The preferences file cannot hold
// a name with both a straight quote and a comma, so the name boxes never make one.
QString withTypographicQuotes(const QString& text);

} // namespace pairlo
