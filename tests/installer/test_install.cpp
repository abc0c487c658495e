// Installing card sets: the category file merge and the copying into the game folder.
#include "install.h"
#include "items.h"
#include "messages.h"
#include "robustness/file_faults.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <unistd.h>

using namespace pairlo;
using namespace pairlo::testing;

// Registers the list type so QTest rows can carry a list of card sets in a column.
Q_DECLARE_METATYPE(QList<pairlo::CardSet>)

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives "<missing>" when the file cannot be opened, so a comparison shows an absent file plainly
// and not as empty content.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The category file the fixture's game folder starts with. The farm statement's prefix is in
// capitals, so installing the farm set must match it regardless of case.
const QByteArray OldIni = "\"category=Colours.colo\"\r\n\"category=Old Farm.FARM\"\r\n";

// A source folder of card set pictures beside a game folder with an old install.
struct Fixture {
    QTemporaryDir dir;
    // Both paths are built from dir, so dir must stay declared first: it has to be constructed
    // before these initialisers call filePath.
    QString source = dir.filePath("cardsets");
    QString game = dir.filePath("game");
    // Collects the messages the install shows, so tests can check their text, title and icon.
    RecordingMessages messages;
    QStringList statuses;
    // Counts the afterFile calls, one for each picture copied.
    int filesCopied = 0;
    // Returned by the stopRequested hook. Setting it true before install asks the run to stop at
    // its first chance, which stopsAfterTheCurrentPicture shows comes after one picture.
    bool stop = false;

    // The source holds two farm pictures, a picture for the hidden set and a sea picture. The game
    // folder already has an old farma, a farmz with no counterpart in the source, and the old
    // category file.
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

    // Wires the hooks to record each status line, count copied pictures and answer stop requests.
    // An empty from means the fixture's own source folder.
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
    void writesStatementsInTheFilesEncoding_data();
    void writesStatementsInTheFilesEncoding();
    void refusesANameTheCategoryFileCannotHold();
};

// Each row gives the category file's items, the sets to install and the items expected after
// merging. The rows show several rules. A statement is matched on its prefix without regard to
// case, and the 0 marker belongs to the prefix. Prefixes alike in their first five letters count
// as one. Sets with no statement are added at the end in table order.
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
    // The set hid matches no statement and is added at the end, while 0hid replaces the existing
    // statement in place: hid and 0hid are separate categories.
    QTest::newRow("marker is part of the prefix")
        << QStringList{"category=Hid.0hid"} << QList<CardSet>{{"Hid", "hid"}, {"Hidden", "0hid"}}
        << QStringList{"category=Hidden.0hid", "category=Hid.hid"};
    QTest::newRow("prefix that only ends with it is another category")
        << QStringList{"category=Big Farm.bigfarm"} << QList<CardSet>{{"Farm", "farm"}}
        << QStringList{"category=Big Farm.bigfarm", "category=Farm.farm"};
    QTest::newRow("prefixes the game reads alike are one category")
        << QStringList{"category=Old.abcdefgh"} << QList<CardSet>{{"New", "ABCDExyz"}}
        << QStringList{"category=New.ABCDExyz"};
    // When two statements share a prefix, only the last is replaced and the earlier one stays as
    // it was.
    QTest::newRow("last of two equal statements replaced")
        << QStringList{"category=A.farm", "category=B.farm"} << QList<CardSet>{{"C", "farm"}}
        << QStringList{"category=A.farm", "category=C.farm"};
    // Two sets whose prefixes differ only in case make a single statement, carrying the later
    // set's name and prefix.
    QTest::newRow("same prefix twice: one statement, later name")
        << QStringList{} << QList<CardSet>{{"A", "p"}, {"B", "P"}} << QStringList{"category=B.P"};
    // A full stop marks where the name ends, so full stops are dropped from the name: "Mr. Shapes"
    // becomes "Mr Shapes".
    QTest::newRow("full stops taken out of the name")
        << QStringList{} << QList<CardSet>{{"Mr. Shapes", "shap"}}
        << QStringList{"category=Mr Shapes.shap"};
    // The old statement's prefix is taken after its last full stop, so "Mr. Shapes.shap" is found
    // under shap and rewritten with the set's own prefix SHAP.
    QTest::newRow("statement with a full stop in its name found by its last prefix")
        << QStringList{"category=Mr. Shapes.shap", "category=Sea.sea"}
        << QList<CardSet>{{"Mr. Shapes", "SHAP"}}
        << QStringList{"category=Mr Shapes.SHAP", "category=Sea.sea"};
    QTest::newRow("prefix after the first full stop goes before the last")
        << QStringList{"category=A.x.y", "category=B.y"} << QList<CardSet>{{"C", "y"}}
        << QStringList{"category=A.x.y", "category=C.y"};
    // Items that are not of the form category=name.prefix are kept as they are and never matched.
    // That covers a blank item, another key, a value with no full stop and an item with no equals
    // sign.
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

