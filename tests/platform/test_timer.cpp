// Window timer semantics on virtual time, and the Qt host on real time.
#include "timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtTest>

using namespace pairlo;

class TimerTest : public QObject {
    Q_OBJECT
private slots:
    void ticksEveryIntervalWhileEnabled();
    void intervalZeroNeverFires();
    void disabledTimerNeverFires();
    void settingIntervalRestartsCount();
    void twoTimersInterleaveInTimeOrder();
    void tickMayChangeItsOwnTimer();
    void destroyedTimerNoLongerFires();
    void qtHostTicksOnRealTime();
};

void TimerTest::ticksEveryIntervalWhileEnabled() {
    ManualTimerHost host;
    QList<qint64> at;
    Timer timer(host, [&] { at.append(host.nowMs()); });
    timer.setInterval(100);
    // Ticks land at 100, 200 and 300; the last 50 ms do not reach 400, yet the host's clock still
    // moves on to the full 350 asked for.
    host.advance(350);
    QCOMPARE(at, (QList<qint64>{100, 200, 300}));
    QCOMPARE(host.nowMs(), 350);
}

void TimerTest::intervalZeroNeverFires() {
    ManualTimerHost host;
    int ticks = 0;
    Timer timer(host, [&] { ++ticks; });
    host.advance(10'000);
    timer.setInterval(50);
    // Setting the interval to zero takes back the arming done by 50, so the host holds no armed
    // entry afterwards.
    timer.setInterval(0);
    host.advance(10'000);
    QCOMPARE(ticks, 0);
    QVERIFY(!host.hasArmedTimers());
}

void TimerTest::disabledTimerNeverFires() {
    ManualTimerHost host;
    int ticks = 0;
    Timer timer(host, [&] { ++ticks; });
    timer.setEnabled(false);
    timer.setInterval(10);
    host.advance(1000);
    QCOMPARE(ticks, 0);
    // The count starts when the timer is enabled, at 1000 ms, so 25 ms more gives ticks at 1010
    // and 1020: two.
    timer.setEnabled(true);
    host.advance(25);
    QCOMPARE(ticks, 2);
}

void TimerTest::settingIntervalRestartsCount() {
    ManualTimerHost host;
    QList<qint64> at;
    Timer timer(host, [&] { at.append(host.nowMs()); });
    timer.setInterval(100);
    host.advance(90);
    // Armed at 0 and due at 100, the timer is set again at 90, so it becomes due at 190; the run
    // ends at 240, before the next tick at 290.
    timer.setInterval(100); // the same value still restarts the count
    host.advance(150);
    QCOMPARE(at, (QList<qint64>{190}));
}

void TimerTest::twoTimersInterleaveInTimeOrder() {
    ManualTimerHost host;
    QStringList order;
    Timer a(host, [&] { order.append(QString("a%1").arg(host.nowMs())); });
    Timer b(host, [&] { order.append(QString("b%1").arg(host.nowMs())); });
    a.setInterval(30);
    b.setInterval(45);
    host.advance(95);
    // At 90 both are due: b was armed (at 45) before a (at 60), so b goes first.
    QCOMPARE(order, (QStringList{"a30", "b45", "a60", "b90", "a90"}));
}

void TimerTest::tickMayChangeItsOwnTimer() {
    ManualTimerHost host;
    QList<qint64> at;
    Timer timer(host);
    timer.setOnTick([&] {
        at.append(host.nowMs());
        // The first tick, at 100, sets the next one 500 ms later, at 600; that tick sets zero,
        // leaving nothing armed, so runUntilIdle returns.
        timer.setInterval(at.size() == 1 ? 500 : 0); // a one-shot step, then a longer one
    });
    timer.setInterval(100);
    host.runUntilIdle();
    QCOMPARE(at, (QList<qint64>{100, 600}));
}

void TimerTest::destroyedTimerNoLongerFires() {
    ManualTimerHost host;
    int ticks = 0;
    {
        Timer timer(host, [&] { ++ticks; });
        timer.setInterval(10);
    }
    // Destroying the timer inside the block takes its entry out of the host, so nothing fires.
    host.advance(100);
    QCOMPARE(ticks, 0);
    QVERIFY(!host.hasArmedTimers());
}

void TimerTest::qtHostTicksOnRealTime() {
    QtTimerHost host;
    int ticks = 0;
    Timer timer(host, [&] { ++ticks; });
    timer.setInterval(20);
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 2000);
    // Three ticks 20 ms apart cannot all come before about 60 ms; 55 leaves room for real timer
    // jitter.
    QVERIFY(clock.elapsed() >= 55);
    timer.setEnabled(false);
    const int stopped = ticks;
    // The 60 ms wait spans three intervals, and no tick comes once the timer is disabled.
    QTest::qWait(60);
    QCOMPARE(ticks, stopped);
    QVERIFY(host.nowMs() >= 55);
}

QTEST_GUILESS_MAIN(TimerTest)
#include "test_timer.moc"
