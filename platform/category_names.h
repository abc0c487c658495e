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