// Works on the file's bytes. Each row gives the bytes before, the sets and the bytes expected
// after. Untouched text must keep its exact bytes, quoting, separators and line ends. Replaced
// statements are written quoted in place, and new ones are appended quoted, each followed by CRLF.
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
    // Both statements match bird, so only the last one, on the second line, is replaced; the
    // unquoted first one and the trailing x stay.
    QTest::newRow("replaced in place, the rest of its line kept")
        << QByteArray("category=Old.bird,  \"category=Sea.sea\"\n\"category=Old.BIRD\" x\n")
        << birds
        << QByteArray("category=Old.bird,  \"category=Sea.sea\"\n\"category=Birds.bird\" x\n");
    // A missing final line end is supplied before the new statement is appended; the next row
    // shows an open quote at the end being closed as well.
    QTest::newRow("no line end at the end")
        << QByteArray("\"category=Sea.sea\"") << birds << "\"category=Sea.sea\"\r\n" + added;
    QTest::newRow("a quote left open at the end")
        << QByteArray("\"category=Sea.sea") << birds << "\"category=Sea.sea\"\r\n" + added;
    QTest::newRow("empty file") << QByteArray() << birds << added;
    // The UTF-8 byte order mark and the blank after it stay in front; the replaced statement,
    // unquoted before, comes back quoted.
    QTest::newRow("a utf-8 mark stays in front, the first statement replaced")
        << QByteArray("\xEF\xBB\xBF category=Old.bird\r\n") << birds
        << QByteArray("\xEF\xBB\xBF \"category=Birds.bird\"\r\n");
    // A file saved as UTF-16 is written back whole in its encoding: UTF-8 bytes among its own
    // would leave it unreadable.
    const auto utf16 = [](const QString& text, QStringEncoder::Encoding encoding) {
        // Encodes text in the given UTF-16 byte order, with a byte order mark written in front.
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
    // With no sets to merge, the bytes come back exactly as given.
    QTest::newRow("utf-16 with nothing to change stays byte for byte")
        << QByteArray("\xFF\xFE\x3D\xD8x\0", 6) << QList<CardSet>{}
        << QByteArray("\xFF\xFE\x3D\xD8x\0", 6);
}

void TestInstall::rewritesOnlyTheStatementsItReplaces() {
    QFETCH(QByteArray, before);
    QFETCH(QList<CardSet>, sets);
    // A refusal is shown as "<refused>"; no row here expects one.
    QTEST(rewriteCategoryFile(before, sets).value_or("<refused>"), "after");
}

