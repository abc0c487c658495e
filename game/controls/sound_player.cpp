// The sound player control that every sounding window carries as soundPlayer.
#include "sound_player.h"

namespace pairlo {

SoundPlayer::SoundPlayer(SoundDevice& device, QWidget* parent) : QWidget(parent), device(device) {
    setObjectName(QStringLiteral("soundPlayer"));
    hide();
}

bool SoundPlayer::play() {
    if (waveFile.isEmpty())
        return false;
    return device.playSound(waveFile, SND_ASYNC | SND_NODEFAULT);
}

bool SoundPlayer::stop() {
    return device.playSound(QString(), SND_ASYNC | SND_NODEFAULT);
}

} // namespace pairlo
