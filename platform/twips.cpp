// Window geometry in twips and the windows' fonts.
#include "twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

namespace pairlo {

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsRect(left, top, width, height));
}

QFont uiFont(double pointSize, bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // Point sizes are given for 96 dots per inch; pixel sizes keep the layout the same on
    // screens that report another density (Qt scales pixels for high-DPI screens itself).
    font.setPixelSize(qRound(pointSize * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

void fitFont(QWidget* widget, const QString& text) {
    QFont font = widget->font();
    const QRect box = widget->contentsRect().adjusted(2, 0, -2, 0);
    int size = font.pixelSize() > 0 ? font.pixelSize() : 16;
    // Only a label that wraps its words may take more than one line; a button never does.
    const auto* label = qobject_cast<const QLabel*>(widget);
    const int flags = label && label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    while (size > 7) {
        font.setPixelSize(size);
        const QRect needed = QFontMetrics(font).boundingRect(box, flags, text);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            break;
        --size;
    }
    widget->setFont(font);
}

} // namespace pairlo
