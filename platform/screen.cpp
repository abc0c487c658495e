// Screen metrics, fakeable in tests.
#include "screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace pairlo {

QSize QtScreenMetrics::freeArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

} // namespace pairlo
