// The program's one random generator, seeded once at start-up.
#include "random.h"

#include <QDateTime>

namespace pairlo {

quint64 Random::freshSeed() {
    std::random_device device;
    const quint64 entropy = (quint64(device()) << 32) ^ device();
    return entropy ^ quint64(QDateTime::currentMSecsSinceEpoch());
}

double Random::draw() {
    // 53 random bits give every double in [0, 1) on the grid of 2^-53; never 1.
    return double(engine() >> 11) * 0x1.0p-53;
}

int Random::pick(int n) {
    if (n <= 0)
        return 0;
    const int value = int(draw() * n) + 1;
    return value > n ? n : value;
}

} // namespace pairlo
