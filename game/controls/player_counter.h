// The counter control: a number from 1 to 4 between a "-" and a "+" button.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace pairlo {

class PlayerCounter : public QWidget {
    Q_OBJECT
public:
    explicit PlayerCounter(QWidget* parent = nullptr);

    void decrease();
    void increase();

    QPushButton* minusButton;
    QLabel* countDisplay;
    QPushButton* plusButton;

private:
    void step(int by);
};

} // namespace pairlo
