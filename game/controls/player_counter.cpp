// The counter control: a number from 1 to 4 between a "-" and a "+" button.
#include "player_counter.h"

#include "twips.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace pairlo {

PlayerCounter::PlayerCounter(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PlayerCounter"));
    setFixedSize(twipsSize(1260, 645));
    plusButton = new QPushButton(QStringLiteral("+"), this);
    plusButton->setObjectName(QStringLiteral("plusButton"));
    placeTwips(plusButton, 720, 120, 375, 375);
    minusButton = new QPushButton(QStringLiteral("-"), this);
    minusButton->setObjectName(QStringLiteral("minusButton"));
    placeTwips(minusButton, 120, 120, 375, 375);
    // The count exists only as this label's text and starts at 2; step reads it back from the text
    // each time.
    countDisplay = new QLabel(QStringLiteral("2"), this);
    countDisplay->setObjectName(QStringLiteral("countDisplay"));
    countDisplay->setAlignment(Qt::AlignCenter);
    countDisplay->setFont(uiFont(13.5));
    placeTwips(countDisplay, 480, 120, 255, 375);
    // Tab order: "+" first, then "-".
    setTabOrder(plusButton, minusButton);
    // Each button moves the count by one through step.
    connect(minusButton, &QPushButton::clicked, this, &PlayerCounter::decrease);
    connect(plusButton, &QPushButton::clicked, this, &PlayerCounter::increase);
}

void PlayerCounter::step(int by) {
    // The text is parsed, shifted and clamped to 1–4. At 4, "+" gives clamp(5, 1, 4) = 4, so the
    // display stays 4. Text that toInt cannot read counts as 0, so either button then shows 1.
    const int value = std::clamp(countDisplay->text().toInt() + by, 1, 4);
    countDisplay->setText(QString::number(value));
}

void PlayerCounter::decrease() {
    step(-1);
}

void PlayerCounter::increase() {
    step(+1);
}

} // namespace pairlo
