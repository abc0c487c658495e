// Reading and writing the item syntax of the text files, the category statements read from them,
// and replacing files atomically.
#include "category_names.h"
#include "items.h"
#include "robustness/file_faults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace pairlo;

// Qt Test data-driven suite: each slot ending in _data fills a table of rows, and its partner slot
// runs once per row, reading that row's columns through QFETCH or QTEST.
class ItemsTest : public QObject {
    Q_OBJECT
private slots:
    void readsItems_data();
    void readsItems();
    void decodesText_data();
    void decodesText();
    void writesEveryItemQuotedOnItsOwnLine();
    void writtenItemsReadBackUnchanged_data();
    void writtenItemsReadBackUnchanged();
    void categoryStatements_data();
    void categoryStatements();
    void replaceKeepsOldFileWhenItCannotWrite();
    void replaceWritesNewContent();
    void replaceWritesInPlaceInAReadOnlyFolder();
    void replaceKeepsOldFileOnAFullDisk_data();
    void replaceKeepsOldFileOnAFullDisk();
    void readRefusesWhatIsNotAFile();
};

// Together the rows pin down the reading grammar. Any of CR LF, LF or CR ends a line. A comma ends
// an unquoted item. An opening quote starts an item that runs to the next quote, across line ends
// or to the end of the text.
void ItemsTest::readsItems_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    // CR LF counts as one line end, so no empty item appears between the CR and the LF.
    QTest::newRow("quoted items on CR LF lines") << "\"catgy=1\"\r\n\"gsize=2\"\r\n"
                                                 << QStringList{"catgy=1", "gsize=2"};
    QTest::newRow("LF and CR alone end lines") << "a\nb\rc" << QStringList{"a", "b", "c"};
    QTest::newRow("comma separates unquoted items") << "a,b\r\n" << QStringList{"a", "b"};
    QTest::newRow("quoted item keeps its commas")
        << "\"Farm, animals\",x" << QStringList{"Farm, animals", "x"};
    QTest::newRow("blanks before an item are skipped")
        << "   a,  \"b c\"" << QStringList{"a", "b c"};
    // Only blanks before an item are skipped; trailing blanks belong to an unquoted item, so "a
    // ,b" yields "a" followed by two spaces.
    QTest::newRow("blanks after an unquoted item stay") << "a  ,b" << QStringList{"a  ", "b"};
    // A line with nothing on it still gives one empty item; compare the last row, where a comma at
    // a line end gives none.
    QTest::newRow("blank line is an empty item") << "a\r\n\r\nb\r\n" << QStringList{"a", "", "b"};
    QTest::newRow("empty quoted item") << "\"\"\r\nx" << QStringList{"", "x"};
    QTest::newRow("empty items between commas") << "a,,b" << QStringList{"a", "", "b"};
    // Everything after the closing quote, up to the next comma or line end, is thrown away, so
    // "cd" vanishes.
    QTest::newRow("text after closing quote dropped") << "\"ab\"cd,e" << QStringList{"ab", "e"};
    QTest::newRow("unterminated quote runs to the end")
        << "\"abc\r\ndef" << QStringList{"abc\r\ndef"};
    QTest::newRow("last item without line end") << "x" << QStringList{"x"};
    // Empty text gives an empty list, not a list holding one empty item.
    QTest::newRow("empty text has no items") << "" << QStringList{};
    QTest::newRow("comma at line end leaves no empty item") << "a,\r\nb" << QStringList{"a", "b"};
}

void ItemsTest::readsItems() {
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    // The whole list is compared, so both the number of items and their order matter.
    QCOMPARE(readItems(text), items);
}

