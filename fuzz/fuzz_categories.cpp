// Fuzzes the category file reader: statements are taken or skipped by the rules, and a statement
// the installer writes for what was read is read back the same.
#include "category_names.h"
#include "items.h"

#include <cstddef>
#include <cstdint>

using namespace pairlo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ItemReader reader(decodeText(bytes));
    int count = 0;
    // The loop ends after fifty valid statements, so a long input stays quick; items that open no
    // statement, or open a statement that is not valid, do not count toward the fifty.
    while (!reader.atEnd() && count < 50) {
        const QString item = reader.next();
        const CategoryStatement statement = parseCategoryStatement(item);
        // An item opens a statement when it has at least ten characters and its first nine spell
        // "CATEGORY=" in any case, so "category=" alone must parse as Other.
        const bool opens = item.size() >= 10 && item.left(9).toUpper() == u"CATEGORY=";
        if ((statement.kind != CategoryStatement::Kind::Other) != opens)
            __builtin_trap();
        if (statement.kind != CategoryStatement::Kind::Valid)
            continue;
        ++count;
        const QString& prefix = statement.prefix;
        // A prefix starting with ExclusionMarker may be one character longer, six instead of five,
        // since the marker takes a place.
        const qsizetype limit = prefix.startsWith(ExclusionMarker) ? 6 : 5;
        if (statement.name.isEmpty() || statement.name.contains(u'.') || prefix.isEmpty() ||
            prefix.size() > limit)
            __builtin_trap();
        // The name, a full stop and the prefix must stand right after the nine opening characters,
        // as the item holds them.
        if (!item.mid(9).startsWith(statement.name + u'.' + prefix))
            __builtin_trap();
        // filePrefix drops the first character only of a prefix that isExcludedFromAll accepts,
        // and returns any other prefix unchanged.
        if (filePrefix(prefix) != (isExcludedFromAll(prefix) ? prefix.mid(1) : prefix))
            __builtin_trap();
        // The statement written in lower case from the parsed parts must parse back to the same
        // name and prefix.
        const CategoryStatement again =
            parseCategoryStatement(QStringLiteral("category=") + statement.name + u'.' + prefix);
        if (again.kind != CategoryStatement::Kind::Valid || again.name != statement.name ||
            again.prefix != prefix)
            __builtin_trap();
    }
    return 0;
}
