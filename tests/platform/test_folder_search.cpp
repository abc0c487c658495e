// Wildcard folder search: case, `?`, `*`, hidden names, folders and patterns with separators.
#include "folder_search.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pairlo;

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
    QTemporaryDir dir;
};

void FolderSearchTest::initTestCase() {
    for (const char* name : {"anim01.gif", "ANIM02.GIF", "anim10.gif", "animal.txt", "blank1.gif",
                             "Blank2.gif", ".anim03.gif", "b.gif", "fruit1.gif"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir("anim99.gif"));
    QVERIFY(QDir(dir.path()).mkdir(".hidden.gif"));
}

void FolderSearchTest::matches_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("match");
    QTest::newRow("star matches anything") << "anim01.gif"
                                           << "anim*.gif" << true;
    QTest::newRow("star matches nothing") << "anim.gif"
                                          << "anim*.gif" << true;
    QTest::newRow("case ignored") << "ANIM01.GIF"
                                  << "anim*.gif" << true;
    QTest::newRow("question mark is one character") << "b.gif"
                                                    << "?.gif" << true;
    QTest::newRow("question mark is not zero characters") << ".gif"
                                                          << "?.gif" << false;
    QTest::newRow("extension must match") << "anim01.gifx"
                                          << "anim*.gif" << false;
    QTest::newRow("backtracking star") << "a.gif.gif"
                                       << "*.gif" << true;
    QTest::newRow("prefix must match") << "xanim.gif"
                                       << "anim*.gif" << false;
    QTest::newRow("dots are literal") << "a.b1.gif"
                                      << "a.b*.gif" << true;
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
    QTest::newRow("sorted without regard to case, folders count, dot-names left out")
        << "anim*.gif" << QStringList{"anim01.gif", "ANIM02.GIF", "anim10.gif", "anim99.gif"};
    QTest::newRow("covers") << "blank*.gif" << QStringList{"blank1.gif", "Blank2.gif"};
    QTest::newRow("question mark") << "?.gif" << QStringList{"b.gif"};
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
    QCOMPARE(countNames(dir.path(), "*.gif", 2), 2);
    QCOMPARE(countNames(dir.path(), "anim*.gif", 100), 4);
    QCOMPARE(countNames(dir.path(), "*.gif", 0), 0);
    QCOMPARE(findNames(dir.path(), "anim*.gif", EntryKinds::FilesOnly).size(), 3);
}

void FolderSearchTest::missingFolderFindsNothing() {
    QVERIFY(findNames(dir.filePath("nowhere"), "*").isEmpty());
    QCOMPARE(gamePath("/games/Pair lo", "\\pairlo.cfg"), QString("/games/Pair lo/pairlo.cfg"));
}

QTEST_GUILESS_MAIN(FolderSearchTest)
#include "test_folder_search.moc"
