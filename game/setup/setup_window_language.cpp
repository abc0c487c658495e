// The setup window's Language window: the player's own choice of language, taken at once.
#include "setup_window.h"

#include "language.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace pairlo {

void SetupWindow::chooseLanguage() {
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("LanguageWindow"));
    dialog.setWindowTitle(tr("Language"));
    auto* column = new QVBoxLayout(&dialog);
    auto* prompt = new QLabel(tr("Show Pairlo in:"), &dialog);
    prompt->setObjectName(QStringLiteral("languagePrompt"));
    auto* list = new QComboBox(&dialog);
    list->setObjectName(QStringLiteral("languageList"));
    prompt->setBuddy(list);
    // The desktop's language first, then every language by its own name, so that a player finds
    // theirs whatever the window speaks now.
    list->addItem(tr("Desktop language"), QString());
    QList<std::pair<QString, QString>> languages = {
        {languageOwnName(QStringLiteral("en")), QStringLiteral("en")}};
    for (const QString& language : shippedLanguages())
        languages.append({languageOwnName(language), language});
    std::sort(languages.begin(), languages.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    for (const auto& [name, language] : languages)
        list->addItem(name, language);
    list->setCurrentIndex(std::max(0, list->findData(languageChoice())));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->setObjectName(QStringLiteral("languageButtons"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    column->addWidget(prompt);
    column->addWidget(list);
    column->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted || windows().programEnded())
        return;
    const QString language = list->currentData().toString();
    if (language != languageChoice())
        switchLanguage(language);
}

void SetupWindow::switchLanguage(const QString& language) {
    // A box that shows its row's default name shows it again in the new language.
    SetupChoices choices = currentChoices();
    for (int row = 1; row <= NameBoxes; ++row)
        if (choices.names[row - 1] == defaultPlayerName(row))
            choices.names[row - 1].clear();
    const QPoint place = pos();
    Messages& messages = context.platform.messages;
    WindowRegistry& registry = windows();

    const bool kept = setLanguageChoice(language);
    if (language.isEmpty())
        installDesktopLanguage();
    else
        installTranslations(language == QLatin1String("en") ? QString() : language);
    // Every open window is made again in the new language and direction; this one goes too, so
    // nothing of it is used after this.
    for (const QString& name : registry.openNames())
        registry.reopen(name);
    auto* fresh = qobject_cast<SetupWindow*>(registry.find(QStringLiteral("SetupWindow")));
    if (fresh) {
        fresh->showChoices(choices);
        if (choices.category < fresh->categoryList->count())
            fresh->categoryList->setCurrentIndex(choices.category);
        fresh->move(place);
        fresh->raise();
        fresh->activateWindow();
    }
    if (!kept)
        messages.error(tr("The language could not be kept for the next start: the settings file "
                          "cannot be written."));
}

} // namespace pairlo