// The rows cover plain ASCII, UTF-8, a byte-by-byte fallback for bytes that are not valid UTF-8,
// and both kinds mixed in one text. The mixed row shows the choice is made per sequence, not once
// for the whole text. A UTF-8 mark is dropped only at the very start; a UTF-16 mark at the start
// selects UTF-16 in that mark's byte order.
void ItemsTest::decodesText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("plain") << QString("plain");
    QTest::newRow("utf-8") << QByteArray("Gr\xC3\xBC\xC3\x9F") << QString::fromUtf8("Grüß");
    QTest::newRow("windows-1252 letters")
        << QByteArray("Caf\xE9 \x80") << QString::fromUtf8("Café €");
    QTest::newRow("windows-1252 quotes") << QByteArray("\x93hi\x94") << QString::fromUtf8("“hi”");
    QTest::newRow("mixed in one text")
        << QByteArray("\xC3\xA9 and \xE9") << QString::fromUtf8("é and é");
    QTest::newRow("truncated utf-8 at end") << QByteArray("a\xC3") << QString::fromUtf8("aÃ");
    QTest::newRow("overlong encoding is not utf-8")
        << QByteArray("\xC0\xAF") << QString::fromUtf8("À¯");
    QTest::newRow("utf-8 mark dropped")
        << QByteArray("\xEF\xBB\xBF\"a\xC3\xA9\"") << QString::fromUtf8("\"aé\"");
    QTest::newRow("zero-width no-break space within the text kept")
        << QByteArray("a\xEF\xBB\xBF"
                      "b\xEF\xBF\xBF\xF0\x9F\x98\x80")
        << QString::fromUtf16(u"a\uFEFFb\uFFFF\U0001F600");
    // The explicit length is needed because the bytes hold nuls, which would end a plain C string
    // early.
    QTest::newRow("utf-16 little-endian by its mark")
        << QByteArray("\xFF\xFE\"\0a\0\xE9\0\x3D\xD8\x00\xDE", 12) << QString::fromUtf8("\"aé😀");
    QTest::newRow("utf-16 big-endian by its mark")
        << QByteArray("\xFE\xFF\0\"\0a\0\xE9", 8) << QString::fromUtf8("\"aé");
    // After the mark, seven bytes remain: "a", half of a surrogate pair, "b", and one odd byte
    // "c". The half pair and the odd byte each decode to U+FFFD, and the split literals again keep
    // hex-digit letters out of the escapes.
    QTest::newRow("utf-16 half pair and odd byte replaced") << QByteArray("\xFF\xFE"
                                                                          "a\0\x3D\xD8"
                                                                          "b\0c",
                                                                          9)
                                                            << QString::fromUtf8("a\uFFFDb\uFFFD");
}

void ItemsTest::decodesText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeText(bytes), text);
}

void ItemsTest::writesEveryItemQuotedOnItsOwnLine() {
    // The expected bytes show every item quoted, the empty one included, each ending in CR LF (the
    // last item too), with non-ASCII text written as UTF-8.
    QCOMPARE(writeItems({"catgy=0", "", QString::fromUtf8("plyr1=Zoë")}),
             QByteArray("\"catgy=0\"\r\n\"\"\r\n\"plyr1=Zo\xC3\xAB\"\r\n"));
}

// Each item passes through writableItem, which must give `writable`; then a write, decode and read
// round trip must return that unchanged. Rows whose two columns are equal are items writableItem
// leaves alone.
void ItemsTest::writtenItemsReadBackUnchanged_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("writable");
    const QStringList plain{"a, b", "  c", "", "category=Fruit.fruit", QString::fromUtf8("ñ")};
    QTest::newRow("separators, blanks, empty items, letters") << plain << plain;
    const QStringList marks{QString::fromUtf16(u"\uFEFFx\uFEFF\uFFFE\0y", 6)};
    QTest::newRow("zero-width no-break spaces, noncharacters, nul") << marks << marks;
    // Per the row's name the item reads back bare, so its inner quotes need no change.
    QTest::newRow("a quote stays where the item reads back bare")
        << QStringList{"say \"hi\""} << QStringList{"say \"hi\""};
    // The first item holds a comma; a quote inside a quoted item would end it, so each quote
    // becomes an apostrophe. The second has no comma, but its leading blank would be skipped on a
    // bare read.
    QTest::newRow("a quote with a separator becomes an apostrophe")
        << QStringList{"Joe \"Ace\", Jr.", " \"x\""} << QStringList{"Joe 'Ace', Jr.", " 'x'"};
    // A U+FEFF at the very start of the written file looks like the UTF-8 mark that decodeText
    // drops, so this row checks such an item still round-trips.
    const QStringList first{QString::fromUtf16(u"\uFEFFsay \"hi\"")};
    QTest::newRow("a bare item starting with a no-break space first in the file") << first << first;
}

void ItemsTest::writtenItemsReadBackUnchanged() {
    QFETCH(QStringList, items);
    QFETCH(QStringList, writable);
    QStringList written;
    for (const QString& item : items)
        written.append(writableItem(item));
    QCOMPARE(written, writable);
    // The round trip: encode to bytes, decode to text, split back into items.
    QCOMPARE(readItems(decodeText(writeItems(written))), written);
}

