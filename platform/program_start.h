// What both programs do before their first window: answer their command line and find, or make,
// the game folder.
#pragma once

#include "game_folder.h"
#include "messages.h"

#include <QCommandLineParser>

#include <optional>

namespace pairlo {

// The version both programs show (--version, the about window), from the newest entry of the
// package's changelog.
QString programVersion();

// --help and --version; a program may add options of its own to `parser`.
class CommandLine {
public:
    CommandLine(const QString& program, const QString& description);

    // Before the window system starts, so that both work on a terminal without a display: the
    // exit code once --help or --version has been answered.
    std::optional<int> answerInformation(int argc, char* argv[]);
    // After the window system has taken its own options (-platform, -style...): false, with the
    // reason on standard error, for anything else the program does not understand.
    bool accept(const QStringList& arguments);

    QCommandLineParser parser;

private:
    QString program;
};

// The game folder of the running program, brought up to date from the shared content of a
// system-wide install; nothing when it cannot be made, which the player is told in a box with
// the given title.
std::optional<GameFolderPlace> openGameFolder(const QString& programFolder, Messages& messages,
                                              const QString& errorTitle);

} // namespace pairlo
