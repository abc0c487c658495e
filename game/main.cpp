// Pairlo Game: seeds the random generator and opens the setup window.
#include "game_context.h"
#include "language.h"
#include "program_start.h"
#include "setup/open_setup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    pairlo::CommandLine commandLine(
        QStringLiteral("pairlo-game"),
        QStringLiteral("Pairlo, the memory card game: turn two cards over at a time and find the "
                       "pairs, alone or with up to four players."));
    // When answerInformation returns a value, the program ends with it as the exit code. This
    // happens before any QApplication is built, so no windowing is started.
    if (const std::optional<int> answered = commandLine.answerInformation(argc, argv))
        return *answered;
    QApplication application(argc, argv);
    // A refused command line ends with exit code 2. This keeps it apart from 1, which is used when
    // the game folder cannot be opened.
    if (!commandLine.accept(QApplication::arguments()))
        return 2;
    pairlo::installDesktopLanguage();
    QApplication::setApplicationName(QStringLiteral("Pairlo"));
    QApplication::setDesktopFileName(QStringLiteral("pairlo-game"));

    // These platform objects live on main's stack and Platform holds them, so they stay alive
    // until application.exec() returns.
    pairlo::QtTimerHost timers;
    // The setup window's first click waits until the window is up rather than holding it up.
    pairlo::QtSoundDevice sound(pairlo::QtSoundDevice::Start::Deferred);
    pairlo::QtMessages messages;
    pairlo::QtLauncher launcher;
    pairlo::QtScreenMetrics screen;
    pairlo::Random random(pairlo::Random::freshSeed());
    // If the game folder cannot be opened, openGameFolder gets the messages object and the error
    // title to report the problem itself. Here an empty result just ends the program with code 1.
    const std::optional<pairlo::GameFolderPlace> place = pairlo::openGameFolder(
        QApplication::applicationDirPath(), messages, pairlo::Messages::errorTitle());
    if (!place)
        return 1;
    pairlo::Platform platform{place->gameFolder, timers, sound,  messages,
                              launcher,          screen, random, QApplication::applicationDirPath(),
                              place->cardSets};
    pairlo::GameState state;
    pairlo::WindowRegistry windows;
    // Quitting through the registry ends the event loop with code 0, and exec then returns that
    // code.
    windows.setQuitHook([] { QApplication::exit(0); });
    pairlo::GameContext context{state, platform, windows};
    pairlo::registerGameWindows(context);

    // If the setup window does not open, the program ends with 0 without ever entering the event
    // loop.
    if (!pairlo::openSetupWindow(context))
        return 0;
    // This must come after the setup window is open, because the deferred sound device is meant to
    // start only once the first window is up.
    sound.startAfterFirstWindow();
    return application.exec();
}
