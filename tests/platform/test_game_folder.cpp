// Where the programs find their game folder, and the player's folder made from shared content.
#include "game_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace pairlo;

namespace {

// Parent folders are made first; if that fails, the failure shows up as the open failing. Returns
// false if the open fails or fewer bytes are written.
bool write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A file that cannot be read gives a marker, so a missing file never compares equal to an empty
// one.
QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every entry of a folder: a link as its target, a file as its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    // QDir::System makes the listing include dangling links, and Hidden includes dot files;
    // folders are left out. A link is recorded by its target, so replacing a link with a copy of
    // the same bytes still changes the snapshot.
    QMap<QString, QByteArray> entries;
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name))
        entries.insert(entry.fileName(), entry.isSymLink() ? "-> " + entry.symLinkTarget().toUtf8()
                                                           : read(entry.absoluteFilePath()));
    return entries;
}

// Two quoted category lines, each ending in CRLF, as the shared pairlo.ini holds them.
const QByteArray SharedCategories = "\"CATEGORY=Animals.anim\"\r\n\"CATEGORY=Fruit.fruit\"\r\n";

} // namespace

// temp lives for the whole test object, so init rebuilds the shared folder and deletes home before
// every slot.
class GameFolderTest : public QObject {
    Q_OBJECT

    QTemporaryDir temp;
    // shared stands for the installed content; game is the player's folder under home.
    QString shared;
    QString game;

    void makeShared() {
        // The old folder is removed first, so that one slot's changes (such as space01 added, or
        // click01 removed) never carry over into the next.
        QDir(shared).removeRecursively();
        for (const char* name :
             {"anim01.gif", "anim02.gif", "fruit01.gif", "blank1.gif", "click01.wav", "pairlo.txt"})
            QVERIFY(write(shared + "/" + name, QByteArray("shared ") + name));
        QVERIFY(write(shared + "/pairlo.cfg", "\"PLYRS=1\"\r\n"));
        QVERIFY(write(shared + "/pairlo.ini", SharedCategories));
        // Card sets sit in a subfolder, which the player's folder must not receive.
        QVERIFY(write(shared + "/cardsets/set.plc", "\"name: Set\"\r\n"));
    }

private slots:
    void init() {
        QVERIFY(temp.isValid());
        shared = temp.filePath("usr/share/games/pairlo");
        game = temp.filePath("home/.local/share/pairlo");
        // Deleting home makes every slot start as a first start with no player's folder.
        QDir(temp.filePath("home")).removeRecursively();
        makeShared();
    }

    void locatesTheGameFolder_data() {
        QTest::addColumn<QString>("programFiles");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a build's folder with its settings is the game folder")
            << "pairlo.cfg" << true << "programs";
        QTest::newRow("a folder with only the categories is one too")
            << "pairlo.ini" << true << "programs";
        // Shared content is present but the programs folder has neither file, so the game folder
        // moves to the player's folder.
        QTest::newRow("an installed program uses the player's folder") << "" << true << "player";
        QTest::newRow("without shared content the program's folder stays")
            << "" << false << "programs";
    }

    void locatesTheGameFolder() {
        QFETCH(QString, programFiles);
        QFETCH(bool, installed);
        QFETCH(QString, expected);
        QTemporaryDir root;
        const QString programs = root.filePath("usr/games");
        QVERIFY(QDir().mkpath(programs));
        if (!programFiles.isEmpty())
            QVERIFY(write(programs + "/" + programFiles, "\"PLYRS=1\"\r\n"));
        // The shared content location is found relative to the programs folder, and cleanPath
        // collapses any `..` in it.
        const QString content =
            QDir::cleanPath(programs + "/" + QStringLiteral(PAIRLO_SHARED_CONTENT_RELATIVE));
        if (installed) {
            QVERIFY(write(content + "/pairlo.ini", SharedCategories));
            QVERIFY(QDir().mkpath(content + "/cardsets"));
        }
        // The environment starts empty and gets only HOME, so without XDG_DATA_HOME the player's
        // folder falls back to ~/.local/share/pairlo.
        QProcessEnvironment environment;
        environment.insert("HOME", root.filePath("home"));
        const GameFolderPlace place = locateGameFolder(programs, environment);
        if (expected == "player") {
            QCOMPARE(place.gameFolder, root.filePath("home/.local/share/pairlo"));
            QCOMPARE(place.sharedContent, content);
            QCOMPARE(place.cardSets, content + "/cardsets");
        } else {
            QCOMPARE(place.gameFolder, programs);
            QVERIFY(place.sharedContent.isEmpty());
        }
    }

    void playerFolderFollowsXdgDataHome_data() {
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unset") << ""
                               << "/home/ann/.local/share/pairlo";
        QTest::newRow("absolute") << "/data/ann"
                                  << "/data/ann/pairlo";
        // The XDG Base Directory rules ignore a relative XDG_DATA_HOME, so HOME decides the
        // folder.
        QTest::newRow("relative, which is not valid") << "data"
                                                      << "/home/ann/.local/share/pairlo";
    }

    void playerFolderFollowsXdgDataHome() {
        QFETCH(QString, dataHome);
        QFETCH(QString, expected);
        QProcessEnvironment environment;
        environment.insert("HOME", "/home/ann");
        if (!dataHome.isEmpty())
            environment.insert("XDG_DATA_HOME", dataHome);
        QCOMPARE(playerGameFolder(environment), expected);
    }

