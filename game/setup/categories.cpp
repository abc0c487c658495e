// Category statements of the category file and the picture names they stand for.
#include "categories.h"

namespace pairlo {

CategoryStatement parseCategoryStatement(const QString& item) {
    CategoryStatement statement;
    static const QString keyword = QStringLiteral("CATEGORY=");
    if (item.size() < keyword.size() + 1 || item.left(keyword.size()).toUpper() != keyword)
        return statement;
    const qsizetype dot = item.indexOf(u'.');
    // No dot, a dot right after the keyword (no name) or at the very end (no prefix).
    if (dot <= keyword.size() || dot == item.size() - 1) {
        statement.kind = CategoryStatement::Kind::Invalid;
        return statement;
    }
    statement.kind = CategoryStatement::Kind::Valid;
    statement.name = item.mid(keyword.size(), dot - keyword.size());
    const QString prefix = item.mid(dot + 1);
    statement.prefix = prefix.left(prefix.startsWith(ExclusionMarker) ? 6 : 5);
    return statement;
}

QString categoryFilePrefix(const QString& prefix) {
    return prefix.startsWith(ExclusionMarker) ? prefix.mid(1) : prefix;
}

bool isExcludedFromAll(const QString& prefix) {
    return prefix.startsWith(ExclusionMarker);
}

QString picturePattern(const QString& prefix) {
    return categoryFilePrefix(prefix) + QStringLiteral("*.gif");
}

} // namespace pairlo
