// Fuzzes the install's merge of card set statements into the category file. The input is a
// category file, then card set files, separated by NUL bytes.
#include "card_set.h"
#include "install.h"
#include "items.h"

#include <cstddef>
#include <cstdint>

using namespace pairlo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> parts = bytes.split('\0');
    const QStringList entries = readItems(decodeText(parts.first()));
    QList<CardSet> sets;
    for (qsizetype i = 1; i < parts.size() && sets.size() < 16; ++i)
        if (const std::optional<CardSet> set = readCardSet(decodeText(parts[i])))
            if (isInstallable(*set))
                sets.append(*set);

    const QStringList merged = mergeStatements(entries, sets);
    if (merged.size() < entries.size() || merged.size() > entries.size() + sets.size())
        __builtin_trap();
    // The last card set's statement is in the file, and it belongs to its prefix.
    if (!sets.isEmpty()) {
        const QString last = categoryStatement(sets.last());
        if (!merged.contains(last))
            __builtin_trap();
    }
    // Entries that belong to none of the installed prefixes stay, in their order.
    qsizetype at = 0;
    for (const QString& entry : entries) {
        bool touched = false;
        for (const CardSet& set : sets)
            touched = touched || isStatementFor(entry, set.prefix);
        if (touched)
            continue;
        while (at < merged.size() && merged[at] != entry)
            ++at;
        if (at == merged.size())
            __builtin_trap();
        ++at;
    }
    // Installing the same sets again changes nothing, as long as no prefix holds a full stop (a
    // statement "category=A.x.y" is also found by the prefix "y").
    bool plainPrefixes = true;
    for (const CardSet& set : sets)
        plainPrefixes = plainPrefixes && !set.prefix.contains(u'.');
    if (plainPrefixes && mergeStatements(merged, sets) != merged)
        __builtin_trap();
    // The rewritten file reads back as the merged items (a statement holding a quote is written
    // bare and need not), and without a card set it is the old file byte for byte.
    bool quoteFree = true;
    for (const CardSet& set : sets)
        quoteFree = quoteFree && !categoryStatement(set).contains(u'"');
    // A name the file's encoding cannot hold leaves nothing to read back.
    const std::optional<QByteArray> rewritten = rewriteCategoryFile(parts.first(), sets);
    if (quoteFree && rewritten && readItems(decodeText(*rewritten)) != merged)
        __builtin_trap();
    if (rewriteCategoryFile(parts.first(), {}) != parts.first())
        __builtin_trap();
    return 0;
}
