// Category statements of the category file and the picture names they stand for.
#pragma once

#include <QString>
#include <QStringList>

namespace pairlo {

inline constexpr QChar ExclusionMarker = u'0';

struct CategoryStatement {
    enum class Kind {
        Other,   // not a category statement at all; skipped without a word
        Invalid, // a statement with an empty name or prefix; reported and skipped
        Valid,
    };
    Kind kind = Kind::Other;
    QString name;
    QString prefix; // cut to 5 characters, or 6 with the exclusion marker, marker kept
};

// Reads one item of the category file: CATEGORY= (any case), the name up to the first ".", then
// the prefix.
CategoryStatement parseCategoryStatement(const QString& item);

// The prefix that picture file names begin with: the stored prefix without its marker.
QString categoryFilePrefix(const QString& prefix);

// True when the category is left out of the combined choice of all categories.
bool isExcludedFromAll(const QString& prefix);

// The search pattern of a category's pictures in the game folder.
QString picturePattern(const QString& prefix);

} // namespace pairlo
