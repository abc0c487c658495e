// Item syntax of the text files both programs read and write, and atomic file replacement.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <optional>

namespace pairlo {

// Decodes bytes as UTF-8; every byte that is not part of a valid UTF-8 sequence is read as
// Windows-1252, so old files written in the ANSI code page keep their accented letters. A text
// that opens with a byte order mark is read in the encoding the mark names (UTF-8, or UTF-16 in
// either byte order), without the mark.
QString decodeText(const QByteArray& bytes);
// Decodes as decodeText does a text without a byte order mark, and looks for none: for a piece
// of a text whose start has been looked at already.
QString decodeUnmarkedText(const QByteArray& bytes);

// True when every byte is part of a valid UTF-8 sequence: a text that decodeUnmarkedText reads
// as UTF-8 throughout, rather than (in part) as Windows-1252.
bool isUtf8(const QByteArray& bytes);
// The text in Windows-1252, the code page of files written on Windows; nothing when it holds a
// character the code page lacks, or when the bytes would not read back as the text (a run of
// them that forms a UTF-8 sequence is read as that).
std::optional<QByteArray> encodeWindows1252(const QString& text);

// Where an item stands in the text: from its first character after the blanks to its end, the
// closing quote included. `unclosed` marks a quoted item that ran to the end of the text.
struct ItemSpan {
    qsizetype begin = 0;
    qsizetype end = 0;
    bool unclosed = false;
};

// Reads a text item by item: commas and line ends (CR, LF, CR LF) separate items, blanks
// before an item are skipped, and a quoted item runs to the next quote and keeps its commas.
// A blank line is an empty item; the line end after the last item does not start another one.
class ItemReader {
public:
    explicit ItemReader(QString text);
    bool atEnd() const;
    QString next();
    // The span of the item `next` returned last.
    ItemSpan lastSpan() const { return span; }

private:
    QString text;
    qsizetype position = 0;
    ItemSpan span;
};

QStringList readItems(const QString& text);

// Every item quoted on a line of its own, each line ended by CR LF, UTF-8. An item that holds a
// quote but no separator is written without quotes, so that it reads back whole.
QByteArray writeItems(const QStringList& items);
// One item as writeItems writes it, without the line end.
QByteArray writeItem(const QString& item);

// The item changed as little as needed for writeItems to write it so that it reads back whole:
// an item cannot hold both a quote and a separator, so its quotes become apostrophes then.
QString writableItem(QString item);

// Reads a whole file; false with a reason when it cannot be opened or read.
bool readFileBytes(const QString& path, QByteArray& bytes, QString* error = nullptr);

// Replaces the file in one step: a failure leaves the old file whole. Where the folder cannot take
// the temporary file (a writable file in a read-only folder) the file is written in place, and
// written back as it was should that fail.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Writes all the bytes to an open file; a write that takes only part of them is followed by one
// for the rest, which fails with the reason (a full disk takes what fits, then refuses).
bool writeWhole(QFileDevice& file, const QByteArray& bytes);

// The words for an errno value, in the player's language for the failures a file meets (a full
// disk, no permission, a missing folder); the C library's words for any other.
QString systemError(int error);

// Why an operation on the file failed, read from errno right after it: in the player's language
// as systemError gives it, or the file's own error string where errno names no failure it knows.
QString fileError(const QFileDevice& file);

} // namespace pairlo
