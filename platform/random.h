// The program's one random generator, seeded once at start-up.
#pragma once

#include <QtGlobal>

#include <random>

namespace pairlo {

class Random {
public:
    explicit Random(quint64 seed) : engine(seed) {}
    // Seeded from the clock and the system's entropy, once per program run.
    static quint64 freshSeed();
    // A uniform draw from [0, 1).
    double draw();
    // A whole number from 1 to n: the integer part of a draw times n, plus 1.
    int pick(int n);

private:
    std::mt19937_64 engine;
};

} // namespace pairlo
