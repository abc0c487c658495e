// Item syntax of the text files both programs read and write, and atomic file replacement.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pairlo {

// Decodes bytes as UTF-8; every byte that is not part of a valid UTF-8 sequence is read as
// Windows-1252, so old files written in the ANSI code page keep their accented letters.
QString decodeText(const QByteArray& bytes);

// Reads a text item by item: commas and line ends (CR, LF, CR LF) separate items, blanks
// before an item are skipped, and a quoted item runs to the next quote and keeps its commas.
// A blank line is an empty item; the line end after the last item does not start another one.
class ItemReader {
public:
    explicit ItemReader(QString text);
    bool atEnd() const;
    QString next();

private:
    QString text;
    qsizetype position = 0;
};

QStringList readItems(const QString& text);

// Every item quoted on a line of its own, each line ended by CR LF, UTF-8. An item that holds a
// quote but no separator is written without quotes, so that it reads back whole.
QByteArray writeItems(const QStringList& items);

// The item changed as little as needed for writeItems to write it so that it reads back whole:
// an item cannot hold both a quote and a separator, so its quotes become apostrophes then.
QString writableItem(QString item);

// Reads a whole file; false with a reason when it cannot be opened or read.
bool readFileBytes(const QString& path, QByteArray& bytes, QString* error = nullptr);

// Replaces the file in one step: a failure leaves the old file whole.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace pairlo
