// Card set files and the scan of a folder for them.
#include "card_set.h"
#include "robustness/file_faults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace pairlo;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray cardSetFile(int number) {
    return QStringLiteral("name: Set %1\r\nprefix: s%1\r\n")
        .arg(number, 3, 10, QChar(u'0'))
        .toUtf8();
}

} // namespace

class TestCardSet : public QObject {
    Q_OBJECT
private slots:
    void readsOneCardSet_data();
    void readsOneCardSet();
    void refusesPrefixesThatNameNoOwnPictures_data();
    void refusesPrefixesThatNameNoOwnPictures();
    void scanReadsCardSetFilesInListingOrder();
    void scanReports_data();
    void scanReports();
};

// Each row gives a file's text, whether readCardSet should find a set, and the name and prefix
// expected when it does. Together the rows require a name item followed later by a prefix item,
// with the first such pair taken and anything around it ignored.
void TestCardSet::readsOneCardSet_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("plain lines") << "name: Farm\r\nprefix: farm\r\n"
                                 << true << "Farm"
                                 << "farm";
    QTest::newRow("keys in capitals, values keep case")
        << "NAME: Big Cats\nPREFIX: BigC" << true << "Big Cats"
        << "BigC";
    QTest::newRow("blanks around value dropped, inside kept")
        << "name:   Sea  Life   \nprefix:\t sea  \n"
        << true << "Sea  Life"
        << "sea";
    // Unquoted text is split into items at commas as well as at line ends, so the name stops at
    // the comma and "Animals" becomes an item of its own.
    QTest::newRow("comma cuts an unquoted name")
        << "name: Farm, Animals\nprefix: farm" << true << "Farm"
        << "farm";
    // Quoting a whole line makes it one item, so the comma stays inside the name.
    QTest::newRow("quoted name keeps its comma")
        << "\"name: Farm, Animals\"\n\"prefix: farm\"" << true << "Farm, Animals"
        << "farm";
    QTest::newRow("items before and between ignored")
        << "title: x, name: A, prefix is next\nprefix: a, name: B" << true << "A"
        << "a";
    QTest::newRow("first of two descriptions") << "name: One\nprefix: one\nname: Two\nprefix: two\n"
                                               << true << "One"
                                               << "one";
    QTest::newRow("empty values accepted") << "name:\nprefix:   \n"
                                           << true << ""
                                           << "";
    QTest::newRow("exclusion marker kept") << "name: Hidden\nprefix: 0hid" << true << "Hidden"
                                           << "0hid";
    QTest::newRow("name as last item") << "prefix: x\r\nname: Late\r\n"
                                       << false << ""
                                       << "";
    QTest::newRow("prefix before name is not seen")
        << "prefix: a\nname: A\nsomething else" << false << ""
        << "";
    // "name:prefix:abc" is a single item, read as a name; no later item of its own gives the
    // prefix, so no set is found.
    QTest::newRow("name item is never the prefix item") << "name:prefix:abc" << false << ""
                                                        << "";
    QTest::newRow("no name") << "prefix: a\n"
                             << false << ""
                             << "";
    QTest::newRow("empty file") << "" << false << ""
                                << "";
}

// The name and prefix columns are only compared when a set is expected to be found.
void TestCardSet::readsOneCardSet() {
    QFETCH(QString, text);
    QFETCH(bool, found);
    const std::optional<CardSet> set = readCardSet(text);
    QCOMPARE(set.has_value(), found);
    if (found) {
        QTEST(set->name, "name");
        QTEST(set->prefix, "prefix");
    }
}

// A prefix is installable only if it names pictures of its own. A leading 0 marker is allowed but
// needs at least one letter after it, and wildcards or path separators are refused.
void TestCardSet::refusesPrefixesThatNameNoOwnPictures_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("installable");
    QTest::newRow("plain") << "farm" << true;
    QTest::newRow("marked") << "0farm" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("marker alone") << "0" << false;
    QTest::newRow("wildcard star") << "f*" << false;
    QTest::newRow("wildcard question mark") << "f?" << false;
    QTest::newRow("path separator") << "../f" << false;
}

void TestCardSet::refusesPrefixesThatNameNoOwnPictures() {
    QFETCH(QString, prefix);
    QTEST(isInstallable({QStringLiteral("Name"), prefix}), "installable");
}

