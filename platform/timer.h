// Window timers: a Timer ticks every interval while enabled, on a host that owns time.
#pragma once

#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace pairlo {

class Timer;

// Owns the passage of time for its timers. nowMs() is a monotonic clock in milliseconds.
class TimerHost {
public:
    virtual ~TimerHost() = default;
    virtual qint64 nowMs() const = 0;

protected:
    friend class Timer;
    // Start counting a full interval from now for this timer, replacing any count in progress.
    virtual void arm(Timer& timer, int intervalMs) = 0;
    virtual void disarm(Timer& timer) = 0;
    // The timer is going away; by default the same as disarming it.
    virtual void release(Timer& timer) { disarm(timer); }
    static void fire(Timer& timer);
};

// The semantics of a window timer: an interval of 0 never fires; setting the interval restarts
// the count; a disabled timer never fires; while enabled it ticks every interval.
class Timer {
public:
    explicit Timer(TimerHost& host, std::function<void()> onTick = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setOnTick(std::function<void()> onTick);
    void setInterval(int milliseconds);
    int interval() const { return intervalMs; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabledFlag; }
    TimerHost& host() const { return timerHost; }

    // Stops the count where it stands without disabling the timer; resume() goes on with the time
    // that was left, and the timer then ticks every interval again. Setting the interval or
    // enabling the timer meanwhile starts a full interval at the resume.
    void hold();
    void resume();
    bool isHeld() const { return held; }
    // Time until the next tick while the timer runs or is held.
    int remainingMs() const;

private:
    friend class TimerHost;
    void rearm();
    void arm(int firstMs);
    void tick();

    TimerHost& timerHost;
    std::function<void()> onTick;
    int intervalMs = 0;
    bool enabledFlag = true;
    bool held = false;
    int heldRemainingMs = 0;
    // The first tick after a resume came early; the ones after it keep the interval again.
    bool shortened = false;
    qint64 countFromMs = 0;
};

// Qt timers for the programs.
class QtTimerHost : public TimerHost {
public:
    QtTimerHost();
    ~QtTimerHost() override;
    qint64 nowMs() const override;

protected:
    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override;
    void release(Timer& timer) override;

private:
    class Waker;
    struct Entry {
        QTimer* qtimer = nullptr;
        Waker* waker = nullptr;
    };
    std::map<Timer*, Entry> timers;
    qint64 startNs;
};

// Virtual time for tests: nothing happens until advance() moves the clock, and due ticks fire
// in time order (ties in the order the timers were armed).
class ManualTimerHost : public TimerHost {
public:
    qint64 nowMs() const override { return now; }
    // Moves the clock forward by `milliseconds`, firing every tick that falls due on the way.
    void advance(qint64 milliseconds);
    // Fires ticks until no timer is armed or `limitMs` of virtual time have passed.
    void runUntilIdle(qint64 limitMs = 3'600'000);
    bool hasArmedTimers() const { return !due.empty(); }
    // Time until the next tick, or -1 when nothing is armed.
    qint64 msUntilNextTick() const;

protected:
    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override;

private:
    struct Entry {
        qint64 dueAt;
        quint64 order;
        int interval;
    };
    std::map<Timer*, Entry> due;
    qint64 now = 0;
    quint64 nextOrder = 0;
    bool fireNext(qint64 until);
};

} // namespace pairlo
