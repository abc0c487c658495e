// How categories name their pictures, the same in both programs.
#include "category_names.h"

#include "folder_search.h"

namespace pairlo {

namespace {

void appendPictures(QStringList& list, const QString& folder, const QString& prefix, int limit) {
    // The limit counts names already in the list, so across several prefixes it caps the combined
    // list, not each category.
    if (list.size() >= limit)
        return;
    for (const QString& name : findNames(folder, picturePattern(prefix))) {
        if (list.size() >= limit)
            return;
        list.append(name);
    }
}

} // namespace

CategoryStatement parseCategoryStatement(const QString& item) {
    CategoryStatement statement;
    const qsizetype keyword = StatementKeyword.size();
    // Anything shorter than the keyword plus one character, or not starting with it in any case,
    // stays Other.
    if (item.size() < keyword + 1 || !item.startsWith(StatementKeyword, Qt::CaseInsensitive))
        return statement;
    statement.kind = CategoryStatement::Kind::Invalid;
    // Without a full stop the statement is Invalid with an empty prefix.
    const qsizetype dot = item.indexOf(u'.', keyword);
    if (dot < 0)
        return statement;
    statement.prefix = categoryPrefix(item.mid(dot + 1));
    // For "category=A.b.cdefg" the prefix is "b.cde" and lastPrefix is "cdefg".
    statement.lastPrefix = categoryPrefix(item.mid(item.lastIndexOf(u'.') + 1));
    // Here prefix and lastPrefix are already set, so an Invalid statement still carries them.
    if (dot == keyword || statement.prefix.isEmpty())
        return statement;
    statement.kind = CategoryStatement::Kind::Valid;
    statement.name = item.mid(keyword, dot - keyword);
    return statement;
}

QString categoryPrefix(const QString& text) {
    // For "0animals" this gives "0anim", and for "animals" it gives "anima".
    return text.left(isExcludedFromAll(text) ? 6 : 5);
}

QString filePrefix(const QString& prefix) {
    return prefix.startsWith(ExclusionMarker) ? prefix.mid(1) : prefix;
}

bool isExcludedFromAll(const QString& prefix) {
    return prefix.startsWith(ExclusionMarker);
}

QString picturePattern(const QString& prefix) {
    return filePrefix(prefix) + QStringLiteral("*.gif");
}

QStringList categoryPictures(const QString& folder, const QString& prefix, int limit) {
    QStringList list;
    appendPictures(list, folder, prefix, limit);
    return list;
}

QStringList combinedPictures(const QString& folder, const QStringList& prefixes, int limit) {
    QStringList list;
    for (const QString& prefix : prefixes) {
        // An empty prefix would take in every picture, covers included.
        if (prefix.isEmpty() || isExcludedFromAll(prefix))
            continue;
        appendPictures(list, folder, prefix, limit);
    }
    return list;
}

bool hasCardCover(const QString& folder) {
    // A limit of 1 stops the search at the first cover found.
    return countNames(folder, CoverPattern, 1) > 0;
}

} // namespace pairlo
