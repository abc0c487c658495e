// How categories name their pictures, the same in both programs: the exclusion marker, the file
// prefix, the picture and cover patterns, and the pictures of all categories combined.
#pragma once

#include <QString>
#include <QStringList>

namespace pairlo {

// A prefix that begins with it keeps its category out of the combined choice; it is not part of
// the picture file names.
inline constexpr QChar ExclusionMarker = u'0';

// The first entry of the game's category list, standing for every category not marked.
inline const QString AllCategoriesName = QStringLiteral(" Random (all categories)");

// Card covers are the pictures of the game folder that match this pattern.
inline const QString CoverPattern = QStringLiteral("blank*.gif");

// The opening of a category statement; the game reads it in any case, the installer writes it so.
inline const QString StatementKeyword = QStringLiteral("category=");

// A line of the category file, "CATEGORY=" name "." prefix, read by the one rule that the game,
// the installer and the making of game folders share.
struct CategoryStatement {
    enum class Kind {
        Other,   // not a category statement at all; skipped without a word
        Invalid, // a statement with no full stop, an empty name or an empty prefix; reported and
                 // skipped by the game
        Valid,
    };
    Kind kind = Kind::Other;
    QString name; // up to the first full stop
    // What follows the first full stop as categoryPrefix reads it; also for a statement that is
    // invalid only for its empty name.
    QString prefix;
    // What follows the last full stop, read the same way: the prefix meant by a statement that
    // was written with a full stop in its name.
    QString lastPrefix;
};

// Reads one item of the category file: CATEGORY= in any case, the name up to the first full
// stop, then the prefix.
CategoryStatement parseCategoryStatement(const QString& item);

// The prefix a category uses for the text given for it: its first five characters, or six with
// the exclusion marker, which is kept.
QString categoryPrefix(const QString& text);

// The longest list of pictures a deal draws from.
inline constexpr int MaxListedPictures = 1000;

// The prefix that picture file names begin with: the category's prefix without its marker.
QString filePrefix(const QString& prefix);

// True when the category is left out of the combined choice of all categories.
bool isExcludedFromAll(const QString& prefix);

// The search pattern of a category's pictures.
QString picturePattern(const QString& prefix);

// The pictures of one category in the folder, at most `limit`, in search order.
QStringList categoryPictures(const QString& folder, const QString& prefix,
                             int limit = MaxListedPictures);

// The pictures of every category not marked, category after category, at most `limit`. A
// picture that two overlapping prefixes both match is listed under each.
QStringList combinedPictures(const QString& folder, const QStringList& prefixes,
                             int limit = MaxListedPictures);

// True when the folder holds at least one card cover.
bool hasCardCover(const QString& folder);

} // namespace pairlo
