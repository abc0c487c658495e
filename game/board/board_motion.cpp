// The board's motion: cards turning, appearing and moving, painted on the game's timer host.
#include "board_motion.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace pairlo {

namespace {

// Sets off and arrives softly.
double easeInOut(double t) {
    // Smoothstep: 0 gives 0, 0.5 gives 0.5, 1 gives 1, with no speed at either end; 0.25 gives
    // 0.0625 × 2.5 = 0.15625.
    return t * t * (3 - 2 * t);
}

QRect between(const QRect& from, const QRect& to, double t) {
    // Each value is blended on its own and rounded to the nearest pixel: a left of 0 going to 100
    // is 50 at t = 0.5.
    const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QRect(QPoint(mix(from.left(), to.left()), mix(from.top(), to.top())),
                 QSize(mix(from.width(), to.width()), mix(from.height(), to.height())));
}

} // namespace

MotionLayer::MotionLayer(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to the cards beneath, and no background is filled, so only the flights
    // cover them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setObjectName(QStringLiteral("motionLayer"));
}

QRect MotionLayer::placeOf(const Flight& flight, qint64 nowMs) {
    if (flight.span.durationMs <= 0)
        return flight.from;
    const double t = flight.span.progress(nowMs);
    QRect place = between(flight.from, flight.to, easeInOut(t));
    if (!flight.fades) {
        // A card sliding across the board is lifted a little: smaller on the way, which also
        // keeps the felt each frame repaints small.
        const QPoint centre = place.center();
        // The shrink follows raw progress, not the eased one: full size at t = 0 and 1, 70% at t =
        // 0.5, around the same centre.
        place.setSize((QSizeF(place.size()) * (1 - 0.3 * std::sin(M_PI * t))).toSize());
        place.moveCenter(centre);
    }
    return place;
}

bool MotionLayer::advance() {
    const qint64 at = now ? now() : 0;
    for (qsizetype i = 0; i < flights.size();) {
        Flight& flight = flights[i];
        // Only a flight with a duration can be over; a resting flight stays until it is given a
        // span.
        const bool over = flight.span.durationMs > 0 && flight.span.isOver(at);
        // A finished flight gets an empty place, so only its last drawn place is repainted and
        // then it is dropped.
        const QRect place = over ? QRect() : placeOf(flight, at);
        if (place != flight.drawn) {
            // Antialiased edges may reach a pixel beyond the rectangle.
            update(flight.drawn.adjusted(-1, -1, 1, 1));
            update(place.adjusted(-1, -1, 1, 1));
        }
        if (over) {
            flights.removeAt(i);
            continue;
        }
        flight.drawn = place;
        ++i;
    }
    // Resting flights alone do not keep the frames running; only a flight with a duration does.
    return std::any_of(flights.begin(), flights.end(),
                       [](const Flight& flight) { return flight.span.durationMs > 0; });
}

void MotionLayer::clear() {
    // The last drawn places repaint so the removed cards leave no trace.
    for (const Flight& flight : flights)
        update(flight.drawn.adjusted(-1, -1, 1, 1));
    flights.clear();
}

void MotionLayer::paintEvent(QPaintEvent* event) {
    if (flights.isEmpty())
        return;
    const qint64 at = now ? now() : 0;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    for (Flight& flight : flights) {
        const QRect place = placeOf(flight, at);
        // The place actually painted is stored, so the next advance repaints from there.
        flight.drawn = place;
        if (!event->region().intersects(place))
            continue;
        const double t = flight.span.progress(at);
        // A fading flight loses opacity quadratically: 0.75 at t = 0.5, fully clear at the end.
        painter.setOpacity(flight.fades ? 1.0 - t * t : 1.0);
        paintCardPicture(painter, place, flight.picture, devicePixelRatioF());
    }
}

bool desktopAsksLessMotion() {
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    // Qt's UI effects follow the desktop's choice only where its platform theme reads one (KDE
    // Plasma); elsewhere they are off whatever the player chose, so they say nothing there.
    if (desktop.contains(QLatin1String("KDE"), Qt::CaseInsensitive))
        return !QApplication::isEffectEnabled(Qt::UI_General);
    // GNOME keeps its choice in its own settings, which Qt does not read.
    if (!desktop.contains(QLatin1String("GNOME"), Qt::CaseInsensitive))
        return false;
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return false;
    QProcess ask;
    ask.start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                          QStringLiteral("enable-animations")});
    // A gsettings that does not finish within a second is killed and counts as no request for less
    // motion.
    if (!ask.waitForFinished(1000)) {
        ask.kill();
        ask.waitForFinished(100);
        return false;
    }
    // gsettings prints the value followed by a line end, which trimmed() removes before the
    // comparison.
    return ask.readAllStandardOutput().trimmed() == "false";
}

BoardMotion::BoardMotion(TimerHost& host, std::function<qint64()> clock)
    : frames(host), clock(std::move(clock)) {
    // The timer stays off until follow or followLayer calls run.
    frames.setEnabled(false);
    frames.setInterval(motion::Frame);
    frames.setOnTick([this] { frame(); });
}

void BoardMotion::follow(QWidget* widget, const MotionSpan& span) {
    for (Followed& entry : followed) {
        // A widget that is already followed gets its span replaced, so it never has two entries.
        if (entry.widget == widget) {
            entry.span = span;
            run();
            return;
        }
    }
    followed.append({widget, span});
    run();
}

void BoardMotion::followLayer(MotionLayer* motionLayer) {
    layer = motionLayer;
    // The layer measures its flights on the same game clock, so a held game holds them as well.
    layer->setClock(clock);
    run();
}

void BoardMotion::run() {
    if (!frames.isEnabled())
        frames.setEnabled(true);
}

void BoardMotion::frame() {
    const qint64 at = clock();
    for (qsizetype i = 0; i < followed.size();) {
        if (auto* card = qobject_cast<CardImage*>(followed[i].widget))
            card->updateMotion();
        else
            followed[i].widget->update();
        // The widget is repainted at the frame its span ends, so it shows its final state before
        // it is dropped.
        if (followed[i].span.isOver(at))
            followed.removeAt(i);
        else
            ++i;
    }
    const bool layerMoves = layer && layer->advance();
    // With no followed widget and no moving flight the timer stops, so an idle board runs no
    // frames.
    if (followed.isEmpty() && !layerMoves)
        frames.setEnabled(false);
}

void BoardMotion::stop() {
    // Each widget is repainted once more and the span is then forgotten, so it paints its end.
    for (const Followed& entry : followed)
        entry.widget->update();
    followed.clear();
    if (layer)
        layer->clear();
    frames.setEnabled(false);
}

} // namespace pairlo
