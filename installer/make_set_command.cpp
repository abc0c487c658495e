// The installer's command line for making a card set from photos without a window.
#include "make_set_command.h"

#include "game_folder.h"
#include "language.h"
#include "photo_module.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>

namespace pairlo {

namespace {

const QString MakeSet = QStringLiteral("--make-set");
const QString From = QStringLiteral("--from");
const QString To = QStringLiteral("--to");

QString usage() {
    return QStringLiteral(
        "usage: pairlo-card-install --make-set NAME --from FOLDER [--to CARDSETS_FOLDER]");
}

void print(std::FILE* stream, const QString& line) {
    std::fputs(line.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

} // namespace

MakeSetCommand parseMakeSetCommand(const QStringList& arguments) {
    MakeSetCommand command;
    MakeSetArguments values;
    bool hasName = false;
    bool hasFrom = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString option = arguments[i];
        QString value;
        bool inline_ = false;
        if (const qsizetype equals = option.indexOf(u'='); option.startsWith(u'-') && equals > 0) {
            value = option.mid(equals + 1);
            option = option.left(equals);
            inline_ = true;
        }
        if (option != MakeSet && option != From && option != To)
            continue; // not ours: other options of the program
        if (option == MakeSet)
            command.asked = true;
        if (!inline_) {
            if (i + 1 >= arguments.size()) {
                command.error = QStringLiteral("%1 needs a value").arg(option);
                continue;
            }
            value = arguments[++i];
        }
        if (option == MakeSet) {
            values.name = value;
            hasName = true;
        } else if (option == From) {
            values.from = value;
            hasFrom = true;
        } else {
            values.to = value;
        }
    }
    if (!command.asked) {
        if (hasFrom || !values.to.isEmpty())
            command.error = QStringLiteral("--from and --to go with --make-set");
        command.asked = hasFrom || !values.to.isEmpty();
        return command;
    }
    if (command.error.isEmpty() && !hasName)
        command.error = QStringLiteral("--make-set needs a name");
    if (command.error.isEmpty() && !hasFrom)
        command.error = QStringLiteral("--make-set needs --from FOLDER");
    if (command.error.isEmpty())
        command.arguments = values;
    return command;
}

bool asksToMakeSet(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"--make-set", "--from", "--to"})
            if (std::strcmp(argv[i], option) == 0 ||
                (std::strncmp(argv[i], option, std::strlen(option)) == 0 &&
                 argv[i][std::strlen(option)] == '='))
                return true;
    return false;
}

void describeMakeSetOptions(QCommandLineParser& parser) {
    parser.addOption({MakeSet.mid(2),
                      QStringLiteral("Makes a card set called NAME from the photos of --from, "
                                     "without a window."),
                      QStringLiteral("NAME")});
    parser.addOption({From.mid(2), QStringLiteral("The folder of photos for --make-set."),
                      QStringLiteral("FOLDER")});
    parser.addOption({To.mid(2),
                      QStringLiteral("The card sets folder to make the set in (default: the one "
                                     "beside the game folder)."),
                      QStringLiteral("CARDSETS_FOLDER")});
}

int makeSetMain(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    installDesktopLanguage();
    // The same game folder the window would use: the one beside the program, or the player's own
    // for a system-wide install.
    const GameFolderPlace place = locateGameFolder(QCoreApplication::applicationDirPath(),
                                                   QProcessEnvironment::systemEnvironment());
    const MakeSetCommand command = parseMakeSetCommand(QCoreApplication::arguments());
    if (!command.arguments) {
        print(stderr, QStringLiteral("pairlo-card-install: ") + command.error);
        print(stderr, usage());
        return 2;
    }
    // The photo machinery is loaded only now: asking for --help or the window needs none of it.
    const PhotoModule module = loadPhotoModule();
    if (!module.runMakeSet) {
        print(stderr, QStringLiteral("pairlo-card-install: ") + module.problem);
        return 1;
    }
    return module.runMakeSet(command, place.gameFolder, stdout, stderr);
}

} // namespace pairlo
