// What both programs do before their first window: the command line and the game folder.
#include "program_start.h"

#include <QCoreApplication>

#include <cstdio>

namespace pairlo {

QString programVersion() {
    return QStringLiteral(PAIRLO_VERSION);
}

// The help and version options are registered here, so any option a program adds to `parser` must
// come before answerInformation or accept, which both parse against what is registered by then.
CommandLine::CommandLine(const QString& program, const QString& description) : program(program) {
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addVersionOption();
}

std::optional<int> CommandLine::answerInformation(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // What is not understood is told after the window system has taken its own options.
    parser.parse(arguments);
    const bool help =
        parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
    if (!help && !parser.isSet(QStringLiteral("version")))
        return std::nullopt;
    // The application object exists only while an answer is written, and only when one is due; a
    // plain start makes none here.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(program);
    QCoreApplication::setApplicationVersion(programVersion());
    // For program P and version V the version answer is the single line "P V".
    const QString text = help ? parser.helpText() : program + u' ' + programVersion() + u'\n';
    std::fputs(qPrintable(text), stdout);
    // Both --help and --version end the program with exit code 0.
    return 0;
}

bool CommandLine::accept(const QStringList& arguments) {
    QString problem;
    // A parse error wins; otherwise only the first stray argument is named, so "pairlo a b"
    // reports "Unexpected argument 'a'.".
    if (!parser.parse(arguments))
        problem = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        problem =
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    if (problem.isEmpty())
        return true;
    // The problem and a hint to --help go to standard error, each prefixed with the program's
    // name.
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", qPrintable(program),
                 qPrintable(problem), qPrintable(program));
    return false;
}

std::optional<GameFolderPlace> openGameFolder(const QString& programFolder, Messages& messages,
                                              const QString& errorTitle) {
    GameFolderPlace place =
        locateGameFolder(programFolder, QProcessEnvironment::systemEnvironment());
    QString reason;
    // Only a place with shared content is prepared; with none, the place is returned as located.
    if (!place.sharedContent.isEmpty() &&
        !prepareGameFolder(place.sharedContent, place.gameFolder, &reason)) {
        // The folder fills %1 and `reason` fills %2 of the translated message, shown under the
        // caller's title.
        messages.error(QCoreApplication::translate("pairlo::GameFolder",
                                                   "Your game folder %1 could not be set up (%2).")
                           .arg(place.gameFolder, reason),
                       errorTitle);
        return std::nullopt;
    }
    return place;
}

} // namespace pairlo
