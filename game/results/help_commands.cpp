// The menu commands several game windows share: How to Play, Edit INI and About.
#include "help_commands.h"

namespace pairlo {

namespace {

void openInEditor(GameContext& context, const QString& name) {
    const QString path = context.platform.path(name);
    if (!context.platform.launcher.openInEditor(path))
        context.platform.messages.error(
            QStringLiteral("The text editor could not be started for %1.").arg(path));
}

} // namespace

void HowToPlay(GameContext& context) {
    openInEditor(context, QStringLiteral("pairlo.txt"));
}

void EditIni(GameContext& context) {
    context.platform.messages.information(
        QStringLiteral("NOTE:  INI Changes will not take place until you re-run this program, or "
                       "choose PLAY AGAIN at the end of this game"));
    openInEditor(context, QStringLiteral("pairlo.ini"));
}

void ShowAbout(GameContext& context) {
    context.windows.show(QStringLiteral("HelpAbout"));
}

} // namespace pairlo
