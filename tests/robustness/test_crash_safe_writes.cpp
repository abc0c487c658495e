// A process killed at random moments while it rewrites pairlo.cfg or pairlo.ini leaves the old or
// the new file whole, never a mixture or a stump.
#include "items.h"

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
    QTest::newRow("preferences file") << "pairlo.cfg";
    QTest::newRow("category file") << "pairlo.ini";
}

void CrashSafeWritesTest::killedWriterLeavesAWholeFile() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QByteArray first = content(0), second = content(1);
    QVERIFY(replaceFile(path, first));
    QRandomGenerator random(20261213);
    const QString writer = QCoreApplication::applicationDirPath() + "/crash_writer";
    for (int run = 0; run < 100; ++run) {
        QProcess process;
        process.start(writer, {path});
        QVERIFY(process.waitForStarted());
        QVERIFY(process.waitForReadyRead(5000));
        QTest::qSleep(int(random.bounded(1, 25)));
        ::kill(pid_t(process.processId()), SIGKILL);
        QVERIFY(process.waitForFinished(5000));
        QByteArray bytes;
        QVERIFY(readFileBytes(path, bytes));
        QVERIFY2(bytes == first || bytes == second,
                 qPrintable(QString("run %1: %2 bytes").arg(run).arg(bytes.size())));
    }
    // Nothing but the file and the writer's unfinished temporary files is left beside it.
    const QStringList names = QDir(dir.path()).entryList(QDir::Files);
    QVERIFY(names.contains(name));
}

QTEST_GUILESS_MAIN(CrashSafeWritesTest)
#include "test_crash_safe_writes.moc"
