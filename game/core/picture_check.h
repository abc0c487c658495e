// Whether the game folder holds enough pictures for a game of the chosen category and size.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pairlo {

// The message that refuses the game when the pictures fall short; nothing when there are enough.
// `chosenPrefix` is the chosen category's prefix, empty for all categories combined; `prefixes`
// are those of every category, in list order. A picture that two prefixes share counts once.
std::optional<QString> pictureShortage(const QString& gameFolder, const QString& chosenPrefix,
                                       const QStringList& prefixes, int pairCount);

} // namespace pairlo
