// The photo with the card's crop on it: the crop moves with the mouse and the arrow keys and
// zooms with the wheel and the + and - keys.
#include "crop_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

namespace pairlo {

namespace {
// One arrow key press moves the crop by this fraction of the photo; with Shift by five times it.
constexpr double KeyStep = 0.02;
// Each wheel notch or + key multiplies the zoom by this; the - key divides by it.
constexpr double ZoomStep = 1.1;
} // namespace

// StrongFocus lets both Tab and a click give the view focus, so the arrow and +/- keys reach
// keyPressEvent.
CropView::CropView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
    setCursor(Qt::OpenHandCursor);
    setAccessibleName(tr("Crop of the card"));
    setAccessibleDescription(
        tr("Drag or use the arrow keys to move the crop; the wheel or + and - zoom."));
}

// The crop is passed through keptInside against the new photo's size. Unlike setCrop, this emits
// no cropChanged.
void CropView::setPhoto(const QImage& picture, const CardCrop& crop) {
    photo = picture;
    current = keptInside(crop, QSizeF(photo.size()));
    update();
}

// For example, a 2000×1000 photo in a 400×300 widget is fitted to 400×200 and placed at (0, 50),
// centred with bars above and below.
QRectF CropView::photoRect() const {
    if (photo.isNull())
        return {};
    const QSizeF fitted = QSizeF(photo.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return {(width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
            fitted.height()};
}

// Every move and zoom ends here. When keptInside returns the crop already shown, there is no
// repaint and no signal, so listeners hear only real changes.
void CropView::setCrop(const CardCrop& crop) {
    const CardCrop kept = keptInside(crop, QSizeF(photo.size()));
    if (kept == current)
        return;
    current = kept;
    update();
    emit cropChanged(current);
}

void CropView::moveCrop(double dx, double dy) {
    // Without a photo, keptInside has only an empty size to work with, so moves and zooms are
    // ignored.
    if (photo.isNull())
        return;
    CardCrop moved = current;
    moved.centreX += dx;
    moved.centreY += dy;
    setCrop(moved);
}

void CropView::zoomCrop(double factor) {
    if (photo.isNull())
        return;
    CardCrop zoomed = current;
    zoomed.zoom *= factor;
    setCrop(zoomed);
}

void CropView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (photo.isNull()) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(rect().adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("Choose a card to see its photo and move its crop."));
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF place = photoRect();
    painter.drawImage(place, photo);
    const QRectF box = cropBox(current, QSizeF(photo.size()));
    // The fit keeps the aspect ratio, so one scale serves both axes. A 2000-pixel-wide photo shown
    // 400 wide gives 0.2, and a crop left edge at 500 lands 100 pixels right of place.left().
    const double scale = place.width() / photo.width();
    const QRectF shown(place.left() + box.left() * scale, place.top() + box.top() * scale,
                       box.width() * scale, box.height() * scale);
    // What the card leaves out is dimmed.
    QPainterPath outside;
    outside.addRect(place);
    QPainterPath inside;
    inside.addRect(shown);
    // The dimmed area is the photo's rectangle minus the crop, so the letterbox bars are not
    // darkened a second time.
    painter.fillPath(outside.subtracted(inside), QColor(0, 0, 0, 140));
    // The frame turns yellow while the view has focus, which shows that the keys will act on it.
    painter.setPen(QPen(hasFocus() ? QColor(255, 220, 0) : Qt::white, 2));
    painter.drawRect(shown);
}

void CropView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || photo.isNull())
        return;
    dragging = true;
    lastPoint = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void CropView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging)
        return;
    const QRectF place = photoRect();
    // lastPoint is updated on every move, so each delta covers only the latest motion. Dividing by
    // the shown size turns pixels into fractions of the photo; a 40-pixel drag across a 400-wide
    // photo moves the crop by 0.1.
    const QPointF delta = event->position() - lastPoint;
    lastPoint = event->position();
    moveCrop(delta.x() / place.width(), delta.y() / place.height());
}

void CropView::mouseReleaseEvent(QMouseEvent*) {
    dragging = false;
    setCursor(Qt::OpenHandCursor);
}

void CropView::wheelEvent(QWheelEvent* event) {
    // One notch reports 120. Integer division drops partial deltas, so 240 gives 2 steps and a
    // factor of 1.21, while a delta under 120 does nothing.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        zoomCrop(std::pow(ZoomStep, steps));
    // The event is accepted even when no zoom happens, so the wheel never passes on to a parent
    // widget.
    event->accept();
}

void CropView::keyPressEvent(QKeyEvent* event) {
    // With Shift held, one press moves the crop by 0.1 of the photo.
    const double step = event->modifiers() & Qt::ShiftModifier ? 5 * KeyStep : KeyStep;
    switch (event->key()) {
    case Qt::Key_Left:
        moveCrop(-step, 0);
        break;
    case Qt::Key_Right:
        moveCrop(step, 0);
        break;
    case Qt::Key_Up:
        moveCrop(0, -step);
        break;
    case Qt::Key_Down:
        moveCrop(0, step);
        break;
    case Qt::Key_Plus:
    // Key_Equal also counts as +, since on many layouts + is the shifted = key.
    case Qt::Key_Equal:
        zoomCrop(ZoomStep);
        break;
    case Qt::Key_Minus:
        zoomCrop(1 / ZoomStep);
        break;
    default:
        // Other keys go to QWidget so that Tab and shortcuts keep working. The return skips the
        // accept below.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

QImage cardFace(const QImage& photo, const CardCrop& crop, QSize size) {
    if (photo.isNull())
        return {};
    // The crop box is rounded out to whole pixels and cut to the photo. The copy is then stretched
    // to the card size without keeping its aspect ratio.
    const QRect box = cropBox(crop, QSizeF(photo.size())).toAlignedRect() & photo.rect();
    return photo.copy(box).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace pairlo
