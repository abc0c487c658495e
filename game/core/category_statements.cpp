// Category statements of the category file.
#include "category_statements.h"

namespace pairlo {

CategoryStatement parseCategoryStatement(const QString& item) {
    CategoryStatement statement;
    const qsizetype keyword = StatementKeyword.size();
    if (item.size() < keyword + 1 || item.left(keyword).toUpper() != StatementKeyword.toUpper())
        return statement;
    const qsizetype dot = item.indexOf(u'.');
    // No dot, a dot right after the keyword (no name) or at the very end (no prefix).
    if (dot <= keyword || dot == item.size() - 1) {
        statement.kind = CategoryStatement::Kind::Invalid;
        return statement;
    }
    statement.kind = CategoryStatement::Kind::Valid;
    statement.name = item.mid(keyword, dot - keyword);
    const QString prefix = item.mid(dot + 1);
    statement.prefix = prefix.left(isExcludedFromAll(prefix) ? 6 : 5);
    return statement;
}

} // namespace pairlo