void ItemsTest::replaceWritesNewContent() {
    QTemporaryDir dir;
    const QString path = dir.filePath("pairlo.cfg");
    QVERIFY(replaceFile(path, "one"));
    // The second replace leaves only its own bytes; nothing from "one" remains.
    QVERIFY(replaceFile(path, "two"));
    QByteArray bytes;
    QVERIFY(readFileBytes(path, bytes));
    QCOMPARE(bytes, QByteArray("two"));
}

// A writable file in a folder that takes no temporary file: written in place, and when that
// write fails half way (a full disk), put back as it was.
void ItemsTest::replaceWritesInPlaceInAReadOnlyFolder() {
    QTemporaryDir dir;
    const QString path = dir.filePath("pairlo.cfg");
    QVERIFY(replaceFile(path, "old"));
    // With write permission taken from the folder, no temporary file can be made beside the
    // target, while the target file itself stays writable.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QByteArray bytes;
    {
        testing::WithoutRootPowers powers;
        QVERIFY(replaceFile(path, "new"));
        QVERIFY(readFileBytes(path, bytes));
        QCOMPARE(bytes, QByteArray("new"));
        // While `full` lives, the 64 KiB write must fail part way, and the file must still hold
        // "new" afterwards.
        testing::FullDisk full(1024);
        QVERIFY(!replaceFile(path, QByteArray(64 * 1024, 'x')));
    }
    // Write permission is given back before the checks, and is also needed for QTemporaryDir to
    // delete the folder's entries at the end.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner));
    QVERIFY(readFileBytes(path, bytes));
    QCOMPARE(bytes, QByteArray("new"));
    // Only the target is left: no temporary or spare copy remains in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"pairlo.cfg"});
}

// On a file system with no space left a small content fails as surely as a large one (a small
// one waits in a buffer until the file is closed), and the file keeps its bytes or stays away.
void ItemsTest::replaceKeepsOldFileOnAFullDisk_data() {
    // `before` is the file's content before the full-disk attempt, empty meaning no file at all;
    // `size` is the length of the new content.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("size");
    QTest::newRow("small content over a file") << QByteArray("\"plyr1=Ada\"\r\n") << 30;
    QTest::newRow("large content over a file") << QByteArray(5000, 'o') << 200'000;
    QTest::newRow("small content, no file before") << QByteArray() << 30;
}

void ItemsTest::replaceKeepsOldFileOnAFullDisk() {
    QFETCH(QByteArray, before);
    QFETCH(int, size);
    QTemporaryDir dir;
    testing::FullFileSystem disk(dir.path(), 1024 * 1024);
    const QString path = dir.filePath("pairlo.cfg");
    if (!before.isEmpty())
        QVERIFY(replaceFile(path, before));
    // Filling happens after the old file is written, so only the replacement meets the full disk.
    QVERIFY(disk.fill());
    QString error;
    QVERIFY(!replaceFile(path, QByteArray(size, 'n'), &error));
    QVERIFY(!error.isEmpty());
    // Space is given back before the checks.
    disk.release();
    QByteArray bytes;
    // readFileBytes succeeds only where a file existed; in the no-file row `bytes` stays empty,
    // which matches the empty `before`.
    QCOMPARE(readFileBytes(path, bytes), !before.isEmpty());
    QCOMPARE(bytes, before);
    // Hidden entries are listed too, so a leftover dot-named temporary file would also fail the
    // check.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             before.isEmpty() ? QStringList{} : QStringList{"pairlo.cfg"});
}

