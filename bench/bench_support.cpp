// Instruments for the in-process benchmarks.
#include "bench_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <chrono>
#include <ctime>

namespace bench {

// steady_clock never runs backwards, but its epoch is arbitrary, so only the difference between
// two of these values means anything.
qint64 monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A difference of 1,500,000 ns gives 1.5 ms.
double msBetween(qint64 fromNs, qint64 toNs) {
    return double(toNs - fromNs) / 1e6;
}

qint64 processorNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Seconds and nanoseconds are folded into one count: 2 s and 5 ns give 2,000,000,005.
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

long peakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The line reads like "VmHWM:    1234 kB". mid(6) drops the tag, trimmed() drops the padding,
    // and the first space-separated field is the number. A field that does not parse gives 0.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class TickRecorder::Filter : public QObject {
public:
    explicit Filter(TickRecorder& recorder) : recorder(recorder) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only timer events addressed to a QTimer are offered to dispatch. Every other event goes
        // on to Qt untouched.
        if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched))
            return recorder.dispatch(watched, event);
        return false;
    }

private:
    TickRecorder& recorder;
};

TickRecorder::TickRecorder() : filter(new Filter(*this)) {
    // A filter on the application object sees the events of every object, so each QTimer tick
    // passes through it.
    QCoreApplication::instance()->installEventFilter(filter);
}

TickRecorder::~TickRecorder() {
    // When no application exists any more there is nothing to remove the filter from, so only the
    // filter is deleted.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(filter);
    delete filter;
}

void TickRecorder::arm(pairlo::Timer& timer, int intervalMs) {
    const qint64 now = monotonicNs();
    // Re-arming resets the arm time and the tick count, so due times are counted from the latest
    // arm.
    active[&timer] = Armed{now, intervalMs, 0};
    QtTimerHost::arm(timer, intervalMs);
    if (armed)
        armed(&timer, intervalMs, now);
}

void TickRecorder::disarm(pairlo::Timer& timer) {
    // Erased first, so a stopped timer can no longer be picked by dispatch.
    active.erase(&timer);
    QtTimerHost::disarm(timer);
}

void TickRecorder::release(pairlo::Timer& timer) {
    active.erase(&timer);
    QtTimerHost::release(timer);
}

bool TickRecorder::dispatch(QObject* qtimer, QEvent* event) {
    const qint64 now = monotonicNs();
    const int interval = static_cast<QTimer*>(qtimer)->interval();
    // Ticks never come early; a small allowance covers the clock's own granularity.
    const qint64 allowanceNs = 2'000'000;
    pairlo::Timer* match = nullptr;
    qint64 matchDue = 0;
    for (auto& [timer, state] : active) {
        if (state.interval != interval)
            continue;
        // The qint64 cast comes first, so the product is 64-bit and does not overflow int.
        // Example: armed at 0 ns with 100 ms and no ticks yet, due is 100,000,000 ns.
        const qint64 due = state.armNs + qint64(state.ticks + 1) * interval * 1'000'000;
        if (now + allowanceNs < due)
            continue;
        // Among the timers with this interval that are already due (within the allowance), the one
        // due latest wins. With dues of 100 ms and 150 ms and now at 151 ms, the 150 ms timer is
        // chosen.
        if (!match || due > matchDue) {
            match = timer;
            matchDue = due;
        }
    }
    // A QTimer with no matching armed Timer is left to Qt's normal delivery.
    if (!match)
        return false;
    // The count moves on before the observers run, so the next due time is one interval later.
    active[match].ticks += 1;
    const Tick tick{match, interval, matchDue, now};
    if (beforeTick)
        beforeTick(tick);
    // Delivering the event here is what lets beforeTick and afterTick bracket exactly the tick's
    // handler.
    qtimer->event(event);
    if (afterTick)
        afterTick(tick);
    return true;
}

bool StampedSound::playSound(const QString& path, std::uint32_t flags) {
    // Observers get only the file name, so "/x/card4.wav" arrives as "card4.wav", and the stamp is
    // taken before the device plays.
    if (played)
        played(QFileInfo(path).fileName(), monotonicNs());
    return device.playSound(path, flags);
}

} // namespace bench
