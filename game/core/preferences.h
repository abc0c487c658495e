// The preferences file read into the setup choices and written back from them, and the rules of
// its values.
#pragma once

#include "setup_choices.h"
#include "text_encoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace pairlo {

// The first five characters of a preferences item in capitals: the item's key.
QString preferenceKey(const QString& item);

// The number a text reads as, when the whole text is a decimal number: an optional sign, digits
// with an optional fraction, and blanks around it. Anything else gives no number.
std::optional<double> parseNumber(const QString& text);

// The nearest integer, a half going to the even neighbour; held within the range of int.
int roundToInteger(double value);

// A label's text read as an integer the way the window reads its counter; 0 when not a number.
int textToInteger(const QString& text);

// A time limit read from the file, made into minutes 0 to 5, a colon and 00, 15, 30 or 45
// seconds, never 0:00.
QString normaliseGameTime(const QString& value);

// The time label one 15-second step up (to 5:00 at most) or down (to 0:15 at least); nothing
// when the limit is already at that end.
std::optional<QString> stepTimeLimit(const QString& label, bool up);

// The items the game reads its settings from, as the game always has; the items after them are
// kept as they stand.
inline constexpr int MaxPreferenceItems = 30;

struct PreferencesFile {
    QStringList items;    // every item of the file, in file order, without their quotes
    SetupChoices choices; // what they set, item after item
};

// Reads the file's text item by item onto `start` (the setup window's design state): each known
// key among the first 30 items sets its choice when its value passes its test, a later item
// overriding an earlier one. Nothing when the file cannot be taken, with the item that made it so
// in `unreadableItem`: a key of the old game (CATGY, GSIZE, INTER, TIMED, GTIME, PLYRS, PLYR1 to
// PLYR4) without its separator, or a size or player count that converts to a number past the
// window's lists. Seat items count only as the game writes them ("seat3=good", the key in any
// case), wherever they stand; any other item is kept unread and never makes the file unreadable.
std::optional<PreferencesFile> readPreferences(const QString& text, const SetupChoices& start = {},
                                               QString* unreadableItem = nullptr);

// The items to write back: every known key among the first 30 items rewritten in lower case from
// the choices, every seat item wherever it stands, every other item as it was, so that no item
// of the file is lost. The only items ever added, at the end, are those of a seat the computer
// takes ("seat2=good") that the file does not hold yet; older versions of the game keep them
// unread, and play those seats as people.
QStringList updatedPreferences(const QStringList& items, const SetupChoices& choices);

// The file's bytes read as readPreferences reads its text, in the encoding the file was saved in
// (see text_encoding.h).
std::optional<PreferencesFile> readPreferencesFile(const QByteArray& bytes,
                                                   const SetupChoices& start = {},
                                                   QString* unreadableItem = nullptr);

// The items written as writeItems writes them (each quoted on a line of its own), in the encoding
// `old`, the file they were read from, was saved in: UTF-8 with or without its mark, UTF-16 in its
// byte order, or Windows-1252. A file the game wrote keeps every byte where nothing changed.
// Where Windows-1252 cannot hold an item (a name typed in another script) the whole file becomes
// UTF-8, which keeps every character of every item.
QByteArray preferencesFileBytes(const QByteArray& old, const QStringList& items);

} // namespace pairlo