    void firstStartLinksTheContentAndCopiesTheSettings() {
        QString error;
        QVERIFY2(prepareGameFolder(shared, game, &error), qPrintable(error));
        // Shared content is linked rather than copied, so each entry must be a link to the file of
        // the same name in the shared folder.
        for (const char* name :
             {"anim01.gif", "fruit01.gif", "blank1.gif", "click01.wav", "pairlo.txt"}) {
            const QFileInfo entry(game + "/" + name);
            QVERIFY2(entry.isSymLink(), name);
            QCOMPARE(entry.symLinkTarget(), shared + "/" + name);
        }
        // The two settings files must be real, writable copies, so the player's changes never
        // reach the shared folder.
        for (const char* name : {"pairlo.cfg", "pairlo.ini"}) {
            const QFileInfo entry(game + "/" + name);
            QVERIFY2(entry.isFile() && !entry.isSymLink() && entry.isWritable(), name);
            QCOMPARE(read(entry.filePath()), read(shared + "/" + name));
        }
        // The installer's card sets stay in the shared folder.
        QVERIFY(!QFileInfo::exists(game + "/cardsets"));
        // A second start finds nothing to do.
        const auto before = snapshot(game);
        // The snapshots compare link targets and file bytes, so they would differ if this run
        // relinked or rewrote anything.
        QVERIFY(prepareGameFolder(shared, game, &error));
        QCOMPARE(snapshot(game), before);
    }

    void upgradeBringsNewContentAndKeepsThePlayers() {
        QVERIFY(prepareGameFolder(shared, game));
        // The player plays, installs a card set over a shared picture, adds one of their own,
        // deletes a shared picture and drops a category.
        const QByteArray settings = "\"PLYRS=3\"\r\n\"PLYR1=Ann\"\r\n";
        const QByteArray categories = "\"CATEGORY=Mine.anim\"\r\n\"CATEGORY=Own.own\"";
        QVERIFY(write(game + "/pairlo.cfg", settings));
        QVERIFY(write(game + "/pairlo.ini", categories));
        // The link is removed first; writing through it would overwrite the shared picture.
        QVERIFY(QFile::remove(game + "/anim02.gif"));
        QVERIFY(write(game + "/anim02.gif", "the player's anim02"));
        QVERIFY(write(game + "/own01.gif", "the player's own"));
        // The player deletes a shared picture, and it must not be linked again.
        QVERIFY(QFile::remove(game + "/fruit01.gif"));
        QVERIFY(write(game + "/pairlo.sav", "saved game"));

        // The new version brings a picture and a category, and drops a sound.
        QVERIFY(write(shared + "/space01.gif", "shared space01"));
        QVERIFY(write(shared + "/pairlo.ini",
                      SharedCategories + "\"CATEGORY=Space.space\"\r\n\"CATEGORY=X.0secr\"\r\n"));
        QVERIFY(QFile::remove(shared + "/click01.wav"));
        QString error;
        QVERIFY2(prepareGameFolder(shared, game, &error), qPrintable(error));

        // Settings, a replaced picture, the player's own picture and the saved game all keep the
        // player's bytes.
        QCOMPARE(read(game + "/pairlo.cfg"), settings);
        QCOMPARE(read(game + "/anim02.gif"), QByteArray("the player's anim02"));
        QCOMPARE(read(game + "/own01.gif"), QByteArray("the player's own"));
        QCOMPARE(read(game + "/pairlo.sav"), QByteArray("saved game"));
        QVERIFY2(!QFileInfo(game + "/fruit01.gif").isSymLink(), "a deleted picture came back");
        QVERIFY(QFileInfo(game + "/space01.gif").isSymLink());
        // The sound the shared folder dropped is not left behind as a link.
        QVERIFY(!QFileInfo(game + "/click01.wav").isSymLink());
        // Only the new categories are added, after the player's own lines; the one they dropped
        // (fruit) stays away.
        QCOMPARE(read(game + "/pairlo.ini"),
                 categories + "\r\n\"CATEGORY=Space.space\"\r\n\"CATEGORY=X.0secr\"\r\n");

        const auto after = snapshot(game);
        // A later start after the upgrade must also change nothing.
        QVERIFY(prepareGameFolder(shared, game));
        QCOMPARE(snapshot(game), after);
    }

    void settingsTheGameCannotDoWithoutAreCopiedAgain() {
        QVERIFY(prepareGameFolder(shared, game));
        // Unlike a deleted picture, a deleted settings file is copied in again.
        QVERIFY(QFile::remove(game + "/pairlo.cfg"));
        QVERIFY(prepareGameFolder(shared, game));
        QCOMPARE(read(game + "/pairlo.cfg"), read(shared + "/pairlo.cfg"));
    }

    void aFolderThatCannotBeMadeIsReported() {
        // A plain file sits where the parent folder must go, so making the player's folder fails.
        // The call then returns false and fills in the error.
        QVERIFY(write(temp.filePath("home/.local/share"), "a file in the way"));
        QString error;
        QVERIFY(!prepareGameFolder(shared, game, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(GameFolderTest)
#include "test_game_folder.moc"