// The one reading of a category statement, which the game, the installer and the making of game
// folders share.
void ItemsTest::categoryStatements_data() {
    using Kind = CategoryStatement::Kind;
    // The first columns are the fields parseCategoryStatement fills; the last two hold the picture
    // pattern and the excluded flag, which only Valid rows check.
    QTest::addColumn<QString>("item");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("lastPrefix");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("excluded");
    // A helper that turns each row into a single call, with its arguments in the same order as the
    // columns.
    const auto row = [](const char* rule, const QString& item, Kind kind, const QString& name,
                        const QString& prefix, const QString& lastPrefix, const QString& pattern,
                        bool excluded) {
        QTest::newRow(rule) << item << kind << name << prefix << lastPrefix << pattern << excluded;
    };
    // After the nine-character "category=" keyword, the text splits at the first full stop into
    // name and prefix. The pattern is the prefix followed by "*.gif".
    row("plain", "category=Farm Animals.farm", Kind::Valid, "Farm Animals", "farm", "farm",
        "farm*.gif", false);
    row("keyword in any case", "CaTeGoRy=Fish.fish", Kind::Valid, "Fish", "fish", "fish",
        "fish*.gif", false);
    row("prefix cut to five", "category=Long.abcdefg", Kind::Valid, "Long", "abcde", "abcde",
        "abcde*.gif", false);
    // A leading "0" marks the prefix: it stays in the prefix and raises the cut to six, but it is
    // left out of the pattern and makes isExcludedFromAll true.
    row("marked prefix cut to six", "category=Hidden.0abcdefg", Kind::Valid, "Hidden", "0abcde",
        "0abcde", "abcde*.gif", true);
    // The split is at the first full stop, so the prefix is "a.b", while lastPrefix takes the text
    // after the last full stop, "b".
    row("further full stop belongs to the prefix", "category=Dots.a.b", Kind::Valid, "Dots", "a.b",
        "b", "a.b*.gif", false);
    // The name is "Mr". The rest, " Shapes.shap", is cut to five characters, giving " Shap", while
    // lastPrefix is "shap".
    row("full stop in the name: the prefix after the last one", "category=Mr. Shapes.shap",
        Kind::Valid, "Mr", " Shap", "shap", " Shap*.gif", false);
    row("blanks and case kept", "category=Sea. SeA ", Kind::Valid, "Sea", " SeA ", " SeA ",
        " SeA *.gif", false);
    row("marker alone matches every picture", "category=All.0", Kind::Valid, "All", "0", "0",
        "*.gif", true);
    // At exactly nine characters nothing follows the keyword, so the item is Other; from ten
    // characters on, a keyword match is Valid or Invalid.
    row("nine characters are no statement", "CATEGORY=", Kind::Other, "", "", "", "", false);
    row("other settings are no statement", "colour=blue.red", Kind::Other, "", "", "", "", false);
    row("keyword without its equals sign", "categoryfarm.farm", Kind::Other, "", "", "", "", false);
    row("ten characters without a full stop", "CATEGORY=x", Kind::Invalid, "", "", "", "", false);
    // Invalid rows can still fill prefix and lastPrefix, though the name stays empty.
    row("empty name, prefix still read", "category=.abc", Kind::Invalid, "", "abc", "abc", "",
        false);
    row("empty prefix", "category=abc.", Kind::Invalid, "", "", "", "", false);
}

void ItemsTest::categoryStatements() {
    QFETCH(QString, item);
    QFETCH(CategoryStatement::Kind, kind);
    const CategoryStatement statement = parseCategoryStatement(item);
    QCOMPARE(statement.kind, kind);
    // QTEST compares against the named column of the current row without a separate QFETCH.
    QTEST(statement.name, "name");
    QTEST(statement.prefix, "prefix");
    QTEST(statement.lastPrefix, "lastPrefix");
    // Pattern and exclusion are only defined for Valid statements, so other rows stop here.
    if (kind != CategoryStatement::Kind::Valid)
        return;
    QTEST(picturePattern(statement.prefix), "pattern");
    QTEST(isExcludedFromAll(statement.prefix), "excluded");
}

void ItemsTest::replaceKeepsOldFileWhenItCannotWrite() {
    QTemporaryDir dir;
    const QString path = dir.filePath("pairlo.cfg");
    QVERIFY(replaceFile(path, "old"));
    // Only the file is made read-only, while the folder stays writable, yet replaceFile must still
    // fail, give a reason and leave "old" in place.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    QString error;
    QVERIFY(!replaceFile(path, "new", &error));
    QVERIFY(!error.isEmpty());
    QByteArray bytes;
    QVERIFY(readFileBytes(path, bytes));
    QCOMPARE(bytes, QByteArray("old"));
    // A path whose folders do not exist fails.
    QVERIFY(!replaceFile(dir.filePath("missing/folder/file"), "x"));
    QVERIFY(!readFileBytes(dir.filePath("nothing"), bytes));
}

void ItemsTest::readRefusesWhatIsNotAFile() {
    QTemporaryDir dir;
    QByteArray bytes;
    // A folder is refused, not read.
    QVERIFY(!readFileBytes(dir.path(), bytes));
    // A pipe named like the file would block the reader for ever.
    const QString pipe = dir.filePath("pairlo.cfg");
    // mkfifo makes a named pipe readable and writable by the owner, and returns 0 on success.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QString error;
    QVERIFY(!readFileBytes(pipe, bytes, &error));
    QVERIFY(!error.isEmpty());
}

// QTEST_GUILESS_MAIN runs the suite with a QCoreApplication; the .moc include is needed because
// the Q_OBJECT class lives in this .cpp file.
QTEST_GUILESS_MAIN(ItemsTest)
#include "test_items.moc"
