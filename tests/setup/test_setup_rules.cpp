// The setup rules that need no window: the preferences file and the choices it holds, player
// names, time limits and numbers.
#include "core/preferences.h"
#include "items.h"

#include <QStringEncoder>
#include <QtTest>

using namespace pairlo;

// These tests call the setup rules as free functions on strings and choices, with no window.
class TestSetupRules : public QObject {
    Q_OBJECT
private slots:
    void gameTimeIsNormalised_data();
    void gameTimeIsNormalised();
    void numbersConvertHalfToEven_data();
    void numbersConvertHalfToEven();
    void timeLimitSteps_data();
    void timeLimitSteps();
    void preferencesReadAndWrittenBack_data();
    void preferencesReadAndWrittenBack();
    void computerSeatsKeptAsItemsOfTheirOwn_data();
    void computerSeatsKeptAsItemsOfTheirOwn();
    void preferencesKeepTheirEncoding_data();
    void preferencesKeepTheirEncoding();
    void playerNames_data();
    void playerNames();
    void quotesBecomeTypographic_data();
    void quotesBecomeTypographic();
};

// In these rows a time is kept only as one minute digit from 0 to 5 and quarter seconds; any other
// seconds become :00, a time that ends up 0:00 (such as "0:20") becomes 1:00, and any other shape
// falls back to 1:00.
void TestSetupRules::gameTimeIsNormalised_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("quarter seconds kept") << "2:45"
                                          << "2:45";
    QTest::newRow("other seconds become :00") << "2:50"
                                              << "2:00";
    QTest::newRow("minutes over five fall back") << "7:30"
                                                 << "1:00";
    QTest::newRow("zero falls back") << "0:00"
                                     << "1:00";
    QTest::newRow("zero with seconds kept") << "0:15"
                                            << "0:15";
    QTest::newRow("empty falls back") << ""
                                      << "1:00";
    QTest::newRow("five forty-five accepted") << "5:45"
                                              << "5:45";
    QTest::newRow("two-digit minutes fall back") << "12:30"
                                                 << "1:00";
    QTest::newRow("no colon falls back") << "2.30"
                                         << "1:00";
    QTest::newRow("letter minutes fall back") << "a:30"
                                              << "1:00";
    QTest::newRow("zero minutes odd seconds become 1:00") << "0:20"
                                                          << "1:00";
}

void TestSetupRules::gameTimeIsNormalised() {
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(normaliseGameTime(value), expected);
}

// In these rows a number is optional blanks, one optional sign, then digits with at most one point
// and at least one digit, with no exponent; the integer rounds halves to even (2.5 to 2, 1.5 to 2,
// -.5 to 0) and clamps huge values to INT_MAX.
void TestSetupRules::numbersConvertHalfToEven_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("integer");
    QTest::newRow("whole") << "3" << true << 3;
    QTest::newRow("blanks around") << "  2  " << true << 2;
    QTest::newRow("sign") << "-1" << true << -1;
    QTest::newRow("plus sign, tabs around") << "\t+3\t" << true << 3;
    QTest::newRow("signed fraction") << "-.5" << true << 0;
    QTest::newRow("half down to even") << "2.5" << true << 2;
    QTest::newRow("half up to even") << "1.5" << true << 2;
    QTest::newRow("four and a half") << "4.5" << true << 4;
    QTest::newRow("over half") << "2.6" << true << 3;
    QTest::newRow("fraction only") << ".5" << true << 0;
    QTest::newRow("trailing dot") << "4." << true << 4;
    QTest::newRow("huge stays in range") << "99999999999999" << true << INT_MAX;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("letters") << "two" << false << 0;
    QTest::newRow("trailing letters") << "3x" << false << 0;
    QTest::newRow("inner blank") << "1 2" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("point alone") << "." << false << 0;
    QTest::newRow("two points") << "1.2.3" << false << 0;
    QTest::newRow("two signs") << "--1" << false << 0;
    QTest::newRow("exponent") << "1e2" << false << 0;
}

