// The choices of the setup window as a value.
#include "setup_choices.h"

#include "board_sizes.h"
#include "preferences.h"

#include <QCoreApplication>

namespace pairlo {

int SetupChoices::playerCount() const {
    return textToInteger(players);
}

int pairCountForSize(int size) {
    return size >= 0 && size < int(BoardSizes.size()) ? BoardSizes[size].pairs : 0;
}

QString defaultPlayerName(int row) {
    return QCoreApplication::translate("pairlo::SetupWindow", "Player %1").arg(row);
}

QString shownName(const QString& stored, int row) {
    if (stored.isEmpty() || stored == QStringLiteral("Player %1").arg(row))
        return defaultPlayerName(row);
    return stored;
}

QString nameToStore(const QString& shown, const QString& stored, int row) {
    return shown == shownName(stored, row) ? stored : shown;
}

QString playerName(const QString& typed, int row) {
    if (typed.isEmpty())
        return defaultPlayerName(row);
    qsizetype end = 0;
    for (int characters = 0; characters < MaxNameLength && end < typed.size(); ++characters) {
        const bool pair = typed[end].isHighSurrogate() && end + 1 < typed.size() &&
                          typed[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
    }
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
        const QChar before = i > 0 ? result[i - 1] : QChar(u' ');
        const bool opens = before.isSpace() || before == u'(' || before == u'[' || before == u'{';
        result[i] = opens ? u'\u201C' : u'\u201D';
    }
    return result;
}

} // namespace pairlo
