// The translation files: finished, true to their sources' placeholders and access keys, in step
// with the code; and which language the desktop's preferences choose.
#include "language.h"
#include "ts_file.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace pairlo;
using namespace pairlo::testing;

namespace {

// Every language the programs ship, from the build's one list, in alphabetical order.
const QStringList Languages = [] {
    // The build hands over one comma-separated list, so "de,fr" becomes ["de","fr"]; sorting lets
    // everyLanguageIsBuiltIn compare it directly with the sorted list the code reports.
    QStringList languages = QString::fromUtf8(PAIRLO_LANGUAGES).split(u',');
    languages.sort();
    return languages;
}();

QString tsPath(const QString& language) {
    return QStringLiteral(PAIRLO_SOURCE_DIR "/translations/pairlo_%1.ts").arg(language);
}

// Collects every "%1", "%L2", "%n" or "%Ln" in a text and sorts them, so a translation may reorder
// its values: "%1 of %2" and "%2 de %1" both give ["%1","%2"].
QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%L?[0-9]+|%L?n"));
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// The characters that follow a single "&" ("&&" is a plain ampersand).
QString accessKeys(const QString& text) {
    // For "&Save && Quit" the result is "S": the single "&" yields 'S', and the "&&" pair is
    // stepped over whole. A lone "&" at the very end has no following character and yields
    // nothing.
    QString keys;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            keys.append(text[i + 1]);
        // Skipping the character after any "&" keeps the second "&" of "&&" from being read as the
        // start of a new key.
        ++i;
    }
    return keys;
}

QString describe(const TsMessage& message) {
    return QStringLiteral("%1 \"%2\" -> \"%3\"")
        .arg(message.context, message.source, message.translation);
}

// How many plural forms Qt gives a language: lupdate makes a message with a count for it, with one
// empty form for each.
int pluralForms(const QString& language) {
    // The folder and the files lupdate writes into it are removed when this function returns. Any
    // failure returns -1, which fails the check that follows the call in filesAreFinished.
    QTemporaryDir folder;
    QFile source(folder.filePath(QStringLiteral("count.cpp")));
    if (!source.open(QIODevice::WriteOnly))
        return -1;
    source.write("QT_TRANSLATE_N_NOOP(\"count\", \"%n cards\");\n");
    source.close();
    const QString ts = folder.filePath(QStringLiteral("count.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(PAIRLO_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-target-language"), language,
                   source.fileName(), QStringLiteral("-ts"), ts});
    if (!lupdate.waitForFinished(60000))
        return -1;
    const TsFile made = readTsFile(ts);
    // Only the first message's form count is taken. lupdate gives it as many empty forms as the
    // target language has plural forms.
    return made.messages.isEmpty() ? -1 : int(made.messages.first().forms.size());
}

} // namespace

class TranslationFilesTest : public QObject {
    Q_OBJECT
private slots:
    void everyLanguageIsBuiltIn() {
        QStringList shipped = shippedLanguages();
        shipped.sort();
        QCOMPARE(shipped, Languages);
    }