void TestSetupRules::numbersConvertHalfToEven() {
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(int, integer);
    // parseNumber decides whether the text is a number at all, and textToInteger gives 0 whenever
    // it is not.
    const auto number = parseNumber(text);
    QCOMPARE(number.has_value(), isNumber);
    QCOMPARE(textToInteger(text), integer);
}

// In these rows the steps are a quarter minute, from 0:15 up to 5:00; a time above 5:00 such as
// 5:45 cannot rise but can still step down, and "1:45" up gives "2:00".
void TestSetupRules::timeLimitSteps_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("expected"); // empty: no step
    QTest::newRow("up to five") << "4:45" << true << "5:00";
    QTest::newRow("no step above five") << "5:00" << true << "";
    QTest::newRow("whole minute gets its zero") << "1:45" << true << "2:00";
    QTest::newRow("up from quarter") << "0:15" << true << "0:30";
    QTest::newRow("down from whole minute") << "1:00" << false << "0:45";
    QTest::newRow("down to the lowest") << "0:30" << false << "0:15";
    QTest::newRow("no step below a quarter") << "0:15" << false << "";
    QTest::newRow("over five cannot rise") << "5:45" << true << "";
    QTest::newRow("over five goes down") << "5:45" << false << "5:30";
}

void TestSetupRules::timeLimitSteps() {
    QFETCH(QString, label);
    QFETCH(bool, up);
    QFETCH(QString, expected);
    // value_or turns "no step" into an empty string, so it can be compared with the row's empty
    // expectation.
    QCOMPARE(stepTimeLimit(label, up).value_or(QString()), expected);
}

namespace {

// The choices as compact text: category, size, players, timed, time, shuffle, then the names.
QString describe(const SetupChoices& choices) {
    // With the four names joined after six fixed parts, the design state with empty names ends in
    // "unshuffled||||".
    QStringList parts{QString::number(choices.category),
                      QString::number(choices.size),
                      choices.players,
                      choices.timed ? "timed" : "untimed",
                      choices.timeLimit,
                      choices.shuffle ? "shuffled" : "unshuffled"};
    for (const QString& name : choices.names)
        parts.append(name);
    return parts.join(u'|');
}

} // namespace

