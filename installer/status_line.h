// The installer's status bar while it copies: the latest text, shown at most once a frame.
#pragma once

#include "timer.h"

#include <QString>

class QLabel;

namespace pairlo {

// Copying runs through thousands of files a second; nobody reads a name for each, and repainting
// the bar for each would cost more than the copying. A text comes up at once when none has been
// shown in the current frame, otherwise at the frame's end, unless a newer one replaces it first.
class StatusLine {
public:
    StatusLine(QLabel& label, TimerHost& timers, int frameMs);
    void show(const QString& text);
    // Shows the latest text now.
    void flush();

private:
    void frameEnded();

    QLabel& label;
    Timer frame;
    QString pending;
    bool hasPending = false;
};

// The time between two pictures of the screen, from its refresh rate (60 Hz when unknown).
int frameIntervalMs(double refreshRate);

} // namespace pairlo
