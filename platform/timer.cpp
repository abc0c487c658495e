// Window timers: a Timer ticks every interval while enabled, on a host that owns time.
#include "timer.h"

#include <QElapsedTimer>
#include <QTimer>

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

QtTimerHost::QtTimerHost() {
    QElapsedTimer clock;
    clock.start();
    startNs = clock.msecsSinceReference();
}

QtTimerHost::~QtTimerHost() {
    for (auto& [timer, qtimer] : timers)
        delete qtimer;
}

qint64 QtTimerHost::nowMs() const {
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference() - startNs;
}

void QtTimerHost::arm(Timer& timer, int intervalMs) {
    auto& qtimer = timers[&timer];
    if (!qtimer) {
        qtimer = new QTimer;
        qtimer->setTimerType(Qt::PreciseTimer);
        Timer* target = &timer;
        QObject::connect(qtimer, &QTimer::timeout, [target] { TimerHost::fire(*target); });
    }
    qtimer->start(intervalMs);
}

void QtTimerHost::disarm(Timer& timer) {
    auto it = timers.find(&timer);
    if (it == timers.end())
        return;
    it->second->stop();
}

void QtTimerHost::release(Timer& timer) {
    auto it = timers.find(&timer);
    if (it == timers.end())
        return;
    // The QTimer may be the one whose tick is running now: it goes once that tick is over.
    it->second->stop();
    it->second->disconnect();
    it->second->deleteLater();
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
