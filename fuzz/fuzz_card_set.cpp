// Fuzzes the card set file reader: a set it reads has trimmed values, an installable set has a
// plain file prefix, and a set written back as items reads back the same.
#include "card_set.h"
#include "items.h"

#include <cstddef>
#include <cstdint>

using namespace pairlo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<CardSet> set = readCardSet(decodeText(bytes));
    if (!set)
        return 0;
    if (set->name != set->name.trimmed() || set->prefix != set->prefix.trimmed())
        __builtin_trap();
    if (isInstallable(*set)) {
        const QString prefix = filePrefix(set->prefix);
        if (prefix.isEmpty() || prefix.contains(u'/') || prefix.contains(u'\\') ||
            prefix.contains(u'*') || prefix.contains(u'?'))
            __builtin_trap();
    }
    const auto plain = [](const QString& value) {
        return !value.contains(u'"') && !value.contains(u'\r') && !value.contains(u'\n');
    };
    if (plain(set->name) && plain(set->prefix)) {
        const QByteArray written = writeItems(
            {QStringLiteral("name: ") + set->name, QStringLiteral("prefix: ") + set->prefix});
        const std::optional<CardSet> again = readCardSet(decodeText(written));
        if (!again || again->name != set->name || again->prefix != set->prefix)
            __builtin_trap();
    }
    return 0;
}
