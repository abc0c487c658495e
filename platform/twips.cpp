// Window geometry in twips, controls placed for the layout direction, and the windows' fonts.
#include "twips.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace pairlo {

namespace {

// The place a control was given, as a left-to-right window lays it out.
constexpr char PlaceProperty[] = "pairloPlace";
// The place a control had before fitFont made it taller for its script.
constexpr char OwnPlaceProperty[] = "pairloOwnPlace";
// Set on a parent once the keeper below watches it.
constexpr char WatchedProperty[] = "pairloPlacesWatched";

void applyPlace(QWidget* widget) {
    QRect place = widget->property(PlaceProperty).toRect();
    const QWidget* parent = widget->parentWidget();
    if (parent && parent->layoutDirection() == Qt::RightToLeft)
        place.moveLeft(parent->width() - place.x() - place.width());
    widget->setGeometry(place);
}

// Places the children of a watched parent again whenever its width or its direction changes.
class PlaceKeeper : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange) {
            for (QObject* child : watched->children()) {
                auto* widget = qobject_cast<QWidget*>(child);
                if (widget && widget->property(PlaceProperty).isValid())
                    applyPlace(widget);
            }
        }
        return false;
    }
};

} // namespace

void placeControl(QWidget* widget, const QRect& place) {
    widget->setProperty(PlaceProperty, place);
    widget->setProperty(OwnPlaceProperty, QVariant());
    if (QWidget* parent = widget->parentWidget();
        parent && !parent->property(WatchedProperty).toBool()) {
        parent->setProperty(WatchedProperty, true);
        // The keeper is the parent's own child, so it goes with the parent.
        parent->installEventFilter(new PlaceKeeper(parent));
    }
    applyPlace(widget);
}

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
    placeControl(widget, twipsRect(left, top, width, height));
}

QRect logicalPlace(const QWidget* widget) {
    const QVariant place = widget->property(PlaceProperty);
    return place.isValid() ? place.toRect() : widget->geometry();
}

QFont uiFont(double pointSize, bool bold) {
    // The desktop's own font; Qt falls back to a font of the text's script where it has no glyph.
    QFont font = QGuiApplication::font();
    // Point sizes are given for 96 dots per inch; pixel sizes keep the layout the same on
    // screens that report another density (Qt scales pixels for high-DPI screens itself).
    font.setPixelSize(qRound(pointSize * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

void fitFont(QWidget* widget, const QString& text) {
    // A box grown for an earlier text starts again from its own place.
    if (const QVariant own = widget->property(OwnPlaceProperty); own.isValid())
        placeControl(widget, own.toRect());
    QFont font = widget->font();
    const QRect box = widget->contentsRect().adjusted(2, 0, -2, 0);
    int size = font.pixelSize() > 0 ? font.pixelSize() : 16;
    // Never below a size that is easy to read: a longer translation wraps or is written shorter.
    const int smallest = std::min(size, ReadablePixelSize);
    // Only a label that wraps its words may take more than one line; a button never does.
    const auto* label = qobject_cast<const QLabel*>(widget);
    const int flags = label && label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    QRect needed;
    for (;; --size) {
        font.setPixelSize(size);
        needed = QFontMetrics(font).boundingRect(box, flags, text);
        // Only a text too wide for its box is made smaller; one whose script needs taller lines
        // (Chinese, Japanese, Arabic) gets a taller box below.
        if (needed.width() <= box.width() || size <= smallest)
            break;
    }
    widget->setFont(font);
    const int extra = needed.height() - box.height();
    if (extra > 0 && widget->property(PlaceProperty).isValid()) {
        const QRect own = logicalPlace(widget);
        placeControl(widget, own.adjusted(0, -extra / 2, 0, extra - extra / 2));
        widget->setProperty(OwnPlaceProperty, own);
    }
}

} // namespace pairlo
