// Pairlo Card Install: opens the installer window.
#include "installer_window.h"

#include "install.h"
#include "language.h"
#include "make_set_command.h"
#include "program_start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    pairlo::CommandLine commandLine(
        QStringLiteral("pairlo-card-install"),
        QStringLiteral("Pairlo Card Install: copies the pictures of card sets into the Pairlo "
                       "game folder and adds their categories to the game."));
    // Added before answerInformation runs, so that the --help text it may answer with lists the
    // make-set options as well.
    pairlo::describeMakeSetOptions(commandLine.parser);
    if (const std::optional<int> answered = commandLine.answerInformation(argc, argv))
        return *answered;
    // Checked on the raw argv before any application object exists, so the windowless command
    // builds its own QCoreApplication inside makeSetMain and the GUI application below is never
    // made for it.
    if (pairlo::asksToMakeSet(argc, argv))
        return pairlo::makeSetMain(argc, argv);
    QApplication application(argc, argv);
    // Arguments the parser refuses give exit code 2, the same code makeSetMain uses for a usage
    // error.
    if (!commandLine.accept(QApplication::arguments()))
        return 2;
    pairlo::installDesktopLanguage();
    QApplication::setApplicationName(QStringLiteral("Pairlo Card Install"));
    QApplication::setDesktopFileName(QStringLiteral("pairlo-card-install"));

    pairlo::QtTimerHost timers;
    pairlo::QtSoundDevice sound;
    pairlo::QtMessages messages;
    pairlo::QtLauncher launcher;
    pairlo::QtScreenMetrics screen;
    pairlo::Random random(pairlo::Random::freshSeed());
    const std::optional<pairlo::GameFolderPlace> place = pairlo::openGameFolder(
        QApplication::applicationDirPath(), messages, pairlo::installText::errorTitle());
    // When no game folder is found, the program ends with 1 and opens no window.
    if (!place)
        return 1;
    pairlo::Platform platform{place->gameFolder, timers, sound,  messages,
                              launcher,          screen, random, QApplication::applicationDirPath(),
                              place->cardSets};
    pairlo::WindowRegistry windows;
    windows.setQuitHook([] { QApplication::exit(0); });
    // The factory captures windows and platform by reference; both live in main's frame until exec
    // returns, so every window it creates may keep using them.
    windows.registerFactory(QStringLiteral("InstallerWindow"),
                            [&] { return new pairlo::InstallerWindow(windows, platform); });
    windows.show(QStringLiteral("InstallerWindow"));
    // If showing the window already ended the program, exec is skipped: QApplication::exit does
    // nothing while no event loop is running, so exec would otherwise wait forever.
    if (windows.programEnded())
        return 0;
    return application.exec();
}