// Only regular files with the plc extension, in either letter case, are read. d.txt, the folder
// named folder.plc and c.plc, which has no prefix, give no set. A.PLC is listed before b.plc.
void TestCardSet::scanReadsCardSetFilesInListingOrder() {
    QTemporaryDir dir;
    writeFile(dir.filePath("b.plc"), "name: Birds\r\nprefix: bird\r\n");
    writeFile(dir.filePath("A.PLC"), "\"name: Ants, Bees\"\r\n\"prefix: 0ant\"\r\n");
    writeFile(dir.filePath("c.plc"), "name: No prefix\r\n");
    writeFile(dir.filePath("d.txt"), "name: Not a card set\r\nprefix: nope\r\n");
    QVERIFY(QDir(dir.path()).mkdir("folder.plc"));

    const ScanResult result = scanCardSets(dir.path());
    // foundFiles is set because card set files were present, even though one of them gave no set.
    QVERIFY(result.foundFiles);
    QVERIFY(!result.failed);
    QCOMPARE(result.sets.size(), 2);
    QCOMPARE(result.sets[0].name, QStringLiteral("Ants, Bees"));
    QCOMPARE(result.sets[0].prefix, QStringLiteral("0ant"));
    QCOMPARE(result.sets[1].name, QStringLiteral("Birds"));
    // The status counts the sets that were read, not the files: there are three .plc files but
    // only two sets.
    QCOMPARE(scanStatus(result), QStringLiteral("Found 2 Cardsets."));
}

// Each fixture names a folder setup built in scanReports; count is how many sets come back and
// status is the line scanStatus gives. A folder with nothing to read, a missing folder or a failed
// read all give the no-card-sets line. Files that merely lack a complete pair still report "Found
// 0 Cardsets.".
void TestCardSet::scanReports_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("status");
    QTest::newRow("no card set files") << "none" << 0 << status::noCardSets();
    QTest::newRow("only a folder named like one") << "folder" << 0 << status::noCardSets();
    QTest::newRow("files without a complete pair") << "incomplete" << 0 << "Found 0 Cardsets.";
    // The set from a.plc is kept and c.plc adds nothing after the unreadable b.plc, yet the status
    // falls back to the no-card-sets line.
    QTest::newRow("unreadable file keeps what was read")
        << "unreadable" << 1 << status::noCardSets();
    // 101 files give 100 sets: the table stops at 100, and the status says that the rest were left
    // out.
    QTest::newRow("more than the table holds")
        << "overfull" << 100
        << "Found 100 Cardsets.  Only the first 100 are listed; the rest were left out.";
    QTest::newRow("missing folder") << "missing" << 0 << status::noCardSets();
}

void TestCardSet::scanReports() {
    QFETCH(QString, fixture);
    QTemporaryDir dir;
    QString folder = dir.path();
    if (fixture == "folder")
        QVERIFY(QDir(folder).mkdir("x.plc"));
    if (fixture == "incomplete") {
        writeFile(dir.filePath("a.plc"), "name: A\r\n");
        writeFile(dir.filePath("b.plc"), "prefix: b\r\nname: B\r\n");
    }
    if (fixture == "unreadable") {
        writeFile(dir.filePath("a.plc"), cardSetFile(1));
        writeFile(dir.filePath("b.plc"), cardSetFile(2));
        // With every permission cleared, b.plc cannot be opened by its owner; the guard below is
        // held during the scan only for this fixture.
        QVERIFY(QFile::setPermissions(dir.filePath("b.plc"), {}));
        writeFile(dir.filePath("c.plc"), cardSetFile(3));
    }
    if (fixture == "overfull")
        for (int i = 1; i <= 101; ++i)
            writeFile(dir.filePath(QStringLiteral("set%1.plc").arg(i, 3, 10, QChar(u'0'))),
                      cardSetFile(i));
    if (fixture == "missing")
        folder = dir.filePath("gone");

    // The guard is held only around the scan and released before the checks, so the checks run
    // without it.
    std::optional<testing::WithoutRootPowers> powers;
    if (fixture == "unreadable")
        powers.emplace();
    const ScanResult result = scanCardSets(folder);
    powers.reset();
    QTEST(int(result.sets.size()), "count");
    QTEST(scanStatus(result), "status");
    // The files are named set001 to set101, so the hundredth set kept is Set 100 and the one from
    // set101 is dropped.
    if (fixture == "overfull")
        QCOMPARE(result.sets.last().name, QStringLiteral("Set 100"));
}

QTEST_GUILESS_MAIN(TestCardSet)
#include "test_card_set.moc"
