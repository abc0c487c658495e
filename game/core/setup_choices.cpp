// The choices of the setup window as a value.
#include "setup_choices.h"

#include "board_sizes.h"
#include "preferences.h"

#include <QCoreApplication>

namespace pairlo {

// The counter's text is read as the window reads it, so "1.5" counts as 2, and a text that is no
// number counts as 0.
int SetupChoices::playerCount() const {
    return textToInteger(players);
}

// A negative position or one past the table gives 0 instead of reading outside BoardSizes.
int pairCountForSize(int size) {
    return size >= 0 && size < int(BoardSizes.size()) ? BoardSizes[size].pairs : 0;
}

QString defaultPlayerName(int row) {
    return QCoreApplication::translate("pairlo::SetupWindow", "Player %1").arg(row);
}

QString shownName(const QString& stored, int row) {
    // Only the English default of this very row counts as none: "Player 2" stored for row 2
    // follows the language, but for row 3 it stays as typed.
    if (stored.isEmpty() || stored == QStringLiteral("Player %1").arg(row))
        return defaultPlayerName(row);
    return stored;
}

QString nameToStore(const QString& shown, const QString& stored, int row) {
    // A box still showing its translated default keeps the empty stored name, so it never stores a
    // translation.
    return shown == shownName(stored, row) ? stored : shown;
}

namespace {

// The UTF-16 units the character at `index` takes: two for a surrogate pair, else one.
qsizetype unitsAt(const QString& text, qsizetype index) {
    // A lone or trailing high surrogate counts as one unit, so every caller's loop still moves on.
    const bool pair = text[index].isHighSurrogate() && index + 1 < text.size() &&
                      text[index + 1].isLowSurrogate();
    return pair ? 2 : 1;
}

} // namespace

qsizetype characterCount(const QString& text) {
    qsizetype characters = 0;
    for (qsizetype i = 0; i < text.size(); i += unitsAt(text, i))
        ++characters;
    return characters;
}

bool isValidPlayerName(const QString& name) {
    return !name.isEmpty() && characterCount(name) <= MaxNameLength;
}

QString playerName(const QString& typed, int row) {
    if (typed.isEmpty())
        return defaultPlayerName(row);
    qsizetype end = 0;
    // `end` moves by whole characters, so a surrogate pair is never split; 30 letters give end 25.
    for (int characters = 0; characters < MaxNameLength && end < typed.size(); ++characters)
        end += unitsAt(typed, end);
    return typed.left(end);
}

QString computerName(int row, bool severalSeats) {
    return severalSeats ? QCoreApplication::translate("pairlo::SetupWindow", "Computer %1").arg(row)
                        : QCoreApplication::translate("pairlo::SetupWindow", "Computer");
}

QString withTypographicQuotes(const QString& text) {
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (result[i] != u'"')
            continue;
        // The start of the text counts as a blank, so a leading quote opens.
        const QChar before = i > 0 ? result[i - 1] : QChar(u' ');
        const bool opens = before.isSpace() || before == u'(' || before == u'[' || before == u'{';
        result[i] = opens ? u'\u201C' : u'\u201D';
    }
    return result;
}

} // namespace pairlo