    // One row per shipped language. instructionsInEveryLanguage_data reuses these rows.
    void filesAreFinished_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void filesAreFinished() {
        QFETCH(QString, language);
        const TsFile ts = readTsFile(tsPath(language));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QCOMPARE(ts.language, language);
        // A file that parses but holds only a handful of messages is treated as broken.
        QVERIFY(ts.messages.size() > 50);
        // Every fault is collected first and reported together at the end, so one run lists all
        // the problems in a file rather than stopping at the first.
        QStringList faults;
        const int forms = pluralForms(language);
        QVERIFY(forms >= 1);
        for (const TsMessage& message : ts.messages) {
            // A message with a count has every plural form of the language, none empty, each with
            // the count and the other placeholders of its source.
            if (message.numerus) {
                // The expected count comes from lupdate itself, so a language with three forms,
                // for example, must supply all three.
                if (message.forms.size() != forms)
                    faults << QStringLiteral("%1 plural forms instead of %2: ")
                                      .arg(message.forms.size())
                                      .arg(forms) +
                                  describe(message);
                // A form may say its count in words ("one card"), but keeps the other values.
                const auto values = [](const QString& text) {
                    QStringList found = placeholders(text);
                    // Both "%n" and "%Ln" end in 'n', so removing them drops only the count: "%n
                    // cards in %1" leaves ["%1"].
                    found.removeIf([](const QString& p) { return p.endsWith(u'n'); });
                    return found;
                };
                for (const QString& form : message.forms)
                    if (form.trimmed().isEmpty() || values(form) != values(message.source))
                        faults << QStringLiteral("plural form \"%1\": ").arg(form) +
                                      describe(message);
            }
            // A type marks the message unfinished, obsolete or vanished. The else branch means an
            // unfinished, empty message is reported once, not twice.
            if (!message.type.isEmpty())
                faults << message.type + QStringLiteral(": ") + describe(message);
            else if (message.translation.trimmed().isEmpty())
                faults << QStringLiteral("empty: ") + describe(message);
            // This check runs for every message. For a message with a count, readTsFile puts the
            // last plural form in translation, so that form must keep the count as well.
            if (placeholders(message.source) != placeholders(message.translation))
                faults << QStringLiteral("placeholders: ") + describe(message);
            const QString sourceKeys = accessKeys(message.source);
            const QString keys = accessKeys(message.translation);
            // The key counts must match and every key must be a letter or digit. "&Open" →
            // "&Ouvrir" passes, while a translation with no "&", or with "& " (a space as key),
            // fails.
            if (sourceKeys.size() != keys.size() ||
                !std::all_of(keys.begin(), keys.end(),
                             [](QChar c) { return c.isLetterOrNumber(); }))
                faults << QStringLiteral("access key: ") + describe(message);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // English has a file only for its plural forms: "1 card", "2 cards".
    void englishPluralForms() {
        const TsFile ts = readTsFile(tsPath(QStringLiteral("en")));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QVERIFY(!ts.messages.isEmpty());
        for (const TsMessage& message : ts.messages) {
            // Every English message is a finished count message with two forms, and its second
            // (plural) form must equal the source text.
            QVERIFY2(message.numerus && message.type.isEmpty() && message.forms.size() == 2,
                     qPrintable(describe(message)));
            QCOMPARE(message.forms[1], message.source);
        }
        // Installing the empty choice is expected to succeed and still apply the English plural
        // forms. With 1 the source "%Ln attempts" becomes "1 attempt"; with 7 it becomes "7
        // attempts".
        QVERIFY(installTranslations(QString()));
        QCOMPARE(QCoreApplication::translate("pairlo::BestGamesWindow", "%Ln attempts", nullptr, 1),
                 QStringLiteral("1 attempt"));
        QCOMPARE(QCoreApplication::translate("pairlo::BestGamesWindow", "%Ln attempts", nullptr, 7),
                 QStringLiteral("7 attempts"));
    }

    // A text added to or dropped from the code without running lupdate shows up as an unfinished
    // or a vanished message when lupdate runs over a copy of the files.
    void filesAreInStepWithTheCode() {
        QTemporaryDir copies;
        QVERIFY(copies.isValid());
        // Dropping locations keeps line references out of the copies. The extensions option limits
        // the scan to .cpp and .h files in the three source folders.
        QStringList arguments = {QStringLiteral("-silent"), QStringLiteral("-locations"),
                                 QStringLiteral("none"), QStringLiteral("-extensions"),
                                 QStringLiteral("cpp,h")};
        for (const char* folder : {"platform", "game", "installer"})
            arguments << QStringLiteral(PAIRLO_SOURCE_DIR "/") + QLatin1String(folder);
        arguments << QStringLiteral("-ts");
        for (const QString& language : Languages) {
            const QString copy = copies.filePath(QFileInfo(tsPath(language)).fileName());
            // lupdate rewrites the files it is given, so it runs over copies and leaves the tree's
            // files untouched.
            QVERIFY(QFile::copy(tsPath(language), copy));
            // Gives the owner read and write on each copy, so lupdate can write it even when the
            // original was read-only.
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            arguments << copy;
        }
        QProcess lupdate;
        lupdate.start(QStringLiteral(PAIRLO_LUPDATE), arguments);
        QVERIFY(lupdate.waitForFinished(120000));
        // A timeout or a nonzero exit fails the test before any copy is read.
        QCOMPARE(lupdate.exitCode(), 0);
        QStringList faults;
        for (const QString& language : Languages) {
            const TsFile ts = readTsFile(copies.filePath(QFileInfo(tsPath(language)).fileName()));
            // After the update, a text new in the code appears as unfinished and a removed one as
            // vanished. Any type at all counts as a fault.
            for (const TsMessage& message : ts.messages)
                if (!message.type.isEmpty())
                    faults << language + QStringLiteral(" ") + message.type + QStringLiteral(": ") +
                                  describe(message);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Each translation names its own instructions file, and the build writes it.
    void instructionsInEveryLanguage_data() { filesAreFinished_data(); }
    void instructionsInEveryLanguage() {
        QFETCH(QString, language);
        QTranslator translator;
        // Loads the compiled translation from the resources, not the .ts file, so this also checks
        // that the build embedded it.
        QVERIFY(translator.load(QStringLiteral(":/i18n/pairlo_") + language));
        // The third argument is the disambiguation comment, which must match the one the message
        // was written with, or the source text is returned unchanged.
        const QString name = translator.translate("pairlo::HelpCommands", "pairlo.txt",
                                                  "the instructions file in this language");
        // For "de" the expected name is "pairlo-de.txt". The file must exist in the game folder,
        // begin with "PAIRLO - " and run past 4000 bytes.
        QCOMPARE(name, QStringLiteral("pairlo-%1.txt").arg(language));
        QFile file(QDir(QStringLiteral(PAIRLO_GAME_DIR)).filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("PAIRLO - "));
        QVERIFY(text.size() > 4000);
    }

    void chooseLanguage_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("chosen");
        // Each row gives preferences in order and the expected result; an empty result means no
        // translation.
        QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
        QTest::newRow("language without region") << QStringList{"fr"} << "fr";
        QTest::newRow("another region of a language") << QStringList{"es-MX"} << "es";
        QTest::newRow("Brazilian Portuguese")
            << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
        // Any Portuguese preference gets pt_BR, since that is the only Portuguese in the list.
        QTest::newRow("Portuguese takes the one there is") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("script in the middle") << QStringList{"nl-Latn-BE"} << "nl";
        // English is not in the shipped list, yet as the first preference it wins over a later
        // shipped one ("en-GB" before "de").
        QTest::newRow("English") << QStringList{"en-US", "en"} << "";
        QTest::newRow("English before a shipped language") << QStringList{"en-GB", "de"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        // Unshipped preferences are passed over until a shipped one turns up: "sv-SE" is skipped
        // and "it-IT" gives "it".
        QTest::newRow("unshipped, then shipped") << QStringList{"sv-SE", "it-IT"} << "it";
        QTest::newRow("unshipped only") << QStringList{"sv-SE", "sv"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
        QTest::newRow("simplified Chinese script") << QStringList{"zh-Hans"} << "zh_CN";
        QTest::newRow("traditional Chinese script") << QStringList{"zh-Hant"} << "zh_TW";
        QTest::newRow("script before the region") << QStringList{"zh-Hant-HK"} << "zh_TW";
        QTest::newRow("Taiwan") << QStringList{"zh-TW"} << "zh_TW";
        QTest::newRow("Hong Kong") << QStringList{"zh-HK"} << "zh_TW";
        QTest::newRow("Singapore") << QStringList{"zh-SG"} << "zh_CN";
        QTest::newRow("Chinese alone") << QStringList{"zh"} << "zh_CN";
        // "Latn" must not be taken as a region, so "sr-Latn" matches nothing and the next
        // preference, "de", is chosen.
        QTest::newRow("a script is not a region") << QStringList{"sr-Latn", "de"} << "de";
        // Environment values such as "ru_RU.UTF-8" use an underscore and an encoding suffix and
        // must still map to "ru".
        QTest::newRow("locale names as the environment gives them")
            << QStringList{"ru_RU.UTF-8"} << "ru";
    }
    void chooseLanguage() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, chosen);
        // A fixed list, so that the rules hold whatever languages are shipped.
        const QStringList shipped = {"de", "es", "fr", "it", "nl", "pt_BR", "ru", "zh_CN", "zh_TW"};
        QCOMPARE(pairlo::chooseLanguage(preferred, shipped), chosen);
    }

    // A right-to-left language turns the windows round; English and the others keep them.
    void directionFollowsTheLanguage() {
        // The run must start left to right, so the later checks show a change and its reversal.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        // Arabic is checked only when it is shipped. Afterwards "de" and then the empty choice
        // must each set the direction back to left to right.
        if (Languages.contains(QStringLiteral("ar"))) {
            QVERIFY(installTranslations(QStringLiteral("ar")));
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        }
        QVERIFY(installTranslations(QStringLiteral("de")));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QVERIFY(installTranslations(QString()));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // The player's own choice outlasts the program and comes before the desktop's language.
    void choiceIsKeptForTheNextStart() {
        // Test mode redirects the standard locations, so storing the choice writes outside the
        // user's real settings.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(setLanguageChoice(QStringLiteral("fr")));
        QCOMPARE(languageChoice(), QStringLiteral("fr"));
        // The stored "fr" is expected to win over the desktop's language. The French text uses a
        // no-break space before "!".
        installDesktopLanguage();
        QCOMPARE(QCoreApplication::translate("pairlo::Messages", "Pairlo Error!"),
                 QStringLiteral("Erreur de Pairlo\u00a0!"));
        // Clearing the choice and installing the empty language leave later tests with the source
        // texts.
        QVERIFY(setLanguageChoice(QString()));
        QCOMPARE(languageChoice(), QString());
        QVERIFY(installTranslations(QString()));
        // Each name is written in its own language, whether or not that language is shipped.
        QCOMPARE(languageOwnName(QStringLiteral("de")), QStringLiteral("Deutsch"));
        QCOMPARE(languageOwnName(QStringLiteral("ja")), QStringLiteral("日本語"));
        QCOMPARE(languageOwnName(QStringLiteral("ar")), QStringLiteral("العربية"));
    }

    void unknownLanguageInstallsNothing() {
        // An unknown code is rejected. Installing "de" and then the empty choice shows that German
        // applies and then goes away again.
        QVERIFY(!installTranslations(QStringLiteral("xx")));
        QVERIFY(installTranslations(QStringLiteral("de")));
        QCOMPARE(QCoreApplication::translate("pairlo::Messages", "Pairlo Error!"),
                 QStringLiteral("Pairlo – Fehler!"));
        QVERIFY(installTranslations(QString()));
        QCOMPARE(QCoreApplication::translate("pairlo::Messages", "Pairlo Error!"),
                 QStringLiteral("Pairlo Error!"));
    }
};

QTEST_MAIN(TranslationFilesTest)
#include "test_translation_files.moc"
