// Installing card sets: the category file merge and the copying into the game folder.
#include "install.h"
#include "messages.h"
#include "robustness/file_faults.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace pairlo;
using namespace pairlo::testing;

Q_DECLARE_METATYPE(QList<pairlo::CardSet>)

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QByteArray OldIni = "\"category=Colours.colo\"\r\n\"category=Old Farm.FARM\"\r\n";

// A source folder of card set pictures beside a game folder with an old install.
struct Fixture {
    QTemporaryDir dir;
    QString source = dir.filePath("cardsets");
    QString game = dir.filePath("game");
    RecordingMessages messages;
    QStringList statuses;
    int filesCopied = 0;
    bool stop = false;

    Fixture() {
        QDir(dir.path()).mkdir("cardsets");
        QDir(dir.path()).mkdir("game");
        writeFile(source + "/farma.gif", "new farm a");
        writeFile(source + "/farmb.gif", "new farm b");
        writeFile(source + "/hidx.gif", "hidden x");
        writeFile(source + "/sea1.gif", "sea");
        writeFile(game + "/farma.gif", "old farm a");
        writeFile(game + "/farmz.gif", "old farm z");
        writeFile(game + "/pairlo.ini", OldIni);
    }

    InstallOutcome install(const QList<CardSet>& sets, const QString& from = {}) {
        InstallHooks hooks;
        hooks.setStatus = [this](const QString& text) { statuses.append(text); };
        hooks.afterFile = [this] { ++filesCopied; };
        hooks.stopRequested = [this] { return stop; };
        return installCardSets(from.isEmpty() ? source : from, game, sets, messages, hooks);
    }
};

} // namespace

class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void mergesStatements_data();
    void mergesStatements();
    void rewritesOnlyTheStatementsItReplaces_data();
    void rewritesOnlyTheStatementsItReplaces();
    void copiesPicturesAndRewritesCategoryFile();
    void failuresEndTheRun_data();
    void failuresEndTheRun();
    void sameFolderOnlyUpdatesCategoryFile_data();
    void sameFolderOnlyUpdatesCategoryFile();
    void foldersDifferingInLetterCaseAreTwo();
    void writesTheCategoryFileInPlaceInAReadOnlyGameFolder();
    void stopsAfterTheCurrentPicture();
};

void TestInstall::mergesStatements_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<CardSet>>("sets");
    QTest::addColumn<QStringList>("expected");
    const QStringList colours{"category=Colours.colo", "category=Farm.farm", "; note"};
    QTest::newRow("replace in place")
        << colours << QList<CardSet>{{"New Farm", "farm"}}
        << QStringList{"category=Colours.colo", "category=New Farm.farm", "; note"};
    QTest::newRow("add at end in table order")
        << colours << QList<CardSet>{{"Sea", "sea"}, {"Birds", "bird"}}
        << (colours + QStringList{"category=Sea.sea", "category=Birds.bird"});
    QTest::newRow("prefix compared without case")
        << QStringList{"CATEGORY=Old.FARM"} << QList<CardSet>{{"Farm", "farm"}}
        << QStringList{"category=Farm.farm"};
    QTest::newRow("marker is part of the prefix")
        << QStringList{"category=Hid.0hid"} << QList<CardSet>{{"Hid", "hid"}, {"Hidden", "0hid"}}
        << QStringList{"category=Hidden.0hid", "category=Hid.hid"};
    QTest::newRow("prefix that only ends with it is another category")
        << QStringList{"category=Big Farm.bigfarm"} << QList<CardSet>{{"Farm", "farm"}}
        << QStringList{"category=Big Farm.bigfarm", "category=Farm.farm"};
    QTest::newRow("last of two equal statements replaced")
        << QStringList{"category=A.farm", "category=B.farm"} << QList<CardSet>{{"C", "farm"}}
        << QStringList{"category=A.farm", "category=C.farm"};
    QTest::newRow("same prefix twice: one statement, later name")
        << QStringList{} << QList<CardSet>{{"A", "p"}, {"B", "P"}} << QStringList{"category=B.P"};
    QTest::newRow("full stops taken out of the name")
        << QStringList{} << QList<CardSet>{{"Mr. Shapes", "shap"}}
        << QStringList{"category=Mr Shapes.shap"};
    QTest::newRow("statement with a full stop in its name found by its last prefix")
        << QStringList{"category=Mr. Shapes.shap", "category=Sea.sea"}
        << QList<CardSet>{{"Mr. Shapes", "SHAP"}}
        << QStringList{"category=Mr Shapes.SHAP", "category=Sea.sea"};
    QTest::newRow("prefix after the first full stop goes before the last")
        << QStringList{"category=A.x.y", "category=B.y"} << QList<CardSet>{{"C", "y"}}
        << QStringList{"category=A.x.y", "category=C.y"};
    QTest::newRow("other items kept")
        << QStringList{"", "setting=farm", "category=farm", "categoryfarm.farm"}
        << QList<CardSet>{{"Farm", "farm"}}
        << QStringList{"", "setting=farm", "category=farm", "categoryfarm.farm",
                       "category=Farm.farm"};
}

