// Both programs as clients of a real Wayland compositor: their windows open, a game plays to its
// results and the installer installs a card set (run by run-under-weston.sh).
#include "e2e/whole_game.h"
#include "install.h"
#include "installer_window.h"
#include "results/ratio_window.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>

using namespace pairlo;
using namespace pairlo::testing;

namespace {

// The factory captures windows and platform by reference, so both must outlive every window it
// makes; here they are locals of the calling test.
InstallerWindow* openInstaller(WindowRegistry& windows, Platform& platform) {
    windows.registerFactory("InstallerWindow",
                            [&] { return new InstallerWindow(windows, platform); });
    return static_cast<InstallerWindow*>(windows.show("InstallerWindow"));
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests and stops them all unless Qt is running on its Wayland platform
    // plugin.
    void initTestCase() {
        // Anything else would prove nothing about Wayland.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    }

    void gamePlaysToItsResults() {
        WholeGame game;
        QVERIFY(game.copied);
        SetupWindow* intro = game.start();
        QVERIFY(intro);
        QVERIFY(QTest::qWaitForWindowExposed(intro));
        // Picks the first entry in the size list before starting, then misses one pair and matches
        // pairs until the board closes, up to ten.
        WholeGame::chooseEntry(intro->sizeList, 0);
        BoardWindow* board = game.beginGame();
        QVERIFY(board);
        QVERIFY(QTest::qWaitForWindowExposed(board));
        game.deal();
        game.missPair();
        for (int pair = 0; pair < 10 && game.board(); ++pair)
            game.matchPair();
        // Processes the pending events, so the results window exists before it is looked up.
        WholeGame::flush();
        auto* results = game.window<RatioWindow>("RatioWindow");
        QVERIFY(results);
        QVERIFY(QTest::qWaitForWindowExposed(results));
        // The results window must be the only one left open.
        QCOMPARE(game.windows.openNames(), QStringList{"RatioWindow"});
    }

    void installerInstallsACardSet() {
        FakePlatform platform(7, QStringLiteral("pairlo"));
        QVERIFY(copyDefaultGameFolder(platform.gameFolder));
        WindowRegistry windows;
        InstallerWindow* form = openInstaller(windows, platform.platform);
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QVERIFY(form->folderList->openFolder(QStringLiteral(PAIRLO_CARDSETS_DIR)));
        // The second tick must be enabled by the time the card-set folder is open; clicking it and
        // then Install performs the copy.
        QVERIFY(form->ticks[1]->isEnabled());
        QTest::mouseClick(form->ticks[1], Qt::LeftButton);
        QTest::mouseClick(form->installButton, Qt::LeftButton);
        // An empty message list means the platform raised no errors; otherwise the first message's
        // text is shown.
        QVERIFY2(platform.messages.entries.isEmpty(),
                 qPrintable(platform.messages.entries.value(0).text));
        QCOMPARE(form->statusLabel->text(), installText::copiedAndUpdated());
        QVERIFY(!form->returnButton->isHidden());
        const QByteArray categories = platform.read("pairlo.ini");
        // The written pairlo.ini must contain at least one CRLF line ending.
        QVERIFY(categories.count("\r\n") > 0);
        form->close();
        // Delivers pending deferred deletions now, while the window registry and the platform
        // still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The programs themselves, from a copy of the game folder: each shows its window on the
    // compositor, as the protocol log of the connection says.
    void programsOpenTheirWindows_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("game") << "pairlo-game";
        QTest::newRow("card set installer") << "pairlo-card-install";
    }

    void programsOpenTheirWindows() {
        QFETCH(QString, program);
        QTemporaryDir folder;
        QVERIFY(copyDefaultGameFolder(folder.path()));
        const QString copy = folder.filePath(program);
        QVERIFY(QFile::copy(QStringLiteral(PAIRLO_GAME_DIR "/") + program, copy));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With WAYLAND_DEBUG set to "client", the client library logs each protocol message to
        // stderr. Merging the channels lets readAll collect that log.
        environment.insert("WAYLAND_DEBUG", "client");
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(copy, {});
        QVERIFY(process.waitForStarted());
        // A toplevel window with its title, then a buffer committed to its surface.
        const QRegularExpression shown(
            QStringLiteral("xdg_toplevel@\\d+\\.set_title\\(\x22[^\x22]+\x22\\)[\\s\\S]*"
                           "wl_surface@\\d+\\.attach\\(wl_buffer@"));
        QByteArray log;
        QDeadlineTimer deadline(60000);
        // Reads the log until it shows a titled toplevel followed by a buffer attached to a
        // surface, the program exits, or 60 seconds pass, waiting at most 500 ms for each read.
        while (!shown.match(QString::fromUtf8(log)).hasMatch() && !deadline.hasExpired() &&
               process.state() == QProcess::Running) {
            process.waitForReadyRead(500);
            log += process.readAll();
        }
        // The state is taken before kill, so a program that quit early fails the first check, and
        // the last 2000 bytes of its log are shown.
        const bool running = process.state() == QProcess::Running;
        process.kill();
        process.waitForFinished();
        log += process.readAll();
        QVERIFY2(running, log.right(2000).constData());
        QVERIFY2(shown.match(QString::fromUtf8(log)).hasMatch(), log.right(2000).constData());
    }
};

QTEST_MAIN(WaylandTest)
#include "test_wayland.moc"
