// The installer's command line for making a card set from photos without a window.
#include "make_set_command.h"

#include "card_set.h"
#include "game_folder.h"
#include "install.h"
#include "language.h"
#include "messages.h"
#include "photo_module.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstring>

namespace pairlo {

namespace {

// describeMakeSetOptions registers these with the parser without their two leading dashes;
// asksToMakeSet spells the same four names as C strings, so a renamed option must change in both
// places.
const QString MakeSet = QStringLiteral("--make-set");
const QString From = QStringLiteral("--from");
const QString To = QStringLiteral("--to");
const QString Install = QStringLiteral("--install");

QString usage() {
    return QStringLiteral("usage: pairlo-card-install --make-set NAME --from FOLDER [--to "
                          "CARDSETS_FOLDER] [--install]");
}

// Encodes in the local 8-bit encoding and adds the newline that fputs does not.
void print(std::FILE* stream, const QString& line) {
    std::fputs(line.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

// The install's message boxes, on a terminal: each message is printed, every question answered No.
// The command line's own texts, in the player's language.
class MakeSetTexts {
    // Its tr context is pairlo::MakeSetCommand, so these texts are translated under that name.
    Q_DECLARE_TR_FUNCTIONS(pairlo::MakeSetCommand)
};

class PrintedMessages : public Messages {
public:
    explicit PrintedMessages(std::FILE* stream) : stream(stream) {}
    // The title and icon are dropped: only the text, with the program's name in front, reaches the
    // stream.
    void show(const QString& text, const QString&, MessageIcon) override {
        print(stream, QStringLiteral("pairlo-card-install: ") + text);
    }
    bool askYesNo(const QString& text, const QString& title, MessageIcon icon) override {
        show(text, title, icon);
        // Every question gets No, so the install takes the cautious branch each time and never
        // waits for terminal input.
        return false;
    }
    void showText(const QString& text, const QString& title) override {
        show(text, title, MessageIcon::None);
    }

private:
    std::FILE* stream;
};

// Installs the set just made as the window would, its failures on `err`; true when it worked.
bool installMadeSet(const QString& folder, const QString& gameFolder, std::FILE* err) {
    PrintedMessages messages(err);
    // No sets found in the folder counts as failure without calling the install; only a Completed
    // outcome returns true.
    const QList<CardSet> sets = scanCardSets(folder).sets;
    return !sets.isEmpty() &&
           installCardSets(folder, gameFolder, sets, messages, {}) == InstallOutcome::Completed;
}

} // namespace

MakeSetCommand parseMakeSetCommand(const QStringList& arguments) {
    MakeSetCommand command;
    MakeSetArguments values;
    bool hasName = false;
    bool hasFrom = false;
    // Starts at 1 to skip the program name. A later error overwrites an earlier one, so only the
    // last problem found is reported.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString option = arguments[i];
        QString value;
        bool inline_ = false;
        // Splits "--to=/sets" into option "--to" and value "/sets"; the split is made only for a
        // dash-led argument whose "=" comes after its first character.
        if (const qsizetype equals = option.indexOf(u'='); option.startsWith(u'-') && equals > 0) {
            value = option.mid(equals + 1);
            option = option.left(equals);
            inline_ = true;
        }
        if (option == Install) {
            // The flag is still set even when this error is recorded.
            if (inline_)
                command.error = QStringLiteral("--install takes no value");
            values.install = true;
            continue;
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
            // The next argument is taken whatever it is: for "--make-set --from x" the name
            // becomes "--from", "x" is skipped, and the error becomes "needs --from FOLDER".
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
    // Without --make-set, any of the other three options is a usage error. asked is then true with
    // arguments left empty, so the caller reports the error instead of opening the window; with
    // none of them, asked stays false and the error stays empty.
    if (!command.asked) {
        if (hasFrom || !values.to.isEmpty() || values.install)
            command.error = QStringLiteral("--from, --to and --install go with --make-set");
        command.asked = hasFrom || !values.to.isEmpty() || values.install;
        return command;
    }
    // Only the first missing part is reported, and only when no earlier error was recorded.
    if (command.error.isEmpty() && !hasName)
        command.error = QStringLiteral("--make-set needs a name");
    if (command.error.isEmpty() && !hasFrom)
        command.error = QStringLiteral("--make-set needs --from FOLDER");
    // arguments is filled only when there is no error, so its presence alone tells makeSetMain
    // that the command can run.
    if (command.error.isEmpty())
        command.arguments = values;
    return command;
}

bool asksToMakeSet(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"--make-set", "--from", "--to", "--install"})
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
                      QStringLiteral("The card sets folder to make the set in (default: your own "
                                     "beside the game folder, ~/.local/share/pairlo-cardsets "
                                     "for the installed game, which the window opens with \"My "
                                     "Card Sets\")."),
                      QStringLiteral("CARDSETS_FOLDER")});
    // It has no value name, so the parser treats --install as a plain flag.
    parser.addOption(
        {Install.mid(2), QStringLiteral("With --make-set: installs the set into the game folder "
                                        "once it is made (without it, install the set in the "
                                        "window: \"My Card Sets\", then \"Install These "
                                        "CardSets\").")});
}

int makeSetMain(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    installDesktopLanguage();
    // The same game folder the window would use: the one beside the program, or the player's own
    // for a system-wide install.
    const GameFolderPlace place = locateGameFolder(QCoreApplication::applicationDirPath(),
                                                   QProcessEnvironment::systemEnvironment());
    // QCoreApplication::arguments starts with the program name, which the parser skips.
    const MakeSetCommand command = parseMakeSetCommand(QCoreApplication::arguments());
    // A missing or invalid command ends here, before the photo module is loaded.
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
    QString folder;
    // The module fills folder only when it returns 0; its 1 or 2 is passed on unchanged.
    const int made = module.runMakeSet(command, place.gameFolder, stdout, stderr, &folder);
    if (made != 0)
        return made;
    // Native separators are used for display only; install receives the path as the module gave
    // it.
    const QString shown = QDir::toNativeSeparators(folder);
    if (command.arguments->install) {
        if (!installMadeSet(folder, place.gameFolder, stderr)) {
            print(stdout,
                  MakeSetTexts::tr("The card set is in %1, but it was not installed (see above).")
                      .arg(shown));
            return 1;
        }
        print(stdout,
              MakeSetTexts::tr("The card set is in %1 and is installed in the game folder %2.")
                  .arg(shown, QDir::toNativeSeparators(place.gameFolder)));
        return 0;
    }
    // Compares the cleaned parent of the new set's folder with the default card sets folder. A set
    // made in that folder's own subfolder gets the hint for the own-card-sets button; anywhere
    // else, the hint names the folder to browse to.
    const bool ownFolder =
        QDir::cleanPath(QFileInfo(folder).absolutePath()) ==
        QDir::cleanPath(QDir(defaultCardSetsFolder(place.gameFolder)).absolutePath());
    print(stdout,
          ownFolder
              ? MakeSetTexts::tr("The card set is in %1. To install it, open Pairlo Card Install, "
                                 "click \"%2\" and then \"Install These CardSets\" (or make "
                                 "it with --install next time).")
                    .arg(shown, ownCardSetsText())
              : MakeSetTexts::tr("The card set is in %1. To install it, open Pairlo Card "
                                 "Install, go to the folder %2 and click \"Install These "
                                 "CardSets\".")
                    .arg(shown, QDir::toNativeSeparators(QFileInfo(folder).absolutePath())));
    return 0;
}

} // namespace pairlo
