// Pairlo Card Install: opens the installer window.
#include "frm_card_install.h"

#include "language.h"
#include "make_set_command.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (pairlo::asksToMakeSet(argc, argv))
        return pairlo::makeSetMain(argc, argv);
    QApplication application(argc, argv);
    pairlo::installDesktopLanguage();
    QApplication::setApplicationName(QStringLiteral("Pairlo Card Install"));
    QApplication::setDesktopFileName(QStringLiteral("pairlo-card-install"));

    pairlo::QtTimerHost timers;
    pairlo::QtSoundDevice sound;
    pairlo::QtMessages messages;
    pairlo::QtLauncher launcher;
    pairlo::QtScreenMetrics screen;
    pairlo::Random random(pairlo::Random::freshSeed());
    pairlo::Platform platform{
        QApplication::applicationDirPath(), timers, sound, messages, launcher, screen, random};
    pairlo::WindowRegistry windows;
    windows.setQuitHook([] { QApplication::exit(0); });
    windows.registerFactory(QStringLiteral("frmCardInstall"),
                            [&] { return new pairlo::frmCardInstall(windows, platform); });
    windows.show(QStringLiteral("frmCardInstall"));
    if (windows.programEnded())
        return 0;
    return application.exec();
}