void TestInstall::mergesStatements() {
    QFETCH(QStringList, entries);
    QFETCH(QList<CardSet>, sets);
    QTEST(mergeStatements(entries, sets), "expected");
}

void TestInstall::rewritesOnlyTheStatementsItReplaces_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QList<CardSet>>("sets");
    QTest::addColumn<QByteArray>("after");
    const QList<CardSet> birds{{"Birds", "bird"}};
    const QByteArray added = "\"category=Birds.bird\"\r\n";
    QTest::newRow("two statements on one line")
        << QByteArray("\"category=Farm.farm\" \"category=Sea.sea\"\r\n") << birds
        << "\"category=Farm.farm\" \"category=Sea.sea\"\r\n" + added;
    QTest::newRow("a line missing its closing quote")
        << QByteArray("\"category=Farm.farm\r\n\"category=Sea.sea\"\r\n") << birds
        << "\"category=Farm.farm\r\n\"category=Sea.sea\"\r\n" + added;
    QTest::newRow("comments, bare items, commas and line ends of every kind")
        << QByteArray("; mine\ncategory=Farm.farm,category=Sea.sea\r\rcat\xe9gorie\r\n") << birds
        << "; mine\ncategory=Farm.farm,category=Sea.sea\r\rcat\xe9gorie\r\n" + added;
    QTest::newRow("replaced in place, the rest of its line kept")
        << QByteArray("category=Old.bird,  \"category=Sea.sea\"\n\"category=Old.BIRD\" x\n")
        << birds
        << QByteArray("category=Old.bird,  \"category=Sea.sea\"\n\"category=Birds.bird\" x\n");
    QTest::newRow("no line end at the end")
        << QByteArray("\"category=Sea.sea\"") << birds << "\"category=Sea.sea\"\r\n" + added;
    QTest::newRow("a quote left open at the end")
        << QByteArray("\"category=Sea.sea") << birds << "\"category=Sea.sea\"\r\n" + added;
    QTest::newRow("empty file") << QByteArray() << birds << added;
    QTest::newRow("a utf-8 mark stays in front, the first statement replaced")
        << QByteArray("\xEF\xBB\xBF category=Old.bird\r\n") << birds
        << QByteArray("\xEF\xBB\xBF \"category=Birds.bird\"\r\n");
    // A file saved as UTF-16 is written back whole in its encoding: UTF-8 bytes among its own
    // would leave it unreadable.
    const auto utf16 = [](const QString& text, QStringEncoder::Encoding encoding) {
        return QByteArray(QStringEncoder(encoding, QStringEncoder::Flag::WriteBom)(text));
    };
    const QString mine =
        QString::fromUtf8("; Zoë's\r\n\"category=Sea.sea\"\r\ncategory=Old.bird\r\n");
    const QString rewritten =
        QString::fromUtf8("; Zoë's\r\n\"category=Sea.sea\"\r\n\"category=Birds.bird\"\r\n");
    QTest::newRow("utf-16 little-endian, statement replaced")
        << utf16(mine, QStringEncoder::Utf16LE) << birds
        << utf16(rewritten, QStringEncoder::Utf16LE);
    QTest::newRow("utf-16 big-endian, statement added")
        << utf16(QStringLiteral("category=Sea.sea"), QStringEncoder::Utf16BE) << birds
        << utf16(QStringLiteral("category=Sea.sea\r\n\"category=Birds.bird\"\r\n"),
                 QStringEncoder::Utf16BE);
    QTest::newRow("utf-16 with nothing to change stays byte for byte")
        << QByteArray("\xFF\xFE\x3D\xD8x\0", 6) << QList<CardSet>{}
        << QByteArray("\xFF\xFE\x3D\xD8x\0", 6);
}

