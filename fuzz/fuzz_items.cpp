// Fuzzes the text decoding and the item reader and checks that written items read back.
#include "items.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = pairlo::decodeText(bytes);
    const QStringList items = pairlo::readItems(text);
    // Items without quotes or line ends survive a write and a read unchanged.
    QStringList plain;
    for (const QString& item : items)
        if (!item.contains(u'"') && !item.contains(u'\r') && !item.contains(u'\n'))
            plain.append(item);
    const QStringList again = pairlo::readItems(pairlo::decodeText(pairlo::writeItems(plain)));
    if (again != plain)
        __builtin_trap();
    return 0;
}