// Each row gives the file's bytes, the choices read as described below, or empty when the file is
// refused, and the bytes written back after the change made in the test.
void TestSetupRules::preferencesReadAndWrittenBack_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("choices"); // empty: the file is refused
    // Written back after the player chose the large size and named player 2 "Bo, Jr.".
    QTest::addColumn<QByteArray>("written");
    // The design state is category 0, size 0, one player, untimed, 1:00, unshuffled, and four
    // empty names.
    const QString design = "0|0|1|untimed|1:00|unshuffled||||";
    QTest::newRow("empty file keeps the design state") << QByteArray() << design << QByteArray();
    // Keys are read in any case, a comma outside quotes splits "note" from the gsize item, 2:50
    // normalises to 2:00, and inter=on reads as shuffled; on writing, every key is lower case,
    // gsize becomes the chosen 2, and the comma in "Bo, Jr." stays inside its quotes.
    QTest::newRow("every key, written back in order in lower case")
        << QByteArray("\"CATGY=2\"\r\nnote,\"gsize=1\"\r\n\"inter=on\"\r\n\"gtime=2:50\"\r\n"
                      "\"plyrs=3\"\r\n\"plyr2=Bea\"\r\n")
        << "2|1|3|untimed|2:00|shuffled||Bea||"
        << QByteArray("\"catgy=2\"\r\n\"note\"\r\n\"gsize=2\"\r\n\"inter=on\"\r\n"
                      "\"gtime=2:00\"\r\n\"plyrs=3\"\r\n\"plyr2=Bo, Jr.\"\r\n");
    // Order matters: timed=on after plyrs=3 keeps three players, but plyrs=3 before timed=on is
    // cut back to one, and "plyrs=1" is written back.
    QTest::newRow("timed then players keeps the count")
        << QByteArray("timed=on\r\nplyrs=3\r\n") << "0|0|3|timed|1:00|unshuffled||||"
        << QByteArray("\"timed=on\"\r\n\"plyrs=3\"\r\n");
    QTest::newRow("players then timed leaves one")
        << QByteArray("plyrs=3\r\ntimed=on\r\n") << "0|0|1|timed|1:00|unshuffled||||"
        << QByteArray("\"plyrs=1\"\r\n\"timed=on\"\r\n");
    // ON in capitals, a size of 3 and a letter category each fail and leave the design value, and
    // every such item is rewritten with the current value.
    QTest::newRow("values that fail their test are ignored")
        << QByteArray("inter=ON\r\nplyrs=1\r\ngsize=3\r\ncatgy=x\r\nplyr1=\r\n") << design
        << QByteArray("\"inter=off\"\r\n\"plyrs=1\"\r\n\"gsize=2\"\r\n"
                      "\"catgy=0\"\r\n\"plyr1=\"\r\n");
    // The count is kept as the text "1.5", not rounded, both in the choices and in the file.
    QTest::newRow("count kept as written")
        << QByteArray("plyrs=1.5\r\n") << "0|0|1.5|untimed|1:00|unshuffled||||"
        << QByteArray("\"plyrs=1.5\"\r\n");
    // The old game's thirty items are read; the items after them are kept as they stand, known
    // keys and broken ones too.
    QTest::newRow("items after the thirtieth kept as they stand, unread")
        << QByteArray("x\r\n").repeated(30) + "plyrs=3\r\nGSIZE=0\r\nplyr1\r\nnote\r\n"
        << design
        << QByteArray("\"x\"\r\n").repeated(30) +
               "\"plyrs=3\"\r\n\"GSIZE=0\"\r\n\"plyr1\"\r\n\"note\"\r\n";
    // U+1F600 takes two UTF-16 units: the name starts after the whole character.
    QTest::newRow("separator outside the Basic Multilingual Plane")
        << QByteArray("plyr3\xF0\x9F\x98\x80"
                      "Ann\r\n")
        << "0|0|1|untimed|1:00|unshuffled|||Ann|" << QByteArray("\"plyr3=Ann\"\r\n");
    // A key with no separator cannot be read, so the whole file is refused.
    QTest::newRow("key alone refused") << QByteArray("plyr1\r\n") << QString() << QByteArray();
    // A size of 2.6 and a count of 4.6 make the file refused, while the whole-number out-of-range
    // values above are only ignored.
    QTest::newRow("size past the list refused")
        << QByteArray("gsize=2.6\r\n") << QString() << QByteArray();
    QTest::newRow("count past the rows refused")
        << QByteArray("plyrs=4.6\r\n") << QString() << QByteArray();
}

void TestSetupRules::preferencesReadAndWrittenBack() {
    QFETCH(QByteArray, file);
    QFETCH(QString, choices);
    QFETCH(QByteArray, written);
    QString unreadable;
    // readPreferences takes decoded text, an empty second argument, and a string that receives the
    // item it could not read.
    const std::optional<PreferencesFile> read = readPreferences(decodeText(file), {}, &unreadable);
    QCOMPARE(read.has_value(), !choices.isEmpty());
    if (!read) {
        // The item that could not be read is named, so that the player can mend it.
        QCOMPARE(unreadable, decodeText(file).trimmed());
        return;
    }
    QCOMPARE(describe(read->choices), choices);
    // The size and player 2's name are changed, to match the "written" column.
    SetupChoices changed = read->choices;
    changed.size = 2;
    changed.names[1] = "Bo, Jr.";
    const QStringList items = updatedPreferences(read->items, changed);
    QCOMPARE(writeItems(items), written);
    // What is written reads back to choices that write the same file again.
    const std::optional<PreferencesFile> again = readPreferences(decodeText(writeItems(items)));
    QVERIFY(again);
    QCOMPARE(again->items, items);
    // Updating the read-back items with their own choices must change nothing.
    QCOMPARE(updatedPreferences(again->items, again->choices), items);
}

