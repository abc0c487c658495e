// The encoding a text file was saved in, and writing a text back in it.
#include "text_encoding.h"

#include "items.h"

#include <QStringEncoder>

namespace pairlo {

TextEncoding textEncoding(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return TextEncoding::Utf16LittleEndian;
    if (bytes.startsWith("\xFE\xFF"))
        return TextEncoding::Utf16BigEndian;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return TextEncoding::MarkedUtf8;
    return isUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QByteArrayView byteOrderMark(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::MarkedUtf8:
        return "\xEF\xBB\xBF";
    case TextEncoding::Utf16LittleEndian:
        return "\xFF\xFE";
    case TextEncoding::Utf16BigEndian:
        return "\xFE\xFF";
    case TextEncoding::Utf8:
    case TextEncoding::Windows1252:
        break;
    }
    return {};
}

std::optional<QByteArray> encodeText(const QString& text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian: {
        QStringEncoder encoder(encoding == TextEncoding::Utf16LittleEndian
                                   ? QStringEncoder::Utf16LE
                                   : QStringEncoder::Utf16BE,
                               QStringEncoder::Flag::Stateless);
        return byteOrderMark(encoding).toByteArray() + QByteArray(encoder(text));
    }
    case TextEncoding::Windows1252:
        // A text that opens with a zero-width no-break space would lose it as a mark.
        if (text.startsWith(QChar(0xFEFF)))
            return std::nullopt;
        {
            std::optional<QByteArray> bytes = encodeWindows1252(text);
            // Bytes that a reader would take for another encoding (a mark at the start, or valid
            // UTF-8 throughout, as "Ã©" is) would not read back as this text; where they are the
            // text's UTF-8 anyway (plain ASCII), they read back the same.
            if (bytes && textEncoding(*bytes) != TextEncoding::Windows1252 &&
                *bytes != text.toUtf8())
                return std::nullopt;
            return bytes;
        }
    case TextEncoding::Utf8:
    case TextEncoding::MarkedUtf8:
        break;
    }
    QByteArray bytes = text.toUtf8();
    // Unmarked UTF-8 that opens with the mark's character would lose it on reading: the mark in
    // front keeps it.
    if (encoding == TextEncoding::MarkedUtf8 || bytes.startsWith("\xEF\xBB\xBF"))
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

} // namespace pairlo
