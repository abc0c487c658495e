// The menu commands several game windows share: How to Play, Edit INI and About.
#include "help_commands.h"

#include "items.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace pairlo {

namespace {

void tellNoEditor(GameContext& context, const QString& path) {
    context.platform.messages.error(
        QCoreApplication::translate("pairlo::HelpCommands",
                                    "The text editor could not be started for %1.")
            .arg(path));
}

// False when no program could open the file; a missing file is told here.
bool openInEditor(GameContext& context, const QString& name, bool tellFailure = true) {
    const QString path = context.platform.path(name);
    // An editor handed a missing file opens nothing or an empty page; the player would blame it.
    if (!QFileInfo(path).isFile()) {
        context.platform.messages.error(
            QCoreApplication::translate("pairlo::HelpCommands",
                                        "%1 is missing from the game folder (%2).")
                .arg(name.toUpper(), path));
        return true;
    }
    if (context.platform.launcher.openInEditor(path))
        return true;
    if (tellFailure)
        tellNoEditor(context, path);
    return false;
}

} // namespace

void openInstructions(GameContext& context) {
    // Each translation names the instructions written in its language; English is the fallback.
    const QString translated = QCoreApplication::translate(
        "pairlo::HelpCommands", "pairlo.txt", "the instructions file in this language");
    const QString name = QFileInfo::exists(context.platform.path(translated))
                             ? translated
                             : QStringLiteral("pairlo.txt");
    if (openInEditor(context, name, false))
        return;
    // Without a program for text files (a desktop without xdg-utils) the game shows the same
    // file itself: reading the rules needs no editor.
    const QString path = context.platform.path(name);
    QByteArray bytes;
    if (!readFileBytes(path, bytes)) {
        tellNoEditor(context, path);
        return;
    }
    // The files are written with Windows line ends, which a text page would show as stray marks.
    context.platform.messages.showText(
        decodeText(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
        QCoreApplication::translate("pairlo::HelpCommands", "How to Play Pairlo"));
}

void editCategoryFile(GameContext& context) {
    context.platform.messages.information(QCoreApplication::translate(
        "pairlo::HelpCommands", "NOTE:  INI Changes will not take place until you re-run this "
                                "program, or choose PLAY AGAIN at the end of this game"));
    // A missing category file is made, empty, so that the player can write the first category.
    const QString path = context.platform.path(QStringLiteral("pairlo.ini"));
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            context.platform.messages.error(
                QCoreApplication::translate("pairlo::HelpCommands",
                                            "PAIRLO.INI is missing from the game folder and could "
                                            "not be made there (%1): %2.")
                    .arg(path, file.errorString()));
            return;
        }
    }
    openInEditor(context, QStringLiteral("pairlo.ini"));
}

void showAboutWindow(GameContext& context) {
    context.windows.show(QStringLiteral("AboutWindow"));
}

} // namespace pairlo
