// Instruments for the in-process benchmarks: a timer host that timestamps every tick of the real
// Qt timers, a sound device that timestamps every sound, and the process's peak memory.
#pragma once

#include "sound.h"
#include "timer.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>

namespace bench {

// Monotonic nanoseconds.
qint64 monotonicNs();
double msBetween(qint64 fromNs, qint64 toNs);
// Processor time of this process (all its threads) in nanoseconds.
qint64 processorNs();

// VmHWM of this process in kilobytes; -1 when it cannot be read.
long peakResidentKb();

// The program's Qt timers, with every arm and every tick timestamped. A tick is delivered as
// the QTimer's event; the event is matched to the armed Timer with the same interval whose tick
// is due nearest, and the observers run right before and right after the tick's handler.
class TickRecorder : public pairlo::QtTimerHost {
public:
    struct Tick {
        pairlo::Timer* timer;
        int interval;
        qint64 dueNs;
        qint64 firedNs;
    };

    TickRecorder();
    ~TickRecorder() override;

    std::function<void(pairlo::Timer*, int interval, qint64 ns)> armed;
    std::function<void(const Tick&)> beforeTick;
    std::function<void(const Tick&)> afterTick;

protected:
    void arm(pairlo::Timer& timer, int intervalMs) override;
    void disarm(pairlo::Timer& timer) override;
    void release(pairlo::Timer& timer) override;

private:
    struct Armed {
        qint64 armNs;
        int interval;
        int ticks;
    };
    class Filter;
    bool dispatch(QObject* qtimer, QEvent* event);

    std::map<pairlo::Timer*, Armed> active;
    Filter* filter;
};

// The program's sound device, with the time and file name of every sound asked for.
class StampedSound : public pairlo::SoundDevice {
public:
    bool playSound(const QString& path, std::uint32_t flags) override;
    std::function<void(const QString& name, qint64 ns)> played;

private:
    pairlo::QtSoundDevice device;
};

} // namespace bench
