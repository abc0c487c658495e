// The shared game state: the clock texts and the chosen category.
#include "game_state.h"

#include <QLocale>

namespace pairlo {

QString clockText(int seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

QString shownClockText(int seconds) {
    const QLocale locale;
    // Digits as the language writes them (Arabic-Indic in Arabic, Persian in Persian).
    return QStringLiteral("%1:%2").arg(
        locale.toString(seconds / 60),
        locale.toString(seconds % 60).rightJustified(2, locale.zeroDigit().front()));
}

int clockSeconds(const QString& text) {
    const int colon = int(text.indexOf(u':'));
    if (colon < 1)
        return -1;
    bool minutesOk = false, secondsOk = false;
    const int minutes = text.left(colon).trimmed().toInt(&minutesOk);
    const int seconds = text.mid(colon + 1).trimmed().toInt(&secondsOk);
    if (!minutesOk || !secondsOk || minutes < 0 || seconds < 0)
        return -1;
    return minutes * 60 + seconds;
}

QString GameState::selectedCategoryName() const {
    return allCategories() ? AllCategoriesName : categories.at(selectedCategory - 1).name;
}

QString GameState::selectedCategoryPrefix() const {
    return allCategories() ? QString() : categories.at(selectedCategory - 1).prefix;
}

} // namespace pairlo
