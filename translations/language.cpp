// The player's language: which translation the programs show, chosen from the desktop's languages.
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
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

// The programs' own settings, shared by both (not the game's pairlo.cfg, which holds the game's).
QString programSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pairlo/pairlo-settings.ini");
}
QSettings programSettings() {
    return QSettings(programSettingsPath(), QSettings::IniFormat);
}
const QString LanguageKey = QStringLiteral("language");

// Windows, menus and message boxes run right to left in Arabic, Persian and Hebrew.
void followDirection(const QString& language) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const bool rightToLeft =
        !language.isEmpty() && QLocale(language).textDirection() == Qt::RightToLeft;
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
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
    // English is the language of the code; its file holds only its plural forms.
    languages.removeAll(QStringLiteral("en"));
    return languages;
}

QString chooseLanguage(const QStringList& preferred, const QStringList& shipped) {
    for (QString tag : preferred) {
        tag.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (isEnglish(tag))
            return QString();
        if (shipped.contains(tag))
            return tag;
        // A tag is a language, then perhaps a script of four letters ("Latn", "Hant"), then
        // perhaps a region ("DE", "419"); "de_Latn_DE" is German as "de_DE" is.
        const QStringList parts = tag.split(QLatin1Char('_'), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        const QString language = parts.first();
        QString script;
        QString region;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            if (parts[i].size() == 4 && script.isEmpty() && region.isEmpty())
                script = parts[i];
            else if (region.isEmpty())
                region = parts[i].section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        }
        QStringList candidates;
        if (!region.isEmpty())
            candidates << language + QLatin1Char('_') + region;
        // Chinese is written in one of two scripts: traditional in Taiwan, Hong Kong and Macao,
        // simplified elsewhere.
        if (language == QLatin1String("zh")) {
            const bool traditional = script == QLatin1String("Hant") ||
                                     (script.isEmpty() && (region == QLatin1String("TW") ||
                                                           region == QLatin1String("HK") ||
                                                           region == QLatin1String("MO")));
            candidates << (traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN"));
        }
        candidates << language;
        for (const QString& candidate : candidates)
            if (shipped.contains(candidate))
                return candidate;
        // "pt" is the Portuguese there is.
        for (const QString& candidate : shipped)
            if (candidate.startsWith(language + QLatin1Char('_')))
                return candidate;
    }
    return QString();
}

bool installTranslations(const QString& language) {
    removeTranslations();
    QLocale::setDefault(QLocale::system());
    if (language.isEmpty()) {
        // English as the code writes it, with its plural forms ("1 card", "2 cards").
        install(QStringLiteral("pairlo_en"), Folder);
        followDirection(language);
        return true;
    }
    // The programs' own translation carries Qt's button texts too (Yes, No, OK, Cancel); Qt's
    // translation, where the system has it, is installed after it and so is asked first.
    if (!install(QStringLiteral("pairlo_") + language, Folder)) {
        followDirection(QString());
        return false;
    }
    // Dates, numbers and month names follow the language the windows speak.
    QLocale::setDefault(QLocale(language));
    install(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    followDirection(language);
    return true;
}

QString languageChoice() {
    // Read at every start before the first window, so the one line is looked for in the file
    // QSettings writes, without setting QSettings up.
    QFile file(programSettingsPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QByteArray key = LanguageKey.toLatin1() + '=';
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith(key))
            return QString::fromUtf8(line.mid(key.size())).trimmed();
    }
    return {};
}

bool setLanguageChoice(const QString& language) {
    QSettings settings = programSettings();
    if (language.isEmpty())
        settings.remove(LanguageKey);
    else
        settings.setValue(LanguageKey, language);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString languageOwnName(const QString& language) {
    // Qt would name the English of one country.
    if (language == QLatin1String("en"))
        return QStringLiteral("English");
    const QLocale locale(language);
    QString name = locale.nativeLanguageName();
    // Two Chinese and the Portuguese of Brazil are told apart by where they are written.
    if (language.contains(QLatin1Char('_')))
        name = QStringLiteral("%1 (%2)").arg(name, locale.nativeTerritoryName());
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

void installDesktopLanguage() {
    const QString chosen = languageChoice();
    if (!chosen.isEmpty() && installTranslations(chosen))
        return;
    const QStringList preferred = QLocale::system().uiLanguages();
    // The common case decides before the folder of translations is looked at.
    if (preferred.isEmpty() || isEnglish(QString(preferred.first()).replace('-', '_'))) {
        installTranslations(QString());
        return;
    }
    installTranslations(chooseLanguage(preferred, shippedLanguages()));
}

} // namespace pairlo