void TestInstall::copiesPicturesAndRewritesCategoryFile() {
    Fixture f;
    // The game would count a picture twice under two letter cases.
    writeFile(f.game + "/FARMB.GIF", "old farm b");
    // A picture half copied by an installer that was killed goes; one of an installer still at
    // work (here the process that started the test) stays.
    writeFile(f.game + "/.pairlo-install-999999999-Ab12Cd", "half a picture");
    // The middle of the name is the parent process id, and the parent stays alive for the whole
    // test.
    const QString working = QString(".pairlo-install-%1-Ef34Gh").arg(::getppid());
    writeFile(f.game + "/" + working, "being copied");
    // Farm replaces farma and farmb. Hidden brings hidx, so the 0 marker is not part of the
    // picture names. Nothing has no pictures but still gets a statement. sea1 belongs to no chosen
    // set and is not copied.
    const auto outcome = f.install({{"Farm", "farm"}, {"Hidden", "0hid"}, {"Nothing", "zzz"}});
    QCOMPARE(outcome, InstallOutcome::Completed);
    QVERIFY(f.messages.entries.isEmpty());
    QCOMPARE(fileBytes(f.game + "/farma.gif"), QByteArray("new farm a"));
    QCOMPARE(fileBytes(f.game + "/farmb.gif"), QByteArray("new farm b"));
    QCOMPARE(fileBytes(f.game + "/hidx.gif"), QByteArray("hidden x"));
    // farmz has no counterpart in the source and is left in place, not deleted with the rest of
    // the old set.
    QCOMPARE(fileBytes(f.game + "/farmz.gif"), QByteArray("old farm z"));
    QVERIFY(!QFile::exists(f.game + "/FARMB.GIF"));
    QVERIFY(!QFile::exists(f.game + "/sea1.gif"));
    // Three pictures are copied: farma, farmb and hidx.
    QCOMPARE(f.filesCopied, 3);
    // Old Farm.FARM is replaced in its place with the set's own name and prefix, and the two new
    // statements follow in table order.
    QCOMPARE(fileBytes(f.game + "/pairlo.ini"),
             QByteArray("\"category=Colours.colo\"\r\n\"category=Farm.farm\"\r\n"
                        "\"category=Hidden.0hid\"\r\n\"category=Nothing.zzz\"\r\n"));
    // One status line is shown per picture copied. The clashing capital-letter picture is deleted
    // after the copies. The last two lines report that copying is done and the category file
    // updated.
    const QStringList expected{"Copying " + f.source + "/farma.gif   to   " + f.game + "/farma.gif",
                               "Copying " + f.source + "/farmb.gif   to   " + f.game + "/farmb.gif",
                               "Copying " + f.source + "/hidx.gif   to   " + f.game + "/hidx.gif",
                               "Deleting Existing " + f.game + "/FARMB.GIF",
                               installText::doneCopying(),
                               installText::copiedAndUpdated()};
    QCOMPARE(f.statuses, expected);
    // Nothing of the copying is left beside the pictures.
    QCOMPARE(
        QDir(f.game).entryList(QDir::Files | QDir::Hidden),
        (QStringList{working, "farma.gif", "farmb.gif", "farmz.gif", "hidx.gif", "pairlo.ini"}));
}

