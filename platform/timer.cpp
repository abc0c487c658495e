// Window timers: a Timer ticks every interval while enabled, on a host that owns time.
#include "timer.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>

namespace pairlo {

void TimerHost::fire(Timer& timer) {
    timer.tick();
}

Timer::Timer(TimerHost& host, std::function<void()> onTick)
    : timerHost(host), onTick(std::move(onTick)) {}

Timer::~Timer() {
    timerHost.release(*this);
}

void Timer::setOnTick(std::function<void()> callback) {
    onTick = std::move(callback);
}

void Timer::setInterval(int milliseconds) {
    intervalMs = milliseconds < 0 ? 0 : milliseconds;
    rearm();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabledFlag)
        return;
    enabledFlag = enabled;
    rearm();
}

void Timer::rearm() {
    if (held) {
        heldRemainingMs = intervalMs;
        return;
    }
    if (enabledFlag && intervalMs > 0)
        arm(intervalMs);
    else
        timerHost.disarm(*this);
}

void Timer::arm(int firstMs) {
    shortened = firstMs != intervalMs;
    // The count is kept as if a whole interval had started, so remainingMs() holds either way.
    countFromMs = timerHost.nowMs() - (intervalMs - firstMs);
    timerHost.arm(*this, firstMs);
}

int Timer::remainingMs() const {
    if (held)
        return heldRemainingMs;
    if (!enabledFlag || intervalMs <= 0)
        return 0;
    return int(std::clamp<qint64>(intervalMs - (timerHost.nowMs() - countFromMs), 0, intervalMs));
}

void Timer::hold() {
    if (held)
        return;
    heldRemainingMs = remainingMs();
    held = true;
    timerHost.disarm(*this);
}

void Timer::resume() {
    if (!held)
        return;
    held = false;
    if (enabledFlag && intervalMs > 0)
        arm(std::clamp(heldRemainingMs, 1, intervalMs));
}

void Timer::tick() {
    if (held || !enabledFlag || intervalMs <= 0)
        return;
    if (shortened)
        arm(intervalMs);
    else
        countFromMs = timerHost.nowMs();
    if (onTick)
        onTick();
}

// --- Qt host ---

// The kernel lets a long wait of the event loop end late by about a thousandth of its length
// (1.3 ms on a 1.3 s pause). A wake-up shortly before a long tick is due makes the last wait
// short, so the tick comes on time. The waker is a plain object timer, not a QTimer: it only
// ends a wait and runs nothing.
class QtTimerHost::Waker : public QObject {
public:
    // Wakes the event loop a little before `dueInMs` from now; short waits need no help.
    void wakeBefore(int dueInMs) {
        stop();
        if (dueInMs < 200)
            return;
        id = startTimer(dueInMs - (dueInMs / 250 + 2), Qt::PreciseTimer);
    }
    void stop() {
        if (id)
            killTimer(id);
        id = 0;
    }

protected:
    void timerEvent(QTimerEvent*) override { stop(); }

private:
    int id = 0;
};

QtTimerHost::QtTimerHost() {
    QElapsedTimer clock;
    clock.start();
    startNs = clock.msecsSinceReference();
}

QtTimerHost::~QtTimerHost() {
    for (auto& [timer, entry] : timers) {
        delete entry.qtimer;
        delete entry.waker;
    }
}

qint64 QtTimerHost::nowMs() const {
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference() - startNs;
}

void QtTimerHost::arm(Timer& timer, int intervalMs) {
    Entry& entry = timers[&timer];
    if (!entry.qtimer) {
        entry.qtimer = new QTimer;
        entry.qtimer->setTimerType(Qt::PreciseTimer);
        entry.waker = new Waker;
        Timer* target = &timer;
        QTimer* qtimer = entry.qtimer;
        Waker* waker = entry.waker;
        QObject::connect(qtimer, &QTimer::timeout, [target, qtimer, waker] {
            // The next tick of a repeating timer is one interval away, unless this one changes it.
            waker->wakeBefore(qtimer->interval());
            TimerHost::fire(*target);
        });
    }
    entry.qtimer->start(intervalMs);
    entry.waker->wakeBefore(intervalMs);
}

void QtTimerHost::disarm(Timer& timer) {
    auto it = timers.find(&timer);
    if (it == timers.end())
        return;
    it->second.qtimer->stop();
    it->second.waker->stop();
}

void QtTimerHost::release(Timer& timer) {
    auto it = timers.find(&timer);
    if (it == timers.end())
        return;
    // The QTimer may be the one whose tick is running now: it goes once that tick is over.
    it->second.qtimer->stop();
    it->second.qtimer->disconnect();
    it->second.qtimer->deleteLater();
    it->second.waker->stop();
    it->second.waker->deleteLater();
    timers.erase(it);
}

// --- manual host ---

void ManualTimerHost::arm(Timer& timer, int intervalMs) {
    due[&timer] = Entry{now + intervalMs, nextOrder++, intervalMs};
}

void ManualTimerHost::disarm(Timer& timer) {
    due.erase(&timer);
}

qint64 ManualTimerHost::msUntilNextTick() const {
    qint64 best = -1;
    for (const auto& [timer, entry] : due)
        if (best < 0 || entry.dueAt - now < best)
            best = entry.dueAt - now;
    return best;
}

bool ManualTimerHost::fireNext(qint64 until) {
    Timer* next = nullptr;
    const Entry* nextEntry = nullptr;
    for (const auto& [timer, entry] : due) {
        if (entry.dueAt > until)
            continue;
        if (!nextEntry || entry.dueAt < nextEntry->dueAt ||
            (entry.dueAt == nextEntry->dueAt && entry.order < nextEntry->order)) {
            next = timer;
            nextEntry = &entry;
        }
    }
    if (!next)
        return false;
    now = nextEntry->dueAt;
    // The next tick is due one interval later, unless the tick itself changes the timer.
    due[next] = Entry{now + nextEntry->interval, nextOrder++, nextEntry->interval};
    TimerHost::fire(*next);
    return true;
}

void ManualTimerHost::advance(qint64 milliseconds) {
    const qint64 until = now + milliseconds;
    while (fireNext(until)) {
    }
    now = until;
}

void ManualTimerHost::runUntilIdle(qint64 limitMs) {
    const qint64 until = now + limitMs;
    while (!due.empty() && fireNext(until)) {
    }
}

} // namespace pairlo