// Who takes seats 2 to 4 is kept in items of their own, which older versions keep unread: the
// name items keep the people's names, and an item is added only for a seat the computer takes.
void TestSetupRules::computerSeatsKeptAsItemsOfTheirOwn_data() {
    // Each row gives the file's bytes, the seats as read, the seats chosen, and the bytes written
    // back.
    QTest::addColumn<QByteArray>("file");
    // Seats 1 to 4 are one digit each; the rows use 1 for forgetful, 2 for good and 3 for perfect.
    QTest::addColumn<QString>("seats"); // read: seats 1 to 4, 0 a person, else the strength
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("a computer seat chosen: its item added at the end")
        << QByteArray("plyrs=3\r\nplyr2=Bea\r\n") << "0000"
        << "0020" << QByteArray("\"plyrs=3\"\r\n\"plyr2=Bea\"\r\n\"seat3=good\"\r\n");
    // Keys are read in any case, so SEAT2=perfect reads as 3, and making seat 4 a person rewrites
    // its item in place as "seat4=person" instead of dropping it.
    QTest::newRow("seat items read and rewritten in place, a person's kept")
        << QByteArray("seat4=forgetful\r\nSEAT2=perfect\r\nplyrs=4\r\n") << "0301"
        << "0300" << QByteArray("\"seat4=person\"\r\n\"seat2=perfect\"\r\n\"plyrs=4\"\r\n");
    // Values count only in lower case, and seat 1 and seat 5 are not seats, so all three items are
    // kept unread.
    QTest::newRow("values in other case and other seats are not seats, and kept")
        << QByteArray("seat2=Good\r\nseat1=good\r\nseat5=good\r\n") << "0000"
        << "0000" << QByteArray("\"seat2=Good\"\r\n\"seat1=good\"\r\n\"seat5=good\"\r\n");
    // A player's own note that begins like a seat item is not one: it neither makes the file
    // unreadable nor is rewritten, and the seat's own item is added beside it.
    QTest::newRow("a seat key alone, in any case, kept unread")
        << QByteArray("SEAT2\r\nseat3\r\nplyrs=3\r\n") << "0000"
        << "0000" << QByteArray("\"SEAT2\"\r\n\"seat3\"\r\n\"plyrs=3\"\r\n");
    // "seat2:good" uses no "=", so it is kept as a note, and seat 3's chosen strength is added as
    // a new item at the end.
    QTest::newRow("a note after a seat key kept, the seat's item added")
        << QByteArray("Seat3 notes here\r\nseat2:good\r\nplyrs=3\r\n") << "0000"
        << "0020"
        << QByteArray("\"Seat3 notes here\"\r\n\"seat2:good\"\r\n\"plyrs=3\"\r\n"
                      "\"seat3=good\"\r\n");
    // Seat items are the game's own, read and rewritten wherever they stand.
    QTest::newRow("a full file still keeps the seat")
        << QByteArray("x\r\n").repeated(30) << "0000"
        << "0300" << QByteArray("\"x\"\r\n").repeated(30) + "\"seat2=perfect\"\r\n";
    // Although items past the thirtieth are otherwise unread, this seat item is read and
    // rewritten, and seat 3's item is appended after it.
    QTest::newRow("a seat past the thirtieth read and rewritten")
        << QByteArray("x\r\n").repeated(31) + "seat4=good\r\n"
        << "0002"
        << "0020"
        << QByteArray("\"x\"\r\n").repeated(31) + "\"seat4=person\"\r\n\"seat3=good\"\r\n";
}

