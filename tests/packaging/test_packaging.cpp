// The installed tree and the per-user install: layout, menu entries, and the player's files.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// exitCode stays -1 when the program does not finish or does not exit normally, so neither case
// can pass a check for 0 or 2; output then holds either the merged output or a note that the
// program did not finish.
struct Result {
    int exitCode = -1;
    QString output;
};

// Runs one program to its end with the given environment and returns its exit code and everything
// it printed. waitForFinished also returns false when the program cannot be started, so a missing
// program takes the same path as one that hangs for 120 seconds.
Result run(const QString& program, const QStringList& arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // Standard output and standard error go into one channel, so help texts and error messages can
    // both be read from the single string in output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Result result;
    if (!process.waitForFinished(120000)) {
        // Killing and then waiting makes sure the child has ended before the QProcess on the stack
        // is destroyed.
        process.kill();
        process.waitForFinished();
        result.output = program + " did not finish";
        return result;
    }
    // After a crash exitCode() carries no meaning, so CrashExit is mapped to -1 as well.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

// An unreadable or missing file gives an empty array, so a missing file compares equal to an empty
// one.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file was opened, truncated and every byte was written.
bool writeContents(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Only files matching the one wildcard pattern, sorted by name, so first() and last() are stable
// across runs.
QStringList names(const QString& folder, const QString& pattern) {
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

// The two programs that every per-program check iterates over, and the hicolor icon sizes expected
// both in the tree and after a per-user install.
const QStringList programs{"pairlo-game", "pairlo-card-install"};
const QList<int> iconSizes{16, 24, 32, 48, 64, 128, 256};
// The version of the newest entry of the package's changelog, without the epoch and the Debian
// revision, read here on its own rather than through the build.
QString changelogVersion() {
    // Only the first line of the changelog is read. For a head such as "pairlo (1:2.3-1)
    // unstable", the optional "\d+:" drops "1:", the lazy group stops before the last "-1", and
    // "2.3" is captured; with no epoch or revision, "(2.3)" also gives "2.3". When nothing
    // matches, captured(1) is empty.
    const QString head = QString::fromUtf8(contents(PAIRLO_CHANGELOG)).section(u'\n', 0, 0);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^\\S+ \\((?:\\d+:)?(.+?)(?:-[^-]*)?\\)")).match(head);
    return match.captured(1);
}

// The languages the programs ship, from the build's one list.
const QStringList languages = QString::fromUtf8(PAIRLO_LANGUAGES).split(u',');

} // namespace

// Two installs into one temporary folder are shared by every test. One is the "user-tree"
// component, which the per-user install script works from; the other is the full installation,
// which the layout and command-line tests read. Both are removed when the temporary folder is
// destroyed with the test object.
class TestPackaging : public QObject {
    Q_OBJECT

    QTemporaryDir temp;
    // Prefix of the "user-tree" install; holds the game folder, the card sets folder and
    // install-user.sh.
    QString tree;
    // Prefix of the install with every component; paths below it use the PAIRLO_INSTALL_* folders.
    QString system;

    // The per-user script is expected at the root of the user tree, as the installedTree rows also
    // check.
    QString installUser() const { return tree + "/install-user.sh"; }

private slots:
    // Both installs run once before any test. A failed QVERIFY here stops the whole run, since
    // every later test reads these trees.
    void initTestCase() {
        QVERIFY(temp.isValid());
        tree = temp.filePath("tree");
        // --component limits the install to the user tree, and --prefix moves it into the
        // temporary folder instead of the configured prefix.
        const Result installed =
            run(PAIRLO_CMAKE_COMMAND,
                {"--install", PAIRLO_BINARY_DIR, "--component", "user-tree", "--prefix", tree});
        QVERIFY2(installed.exitCode == 0, qPrintable(installed.output));
        system = temp.filePath("system");
        const Result systemWide =
            run(PAIRLO_CMAKE_COMMAND, {"--install", PAIRLO_BINARY_DIR, "--prefix", system});
        QVERIFY2(systemWide.exitCode == 0, qPrintable(systemWide.output));
    }

    // Each row gives a folder relative to the system prefix, a wildcard pattern, and the count
    // expected there.
    void systemLayout_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("count");
        const QString content = PAIRLO_INSTALL_CONTENTDIR;
        // The pattern "*" with an exact count of 2 proves that the games folder holds nothing
        // besides the two programs; the same holds for the modules row below.
        QTest::newRow("both programs and nothing else") << PAIRLO_INSTALL_GAMESDIR << "*" << 2;
        QTest::newRow("sound module") << PAIRLO_INSTALL_MODULEDIR << "pairlo-sound.so" << 1;
        QTest::newRow("photo module") << PAIRLO_INSTALL_MODULEDIR << "pairlo-photos.so" << 1;
        QTest::newRow("the two modules and nothing else") << PAIRLO_INSTALL_MODULEDIR << "*" << 2;
        QTest::newRow("no game program among the content") << content << "pairlo-game" << 0;
        QTest::newRow("no installer among the content") << content << "pairlo-card-install" << 0;
        QTest::newRow("no module among the content") << content << "*.so" << 0;
        QTest::newRow("settings") << content << "pairlo.cfg" << 1;
        QTest::newRow("categories") << content << "pairlo.ini" << 1;
        QTest::newRow("sounds") << content << "*.wav" << 15;
        // One instructions file in English plus one for each language in PAIRLO_LANGUAGES.
        QTest::newRow("instructions in English and every language")
            << content << "pairlo*.txt" << 1 + int(languages.size());
        QTest::newRow("card sets for the installer") << content + "/cardsets"
                                                     << "*.plc" << 3;
        QTest::newRow("menu entries") << "share/applications"
                                      << "pairlo-*.desktop" << 2;
        QTest::newRow("metainfo") << "share/metainfo"
                                  << "*.metainfo.xml" << 1;
        QTest::newRow("manual pages") << "share/man/man6"
                                      << "pairlo-*.6" << 2;
        QTest::newRow("icons") << "share/icons/hicolor/48x48/apps"
                               << "pairlo-*.png" << 2;
    }

    // QDir::System is added to QDir::Files so that entries which are not regular files are counted
    // too, and the exact counts notice them.
    void systemLayout() {
        QFETCH(QString, folder);
        QFETCH(QString, pattern);
        QFETCH(int, count);
        const QStringList found =
            QDir(system + "/" + folder).entryList({pattern}, QDir::Files | QDir::System);
        // Sounds and card sets are checked as minimums; every other row must match its count
        // exactly.
        QVERIFY2(pattern == "*.wav" || pattern == "*.plc" ? found.size() >= count
                                                          : found.size() == count,
                 qPrintable(folder + "/" + pattern + ": " + found.join(' ')));
        const QString games = PAIRLO_INSTALL_GAMESDIR;
        // For the menu row, each installed desktop entry must hold a line that is exactly "Exec="
        // followed by the absolute program path under the install prefix. The newline on each side
        // rules out quotes, arguments or a relative path.
        if (folder == "share/applications")
            for (const QString& program : programs)
                QVERIFY(contents(system + "/share/applications/" + program + ".desktop")
                            .contains("\nExec=" PAIRLO_INSTALL_PREFIX "/" + games.toUtf8() + "/" +
                                      program.toUtf8() + "\n"));
    }

    // Both answer on a terminal without any display, and refuse what they do not know.
    void commandLine_data() {
        // When the expected output ends in a newline it must equal the whole output; otherwise it
        // only has to appear somewhere in it.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        for (const QString& program : programs) {
            // --version must print exactly the program name, one blank and the changelog version,
            // e.g. "pairlo-game 2.3\n".
            QTest::addRow("%s --version", qPrintable(program))
                << program << QStringList{"--version"} << 0
                << QString(program + " " + changelogVersion() + "\n");
            QTest::addRow("%s --help", qPrintable(program))
                << program << QStringList{"--help"} << 0 << QString("--version");
            QTest::addRow("%s -h", qPrintable(program))
                << program << QStringList{"-h"} << 0 << QString("Usage:");
            // Both refusals must exit with code 2 and name the offending word.
            QTest::addRow("%s unknown option", qPrintable(program))
                << program << QStringList{"--colour"} << 2 << QString("Unknown option 'colour'");
            QTest::addRow("%s argument", qPrintable(program))
                << program << QStringList{"extra"} << 2 << QString("Unexpected argument 'extra'");
        }
    }

    // Runs the installed program with DISPLAY and WAYLAND_DISPLAY removed, so any answer it gives
    // comes without a desktop session.
    void commandLine() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        // Without a display only the offscreen platform can start the window system, which the
        // refusals need.
        if (exitCode == 0)
            environment.remove("QT_QPA_PLATFORM");
        else
            environment.insert("QT_QPA_PLATFORM", "offscreen");
        // The string literals join into one "/games-folder/" piece, so the path is the system
        // prefix, the games folder and the program name.
        const Result result =
            run(system + "/" PAIRLO_INSTALL_GAMESDIR "/" + program, arguments, environment);
        QCOMPARE(result.exitCode, exitCode);
        // Example: the "--version" row expects "pairlo-game 2.3\n" and is compared whole, while
        // the "--help" row expects "--version" and only has to contain it.
        QVERIFY2(output.endsWith('\n') ? result.output == output : result.output.contains(output),
                 qPrintable(result.output));
    }

    // The package's changelog names the version: --version answers it (above), the installed
    // manual pages carry it in their title line, and the metainfo's newest release is it.
    void manualPagesAndMetainfoCarryTheChangelogsVersion() {
        // Checked first because an empty version would otherwise let the metainfo comparison pass
        // when no release element is found.
        QVERIFY(!changelogVersion().isEmpty());
        for (const QString& program : programs) {
            const QString page =
                QString::fromUtf8(contents(system + "/share/man/man6/" + program + ".6"));
            // The .TH title line is expected as the page's second line, at index 1.
            const QString title = page.section(u'\n', 1, 1);
            // For pairlo-game the title must start with `.TH PAIRLO-GAME 6 "` and carry the
            // version as the quoted `"Pairlo 2.3"` field.
            QVERIFY2(title.startsWith(".TH " + program.toUpper() + " 6 \"") &&
                         title.contains(" \"Pairlo " + changelogVersion() + "\" "),
                     qPrintable(title));
            // Any "@PAIRLO_" left in the page would be a placeholder that was never filled in.
            QVERIFY2(!page.contains("@PAIRLO_"), qPrintable(program));
        }
        const QString metainfo = QString::fromUtf8(
            contents(system + "/share/metainfo/io.github.pairlo.pairlo.metainfo.xml"));
        // match() finds the first release element, and the test requires that first one to carry
        // the changelog version.
        const QRegularExpressionMatch newest =
            QRegularExpression(QStringLiteral("<release version=\"([^\"]+)\"")).match(metainfo);
        QCOMPARE(newest.captured(1), changelogVersion());
    }

    // The manual page documents every option --help lists, and no option --help does not.
    void manualPagesMatchTheHelp_data() {
        QTest::addColumn<QString>("program");
        for (const QString& program : programs)
            QTest::newRow(qPrintable(program)) << program;
    }
    // Compares the option names in the --help output with the tags of the manual page's OPTIONS
    // section, in both directions, and reports every difference at once.
    void manualPagesMatchTheHelp() {
        QFETCH(QString, program);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        const Result help =
            run(system + "/" PAIRLO_INSTALL_GAMESDIR "/" + program, {"--help"}, environment);
        QCOMPARE(help.exitCode, 0);
        // The lookbehind rejects a dash that follows a letter, digit, underscore or dash, so
        // "-card" inside "pairlo-card-install" is not taken for an option.
        const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
        // Qt lists each option in a column of its own: "  -h, --help    Displays ...".
        const QRegularExpression optionColumn(QStringLiteral("^\\s+(-\\S.*?)(\\s{2,}|$)"));
        QSet<QString> listed;
        // Lines that are not option lines leave captured(1) empty, and globalMatch finds nothing
        // in an empty string. Because the description after two or more blanks is cut off, options
        // mentioned inside a description are not counted. Example: "  -h, --help    Displays help"
        // yields "-h" and "--help".
        for (const QString& line : help.output.split(u'\n')) {
            const QRegularExpressionMatch column = optionColumn.match(line);
            for (const auto& match : option.globalMatch(column.captured(1)))
                listed.insert(match.captured());
        }
        QVERIFY2(listed.contains("--version"), qPrintable(help.output));

        // The tags of the OPTIONS section, with groff's "\-" made plain.
        const QString page = QString::fromUtf8(contents(PAIRLO_PACKAGING_DIR "/" + program + ".6"));
        // The text after ".SH OPTIONS\n" up to the next section heading is taken from the page in
        // the packaging folder, not from the installed copy.
        const QString options = page.section(QStringLiteral(".SH OPTIONS\n"), 1)
                                    .section(QStringLiteral("\n.SH "), 0, 0);
        // An empty result means the page has no OPTIONS section at all.
        QVERIFY(!options.isEmpty());
        QSet<QString> documented;
        const QStringList lines = options.split(u'\n');
        // The loop stops one line early so the line after a ".TP" always exists. That line is the
        // tag, and "\-\-version" in it becomes "--version" before matching.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            if (lines[i] == u".TP")
                for (const auto& match :
                     option.globalMatch(QString(lines[i + 1]).replace(QStringLiteral("\\-"), "-")))
                    documented.insert(match.captured());
        QVERIFY(documented.contains("--version"));
        // Each mismatch records which side lacks the option. The list is sorted because QSet
        // iterates in no fixed order, so the failure message stays the same from run to run.
        QStringList missing;
        for (const QString& name : listed)
            if (!documented.contains(name))
                missing << name + " (not in the manual page)";
        for (const QString& name : documented)
            if (!listed.contains(name))
                missing << name + " (not in --help)";
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    // The installed installer, started by a player for the first time, makes their game folder
    // from the shared content before its window opens.
    void installedProgramMakesThePlayersFolder() {
        // A fresh HOME without XDG_DATA_HOME puts the player's folder at HOME/.local/share/pairlo,
        // and the offscreen platform lets the installer's window open without a display.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.remove("XDG_DATA_HOME");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(system + "/" PAIRLO_INSTALL_GAMESDIR "/pairlo-card-install", {});
        QVERIFY(process.waitForStarted());
        const QString game = home.filePath(".local/share/pairlo");
        const QString shared = system + "/" PAIRLO_INSTALL_CONTENTDIR;
        // The .pairlo-shared marker is taken as the sign that the folder is complete. The process
        // is killed afterwards because its window would otherwise keep it running.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(game + "/.pairlo-shared"), 30000);
        process.kill();
        process.waitForFinished();
        // pairlo.ini must be a real copy with the same bytes, not a link, while every shared
        // picture must be a link to the shared file. canonicalFilePath resolves any links in the
        // shared path so it can be compared with the link's absolute target.
        QCOMPARE(contents(game + "/pairlo.ini"), contents(shared + "/pairlo.ini"));
        QVERIFY(!QFileInfo(game + "/pairlo.ini").isSymLink());
        const QStringList pictures = names(shared, "*.gif");
        QVERIFY(!pictures.isEmpty());
        for (const QString& picture : pictures)
            QCOMPARE(QFileInfo(game + "/" + picture).symLinkTarget(),
                     QFileInfo(shared + "/" + picture).canonicalFilePath());
    }

    // Rows name a folder relative to the user tree, a pattern, and the minimum number of files
    // that must match.
    void installedTree_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("atLeast");
        QTest::newRow("game program in the game folder") << "pairlo"
                                                         << "pairlo-game" << 1;
        QTest::newRow("installer in the game folder") << "pairlo"
                                                      << "pairlo-card-install" << 1;
        QTest::newRow("photo module in the game folder") << "pairlo"
                                                         << "pairlo-photos.so" << 1;
        QTest::newRow("preferences file") << "pairlo"
                                          << "pairlo.cfg" << 1;
        QTest::newRow("category file") << "pairlo"
                                       << "pairlo.ini" << 1;
        QTest::newRow("instructions") << "pairlo"
                                      << "pairlo.txt" << 1;
        QTest::newRow("all fifteen sounds") << "pairlo"
                                            << "*.wav" << 15;
        QTest::newRow("card covers") << "pairlo"
                                     << "blank*.gif" << 1;
        QTest::newRow("pictures for a large board") << "pairlo"
                                                    << "*.gif" << 21;
        QTest::newRow("distribution card sets") << "pairlo-cardsets"
                                                << "*.plc" << 3;
        QTest::newRow("card set pictures") << "pairlo-cardsets"
                                           << "*.gif" << 21;
        QTest::newRow("per-user install script") << "."
                                                 << "install-user.sh" << 1;
        QTest::newRow("metainfo") << "share/metainfo"
                                  << "*.metainfo.xml" << 1;
        QTest::newRow("menu entry templates") << "share/pairlo"
                                              << "*.desktop.in" << 2;
        // One row per icon size, each expecting both programs' icons.
        for (int size : iconSizes)
            QTest::addRow("icons %dx%d", size, size)
                << QStringLiteral("share/icons/hicolor/%1x%1/apps").arg(size) << "pairlo-*.png"
                << 2;
    }

    void installedTree() {
        QFETCH(QString, folder);
        QFETCH(QString, pattern);
        QFETCH(int, atLeast);
        const QStringList found = names(tree + "/" + folder, pattern);
        QVERIFY2(
            found.size() >= atLeast,
            qPrintable(QStringLiteral("%1/%2: %3 found").arg(folder, pattern).arg(found.size())));
    }

    // Every icon in the tree must have exactly the size its folder names. A file that cannot be
    // read gives a null image of size 0x0 and fails the comparison.
    void iconsHaveTheirSize() {
        for (int size : iconSizes) {
            for (const QString& program : programs) {
                const QString path = QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/%3.png")
                                         .arg(tree)
                                         .arg(size)
                                         .arg(program);
                const QImage icon(path);
                QCOMPARE(icon.size(), QSize(size, size));
            }
        }
    }

    // Qt comes from the system; a search path into the build tree would break a copied folder.
    void programsCarryNoSearchPath() {
        // readelf -d prints the dynamic section; any RPATH or RUNPATH entry there makes the test
        // fail.
        for (const QString& program : programs) {
            const QString path = tree + "/pairlo/" + program;
            QVERIFY(QFileInfo(path).isExecutable());
            const Result dynamic = run("readelf", {"-d", path});
            QCOMPARE(dynamic.exitCode, 0);
            QVERIFY2(!dynamic.output.contains("RPATH") && !dynamic.output.contains("RUNPATH"),
                     qPrintable(dynamic.output));
        }
    }

    // Expected Exec lines follow the desktop entry rules: a path with blanks or special characters
    // is quoted, "%" is doubled, and inside quotes "$", `"`, "`" and "\" get a backslash, which is
    // then doubled once more by the general string escaping. So "$" becomes `\\$` and "\" becomes
    // four backslashes.
    void execLineQuoting_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("execLine");
        QTest::newRow("plain path stays bare") << "/opt/pairlo/pairlo/pairlo-game"
                                               << "Exec=/opt/pairlo/pairlo/pairlo-game";
        QTest::newRow("blanks are quoted") << "/home/ann lee/pairlo/pairlo-game"
                                           << "Exec=\"/home/ann lee/pairlo/pairlo-game\"";
        QTest::newRow("percent is doubled") << "/srv/100%/pairlo-game"
                                            << "Exec=/srv/100%%/pairlo-game";
        QTest::newRow("dollar, quote and backtick are escaped")
            << "/tmp/a$b\"c`d/pairlo-game"
            << "Exec=\"/tmp/a\\\\$b\\\\\"c\\\\`d/pairlo-game\"";
        QTest::newRow("backslash is escaped twice") << "/tmp/a\\b/pairlo-game"
                                                    << "Exec=\"/tmp/a\\\\\\\\b/pairlo-game\"";
    }

    // Every shipped language names and describes both programs in the menus and the software
    // centre.
    void desktopTextsInEveryLanguage() {
        // The templates in the packaging folder must hold, for each language, the keys at the
        // start of a line, e.g. "\nComment[de]=" for the language "de".
        for (const QString& program : programs) {
            const QByteArray entry = contents(PAIRLO_PACKAGING_DIR "/" + program + ".desktop.in");
            for (const QString& language : languages)
                for (const char* key : {"GenericName", "Comment", "Keywords"})
                    QVERIFY2(
                        entry.contains(QStringLiteral("\n%1[%2]=").arg(key, language).toUtf8()),
                        qPrintable(program + ": " + key + "[" + language + "]"));
        }
        // The metainfo source needs a summary element and a paragraph element for each language,
        // e.g. `<summary xml:lang="de">`.
        const QByteArray metainfo =
            contents(PAIRLO_PACKAGING_DIR "/io.github.pairlo.pairlo.metainfo.xml");
        for (const QString& language : languages)
            for (const char* element : {"<summary", "<p"})
                QVERIFY2(metainfo.contains(
                             QStringLiteral("%1 xml:lang=\"%2\">").arg(element, language).toUtf8()),
                         qPrintable(element + QStringLiteral(" ") + language));
    }

    // Runs the script's "entry" step on the game template with the given program path. Every row
    // writes to the same output file, and desktop-file-validate must exit 0 with no output, so
    // warnings fail the test as well as errors.
    void execLineQuoting() {
        QFETCH(QString, program);
        QFETCH(QString, execLine);
        const QString entry = temp.filePath("quoting/pairlo-game.desktop");
        const Result written =
            run("bash", {PAIRLO_INSTALL_USER_SCRIPT, "entry",
                         PAIRLO_PACKAGING_DIR "/pairlo-game.desktop.in", entry, program});
        QVERIFY2(written.exitCode == 0, qPrintable(written.output));
        const QStringList lines = QString::fromUtf8(contents(entry)).split('\n');
        // The expected Exec line must appear as one whole line of the written entry.
        QVERIFY(lines.contains(execLine));
        const Result valid = run("desktop-file-validate", {entry});
        QVERIFY2(valid.exitCode == 0 && valid.output.trimmed().isEmpty(), qPrintable(valid.output));
    }

    // The data folder is either set through XDG_DATA_HOME or left to its default under HOME; the
    // third row puts a blank into the home path.
    void userInstallKeepsThePlayersFiles_data() {
        QTest::addColumn<bool>("useXdgDataHome");
        QTest::addColumn<QString>("home");
        QTest::newRow("XDG data folder") << true << "home";
        QTest::newRow("default data folder in the home folder") << false << "home";
        QTest::newRow("home folder with blanks in its path") << false << "my home";
    }

    void userInstallKeepsThePlayersFiles() {
        QFETCH(bool, useXdgDataHome);
        QFETCH(QString, home);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString homePath = root.filePath(home);
        QVERIFY(QDir().mkpath(homePath));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", homePath);
        // With XDG_DATA_HOME unset, the data folder expected is HOME/.local/share.
        QString data = homePath + "/.local/share";
        if (useXdgDataHome) {
            data = root.filePath("data");
            environment.insert("XDG_DATA_HOME", data);
        } else {
            environment.remove("XDG_DATA_HOME");
        }
        const QString game = data + "/pairlo";

        // After the first install, both programs must be executable in the game folder, and each
        // must have a valid menu entry and icons at every size under the data folder.
        Result step = run("bash", {installUser(), "install"}, environment);
        QVERIFY2(step.exitCode == 0, qPrintable(step.output));
        for (const QString& program : programs) {
            QVERIFY(QFileInfo(game + "/" + program).isExecutable());
            const QString entry = data + "/applications/" + program + ".desktop";
            const QString text = QString::fromUtf8(contents(entry));
            // The game path is escaped because it may contain blanks or dots, and the quotes are
            // optional because only a path such as the one under "my home" needs them.
            const QRegularExpression exec(
                "^Exec=\"?" + QRegularExpression::escape(game + "/" + program) + "\"?$",
                QRegularExpression::MultilineOption);
            QVERIFY2(exec.match(text).hasMatch(), qPrintable(text));
            QVERIFY(text.contains("Categories=Game;CardGame;"));
            const Result valid = run("desktop-file-validate", {entry});
            QVERIFY2(valid.exitCode == 0 && valid.output.trimmed().isEmpty(),
                     qPrintable(valid.output));
            for (int size : iconSizes)
                QVERIFY(QFile::exists(QStringLiteral("%1/icons/hicolor/%2x%2/apps/%3.png")
                                          .arg(data)
                                          .arg(size)
                                          .arg(program)));
        }
        const QByteArray metainfo =
            contents(data + "/metainfo/io.github.pairlo.pairlo.metainfo.xml");
        QVERIFY(
            metainfo.contains("<launchable type=\"desktop-id\">pairlo-game.desktop</launchable>"));
        // Every card set shipped in the tree is expected in the data folder; only the first one is
        // checked.
        const QStringList cardSets = names(tree + "/pairlo-cardsets", "*.plc");
        QVERIFY(!cardSets.isEmpty() &&
                QFile::exists(data + "/pairlo-cardsets/" + cardSets.first()));

        // The player changes settings and categories, adds a picture and replaces a shipped one.
        const QStringList shippedPictures = names(game, "*.gif");
        // At least two shipped pictures are needed so that the replaced picture (first by name)
        // and the untouched one (last) are different files.
        QVERIFY(shippedPictures.size() >= 2);
        const QString replaced = shippedPictures.first();
        const QString untouched = shippedPictures.last();
        // These files are written after the install, so the script sees them as the player's own.
        // They include new pictures, one with an upper-case name, and a player's copy of a shipped
        // picture.
        const QMap<QString, QByteArray> players{{"pairlo.cfg", "\"PLYRS=3\"\r\n"},
                                                {"pairlo.ini", "\"CATEGORY=Mine.mine\"\r\n"},
                                                {"mine01.gif", "GIF89a mine"},
                                                {"MINE02.GIF", "GIF89a mine too"},
                                                {replaced, "GIF89a replaced"}};
        for (auto file = players.cbegin(); file != players.cend(); ++file)
            QVERIFY(writeContents(game + "/" + file.key(), file.value()));

        // After uninstall, every player file must still hold the bytes written above, while the
        // untouched shipped picture, the sounds, the programs, the menu entries, the icons and the
        // card sets folder are gone.
        step = run("bash", {installUser(), "uninstall"}, environment);
        QVERIFY2(step.exitCode == 0, qPrintable(step.output));
        for (auto file = players.cbegin(); file != players.cend(); ++file)
            QCOMPARE(contents(game + "/" + file.key()), file.value());
        QVERIFY(!QFile::exists(game + "/" + untouched));
        QVERIFY(names(game, "*.wav").isEmpty());
        for (const QString& program : programs) {
            QVERIFY(!QFile::exists(game + "/" + program));
            QVERIFY(!QFile::exists(data + "/applications/" + program + ".desktop"));
            QVERIFY(!QFile::exists(data + "/icons/hicolor/48x48/apps/" + program + ".png"));
        }
        QVERIFY(!QFile::exists(data + "/pairlo-cardsets"));
        // The count includes hidden files, so exactly the five player files may remain; any
        // leftover file, such as a marker, fails this check.
        QCOMPARE(QDir(game).entryList(QDir::Files | QDir::Hidden).size(), players.size());

        // A new install brings the game back around the player's files.
        step = run("bash", {installUser(), "install"}, environment);
        QVERIFY2(step.exitCode == 0, qPrintable(step.output));
        for (auto file = players.cbegin(); file != players.cend(); ++file)
            QCOMPARE(contents(game + "/" + file.key()), file.value());
        QCOMPARE(contents(game + "/" + untouched), contents(tree + "/pairlo/" + untouched));
        QVERIFY(QFileInfo(game + "/pairlo-game").isExecutable());

        // Installing over an installed game keeps them as well.
        step = run("bash", {installUser(), "install"}, environment);
        QVERIFY2(step.exitCode == 0, qPrintable(step.output));
        QCOMPARE(contents(game + "/" + replaced), players.value(replaced));
        QCOMPARE(contents(game + "/pairlo.cfg"), players.value("pairlo.cfg"));
    }
};

// The test runs under a QCoreApplication; every window it checks on belongs to a child process.
QTEST_GUILESS_MAIN(TestPackaging)
#include "test_packaging.moc"
