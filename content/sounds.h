// Synthesised sound effects of the game, written as 16-bit mono PCM wave files.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace pairlo::content {

constexpr int SampleRate = 22050;

struct Sound {
    QString fileName;
    std::vector<double> samples; // -1 .. 1 before scaling
};

std::vector<Sound> gameSounds();

// Scales the samples to a fixed peak below full scale and wraps them in a RIFF header.
QByteArray waveFile(const std::vector<double>& samples);

} // namespace pairlo::content
