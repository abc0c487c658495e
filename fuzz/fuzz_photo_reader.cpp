// Fuzzes the photo reader on any bytes: it answers with a card of the card's size or a reason,
// never both, and never crashes, hangs or leaks.
#include "photo_reader.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

using namespace pairlo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = startPhotoLibrary();
    if (!started)
        __builtin_trap();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ReadOptions options;
    options.wantPreview = size % 2 == 1;
    const PhotoRead read = readPhotoBytes(bytes, options);
    if (read.problem.isEmpty() == read.card.isNull())
        __builtin_trap();
    if (read.problem.isEmpty() && read.card.size() != CardPictureSize)
        __builtin_trap();
    if (read.problem.isEmpty() && options.wantPreview &&
        std::max(read.preview.width(), read.preview.height()) > PreviewLongSide)
        __builtin_trap();
    return 0;
}