void TestInstall::rewritesOnlyTheStatementsItReplaces() {
    QFETCH(QByteArray, before);
    QFETCH(QList<CardSet>, sets);
    QTEST(rewriteCategoryFile(before, sets), "after");
}

void TestInstall::copiesPicturesAndRewritesCategoryFile() {
    Fixture f;
    // The game would count a picture twice under two letter cases.
    writeFile(f.game + "/FARMB.GIF", "old farm b");
    const auto outcome = f.install({{"Farm", "farm"}, {"Hidden", "0hid"}, {"Nothing", "zzz"}});
    QCOMPARE(outcome, InstallOutcome::Completed);
    QVERIFY(f.messages.entries.isEmpty());
    QCOMPARE(fileBytes(f.game + "/farma.gif"), QByteArray("new farm a"));
    QCOMPARE(fileBytes(f.game + "/farmb.gif"), QByteArray("new farm b"));
    QCOMPARE(fileBytes(f.game + "/hidx.gif"), QByteArray("hidden x"));
    QCOMPARE(fileBytes(f.game + "/farmz.gif"), QByteArray("old farm z"));
    QVERIFY(!QFile::exists(f.game + "/FARMB.GIF"));
    QVERIFY(!QFile::exists(f.game + "/sea1.gif"));
    QCOMPARE(f.filesCopied, 3);
    QCOMPARE(fileBytes(f.game + "/pairlo.ini"),
             QByteArray("\"category=Colours.colo\"\r\n\"category=Farm.farm\"\r\n"
                        "\"category=Hidden.0hid\"\r\n\"category=Nothing.zzz\"\r\n"));
    const QStringList expected{"Deleting Existing " + f.game + "/farma.gif",
                               "Deleting Existing " + f.game + "/FARMB.GIF",
                               "Copying " + f.source + "/farma.gif   to   " + f.game + "/farma.gif",
                               "Copying " + f.source + "/farmb.gif   to   " + f.game + "/farmb.gif",
                               "Copying " + f.source + "/hidx.gif   to   " + f.game + "/hidx.gif",
                               installText::DoneCopying(),
                               installText::CopiedAndUpdated()};
    QCOMPARE(f.statuses, expected);
}

void TestInstall::failuresEndTheRun_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("iniAfter");
    QTest::newRow("picture in the way cannot be deleted")
        << "undeletable" << installText::ReplaceError() << OldIni;
    QTest::newRow("read-only category file keeps the old file")
        << "readonly" << installText::CopyError() << OldIni;
    QTest::newRow("missing category file")
        << "noini" << installText::CopyError() << QByteArray("<missing>");
    QTest::newRow("source folder gone") << "nosource" << installText::CopyError() << OldIni;
    // Read after the scan, when the folder could still be listed.
    QTest::newRow("source folder unreadable") << "unreadable" << installText::CopyError() << OldIni;
}

