// Category statements of the category file.
#pragma once

#include "category_names.h"

#include <QString>

namespace pairlo {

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

} // namespace pairlo
