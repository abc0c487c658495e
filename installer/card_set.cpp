// Card set files (*.plc) and the scan of a folder for them.
#include "card_set.h"

#include "folder_search.h"
#include "items.h"

#include <QDir>

namespace pairlo {

namespace {

const QString NameKey = QStringLiteral("name:");
const QString PrefixKey = QStringLiteral("prefix:");

// Matching ignores case, so "NAME:" and "Prefix:" open items too.
bool opensWith(const QString& item, const QString& key) {
    return item.startsWith(key, Qt::CaseInsensitive);
}

} // namespace

std::optional<CardSet> readCardSet(const QString& text) {
    ItemReader reader(text);
    QString item;
    // The loop starts from an empty item, which never matches. If the text has no items, the check
    // below returns nothing.
    while (!opensWith(item, NameKey) && !reader.atEnd())
        item = reader.next();
    if (!opensWith(item, NameKey))
        return std::nullopt;
    CardSet set;
    // For example, "name:  Birds " gives "Birds".
    set.name = item.mid(NameKey.size()).trimmed();
    // The name item itself is never taken for the prefix item, even one reading "name:prefix:".
    item.clear();
    while (!opensWith(item, PrefixKey) && !reader.atEnd())
        item = reader.next();
    if (!opensWith(item, PrefixKey))
        return std::nullopt;
    set.prefix = item.mid(PrefixKey.size()).trimmed();
    return set;
}

bool isInstallable(const CardSet& set) {
    // The test is made on what filePrefix returns, not on the prefix as written in the file.
    const QString prefix = filePrefix(set.prefix);
    if (prefix.isEmpty())
        return false;
    // Wildcards or path separators would reach pictures of other sets or other folders.
    for (QChar c : prefix)
        if (c == u'*' || c == u'?' || c == u'/' || c == u'\\')
            return false;
    return true;
}

ScanResult scanCardSets(const QString& folder, int capacity) {
    ScanResult result;
    // A missing folder counts as a failed scan, so scanStatus reports no card sets.
    if (!QDir(folder).exists()) {
        result.failed = true;
        return result;
    }
    const QStringList names = findNames(folder, QStringLiteral("*.plc"), EntryKinds::FilesOnly);
    // This is true as soon as a *.plc name is listed, even if none of those files holds a usable
    // set.
    result.foundFiles = !names.isEmpty();
    for (const QString& name : names) {
        QByteArray bytes;
        // The first unreadable file ends the scan. Sets read before it stay in result.sets, but
        // failed makes scanStatus ignore them.
        if (!readFileBytes(QDir(folder).filePath(name), bytes)) {
            result.failed = true;
            return result;
        }
        const std::optional<CardSet> set = readCardSet(decodeText(bytes));
        // Files without both items are skipped and do not count toward the capacity.
        if (!set)
            continue;
        // The check runs only once one more valid set turns up. With capacity 100 and exactly 100
        // valid files, leftOut stays false.
        if (result.sets.size() >= capacity) {
            result.leftOut = true;
            break;
        }
        result.sets.append(*set);
    }
    return result;
}

QString scanStatus(const ScanResult& result) {
    if (!result.foundFiles || result.failed)
        return status::noCardSets();
    QString text = QCoreApplication::translate("pairlo::InstallerWindow", "Found %1 Cardsets.")
                       .arg(result.sets.size());
    // When leftOut is set, sets.size() equals the capacity, so the note names that number.
    if (result.leftOut)
        text +=
            QCoreApplication::translate("pairlo::InstallerWindow",
                                        "  Only the first %1 are listed; the rest were left out.")
                .arg(result.sets.size());
    for (const CardSet& set : result.sets) {
        // One note is added however many names contain a full stop.
        if (set.name.contains(u'.')) {
            text += QCoreApplication::translate(
                "pairlo::InstallerWindow",
                "  The game ends a name at its first full stop, so full stops are taken out of "
                "names.");
            break;
        }
    }
    return text;
}

QString defaultCardSetsFolder(const QString& gameFolder) {
    // A game folder of "/opt/pairlo" gives "/opt/pairlo-cardsets" once cleanPath folds the "..".
    return QDir::cleanPath(QDir(gameFolder).absoluteFilePath(QStringLiteral("../pairlo-cardsets")));
}

} // namespace pairlo
