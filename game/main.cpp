// Pairlo Game: seeds the random generator and opens the setup window.
#include "game_context.h"
#include "language.h"
#include "setup/sub_main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    pairlo::installDesktopLanguage();
    QApplication::setApplicationName(QStringLiteral("Pairlo"));
    QApplication::setDesktopFileName(QStringLiteral("pairlo-game"));

    pairlo::QtTimerHost timers;
    // The setup window's first click waits until the window is up rather than holding it up.
    pairlo::QtSoundDevice sound(pairlo::QtSoundDevice::Start::Deferred);
    pairlo::QtMessages messages;
    pairlo::QtLauncher launcher;
    pairlo::QtScreenMetrics screen;
    pairlo::Random random(pairlo::Random::freshSeed());
    pairlo::Platform platform{
        QApplication::applicationDirPath(), timers, sound, messages, launcher, screen, random};
    pairlo::GameState state;
    pairlo::WindowRegistry windows;
    windows.setQuitHook([] { QApplication::exit(0); });
    pairlo::GameContext context{state, platform, windows};
    pairlo::registerGameWindows(context);

    if (!pairlo::Main(context))
        return 0;
    sound.startAfterFirstWindow();
    return application.exec();
}
