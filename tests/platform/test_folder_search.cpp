// Wildcard folder search: case, `?`, `*`, hidden names, folders and patterns with separators.
#include "folder_search.h"
#include "robustness/file_faults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pairlo;

// Every slot searches the one folder filled in initTestCase, so the expected names and counts
// below depend on exactly the entries made there.
class FolderSearchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void matches_data();
    void matches();
    void findsNames_data();
    void findsNames();
    void countStopsAtLimit();
    void missingFolderFindsNothing();

private:
    // Holds the fixture entries for all slots and is removed along with the test object.
    QTemporaryDir dir;
};

void FolderSearchTest::initTestCase() {
    // The names mix upper and lower case, include one hidden name with a leading dot, and include
    // a one-character stem so that `?` has something to match.
    for (const char* name : {"anim01.gif", "ANIM02.GIF", "anim10.gif", "animal.txt", "blank1.gif",
                             "Blank2.gif", ".anim03.gif", "b.gif", "fruit1.gif"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // anim99.gif is a folder, so the searches must show whether folders are listed; .hidden.gif is
    // a hidden folder.
    QVERIFY(QDir(dir.path()).mkdir("anim99.gif"));
    QVERIFY(QDir(dir.path()).mkdir(".hidden.gif"));
    // Opening a pipe would wait for ever; a dangling link opens nothing; a link to a file is one.
    QVERIFY(testing::makeFifo(dir.filePath("anim50.gif")));
    // gone.gif is never created, so anim60.gif is a dangling link, while anim70.gif points at a
    // real file.
    QVERIFY(QFile::link(dir.filePath("gone.gif"), dir.filePath("anim60.gif")));
    QVERIFY(QFile::link(dir.filePath("anim01.gif"), dir.filePath("anim70.gif")));
}

void FolderSearchTest::matches_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("match");
    QTest::newRow("star matches anything") << "anim01.gif"
                                           << "anim*.gif" << true;
    // The star may match zero characters.
    QTest::newRow("star matches nothing") << "anim.gif"
                                          << "anim*.gif" << true;
    QTest::newRow("case ignored") << "ANIM01.GIF"
                                  << "anim*.gif" << true;
    QTest::newRow("question mark is one character") << "b.gif"
                                                    << "?.gif" << true;
    // `?` needs exactly one character, so it cannot match an empty stem.
    QTest::newRow("question mark is not zero characters") << ".gif"
                                                          << "?.gif" << false;
    QTest::newRow("extension must match") << "anim01.gifx"
                                          << "anim*.gif" << false;
    // The first ".gif" in a.gif.gif is not at the end, so the star must give it up and take
    // "a.gif".
    QTest::newRow("backtracking star") << "a.gif.gif"
                                       << "*.gif" << true;
    QTest::newRow("prefix must match") << "xanim.gif"
                                       << "anim*.gif" << false;
    QTest::newRow("dots are literal") << "a.b1.gif"
                                      << "a.b*.gif" << true;
    // Each star must stretch past repeated letters, and the final literal c must land on the last
    // character of the name.
    QTest::newRow("many stars") << "abcabcabc"
                                << "*a*b*c*c" << true;
}

void FolderSearchTest::matches() {
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    QFETCH(bool, match);
    QCOMPARE(wildcardMatch(name, pattern), match);
}

void FolderSearchTest::findsNames_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("names");
    // The list holds anim01, anim10 and ANIM02 (sorted as anim02, so between them), the link
    // anim70 and the folder anim99. The fifo anim50 and the dangling link anim60 are left out.
    QTest::newRow("sorted without regard to case; folders and links count, no special files")
        << "anim*.gif"
        << QStringList{"anim01.gif", "ANIM02.GIF", "anim10.gif", "anim70.gif", "anim99.gif"};
    // blank1 comes before Blank2 because case is ignored when sorting.
    QTest::newRow("covers") << "blank*.gif" << QStringList{"blank1.gif", "Blank2.gif"};
    QTest::newRow("question mark") << "?.gif" << QStringList{"b.gif"};
    // A pattern containing a separator matches nothing, rather than reaching the parent folder.
    QTest::newRow("slash never leaves the folder") << "../*" << QStringList{};
    QTest::newRow("backslash never leaves the folder") << "..\\*" << QStringList{};
    QTest::newRow("empty pattern") << "" << QStringList{};
}

void FolderSearchTest::findsNames() {
    QFETCH(QString, pattern);
    QFETCH(QStringList, names);
    QCOMPARE(findNames(dir.path(), pattern), names);
}

void FolderSearchTest::countStopsAtLimit() {
    // With a limit of 2, counting stops once two matches are found, even though more names match.
    QCOMPARE(countNames(dir.path(), "*.gif", 2), 2);
    // The count is 5, the same as the anim*.gif list in findsNames.
    QCOMPARE(countNames(dir.path(), "anim*.gif", 100), 5);
    QCOMPARE(countNames(dir.path(), "*.gif", 0), 0);
    // FilesOnly drops the folder anim99 but keeps the link to a file, which leaves 4.
    QCOMPARE(findNames(dir.path(), "anim*.gif", EntryKinds::FilesOnly).size(), 4);
}

void FolderSearchTest::missingFolderFindsNothing() {
    QVERIFY(findNames(dir.filePath("nowhere"), "*").isEmpty());
    // Only listNames tells a folder that cannot be listed from one without matches.
    QStringList names{"stale"};
    QVERIFY(!listNames(dir.filePath("nowhere"), "*", EntryKinds::FilesOnly, names));
    // A path to a file fails just as a missing folder does.
    QVERIFY(!listNames(dir.filePath("anim01.gif"), "*", EntryKinds::FilesOnly, names));
    QVERIFY(listNames(dir.path(), "blank*.gif", EntryKinds::FilesOnly, names));
    QCOMPARE(names, (QStringList{"blank1.gif", "Blank2.gif"}));
    QTemporaryDir locked;
    // With execute permission but no read permission, the folder can be entered but not listed.
    QVERIFY(QFile::setPermissions(locked.path(), QFileDevice::ExeOwner));
    {
        // This scope runs without root rights, because root could list the folder whatever its
        // mode.
        testing::WithoutRootPowers powers;
        QVERIFY(!listNames(locked.path(), "*", EntryKinds::FilesOnly, names));
    }
    // Read and write permission are restored so that QTemporaryDir can remove the folder.
    QFile::setPermissions(locked.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The leading backslash is treated as a separator, and the space in the folder name is kept.
    QCOMPARE(gamePath("/games/Pair lo", "\\pairlo.cfg"), QString("/games/Pair lo/pairlo.cfg"));
}

QTEST_GUILESS_MAIN(FolderSearchTest)
#include "test_folder_search.moc"