// Each row names a fault set up before the install, the single error message expected, and the
// category file's bytes afterwards. A category file problem adds a detail to the copy error.
void TestInstall::failuresEndTheRun_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("iniAfter");
    // A folder sits where farma.gif should be and cannot be deleted as a file, so the replace
    // fails and the category file keeps its old bytes.
    QTest::newRow("picture in the way cannot be deleted")
        << "undeletable" << installText::replaceError() << OldIni;
    QTest::newRow("read-only category file keeps the old file")
        << "readonly"
        << installText::copyError() + "\n\n" +
               installText::categoriesNotWritten("the file is read-only")
        << OldIni;
    // With no category file to read, the install fails and no file is created: iniAfter is
    // "<missing>".
    QTest::newRow("missing category file")
        << "noini"
        << installText::copyError() + "\n\n" +
               installText::categoriesNotRead("the folder or file does not exist")
        << QByteArray("<missing>");
    QTest::newRow("source folder gone") << "nosource" << installText::copyError() << OldIni;
    // Read after the scan, when the folder could still be listed.
    QTest::newRow("source folder unreadable") << "unreadable" << installText::copyError() << OldIni;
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
    // Write and search without read: the folder can still be entered but no longer listed.
    if (fault == "unreadable")
        QVERIFY(QFile::setPermissions(f.source, QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    std::optional<WithoutRootPowers> powers;
    if (fault == "unreadable")
        powers.emplace();

    // Any outcome but Completed passes; these rows do not tell the other outcomes apart.
    QVERIFY(f.install({{"Farm", "farm"}}) != InstallOutcome::Completed);
    QCOMPARE(f.messages.texts(), QStringList{message});
    QCOMPARE(f.messages.entries[0].title, installText::errorTitle());
    QCOMPARE(f.messages.entries[0].icon, MessageIcon::Error);
    QTEST(fileBytes(f.game + "/pairlo.ini"), "iniAfter");
    // The final status about copying and updating must not appear after a failure.
    QVERIFY(!f.statuses.contains(installText::copiedAndUpdated()));
    powers.reset();
    // Read is given back so the temporary folder can be listed and removed at the end.
    QFile::setPermissions(f.source,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestInstall::sameFolderOnlyUpdatesCategoryFile_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("folder reached through a link") << "link";
    QTest::newRow("folder reached through a bind mount") << "mount";
}

// When the source reaches the game folder itself, nothing is copied. The player gets the
// same-folder information message, and only the category file is updated.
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
    QCOMPARE(f.messages.texts(), QStringList{installText::sameFolder()});
    QCOMPARE(f.messages.entries[0].title, installText::informationTitle());
    // farma keeps its old bytes and no picture is counted, because no picture is copied onto
    // itself.
    QCOMPARE(fileBytes(f.game + "/farma.gif"), QByteArray("old farm a"));
    QCOMPARE(f.filesCopied, 0);
    QCOMPARE(f.statuses, (QStringList{installText::doneCopying(), installText::updatedOnly()}));
    QCOMPARE(fileBytes(f.game + "/pairlo.ini"),
             QByteArray("\"category=Colours.colo\"\r\n\"category=Farm.farm\"\r\n"));
}

// GAME and game must be two separate folders here. The install copies from one to the other and
// does not treat them as the same folder.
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
    // Owner read and search only: no entry can be created or removed in the folder.
    QVERIFY(QFile::setPermissions(f.game, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        WithoutRootPowers powers;
        // A set with no pictures: nothing to copy into the folder, only the statement to write.
        QCOMPARE(f.install({{"Nothing", "zzz"}}), InstallOutcome::Completed);
    }
    // Write is given back before the checks, so the temporary folder can be removed even if a
    // check fails.
    QVERIFY(QFile::setPermissions(f.game, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner));
    QVERIFY(f.messages.entries.isEmpty());
    // The old bytes stay as they were, and the new statement is appended after them.
    QCOMPARE(fileBytes(f.game + "/pairlo.ini"), OldIni + "\"category=Nothing.zzz\"\r\n");
}

// Stopped after its first picture, the install leaves the game folder as it was: no set is
// half old and half new.
void TestInstall::stopsAfterTheCurrentPicture() {
    Fixture f;
    // stop is already true when the first picture finishes, so the run ends there.
    f.stop = true;
    QCOMPARE(f.install({{"Farm", "farm"}}), InstallOutcome::Stopped);
    QCOMPARE(f.filesCopied, 1);
    // The one picture counted never replaces farma, farmb never appears, and no temporary file is
    // left behind.
    QCOMPARE(fileBytes(f.game + "/farma.gif"), QByteArray("old farm a"));
    QVERIFY(!QFile::exists(f.game + "/farmb.gif"));
    QCOMPARE(fileBytes(f.game + "/pairlo.ini"), OldIni);
    QCOMPARE(QDir(f.game).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"farma.gif", "farmz.gif", "pairlo.ini"}));
}

