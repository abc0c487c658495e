// The encoding a text file was saved in, and writing a text back in it: one detection for every
// file the programs rewrite (pairlo.cfg, pairlo.ini), so that no file ends up holding two.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace pairlo {

enum class TextEncoding {
    Utf8,              // no mark, and every byte part of a valid UTF-8 sequence (ASCII too)
    MarkedUtf8,        // UTF-8 behind its byte order mark
    Utf16LittleEndian, // behind the mark FF FE
    Utf16BigEndian,    // behind the mark FE FF
    Windows1252,       // no mark and not UTF-8 throughout: the code page of a file made on Windows
};

// The encoding decodeText reads the bytes in (see items.h).
TextEncoding textEncoding(const QByteArray& bytes);

// The byte order mark a file in the encoding opens with; empty for unmarked encodings.
QByteArrayView byteOrderMark(TextEncoding encoding);

// The whole text in the encoding, mark first, so that decodeText reads it back as the text;
// nothing when the encoding cannot hold one of its characters (only Windows-1252 lacks some).
std::optional<QByteArray> encodeText(const QString& text, TextEncoding encoding);

} // namespace pairlo
