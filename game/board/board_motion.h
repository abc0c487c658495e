// The board's motion: cards turning, appearing and moving, painted on the game's timer host.
#pragma once

#include "board_widgets.h"
#include "timer.h"

#include <QList>
#include <QRect>
#include <QWidget>

#include <functional>

namespace pairlo {

// How long each motion lasts, in milliseconds of game time. A turn is a whole number of frames
// and of quarter turns of frames, so every quarter falls on a frame.
namespace motion {
inline constexpr int Frame = 16;
inline constexpr int Turn = 12 * Frame; // 192 ms
inline constexpr int Appear = 10 * Frame;
inline constexpr int Leave = 20 * Frame;     // a found pair going to its finder
inline constexpr int Reshuffle = 30 * Frame; // 480 ms
} // namespace motion

// Cards painted away from their own widgets: a found pair leaving the board, and the cards of a
// reshuffle, which rest where they were lifted and then slide to their new places. It lies over
// the cards and takes no clicks.
class MotionLayer : public QWidget {
    Q_OBJECT
public:
    explicit MotionLayer(QWidget* parent);

    struct Flight {
        CardPicture picture;
        QRect from;
        QRect to;
        MotionSpan span; // a duration of 0 rests at `from` until it is given a span
        bool fades = false;
        QRect drawn; // where it was last painted, so that only that and its new place repaint
    };
    void setClock(std::function<qint64()> clock) { now = std::move(clock); }
    void add(const Flight& flight) { flights.append(flight); }
    QList<Flight>& all() { return flights; }
    // Repaints what moved since the last frame and drops the flights that are over. False when
    // nothing moves any more.
    bool advance();
    void clear();
    // Where a flight is drawn at `nowMs`, and how opaque.
    static QRect placeOf(const Flight& flight, qint64 nowMs);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Flight> flights;
    std::function<qint64()> now;
};

// True when the desktop asks programs for less motion: Qt's UI effects are off, or GNOME's
// enable-animations is false.
bool desktopAsksLessMotion();

// Runs the frames while anything moves and none when nothing does. The frames tick on the game's
// timer host, so whatever holds the game holds them; the motion itself is measured on the game's
// clock, so a held turn goes on where it stood.
class BoardMotion {
public:
    BoardMotion(TimerHost& host, std::function<qint64()> clock);

    qint64 nowMs() const { return clock(); }
    // A widget to repaint at every frame until `span` is over.
    void follow(QWidget* widget, const MotionSpan& span);
    void followLayer(MotionLayer* layer);
    // Starts a span at the game's time now.
    MotionSpan spanOf(int durationMs) const { return {clock(), durationMs}; }
    // Ends every motion at once: each widget shows its end.
    void stop();
    bool isMoving() const { return frames.isEnabled(); }
    Timer frames;

private:
    void frame();
    void run();

    struct Followed {
        QWidget* widget;
        MotionSpan span;
    };
    QList<Followed> followed;
    MotionLayer* layer = nullptr;
    std::function<qint64()> clock;
};

} // namespace pairlo