// Added and replaced statements are written in the category file's own encoding; a name that
// encoding cannot hold stops the install before anything is copied or written.
void TestInstall::writesStatementsInTheFilesEncoding_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("after");
    // The same statement as a Windows-1252 file and as a UTF-8 file; the two differ only in the
    // bytes of the accented letter.
    const QByteArray cafe1252 = "\"category=Caf\xE9.cafe\"\r\n";
    const QByteArray cafeUtf8 = "\"category=Caf\xC3\xA9.cafe\"\r\n";
    QTest::newRow("Windows-1252 file, name with an accent")
        << cafe1252 << "Th\u00E9" << cafe1252 + "\"category=Th\xE9.the\"\r\n";
    // The replaced statement's name is written in the code page, in the place of the old one.
    QTest::newRow("Windows-1252 file, statement replaced in its place")
        << "\"category=Old.the\"\r\n" + cafe1252 << "\u20ACuro \u00E9t\u00E9"
        << "\"category=\x80uro \xE9t\xE9.the\"\r\n" + cafe1252;
    // These letters have no code in the code page, so the whole rewrite is refused.
    QTest::newRow("Windows-1252 file, a letter the code page lacks")
        << cafe1252 << "\u0141\u00F3d\u017A" << QByteArray("<refused>");
    QTest::newRow("Windows-1252 file, a Greek name")
        << cafe1252 << "\u0398\u03AD" << QByteArray("<refused>");
    // Written in the code page these bytes would read back as one UTF-8 letter.
    QTest::newRow("Windows-1252 file, a name that would read back otherwise")
        << cafe1252 << "\u00C3\u00A9t\u00E9" << QByteArray("<refused>");
    QTest::newRow("UTF-8 file, name with an accent")
        << cafeUtf8 << "Th\u00E9" << cafeUtf8 + "\"category=Th\xC3\xA9.the\"\r\n";
    QTest::newRow("UTF-8 file, a letter the code page lacks")
        << cafeUtf8 << "\u0141\u00F3d\u017A"
        << cafeUtf8 + "\"category=\xC5\x81\xC3\xB3"
                      "d\xC5\xBA.the\"\r\n";
    QTest::newRow("UTF-8 file with a byte order mark")
        << "\xEF\xBB\xBF" + cafeUtf8 << "Th\u00E9"
        << "\xEF\xBB\xBF" + cafeUtf8 + "\"category=Th\xC3\xA9.the\"\r\n";
    // A file of ASCII only could be read as either encoding; new statements in it are written in
    // UTF-8.
    QTest::newRow("plain ASCII file takes UTF-8")
        << QByteArray("\"category=Colours.colo\"\r\n") << "Th\u00E9"
        << QByteArray("\"category=Colours.colo\"\r\n\"category=Th\xC3\xA9.the\"\r\n");
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    // UTF-16 little-endian with its byte order mark put in front by hand. Such a file can hold any
    // letter, so nothing is refused.
    const QByteArray cafe16 = "\xFF\xFE" + QByteArray(utf16(u"\"category=Caf\u00E9.cafe\"\r\n"));
    QTest::newRow("UTF-16 file, a letter the code page lacks")
        << cafe16 << "\u0141\u00F3d\u017A"
        << cafe16 + QByteArray(utf16(u"\"category=\u0141\u00F3d\u017A.the\"\r\n"));
}

void TestInstall::writesStatementsInTheFilesEncoding() {
    QFETCH(QByteArray, before);
    QFETCH(QString, name);
    QFETCH(QByteArray, after);
    const QList<CardSet> sets{{name, "the"}};
    QStringList unwritable;
    // The third argument collects the names that could not be written. A refusal must list exactly
    // the set's name, and a success none.
    QCOMPARE(rewriteCategoryFile(before, sets, &unwritable).value_or("<refused>"), after);
    QCOMPARE(unwritable, after == "<refused>" ? QStringList{name} : QStringList{});
    if (after == "<refused>")
        return;
    // The game reads the names back as they were given.
    const QStringList items = readItems(decodeText(after));
    QVERIFY2(items.contains("category=" + name + ".the"), qPrintable(items.join(" | ")));
}

// The whole install refuses such a name: the player is told, and nothing is copied or written.
void TestInstall::refusesANameTheCategoryFileCannotHold() {
    Fixture f;
    // A Windows-1252 category file, in which some letters of the name below cannot be written.
    const QByteArray categories = "\"category=Caf\xE9.cafe\"\r\n";
    writeFile(f.game + "/pairlo.ini", categories);
    // The name is checked before any copying: farma keeps its old bytes, farmb never arrives and
    // no picture is counted.
    QCOMPARE(f.install({{"\u0141\u00F3d\u017A Farm", "farm"}}), InstallOutcome::Refused);
    QCOMPARE(f.messages.texts(),
             QStringList{installText::nameNotWritable("\"\u0141\u00F3d\u017A Farm\"")});
    QCOMPARE(f.messages.entries[0].title, installText::errorTitle());
    QCOMPARE(fileBytes(f.game + "/pairlo.ini"), categories);
    QCOMPARE(fileBytes(f.game + "/farma.gif"), QByteArray("old farm a"));
    QVERIFY(!QFile::exists(f.game + "/farmb.gif"));
    QCOMPARE(f.filesCopied, 0);
}

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
