// Item syntax of the text files both programs read and write, and atomic file replacement.
#include "items.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

#include <unistd.h>

namespace pairlo {

namespace {

// Windows-1252 for 0x80..0x9F; the other bytes above 0x7F map to the same Unicode code point.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t fromCp1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return cp1252High[byte - 0x80];
    return byte;
}

// Length of the valid UTF-8 sequence starting at data[i], or 0 when there is none; the code
// point it encodes in `decoded`.
int utf8Sequence(const unsigned char* data, qsizetype size, qsizetype i, char32_t& decoded) {
    const unsigned char lead = data[i];
    int length = 0;
    char32_t minimum = 0;
    char32_t codePoint = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > size)
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((data[i + k] & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (data[i + k] & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    decoded = codePoint;
    return length;
}

// Text saved as UTF-16 with its byte order mark, as some editors do. A code unit of a surrogate
// pair that lacks its other half becomes the replacement character, so the text writes as UTF-8.
QString decodeUtf16(const QByteArray& bytes, QStringDecoder::Encoding encoding) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

QString decodeText(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return decodeUtf16(bytes.mid(2), QStringDecoder::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeUtf16(bytes.mid(2), QStringDecoder::Utf16BE);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeUnmarkedText(bytes.mid(3));
    return decodeUnmarkedText(bytes);
}

QString decodeUnmarkedText(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    QString text;
    text.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        if (data[i] < 0x80) {
            text.append(QChar(char16_t(data[i])));
            ++i;
            continue;
        }
        // Decoded here rather than by QString::fromUtf8, which takes the sequence EF BB BF for
        // a byte order mark and drops it: within a text it is a character like any other.
        char32_t codePoint = 0;
        const int length = utf8Sequence(data, size, i, codePoint);
        if (length == 0) {
            text.append(QChar(fromCp1252(data[i])));
            ++i;
        } else {
            if (QChar::requiresSurrogates(codePoint)) {
                text.append(QChar(QChar::highSurrogate(codePoint)));
                text.append(QChar(QChar::lowSurrogate(codePoint)));
            } else {
                text.append(QChar(char16_t(codePoint)));
            }
            i += length;
        }
    }
    return text;
}

bool isUtf8(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        if (data[i] < 0x80) {
            ++i;
            continue;
        }
        char32_t codePoint = 0;
        const int length = utf8Sequence(data, size, i, codePoint);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::optional<QByteArray> encodeWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            bytes.append(char(unit));
            continue;
        }
        const char16_t* found = std::find(std::begin(cp1252High), std::end(cp1252High), unit);
        if (found == std::end(cp1252High))
            return std::nullopt;
        bytes.append(char(0x80 + (found - std::begin(cp1252High))));
    }
    if (decodeUnmarkedText(bytes) != text)
        return std::nullopt;
    return bytes;
}

ItemReader::ItemReader(QString text) : text(std::move(text)) {}

bool ItemReader::atEnd() const {
    return position >= text.size();
}

QString ItemReader::next() {
    const qsizetype size = text.size();
    while (position < size && (text[position] == u' ' || text[position] == u'\t'))
        ++position;
    QString item;
    span = {position, position, false};
    if (position < size && text[position] == u'"') {
        const qsizetype close = text.indexOf(u'"', position + 1);
        const qsizetype end = close < 0 ? size : close;
        item = text.mid(position + 1, end - position - 1);
        position = close < 0 ? size : close + 1;
        span.end = position;
        span.unclosed = close < 0;
        // Whatever stands between the closing quote and the separator is dropped.
        while (position < size && text[position] != u',' && !isLineEnd(text[position]))
            ++position;
    } else {
        const qsizetype start = position;
        while (position < size && text[position] != u',' && !isLineEnd(text[position]))
            ++position;
        item = text.mid(start, position - start);
        span.end = position;
    }
    if (position < size) {
        if (text[position] == u',') {
            ++position;
            // A comma that ends a line leaves no empty item behind.
            if (position < size && isLineEnd(text[position])) {
                if (text[position] == u'\r' && position + 1 < size && text[position + 1] == u'\n')
                    ++position;
                ++position;
            }
        } else if (text[position] == u'\r') {
            ++position;
            if (position < size && text[position] == u'\n')
                ++position;
        } else {
            ++position;
        }
    }
    return item;
}

QStringList readItems(const QString& text) {
    QStringList items;
    ItemReader reader(text);
    while (!reader.atEnd())
        items.append(reader.next());
    return items;
}

namespace {

// Whether the item reads back whole when written without quotes: it holds no separator and does
// not start with what the reader skips or takes for a quote.
bool readsBackBare(const QString& item) {
    return !item.contains(u',') && !item.contains(u'\r') && !item.contains(u'\n') &&
           !item.startsWith(u' ') && !item.startsWith(u'\t') && !item.startsWith(u'"');
}

} // namespace

QByteArray writeItem(const QString& item) {
    // Quotes cannot enclose an item that holds a quote itself: it would read back cut short.
    // Such an item is written bare, which reads back whole unless it holds a separator too.
    const bool bare = item.contains(u'"') && readsBackBare(item);
    return bare ? item.toUtf8() : '"' + item.toUtf8() + '"';
}

QByteArray writeItems(const QStringList& items) {
    QByteArray bytes;
    for (const QString& item : items)
        bytes += writeItem(item) + "\r\n";
    // A first item written bare that starts with a zero-width no-break space would be read as
    // the byte order mark and lose it; a mark in front keeps it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

QString writableItem(QString item) {
    if (item.contains(u'"') && !readsBackBare(item))
        item.replace(u'"', u'\'');
    return item;
}

namespace {

// The failures a file can meet in the player's language: the C library's words follow the
// locale, not the language the programs speak, and would put English inside a German message.
std::optional<QString> translatedError(int error) {
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("pairlo::Files", "the disk is full");
    case EDQUOT:
        return QCoreApplication::translate("pairlo::Files", "your disk quota is used up");
    case EFBIG:
        return QCoreApplication::translate("pairlo::Files", "the file would be too large");
    case EROFS:
        return QCoreApplication::translate("pairlo::Files", "the disk is read-only");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("pairlo::Files", "permission denied");
    case ENOENT:
        return QCoreApplication::translate("pairlo::Files", "the folder or file does not exist");
    case ENOTDIR:
        return QCoreApplication::translate("pairlo::Files", "a part of the path is not a folder");
    case EISDIR:
        return QCoreApplication::translate("pairlo::Files", "it is a folder");
    case EIO:
        return QCoreApplication::translate("pairlo::Files", "the disk reported an input/output "
                                                            "error");
    case ENAMETOOLONG:
        return QCoreApplication::translate("pairlo::Files", "the name is too long");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("pairlo::Files", "too many files are open");
    default:
        return std::nullopt;
    }
}

} // namespace

QString systemError(int error) {
    return translatedError(error).value_or(QString::fromLocal8Bit(std::strerror(error)));
}

QString fileError(const QFileDevice& file) {
    // Qt's words where errno names no failure the programs know (Qt's own failures, such as a
    // file changed while it was written).
    return translatedError(errno).value_or(file.errorString());
}

bool readFileBytes(const QString& path, QByteArray& bytes, QString* error) {
    // Only regular files: opening a pipe or a device by that name could block for ever.
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QFileInfo::exists(path)
                         ? QCoreApplication::translate("pairlo::Files", "it is not a file")
                         : *translatedError(ENOENT);
        return false;
    }
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = fileError(file);
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = fileError(file);
        return false;
    }
    return true;
}

