// The menu commands several game windows share: How to Play, Edit INI and About.
#include "help_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace pairlo {

namespace {

void openInEditor(GameContext& context, const QString& name) {
    const QString path = context.platform.path(name);
    // An editor handed a missing file opens nothing or an empty page; the player would blame it.
    if (!QFileInfo(path).isFile()) {
        context.platform.messages.error(
            QCoreApplication::translate("pairlo::HelpCommands",
                                        "%1 is missing from the game folder (%2).")
                .arg(name.toUpper(), path));
        return;
    }
    if (!context.platform.launcher.openInEditor(path))
        context.platform.messages.error(
            QCoreApplication::translate("pairlo::HelpCommands",
                                        "The text editor could not be started for %1.")
                .arg(path));
}

} // namespace

void openInstructions(GameContext& context) {
    // Each translation names the instructions written in its language; English is the fallback.
    const QString translated = QCoreApplication::translate(
        "pairlo::HelpCommands", "pairlo.txt", "the instructions file in this language");
    openInEditor(context, QFileInfo::exists(context.platform.path(translated))
                              ? translated
                              : QStringLiteral("pairlo.txt"));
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