void TestInstall::failuresEndTheRun() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    Fixture f;
    if (fault == "undeletable") {
        QVERIFY(QFile::remove(f.game + "/farma.gif"));
        QVERIFY(QDir(f.game).mkdir("farma.gif"));
    }
    if (fault == "readonly")
        QVERIFY(QFile::setPermissions(f.game + "/pairlo.ini", QFile::ReadOwner));
    if (fault == "noini")
        QVERIFY(QFile::remove(f.game + "/pairlo.ini"));
    if (fault == "nosource")
        QVERIFY(QDir(f.source).removeRecursively());
    if (fault == "unreadable")
        QVERIFY(QFile::setPermissions(f.source, QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    std::optional<WithoutRootPowers> powers;
    if (fault == "unreadable")
        powers.emplace();

    QVERIFY(f.install({{"Farm", "farm"}}) != InstallOutcome::Completed);
    QCOMPARE(f.messages.texts(), QStringList{message});
    QCOMPARE(f.messages.entries[0].title, installText::ErrorTitle());
    QCOMPARE(f.messages.entries[0].icon, MessageIcon::Error);
    QTEST(fileBytes(f.game + "/pairlo.ini"), "iniAfter");
    QVERIFY(!f.statuses.contains(installText::CopiedAndUpdated()));
    powers.reset();
    QFile::setPermissions(f.source,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestInstall::sameFolderOnlyUpdatesCategoryFile_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("folder reached through a link") << "link";
    QTest::newRow("folder reached through a bind mount") << "mount";
}

void TestInstall::sameFolderOnlyUpdatesCategoryFile() {
    QFETCH(QString, how);
    Fixture f;
    const QString from = f.dir.filePath("view");
    std::optional<BindMount> mount;
    if (how == "link") {
        QVERIFY(QFile::link(f.game, from));
    } else {
        QVERIFY(QDir(f.dir.path()).mkdir("view"));
        mount.emplace(f.game, from);
        if (!mount->mounted)
            QSKIP(qPrintable("bind mounts are not permitted here: " + mount->reason));
    }
    QCOMPARE(f.install({{"Farm", "farm"}}, from), InstallOutcome::Completed);
    QCOMPARE(f.messages.texts(), QStringList{installText::SameFolder()});
    QCOMPARE(f.messages.entries[0].title, installText::InformationTitle());
    QCOMPARE(fileBytes(f.game + "/farma.gif"), QByteArray("old farm a"));
    QCOMPARE(f.filesCopied, 0);
    QCOMPARE(f.statuses, (QStringList{installText::DoneCopying(), installText::UpdatedOnly()}));
    QCOMPARE(fileBytes(f.game + "/pairlo.ini"),
             QByteArray("\"category=Colours.colo\"\r\n\"category=Farm.farm\"\r\n"));
}

void TestInstall::foldersDifferingInLetterCaseAreTwo() {
    Fixture f;
    const QString other = f.dir.filePath("GAME");
    QVERIFY(QDir(f.dir.path()).mkdir("GAME"));
    writeFile(other + "/farma.gif", "farm a of GAME");
    QCOMPARE(f.install({{"Farm", "farm"}}, other), InstallOutcome::Completed);
    QVERIFY(f.messages.entries.isEmpty());
    QCOMPARE(fileBytes(f.game + "/farma.gif"), QByteArray("farm a of GAME"));
    QCOMPARE(fileBytes(other + "/farma.gif"), QByteArray("farm a of GAME"));
}

void TestInstall::writesTheCategoryFileInPlaceInAReadOnlyGameFolder() {
    Fixture f;
    QVERIFY(QFile::setPermissions(f.game, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        WithoutRootPowers powers;
        // A set with no pictures: nothing to copy into the folder, only the statement to write.
        QCOMPARE(f.install({{"Nothing", "zzz"}}), InstallOutcome::Completed);
    }
    QVERIFY(QFile::setPermissions(f.game, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner));
    QVERIFY(f.messages.entries.isEmpty());
    QCOMPARE(fileBytes(f.game + "/pairlo.ini"), OldIni + "\"category=Nothing.zzz\"\r\n");
}

void TestInstall::stopsAfterTheCurrentPicture() {
    Fixture f;
    f.stop = true;
    QCOMPARE(f.install({{"Farm", "farm"}}), InstallOutcome::Stopped);
    QCOMPARE(f.filesCopied, 1);
    QCOMPARE(fileBytes(f.game + "/farma.gif"), QByteArray("new farm a"));
    QVERIFY(!QFile::exists(f.game + "/farmb.gif"));
    QCOMPARE(fileBytes(f.game + "/pairlo.ini"), OldIni);
}

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
