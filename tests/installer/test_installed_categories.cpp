// The game's category reader accepts every statement the installer writes, and finds the
// pictures the installer copied under the prefix it registered.
#include "category_names.h"
#include "folder_search.h"
#include "install.h"
#include "items.h"
#include "messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pairlo;

class InstalledCategoriesTest : public QObject {
    Q_OBJECT
private slots:
    void gameReadsWhatInstallerWrites_data();
    void gameReadsWhatInstallerWrites();
    void distributionCardSetsPlayAfterInstall();
};

// Each row gives a set and the prefix the game's reader takes from the written statement. That
// prefix is at most five letters, or six when the first is the 0 marker.
void InstalledCategoriesTest::gameReadsWhatInstallerWrites_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("gamePrefix");
    QTest::newRow("plain") << "Musical Instruments"
                           << "music"
                           << "music";
    QTest::newRow("blanks and capitals kept") << "  Big Cats "
                                              << "CATS"
                                              << "CATS";
    QTest::newRow("long prefix cut to five") << "Dinosaurs"
                                             << "dinosaur"
                                             << "dinos";
    QTest::newRow("marker keeps six") << "Secret"
                                      << "0secret"
                                      << "0secre";
    QTest::newRow("comma in name survives quoting") << "Cats, Dogs"
                                                    << "pets"
                                                    << "pets";
    // The game takes v.1 as the prefix, dot included.
    QTest::newRow("prefix with a dot") << "Versions"
                                       << "v.1"
                                       << "v.1";
}

// Merges one set into a file holding a statement and a comment, then writes and reads the items
// back, which must come back unchanged. Each item is then parsed: none may be invalid, and exactly
// the old and new statements are valid. The new one must keep its name and have the game's cut
// prefix.
void InstalledCategoriesTest::gameReadsWhatInstallerWrites() {
    QFETCH(QString, name);
    QFETCH(QString, prefix);
    QFETCH(QString, gamePrefix);
    const QStringList before{"category=Animals.anim", "; a comment the player wrote"};
    const QStringList merged = mergeStatements(before, {CardSet{name, prefix}});
    const QStringList reread = readItems(decodeText(writeItems(merged)));
    QCOMPARE(reread, merged);
    QList<CategoryStatement> valid;
    for (const QString& item : reread) {
        const CategoryStatement statement = parseCategoryStatement(item);
        QVERIFY2(statement.kind != CategoryStatement::Kind::Invalid, qPrintable(item));
        // Items of any other kind, such as the comment, are left out of the count.
        if (statement.kind == CategoryStatement::Kind::Valid)
            valid.append(statement);
    }
    QCOMPARE(valid.size(), 2);
    QCOMPARE(valid[0].name, QString("Animals"));
    QCOMPARE(valid[1].name, name);
    QCOMPARE(valid[1].prefix, gamePrefix);
}

// Installs every card set that ships into an empty game folder, whose category file starts with
// one statement. It then checks that the game would find each set's pictures.
void InstalledCategoriesTest::distributionCardSetsPlayAfterInstall() {
    const QString source = QStringLiteral(PAIRLO_CARDSETS_DIR);
    const QStringList plcFiles = findNames(source, "*.plc");
    if (plcFiles.isEmpty())
        QSKIP("the distribution card sets have not been generated");
    QTemporaryDir game;
    QVERIFY(replaceFile(game.filePath("pairlo.ini"), writeItems({"category=Animals.anim"})));
    QList<CardSet> sets;
    for (const QString& plc : plcFiles) {
        QByteArray bytes;
        QVERIFY(readFileBytes(QDir(source).filePath(plc), bytes));
        const auto set = readCardSet(decodeText(bytes));
        // Every shipped .plc file must hold a complete set, or the test fails here.
        QVERIFY(set);
        sets.append(*set);
    }
    RecordingMessages messages;
    // No hooks are set, so no status, count or stop request is recorded.
    QCOMPARE(installCardSets(source, game.path(), sets, messages, {}), InstallOutcome::Completed);
    QVERIFY2(messages.entries.isEmpty(), qPrintable(messages.texts().join('|')));

    QByteArray bytes;
    QVERIFY(readFileBytes(game.filePath("pairlo.ini"), bytes));
    int categories = 0;
    for (const QString& item : readItems(decodeText(bytes))) {
        const CategoryStatement statement = parseCategoryStatement(item);
        QVERIFY(statement.kind != CategoryStatement::Kind::Invalid);
        // Only new valid statements are counted; anim is the one the file started with.
        if (statement.kind != CategoryStatement::Kind::Valid || statement.prefix == "anim")
            continue;
        ++categories;
        // Enough pictures for the large board of 21 pairs.
        QVERIFY2(countNames(game.path(), picturePattern(statement.prefix), 21) == 21,
                 qPrintable(statement.name));
    }
    // One valid statement per set means no two shipped sets share a prefix the game reads alike,
    // since such sets would merge into a single statement.
    QCOMPARE(categories, sets.size());
}

QTEST_GUILESS_MAIN(InstalledCategoriesTest)
#include "test_installed_categories.moc"