void TestSetupRules::computerSeatsKeptAsItemsOfTheirOwn() {
    QFETCH(QByteArray, file);
    QFETCH(QString, seats);
    QFETCH(QString, chosen);
    QFETCH(QByteArray, written);
    // Joins the four seat digits into one string, for example "0300".
    const auto seatText = [](const SetupChoices& choices) {
        QString text;
        for (int computer : choices.computers)
            text += QString::number(computer);
        return text;
    };
    const std::optional<PreferencesFile> read = readPreferences(decodeText(file));
    QVERIFY(read);
    QCOMPARE(seatText(read->choices), seats);
    SetupChoices changed = read->choices;
    // Each character of the row's digit string sets the seat with the same index.
    for (int i = 0; i < NameBoxes; ++i)
        changed.computers[i] = chosen[i].digitValue();
    const QStringList items = updatedPreferences(read->items, changed);
    QCOMPARE(writeItems(items), written);
    const std::optional<PreferencesFile> again = readPreferences(decodeText(writeItems(items)));
    QVERIFY(again);
    QCOMPARE(seatText(again->choices), chosen);
    // The names stay the people's, for a version that reads no seat items.
    QCOMPARE(again->choices.names, read->choices.names);
}

// The preferences file is written back in the encoding it was saved in, as the installer writes
// the category file.
void TestSetupRules::preferencesKeepTheirEncoding_data() {
    // Each row gives the original bytes, player 1's new name, and the bytes that must be written.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name"); // player 1's name as chosen
    QTest::addColumn<QByteArray>("written");
    // Builds two quoted items for the UTF-16 rows, and a note keeps a non-ASCII character to show
    // that the encoding is carried through.
    const auto nameLine = [](const QString& name) {
        return QStringLiteral("\"plyr1=%1\"\r\n\"note=caf\u00E9\"\r\n").arg(name);
    };
    const QString jose = QString::fromUtf8("José");
    const QString zoe = QString::fromUtf8("Zoë");
    QTest::newRow("Windows-1252 stays Windows-1252")
        << QByteArray("\"plyr1=Jos\xE9\"\r\n\"note=caf\xE9\"\r\n") << zoe
        << QByteArray("\"plyr1=Zo\xEB\"\r\n\"note=caf\xE9\"\r\n");
    QTest::newRow("Windows-1252 unchanged: every byte kept")
        << QByteArray("\"plyr1=Jos\xE9\"\r\n\"note=caf\xE9\"\r\n") << jose
        << QByteArray("\"plyr1=Jos\xE9\"\r\n\"note=caf\xE9\"\r\n");
    QTest::newRow("a name Windows-1252 lacks makes the whole file UTF-8")
        << QByteArray("\"plyr1=Jos\xE9\"\r\n\"note=caf\xE9\"\r\n") << QString::fromUtf8("Łukasz")
        << QByteArray("\"plyr1=\xC5\x81ukasz\"\r\n\"note=caf\xC3\xA9\"\r\n");
    // Its Windows-1252 bytes would be valid UTF-8 and read back as "José".
    QTest::newRow("a name whose Windows-1252 bytes read as UTF-8 makes the file UTF-8")
        << QByteArray("\"plyr1=Jos\xE9\"\r\n") << QString::fromUtf8("JosÃ©")
        << QByteArray("\"plyr1=Jos\xC3\x83\xC2\xA9\"\r\n");
    QTest::newRow("UTF-8 stays UTF-8")
        << QByteArray("\"plyr1=Jos\xC3\xA9\"\r\n") << zoe << QByteArray("\"plyr1=Zo\xC3\xAB\"\r\n");
    QTest::newRow("UTF-8 keeps its mark")
        << QByteArray("\xEF\xBB\xBF\"plyr1=Jos\xC3\xA9\"\r\n") << zoe
        << QByteArray("\xEF\xBB\xBF\"plyr1=Zo\xC3\xAB\"\r\n");
    // Encodes the text without a mark and puts the given byte-order mark in front, so the file
    // starts the way a saved UTF-16 file does.
    const auto utf16 = [](QStringEncoder::Encoding encoding, const char* mark,
                          const QString& text) {
        QStringEncoder encoder(encoding);
        return QByteArray(mark) + QByteArray(encoder(text));
    };
    QTest::newRow("UTF-16 little-endian stays so")
        << utf16(QStringEncoder::Utf16LE, "\xFF\xFE", nameLine(jose)) << zoe
        << utf16(QStringEncoder::Utf16LE, "\xFF\xFE", nameLine(zoe));
    QTest::newRow("UTF-16 big-endian stays so")
        << utf16(QStringEncoder::Utf16BE, "\xFE\xFF", nameLine(jose)) << zoe
        << utf16(QStringEncoder::Utf16BE, "\xFE\xFF", nameLine(zoe));
}

