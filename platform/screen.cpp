// Screen metrics in twips (15 per logical pixel), fakeable in tests.
#include "screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace pairlo {

int QtScreenMetrics::widthTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() * TwipsPerPixel : 0;
}

QSize QtScreenMetrics::freeArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

} // namespace pairlo
