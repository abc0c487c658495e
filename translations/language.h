// The player's language: which translation the programs show, chosen from the desktop's languages.
#pragma once

#include <QString>
#include <QStringList>

namespace pairlo {

// The languages the programs are translated into, as tags like "de" or "pt_BR".
QStringList shippedLanguages();

// The shipped language to show for the desktop's preferred languages (best first, as
// QLocale::uiLanguages() gives them), or an empty string for English. English, the C locale or
// no shipped language among the preferences all mean English; a preference for a region falls
// back to its language ("de-AT" is "de", "pt" is "pt_BR"), a script is read as a script
// ("zh-Hant" is "zh_TW", "sr-Latn" is Serbian, not a region).
QString chooseLanguage(const QStringList& preferred, const QStringList& shipped);

// Installs the programs' translation for `language` together with Qt's own (the standard buttons
// of the message boxes), replacing any installed before; English installs its plural forms only.
// False when the language is not shipped.
bool installTranslations(const QString& language);

// The language the player chose in the game's Language window, kept in the programs' own settings
// file for both programs; empty for the desktop's language.
QString languageChoice();
// False when the settings file could not be written.
bool setLanguageChoice(const QString& language);

// A language's name in that language ("Deutsch", "日本語", "Português (Brasil)").
QString languageOwnName(const QString& language);

// Shows the programs in the language the player chose, or else in the desktop's. In English only
// the small file of English plural forms is read.
void installDesktopLanguage();

} // namespace pairlo
