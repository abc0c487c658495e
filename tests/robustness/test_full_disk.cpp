// A game folder on a file system with no space left: every file the two programs write keeps its
// old bytes, the player is told once for each kind of file, and the game goes on.
#include "e2e/whole_game.h"
#include "robustness/file_faults.h"

#include "core/game_history.h"
#include "install.h"
#include "installer_window.h"
#include "items.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

using namespace pairlo;
using namespace pairlo::testing;

namespace {

// The files of a folder, hidden ones included, but for the filler of the full file system.
QStringList folderFiles(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(QStringLiteral(".filler"));
    return names;
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// The whole game program over a copy of the default game folder on a file system of its own.
struct GameOnSmallDisk {
    WholeGame game;
    FullFileSystem disk{game.folder.path()};
    bool ready = game.copied && (!disk.mounted || copyDefaultGameFolder(game.folder.path()));
};

// The installer window open on a game folder.
struct Installer {
    explicit Installer(Platform& platform) : window(windows, platform) {
        window.load();
        window.show();
    }
    // Lists the card sets of the folder and ticks the first.
    bool tickFirstSetOf(const QString& folder) {
        if (!window.folderList->setPath(folder))
            return false;
        WholeGame::click(window.ticks[1]);
        return window.cardSetTicks[1] == 1;
    }

    WindowRegistry windows;
    InstallerWindow window;
};

// What the messages said, each once: the texts that mention `word`.
qsizetype mentioning(const RecordingMessages& messages, const QString& word) {
    qsizetype count = 0;
    for (const QString& text : messages.texts())
        count += text.contains(word) ? 1 : 0;
    return count;
}

} // namespace

class FullDiskTest : public QObject {
    Q_OBJECT
private slots:
    void gameKeepsEveryFileAndTellsOnce();
    void messagesAreRealBoxes();
    void installKeepsThePicturesAndTheCategoryFile();
    void categoryFileKeepsItsBytesAfterThePictures();
};

// One game interrupted by a full disk and two more played on it: the saved game, the history and
// the settings keep what they held, and each is reported once for the whole session.
void FullDiskTest::gameKeepsEveryFileAndTellsOnce() {
    GameOnSmallDisk f;
    QVERIFY(f.ready);
    WholeGame& game = f.game;
    FinishedGame earlier;
    earlier.finished = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
    earlier.cardCount = 20;
    earlier.category = QStringLiteral("Animals");
    earlier.players = {{QStringLiteral("Zoe"), 10, 4}};
    earlier.attempts = 14;
    earlier.secondsUsed = 80;
    earlier.ratio = 80;
    // More than the saved game gives back when it goes at the end of the game.
    for (int day = 0; day < 100; ++day) {
        QVERIFY(appendToHistory(game.path("pairlo.hst"), earlier));
        earlier.finished = earlier.finished.addDays(1);
    }
    const QByteArray history = game.read("pairlo.hst");

    SetupWindow* intro = game.start();
    QVERIFY(intro);
    WholeGame::typeInto(intro->nameBoxes[1], QStringLiteral("Ada"));
    BoardWindow* board = game.beginGame();
    QVERIFY(board);
    const QByteArray settings = game.read("pairlo.cfg");
    QVERIFY(settings.contains("plyr1=Ada"));
    game.deal();
    game.missPair();
    board->waitForFiles();
    const QByteArray saved = game.read("pairlo.sav");
    QVERIFY(!saved.isEmpty());
    const QStringList filesBefore = folderFiles(game.gameFolder);

    QVERIFY2(f.disk.fill(), qPrintable(f.disk.reason));
    game.missPair();
    game.matchPair();
    game.missPair();
    board->waitForFiles();
    QCoreApplication::processEvents();
    QCOMPARE(game.read("pairlo.sav"), saved);
    QCOMPARE(game.messages.texts().size(), 1);
    QCOMPARE(mentioning(game.messages, "PAIRLO.SAV"), 1);
    QCOMPARE(game.messages.entries[0].title, Messages::errorTitle());
    QCOMPARE(game.messages.entries[0].icon, MessageIcon::Error);
    QCOMPARE(game.windows.openNames(), QStringList{"BoardWindow"});

    while (game.board())
        game.matchPair();
    WholeGame::flush();
    QCOMPARE(game.windows.openNames(), QStringList{"RatioWindow"});
    QCOMPARE(game.read("pairlo.hst"), history);
    QCOMPARE(mentioning(game.messages, "PAIRLO.HST"), 1);

    // Two more games on the full disk tell nothing new. The saved game gave its space back when
    // the game ended: the disk is filled again.
    for (const char* name : {"Bea", "Cy"}) {
        QVERIFY(f.disk.fill());
        WholeGame::click(game.window<RatioWindow>("RatioWindow")->playAgainButton);
        WholeGame::flush();
        intro = game.intro();
        QVERIFY(intro);
        WholeGame::typeInto(intro->nameBoxes[1], QString::fromLatin1(name));
        QVERIFY(game.beginGame());
        QCOMPARE(game.read("pairlo.cfg"), settings);
        game.deal();
        game.missPair();
        while (game.board())
            game.matchPair();
        WholeGame::flush();
        QCOMPARE(game.windows.openNames(), QStringList{"RatioWindow"});
    }
    QCoreApplication::processEvents();
    QCOMPARE(mentioning(game.messages, "PAIRLO.CFG"), 1);
    QCOMPARE(game.messages.texts().size(), 3);
    QCOMPARE(game.read("pairlo.hst"), history);
    // Nothing half written is left beside the files.
    QStringList expected = filesBefore;
    expected.removeAll(QStringLiteral("pairlo.sav"));
    QCOMPARE(folderFiles(game.gameFolder), expected);
    f.disk.release();
}

// The messages come up as real boxes: the settings' over the setup window, and the saved game's,
// which the writer's thread reports through the window's event loop, over the board. Once
// answered, the game goes on.
void FullDiskTest::messagesAreRealBoxes() {
    GameOnSmallDisk f;
    QVERIFY(f.ready);
    WholeGame& game = f.game;
    QtMessages boxes;
    Platform platform{game.gameFolder, game.timers, game.sound, boxes,
                      game.launcher,   game.screen, game.random};
    WindowRegistry windows;
    GameContext context{game.state, platform, windows};
    registerGameWindows(context);
    QVERIFY(openSetupWindow(context));
    auto* intro = qobject_cast<SetupWindow*>(windows.find("SetupWindow"));
    QVERIFY(intro);
    const QByteArray settings = game.read("pairlo.cfg");
    WholeGame::typeInto(intro->nameBoxes[1], QStringLiteral("Ada"));
    QVERIFY(f.disk.fill());

    QStringList shown;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.append(box->text());
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start();
    WholeGame::click(intro->beginGameButton);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].contains("PAIRLO.CFG"), qPrintable(shown[0]));
    QCOMPARE(game.read("pairlo.cfg"), settings);
    game.timers.advance(SetupWindow::StartPauseMs);
    QCOMPARE(windows.openNames(), QStringList{"BoardWindow"});

    auto* board = qobject_cast<BoardWindow*>(windows.find("BoardWindow"));
    const BoardLayout* layout = boardLayoutFor(game.state.pairCount);
    QVERIFY(layout);
    game.timers.advance(pause::DealStart + game.state.cardCount() * layout->dealStepDelay +
                        pause::StartPlay);
    int other = 2;
    while (board->cardFace(other) == board->cardFace(1))
        ++other;
    WholeGame::click(board->cards[1]);
    WholeGame::click(board->cards[other]);
    for (int step = 0; step < 100 && board->turnTimer.isEnabled(); ++step)
        game.timers.advance(std::max<qint64>(1, game.timers.msUntilNextTick()));
    board->waitForFiles();
    QTRY_COMPARE(shown.size(), 2);
    answer.stop();
    QVERIFY2(shown[1].contains("PAIRLO.SAV"), qPrintable(shown[1]));
    QVERIFY(!QFileInfo::exists(game.path("pairlo.sav")));
    QCOMPARE(windows.openNames(), QStringList{"BoardWindow"});
    for (const QString& name : windows.openNames())
        delete windows.find(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An install into a full game folder copies nothing and registers nothing: the old pictures keep
// their bytes, no piece of a new one is left, and the player is told which picture failed.
void FullDiskTest::installKeepsThePicturesAndTheCategoryFile() {
    FakePlatform platform(7, QStringLiteral("pairlo"));
    const QString source = platform.folder.filePath("cardsets");
    QVERIFY(QDir().mkpath(source));
    FullFileSystem disk(platform.gameFolder);
    const QByteArray categories = "\"category=Foxes.fox\"\r\n";
    const QByteArray oldPicture(5000, 'o');
    QVERIFY(writeAll(platform.path("pairlo.ini"), categories));
    QVERIFY(writeAll(platform.path("foxone.gif"), oldPicture));
    QVERIFY(writeAll(platform.path("FOXTWO.GIF"), oldPicture));
    QVERIFY(writeAll(source + "/foxes.plc", "name: Foxes\r\nprefix: fox\r\n"));
    for (const char* name : {"foxone.gif", "foxtwo.gif", "foxthree.gif"})
        QVERIFY(writeAll(source + u'/' + QLatin1String(name), QByteArray(9000, 'n')));
    const QStringList filesBefore = folderFiles(platform.gameFolder);

    Installer installer(platform.platform);
    QVERIFY(installer.tickFirstSetOf(source));
    QVERIFY(disk.fill());
    WholeGame::click(installer.window.installButton);

    QCOMPARE(platform.messages.texts().size(), 1);
    const QString text = platform.messages.texts()[0];
    QVERIFY2(text.startsWith(installText::copyError()), qPrintable(text));
    QVERIFY2(text.contains("foxone.gif"), qPrintable(text));
    QCOMPARE(platform.messages.entries[0].title, installText::errorTitle());
    QCOMPARE(platform.read("foxone.gif"), oldPicture);
    QCOMPARE(platform.read("FOXTWO.GIF"), oldPicture);
    QCOMPARE(platform.read("pairlo.ini"), categories);
    QCOMPARE(folderFiles(platform.gameFolder), filesBefore);
    QVERIFY(installer.window.returnButton->isHidden());
    QVERIFY(installer.window.statusLabel->text() != installText::copiedAndUpdated());
}

// Pictures that fit, then a category file that does not: the pictures are in place, the category
// file keeps its bytes, and the message says the categories were not registered. With nothing to
// copy (the same folder) the category file alone fails the same way.
void FullDiskTest::categoryFileKeepsItsBytesAfterThePictures() {
    for (const bool sameFolder : {false, true}) {
        FakePlatform platform(7, QStringLiteral("pairlo"));
        const QString source =
            sameFolder ? platform.gameFolder : platform.folder.filePath("cardsets");
        QVERIFY(QDir().mkpath(source));
        FullFileSystem disk(platform.gameFolder);
        const QByteArray categories = "\"category=Colours.colo\"\r\n";
        QVERIFY(writeAll(platform.path("pairlo.ini"), categories));
        QVERIFY(writeAll(source + "/owls.plc", "name: Owls\r\nprefix: owl\r\n"));
        for (const char* name : {"owl1.gif", "owl2.gif"})
            QVERIFY(writeAll(source + u'/' + QLatin1String(name), QByteArray(3000, 'n')));

        Installer installer(platform.platform);
        QVERIFY(installer.tickFirstSetOf(source));
        // Room for the two pictures and nothing more, where the file system is our own.
        if (!disk.fill(sameFolder ? 0 : 2 * 4096)) {
            QVERIFY(!disk.mounted);
            continue;
        }
        WholeGame::click(installer.window.installButton);

        const QString text = platform.messages.texts().value(sameFolder ? 1 : 0);
        QVERIFY2(text.startsWith(installText::copyError()), qPrintable(text));
        QVERIFY2(text.contains("PAIRLO.INI"), qPrintable(text));
        QCOMPARE(platform.read("pairlo.ini"), categories);
        QCOMPARE(platform.read("owl1.gif"), QByteArray(3000, 'n'));
        QCOMPARE(platform.read("owl2.gif"), QByteArray(3000, 'n'));
        QVERIFY(installer.window.returnButton->isHidden());
    }
}

QTEST_MAIN(FullDiskTest)
#include "test_full_disk.moc"