namespace {

bool writeInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
}

} // namespace

bool writeWhole(QFileDevice& file, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return false;
        written += qsizetype(step);
    }
    return true;
}

bool replaceFile(const QString& path, const QByteArray& bytes, QString* error) {
    // A read-only file must stay unwritten, as it would without the temporary-file detour.
    QFile existing(path);
    if (existing.exists() && !(existing.permissions() & QFileDevice::WriteOwner)) {
        if (error)
            *error = QCoreApplication::translate("pairlo::Files", "the file is read-only");
        return false;
    }
    // Only a file written in place can be lost half way; what it held is kept to put back.
    QByteArray before;
    const bool hadFile = QFileInfo(path).isFile() && readFileBytes(path, before);
    {
        QSaveFile file(path);
        file.setDirectWriteFallback(true);
        // Unbuffered, so that every write reaches the file at once and its failure is seen: a
        // buffered last piece is written when commit closes the file, and commit then renames
        // the short temporary file over the old one all the same and reports success. Nor does
        // commit look at the result of forcing the data onto the disk, where a file system that
        // allocates late reports its lack of space.
        errno = 0;
        bool written =
            file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeWhole(file, bytes);
        QString reason = fileError(file);
        if (written && ::fsync(file.handle()) != 0) {
            written = false;
            reason = systemError(errno);
        }
        errno = 0;
        if (written && file.commit())
            return true;
        if (written)
            reason = fileError(file);
        if (error)
            *error = reason;
        // Closed here, so nothing left in its buffer can land on the old contents put back below.
    }
    QByteArray now;
    if (hadFile && (!readFileBytes(path, now) || now != before))
        writeInPlace(path, before);
    return false;
}

} // namespace pairlo
