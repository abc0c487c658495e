// The counter control: a number from 1 to 4 between a "-" and a "+" button.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace pairlo {

class UserControl1 : public QWidget {
    Q_OBJECT
public:
    explicit UserControl1(QWidget* parent = nullptr);

    void CountMinus_Click();
    void CountPlus_Click();

    QPushButton* CountMinus;
    QLabel* countbox;
    QPushButton* CountPlus;

private:
    void step(int by);
};

} // namespace pairlo
