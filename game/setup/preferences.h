// Rules of the preferences file and the setup window's values that need no window.
#pragma once

#include <QString>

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

} // namespace pairlo
