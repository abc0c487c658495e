// The installer's command line for making a card set from photos without a window: the making
// itself, which the photo module runs.
#include "make_set_command.h"

#include "photo_set.h"

#include <QDir>
#include <QFileInfo>

namespace pairlo {

namespace {

void print(std::FILE* stream, const QString& line) {
    std::fputs(line.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

} // namespace

int runMakeSet(const MakeSetCommand& command, const QString& gameFolder, std::FILE* out,
               std::FILE* err, QString* madeFolder) {
    if (!command.arguments) {
        // The program's start refuses these before the module is loaded.
        print(err, QStringLiteral("pairlo-card-install: ") + command.error);
        return 2;
    }
    const MakeSetArguments& arguments = *command.arguments;
    if (!QFileInfo(arguments.from).isDir()) {
        print(err, QStringLiteral("pairlo-card-install: %1 is not a folder").arg(arguments.from));
        return 1;
    }
    SetRequest request;
    request.name = arguments.name;
    request.gameFolder = gameFolder;
    request.cardSetsFolder =
        arguments.to.isEmpty() ? defaultCardSetsFolder(gameFolder) : arguments.to;
    request.paths = photoCandidates(arguments.from);
    const MadeSet made = makeCardSet(request, {});
    for (const PassedOver& passed : made.passedOver)
        print(out,
              QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(passed.path), passed.reason));
    if (made.folder.isEmpty()) {
        print(err, QStringLiteral("pairlo-card-install: no card set made: ") + made.problem);
        return 1;
    }
    print(out, QStringLiteral("\"%1\", prefix \"%2\": %3")
                   .arg(made.name, made.prefix, boardSizesNote(made.pictures)));
    print(out, QStringLiteral("median PSNR of the pictures against the scaled photos: %1 dB")
                   .arg(made.medianPsnr, 0, 'f', 1));
    *madeFolder = made.folder;
    return 0;
}

} // namespace pairlo
