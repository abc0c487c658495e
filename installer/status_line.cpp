// The installer's status bar while it copies: the latest text, shown at most once a frame.
#include "status_line.h"

#include <QLabel>

#include <cmath>

namespace pairlo {

// The timer starts disabled and is enabled only by show, so it runs only while a shown text's
// frame is open.
StatusLine::StatusLine(QLabel& label, TimerHost& timers, int frameMs)
    : label(label), frame(timers, [this] { frameEnded(); }) {
    frame.setEnabled(false);
    frame.setInterval(frameMs);
}

void StatusLine::show(const QString& text) {
    // Inside an open frame the text only waits, and a later call in the same frame overwrites it,
    // so only the newest one reaches the label.
    if (frame.isEnabled()) {
        pending = text;
        hasPending = true;
        return;
    }
    label.setText(text);
    frame.setEnabled(true);
}

// With nothing waiting at a frame's end the timer stops, so the next show appears at once;
// otherwise the waiting text is shown and the timer runs on for another frame.
void StatusLine::frameEnded() {
    if (!hasPending) {
        frame.setEnabled(false);
        return;
    }
    label.setText(pending);
    hasPending = false;
}

void StatusLine::flush() {
    frame.setEnabled(false);
    if (hasPending)
        label.setText(pending);
    hasPending = false;
}

// The negated test also catches NaN; for example, 60 Hz gives 1000 / 60 = 16.67, which rounds to
// 17 ms, and the result is never below 1.
int frameIntervalMs(double refreshRate) {
    if (!(refreshRate >= 1 && refreshRate <= 1000))
        refreshRate = 60;
    return std::max(1, int(std::lround(1000 / refreshRate)));
}

} // namespace pairlo
