// The player's language: which translation the programs show, chosen from the desktop's languages.
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace pairlo {

namespace {

const QString Folder = QStringLiteral(":/i18n");
const QString TranslatorName = QStringLiteral("pairlo-translator");

bool isEnglish(const QString& tag) {
    return tag == QLatin1String("C") || tag == QLatin1String("POSIX") ||
           tag.section(QLatin1Char('_'), 0, 0) == QLatin1String("en");
}

void removeTranslations() {
    QCoreApplication* application = QCoreApplication::instance();
    for (QTranslator* translator :
         application->findChildren<QTranslator*>(TranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

bool install(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(TranslatorName);
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QStringList shippedLanguages() {
    QStringList languages;
    for (const QString& name : QDir(Folder).entryList({QStringLiteral("pairlo_*.qm")}))
        languages.append(name.mid(7, name.size() - 10));
    return languages;
}

QString chooseLanguage(const QStringList& preferred, const QStringList& shipped) {
    for (QString tag : preferred) {
        tag.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (isEnglish(tag))
            return QString();
        if (shipped.contains(tag))
            return tag;
        // "de_Latn_DE" and "de_DE" are German; "pt" is the Portuguese there is.
        const QString language = tag.section(QLatin1Char('_'), 0, 0);
        const QString region = tag.section(QLatin1Char('_'), -1);
        if (shipped.contains(language + QLatin1Char('_') + region))
            return language + QLatin1Char('_') + region;
        if (shipped.contains(language))
            return language;
        for (const QString& candidate : shipped)
            if (candidate.startsWith(language + QLatin1Char('_')))
                return candidate;
    }
    return QString();
}

bool installTranslations(const QString& language) {
    removeTranslations();
    QLocale::setDefault(QLocale::system());
    if (language.isEmpty())
        return true;
    if (!install(QStringLiteral("pairlo_") + language, Folder))
        return false;
    // Dates and month names follow the language the windows speak.
    QLocale::setDefault(QLocale(language));
    // Qt's own texts (Yes, No, OK) where the system carries their translation.
    install(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}

void installDesktopLanguage() {
    const QStringList preferred = QLocale::system().uiLanguages();
    // The common case decides before any translation file is looked at.
    if (preferred.isEmpty() || isEnglish(QString(preferred.first()).replace('-', '_')))
        return;
    installTranslations(chooseLanguage(preferred, shippedLanguages()));
}

} // namespace pairlo
