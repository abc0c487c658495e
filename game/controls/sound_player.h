// The sound player control that every sounding window carries as soundPlayer.
#pragma once

#include "sound.h"

#include <QString>
#include <QWidget>

namespace pairlo {

// Plays the wave file it is given without waiting for it; a new sound cuts off the one before.
// It has no visible role in a window.
class SoundPlayer : public QWidget {
    Q_OBJECT
public:
    explicit SoundPlayer(SoundDevice& device, QWidget* parent = nullptr);

    // Plays the file set by setFile; false when there is none or it cannot be played.
    bool play();
    // Stops the sound playing; false when the device refuses.
    bool stop();

    QString file() const { return waveFile; }
    void setFile(const QString& path) { waveFile = path; }

private:
    SoundDevice& device;
    QString waveFile;
};

} // namespace pairlo