void TestSetupRules::preferencesKeepTheirEncoding() {
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(QByteArray, written);
    // readPreferencesFile works from raw bytes, and preferencesFileBytes gets the original bytes
    // too, so it can write in the same encoding.
    const std::optional<PreferencesFile> read = readPreferencesFile(file);
    QVERIFY(read);
    SetupChoices changed = read->choices;
    changed.names[0] = name;
    const QStringList items = updatedPreferences(read->items, changed);
    const QByteArray bytes = preferencesFileBytes(file, items);
    QCOMPARE(bytes, written);
    const std::optional<PreferencesFile> again = readPreferencesFile(bytes);
    QVERIFY(again);
    // The written bytes must read back to the same items, whatever encoding was chosen.
    QCOMPARE(again->items, items);
}

// Each row gives the typed text, the player's row number and the name expected.
void TestSetupRules::playerNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    const QString face = QString::fromUtf8("😀");
    QTest::newRow("as typed") << "Ada" << 1 << "Ada";
    QTest::newRow("empty box gives the row's name") << "" << 3 << "Player 3";
    QTest::newRow("blanks are a name") << "   " << 2 << "   ";
    QTest::newRow("cut to 25") << QString(30, u'a') << 1 << QString(25, u'a');
    // Names are cut at 25 characters, not UTF-16 units: 24 letters and the emoji make 25
    // characters, so the emoji stays whole and only the "b" goes.
    QTest::newRow("emoji across the cut kept whole")
        << QString(24, u'a') + face + "b" << 1 << QString(24, u'a') + face;
    QTest::newRow("25 emoji are 25 characters") << face.repeated(26) << 4 << face.repeated(25);
}

void TestSetupRules::playerNames() {
    QFETCH(QString, typed);
    QFETCH(int, row);
    QFETCH(QString, name);
    QCOMPARE(playerName(typed, row), name);
}

// In these rows a straight double quote becomes an opening quote at the start or after a blank or
// bracket and a closing quote elsewhere, while single quotes stay unchanged.
void TestSetupRules::quotesBecomeTypographic_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a quoted word")
        << "Joe \"Ace\" Smith, Jr." << QString::fromUtf8("Joe “Ace” Smith, Jr.");
    QTest::newRow("at the start and the end") << "\"Ace\"" << QString::fromUtf8("“Ace”");
    QTest::newRow("after a bracket") << "(\"x\")" << QString::fromUtf8("(“x”)");
    QTest::newRow("inches") << "5'11\"" << QString::fromUtf8("5'11”");
    QTest::newRow("no quotes unchanged") << "O'Neil, Bo"
                                         << "O'Neil, Bo";
}

void TestSetupRules::quotesBecomeTypographic() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(withTypographicQuotes(text), expected);
    // However the quotes are placed, no straight double quote may remain.
    QVERIFY(!withTypographicQuotes(text).contains(u'"'));
}

// QTEST_APPLESS_MAIN creates no application object, since nothing here opens a window.
QTEST_APPLESS_MAIN(TestSetupRules)
#include "test_setup_rules.moc"
