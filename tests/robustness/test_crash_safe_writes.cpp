// A process killed at random moments while it rewrites pairlo.cfg, pairlo.ini or the saved game
// leaves the old or the new file whole, never a mixture or a stump.
#include "items.h"
#include "core/saved_game.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace pairlo;

namespace {

QByteArray content(int which) {
    QStringList items;
    for (int i = 0; i < 4000; ++i)
        items.append(QStringLiteral("plyr%1=%2 player number %3").arg(which).arg(i).arg(which));
    return writeItems(items);
}

} // namespace

class CrashSafeWritesTest : public QObject {
    Q_OBJECT
private slots:
    void killedWriterLeavesAWholeFile_data();
    void killedWriterLeavesAWholeFile();
};

void CrashSafeWritesTest::killedWriterLeavesAWholeFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");
    QTest::newRow("preferences file") << "pairlo.cfg" << false;
    QTest::newRow("category file") << "pairlo.ini" << false;
    QTest::newRow("saved game") << "pairlo.sav" << true;
}

void CrashSafeWritesTest::killedWriterLeavesAWholeFile() {
    QFETCH(QString, name);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QByteArray first = content(0), second = content(1);
    QVERIFY(replaceFile(path, first));
    // The first saved game the writer makes: whatever is left must read as a whole game.
    int savedGames = 0;
    QRandomGenerator random(20261213);
    const QString writer = QCoreApplication::applicationDirPath() + "/crash_writer";
    for (int run = 0; run < 100; ++run) {
        QProcess process;
        process.start(writer, saved ? QStringList{path, "saved"} : QStringList{path});
        QVERIFY(process.waitForStarted());
        QVERIFY(process.waitForReadyRead(5000));
        QTest::qSleep(int(random.bounded(1, 25)));
        ::kill(pid_t(process.processId()), SIGKILL);
        QVERIFY(process.waitForFinished(5000));
        QByteArray bytes;
        QVERIFY(readFileBytes(path, bytes));
        if (saved && bytes != first) {
            const auto reading = readSavedGame(bytes, [](const QString&) { return true; });
            QVERIFY2(reading.game,
                     qPrintable(QString("run %1: %2 bytes").arg(run).arg(bytes.size())));
            const int misses = reading.game->players[0].misses;
            QCOMPARE(reading.game->currentPlayer, 1 + misses);
            ++savedGames;
            continue;
        }
        QVERIFY2(bytes == first || bytes == second,
                 qPrintable(QString("run %1: %2 bytes").arg(run).arg(bytes.size())));
    }
    // Nothing but the file and the writer's unfinished temporary files is left beside it.
    const QStringList names = QDir(dir.path()).entryList(QDir::Files);
    QVERIFY(names.contains(name));
    QVERIFY(!saved || savedGames > 0);
}

QTEST_GUILESS_MAIN(CrashSafeWritesTest)
#include "test_crash_safe_writes.moc"
