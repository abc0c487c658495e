// The counter control: a number from 1 to 4 between a "-" and a "+" button.
#include "user_control1.h"

#include "twips.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace pairlo {

UserControl1::UserControl1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UserControl1"));
    setFixedSize(twipsSize(1260, 645));
    CountPlus = new QPushButton(QStringLiteral("+"), this);
    CountPlus->setObjectName(QStringLiteral("CountPlus"));
    placeTwips(CountPlus, 720, 120, 375, 375);
    CountMinus = new QPushButton(QStringLiteral("-"), this);
    CountMinus->setObjectName(QStringLiteral("CountMinus"));
    placeTwips(CountMinus, 120, 120, 375, 375);
    // The label's text is the only store of the count, beginning at 2.
    countbox = new QLabel(QStringLiteral("2"), this);
    countbox->setObjectName(QStringLiteral("countbox"));
    countbox->setAlignment(Qt::AlignCenter);
    countbox->setFont(uiFont(13.5));
    placeTwips(countbox, 480, 120, 255, 375);
    // Tab order: "+" first, then "-".
    setTabOrder(CountPlus, CountMinus);
    // Both buttons go through step, which changes the count by one.
    connect(CountMinus, &QPushButton::clicked, this, &UserControl1::CountMinus_Click);
    connect(CountPlus, &QPushButton::clicked, this, &UserControl1::CountPlus_Click);
}

void UserControl1::step(int by) {
    // The count is read from the label text, shifted and clamped to 1–4. At 1, "-" gives clamp(0,
    // 1, 4) = 1, so it cannot go below one player.
    const int value = std::clamp(countbox->text().toInt() + by, 1, 4);
    countbox->setText(QString::number(value));
}

void UserControl1::CountMinus_Click() {
    step(-1);
}

void UserControl1::CountPlus_Click() {
    step(+1);
}

} // namespace pairlo
