// A line chart of one player's success ratios, oldest game on the left, drawn in the widget's
// own font so that it reads at every scale.
#pragma once

#include <QList>
#include <QWidget>

namespace pairlo {

class RatioChart : public QWidget {
    Q_OBJECT
public:
    explicit RatioChart(QWidget* parent = nullptr);

    // Ratios in percent, oldest first; `empty` is shown in place of a chart when there are none.
    void setRatios(const QList<int>& ratios, const QString& empty);
    const QList<int>& ratios() const { return values; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<int> values;
    QString emptyText;
};

} // namespace pairlo
