// The services a window is given instead of reaching for the operating system itself.
#pragma once

#include "launcher.h"
#include "messages.h"
#include "random.h"
#include "screen.h"
#include "sound.h"
#include "timer.h"

#include <QString>

namespace pairlo {

// Where more card sets are offered: the about window and the installer name the same place.
inline const QString CardSetsAddress = QStringLiteral("https://pairlo.example.org/cardsets");

struct Platform {
    QString gameFolder;
    TimerHost& timers;
    SoundDevice& sound;
    Messages& messages;
    Launcher& launcher;
    ScreenMetrics& screen;
    Random& random;
    // Where the programs themselves live, when that is not the game folder (a system-wide
    // install keeps them apart from each player's game folder).
    QString programFolder = {};
    // The card sets that came with the game, where the installer opens first.
    QString cardSets = {};

    QString path(const QString& name) const;
    // One of the two programs, to start it.
    QString programPath(const QString& name) const;
};

} // namespace pairlo
