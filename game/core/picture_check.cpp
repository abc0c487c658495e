// Whether the game folder holds enough pictures for a game of the chosen category and size.
#include "picture_check.h"

#include "category_names.h"
#include "folder_search.h"

#include <QCoreApplication>
#include <QSet>

namespace pairlo {

std::optional<QString> pictureShortage(const QString& gameFolder, const QString& chosenPrefix,
                                       const QStringList& prefixes, int pairCount) {
    if (!chosenPrefix.isEmpty()) {
        if (countNames(gameFolder, picturePattern(chosenPrefix), pairCount) >= pairCount)
            return std::nullopt;
        return QCoreApplication::translate("pairlo::SetupWindow",
                                           "Need at least %1 pics starting with '%2*' to use this "
                                           "category with this size game.")
            .arg(QString::number(pairCount), filePrefix(chosenPrefix).toUpper());
    }
    // The same list the deal draws from, so a game that passes can always be dealt.
    const QStringList pictures = combinedPictures(gameFolder, prefixes);
    if (QSet<QString>(pictures.begin(), pictures.end()).size() >= pairCount)
        return std::nullopt;
    return QCoreApplication::translate(
               "pairlo::SetupWindow",
               "Need at least %1 pics in [all categories combined] to play this size game.")
        .arg(pairCount);
}

} // namespace pairlo
