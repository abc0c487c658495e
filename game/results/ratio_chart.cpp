// A line chart of one player's success ratios, oldest game on the left.
#include "ratio_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace pairlo {

namespace {

const QColor Panel(255, 253, 246, 225);
const QColor Frame(150, 130, 100);
const QColor Grid(210, 198, 176);
const QColor Axis(70, 60, 50);
const QColor Line(40, 90, 160);
const QColor Average(200, 110, 40);

// The same text is used for the axis labels and the latest figure, and "100 %" sets the width of
// the label column.
QString percent(int value) {
    return QStringLiteral("%1 %").arg(value);
}

} // namespace

RatioChart::RatioChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void RatioChart::setRatios(const QList<int>& ratios, const QString& empty) {
    values = ratios;
    emptyText = empty;
    // update() only schedules a repaint, so several calls in a row draw once, with the last ratios
    // and text.
    update();
}

// Both hints are in lines of the widget's font, so the chart grows with the font: 30 by 11 lines
// at best and 20 by 8 at least.
QSize RatioChart::sizeHint() const {
    const int line = fontMetrics().height();
    return {line * 30, line * 11};
}

QSize RatioChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {line * 20, line * 8};
}

void RatioChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    // Shrinking by half a pixel puts the 1-pixel frame on pixel centres, so with antialiasing it
    // stays sharp instead of blurring over two pixels.
    const QRectF panel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Frame, 1));
    painter.setBrush(Panel);
    painter.drawRoundedRect(panel, line * 0.4, line * 0.4);

    // With no ratios there is nothing to scale, so only the text given to setRatios is drawn,
    // wrapped inside a one-line margin.
    if (values.isEmpty()) {
        painter.setPen(Axis);
        painter.drawText(rect().adjusted(line, line, -line, -line),
                         Qt::AlignCenter | Qt::TextWordWrap, emptyText);
        return;
    }

    // The plot leaves room for the percentages on the left and the game numbers below.
    const int labelWidth = metrics.horizontalAdvance(percent(100)) + line / 2;
    const QRectF plot(labelWidth + line * 0.6, line * 0.9, width() - labelWidth - line * 1.4,
                      height() - line * 2.6);
    // This maps 0 to 100 onto the plot's height from the bottom up, so 50 lands at the vertical
    // middle.
    auto yOf = [&](double ratio) { return plot.bottom() - plot.height() * ratio / 100.0; };
    const qsizetype count = values.size();
    auto xOf = [&](qsizetype index) {
        // A lone game sits in the middle; otherwise the games spread edge to edge, so with 5
        // games, index 2 falls at left + width × 2 / 4.
        return count == 1 ? plot.center().x()
                          : plot.left() + plot.width() * double(index) / double(count - 1);
    };

    // Grid lines are drawn at 0, 25, 50, 75 and 100, with the 0 line in the axis colour; only 0,
    // 50 and 100 get a label.
    for (int ratio = 0; ratio <= 100; ratio += 25) {
        const double y = yOf(ratio);
        painter.setPen(QPen(ratio == 0 ? Axis : Grid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        if (ratio % 50 == 0) {
            painter.setPen(Axis);
            painter.drawText(QRectF(0, y - line / 2.0, labelWidth, line),
                             Qt::AlignRight | Qt::AlignVCenter, percent(ratio));
        }
    }
    painter.setPen(QPen(Axis, 1));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    // Game numbers under the first, the last and, on a long row, the middle game.
    const QRectF numbers(0, plot.bottom() + line * 0.3, width(), line);
    // Numbers shown are 1-based: 1 game gives "1", 2 games give "1" and "2", and 5 games give "1",
    // "3" and "5".
    QList<qsizetype> numbered{0};
    if (count > 2)
        numbered.append(count / 2);
    if (count > 1)
        numbered.append(count - 1);
    for (qsizetype index : numbered) {
        const QString text = QString::number(index + 1);
        const double half = metrics.horizontalAdvance(text) / 2.0 + 1;
        painter.drawText(QRectF(xOf(index) - half, numbers.top(), 2 * half, line), Qt::AlignCenter,
                         text);
    }

    // The average as a dashed line behind the player's own line.
    double sum = 0;
    for (int value : values)
        sum += value;
    // The average comes from the stored values as they are, while the dots below are clamped to 0
    // to 100; for 40, 60 and 80 the line lies at 60.
    const double average = sum / double(count);
    painter.setPen(QPen(Average, std::max(1.0, line / 12.0), Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), yOf(average)), QPointF(plot.right(), yOf(average)));

    QPainterPath path;
    for (qsizetype index = 0; index < count; ++index) {
        const QPointF point(xOf(index), yOf(std::clamp(values[index], 0, 100)));
        if (index == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(Line, std::max(1.5, line / 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    const double dot = std::max(2.5, line / 6.0);
    painter.setBrush(Line);
    painter.setPen(Qt::NoPen);
    for (qsizetype index = 0; index < count; ++index)
        painter.drawEllipse(QPointF(xOf(index), yOf(std::clamp(values[index], 0, 100))), dot, dot);

    // The latest figure beside its dot on the side the line does not come from.
    const QString latest = percent(values.last());
    const double latestX = xOf(count - 1);
    const double latestY = yOf(std::clamp(values.last(), 0, 100));
    const double textWidth = metrics.horizontalAdvance(latest) + 2;
    QRectF box(latestX - dot * 2 - textWidth, latestY - line, textWidth, line);
    // The line came down when the previous ratio is higher, so it enters the last dot from above
    // and the label goes below the dot; a label that would rise more than half a line over the
    // plot also moves below.
    const bool cameDown = count > 1 && values[count - 2] > values.last();
    if (cameDown || box.top() < plot.top() - line * 0.5)
        box.moveTop(latestY + dot);
    // This check runs last, so a label pushed below the plot's bottom goes back above the dot.
    if (box.bottom() > plot.bottom())
        box.moveBottom(latestY - dot);
    painter.setPen(Line);
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, latest);
}

} // namespace pairlo
