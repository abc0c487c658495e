// Spoilt, odd and oversized files of every kind the two programs read: each gives its message or
// plays on, within bounded time, without a crash, and the settings and categories stay whole.
#include "e2e/whole_game.h"
#include "robustness/file_faults.h"

#include "card_set.h"
#include "install.h"
#include "installer_window.h"
#include "items.h"
#include "sound.h"

#include <QElapsedTimer>
#include <QStringEncoder>

#include <cerrno>
#include <optional>

using namespace pairlo;
using namespace pairlo::testing;

namespace {

// What is done to the files that match a row's pattern.
enum class Spoil {
    Bytes,          // replaced by the row's bytes
    Truncate,       // cut to half its length
    Folder,         // replaced by a folder of the same name
    Missing,        // deleted
    Unreadable,     // no permissions at all
    ReadOnly,       // left as it is, made read-only
    FullDisk,       // replaced by the row's bytes; writing a file beyond 16 kB fails meanwhile
    Pipe,           // replaced by a named pipe that nobody writes to
    Dangling,       // replaced by a link to nothing
    ReadOnlyFolder, // left as it is, in a folder that takes no new files
};

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer builds run several times slower; the guard is there to catch hangs, not to time.
constexpr qint64 HangGuardMs = 120'000;
#else
constexpr qint64 HangGuardMs = 10'000;
#endif

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Bytes that hold no letter, so no key or statement can appear in them by chance.
QByteArray binaryGarbage(int size) {
    QByteArray bytes(size, '\0');
    quint32 state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        const int value = int(state >> 24);
        byte = char(value < 0x40 ? value % 0x20 : 0x80 + value % 0x80);
    }
    return bytes;
}

QByteArray hugeLines(qsizetype bytes) {
    const QByteArray line = QByteArray(98, 'z') + "\r\n";
    return line.repeated(bytes / line.size());
}

const QByteArray DefaultPreferences =
    writeItems({"catgy=0", "gsize=0", "inter=off", "timed=off", "gtime=1:00", "plyrs=1",
                "plyr1=", "plyr2=", "plyr3=", "plyr4="});
// The settings as an editor may save them: with a byte order mark, in UTF-8 or UTF-16.
QByteArray withMark(QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder(QString::fromUtf8("\"plyr1=Zoë\"\r\n\"catgy=0\"\r\n"));
}

const QByteArray MegabyteName = "plyr1=" + QByteArray(1 << 20, 'n');
const QByteArray LongName = "plyr1=" + QByteArray(64 * 1024, 'n');

// Applies a spoil to every file of the folder that matches the pattern.
bool spoil(const QString& folder, const QString& pattern, Spoil how, const QByteArray& bytes) {
    QStringList names = QDir(folder).entryList({pattern}, QDir::Files);
    if (names.isEmpty())
        names = {pattern};
    for (const QString& name : names) {
        const QString path = QDir(folder).filePath(name);
        switch (how) {
        case Spoil::Bytes:
        case Spoil::FullDisk:
            if (!writeAll(path, bytes))
                return false;
            break;
        case Spoil::ReadOnlyFolder:
            break;
        case Spoil::Pipe:
            if (!QFile::remove(path) || !makeFifo(path))
                return false;
            break;
        case Spoil::Dangling:
            if (!QFile::remove(path) || !QFile::link(path + ".gone", path))
                return false;
            break;
        case Spoil::Truncate: {
            const QByteArray whole = readAll(path);
            if (!writeAll(path, whole.left(whole.size() / 2)))
                return false;
            break;
        }
        case Spoil::Folder:
            if (!QFile::remove(path) || !QDir(folder).mkdir(name))
                return false;
            break;
        case Spoil::Missing:
            if (!QFile::remove(path))
                return false;
            break;
        case Spoil::Unreadable:
            if (!QFile::setPermissions(path, {}))
                return false;
            break;
        case Spoil::ReadOnly:
            if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup))
                return false;
            break;
        }
    }
    return true;
}

// The pipes among the folder's files, for a PipeWatch.
QList<QByteArray> pipesIn(const QString& folder) {
    QList<QByteArray> pipes;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::System)) {
        struct stat status {};
        const QByteArray path = QFile::encodeName(entry.absoluteFilePath());
        if (::lstat(path.constData(), &status) == 0 && S_ISFIFO(status.st_mode))
            pipes.append(path);
    }
    return pipes;
}

// What a spoil needs while the program runs: root held to permissions, a folder that takes no
// new files, a watch on pipes.
class SpoilScope {
public:
    SpoilScope(const QString& folder, Spoil how) : folder(folder), how(how) {
        if (how == Spoil::Unreadable || how == Spoil::ReadOnlyFolder)
            powers.emplace();
        if (how == Spoil::ReadOnlyFolder)
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (how == Spoil::Pipe)
            watch.emplace(pipesIn(folder));
    }
    ~SpoilScope() {
        if (how == Spoil::ReadOnlyFolder)
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
    }
    bool readerWasStuck() const { return watch && watch->readerWasStuck(); }

private:
    QString folder;
    Spoil how;
    std::optional<WithoutRootPowers> powers;
    std::optional<PipeWatch> watch;
};

void addSpoilColumns() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<Spoil>("how");
    QTest::addColumn<QByteArray>("bytes");
}

} // namespace

Q_DECLARE_METATYPE(Spoil)

class BadInputTest : public QObject {
    Q_OBJECT
private slots:
    void gameFiles_data();
    void gameFiles();
    void coversThatAreNoFiles_data();
    void coversThatAreNoFiles();
    void soundFiles_data();
    void soundFiles();
    void cardSetFiles_data();
    void cardSetFiles();
    void samplePictures_data();
    void samplePictures();
    void installFailures_data();
    void installFailures();
    void installPassesOverWhatIsNoPicture();
};

// The game from its start to the results of a one-player game on the Animals category.
void BadInputTest::gameFiles_data() {
    addSpoilColumns();
    // The message shown first; empty for none. A message ending in "..." is matched by its start.
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("plays");
    // Bytes the preferences file must hold after the game; empty for no check.
    QTest::addColumn<QByteArray>("keptSettings");

    const QString cfgGone = "PAIRLO.CFG not found in current directory.";
    const QString iniGone = "PAIRLO.INI not found in current directory.";
    // A file that is there but cannot be read is named (%1 stands for its path) with the reason.
    const QString notAFile = "The file %1 could not be read (it is not a file).";
    const QString denied = "The file %1 could not be read (permission denied).";
    const QString noCategory = "No valid CATEGORY statements found in PAIRLO.INI.";
    const QString notSaved = "Your settings could not be saved in PAIRLO.CFG...";
    const QString invalid =
        "Invalid CATEGORY statement found in PAIRLO.INI.  This category will be skipped.";
    const QByteArray animals = "\"category=Animals.anim\"\r\n";
    const QByteArray none;

    QTest::newRow("settings missing")
        << "pairlo.cfg" << Spoil::Missing << none << cfgGone << false << none;
    QTest::newRow("settings a folder")
        << "pairlo.cfg" << Spoil::Folder << none << notAFile << false << none;
    QTest::newRow("settings unreadable")
        << "pairlo.cfg" << Spoil::Unreadable << none << denied << false << none;
    QTest::newRow("settings empty") << "pairlo.cfg" << Spoil::Bytes << none << "" << true << none;
    QTest::newRow("settings binary garbage")
        << "pairlo.cfg" << Spoil::Bytes << binaryGarbage(4096) << "" << true << none;
    QTest::newRow("settings with NUL bytes")
        << "pairlo.cfg" << Spoil::Bytes << QByteArray("\"plyr1=A\0da\"\r\n\"gsize=0\0\"\r\n", 26)
        << "" << true << QByteArray("\"plyr1=A\0da\"\r\n\"gsize=0\"\r\n", 25);
    QTest::newRow("settings of 20 MB")
        << "pairlo.cfg" << Spoil::Bytes << DefaultPreferences + hugeLines(20 << 20) << "" << true
        << none;
    QTest::newRow("settings with a 1 MB name")
        << "pairlo.cfg" << Spoil::Bytes << "\"" + MegabyteName + "\"\r\n"
        << "" << true << "\"" + MegabyteName + "\"\r\n";
    QTest::newRow("names with quotes, commas and line ends")
        << "pairlo.cfg" << Spoil::Bytes
        << QByteArray("plyr1=Ann \"the\" Best\r\n\"plyr2=Bob, Jr.\r\nSmith\"\r\n") << "" << true
        << QByteArray("plyr1=Ann \"the\" Best\r\n\"plyr2=Bob, Jr.\r\nSmith\"\r\n");
    // Read as the mark says, and saved again in the same encoding, mark first.
    for (const auto& [name, encoding] : {std::pair{"UTF-8", QStringConverter::Utf8},
                                         std::pair{"UTF-16LE", QStringConverter::Utf16LE},
                                         std::pair{"UTF-16BE", QStringConverter::Utf16BE}}) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        QTest::addRow("settings saved as %s with a mark", name)
            << "pairlo.cfg" << Spoil::Bytes << withMark(encoding) << "" << true
            << QByteArray(encoder(QString::fromUtf8("\"plyr1=Zoë\"\r\n\"catgy=1\"\r\n")));
    }
    QTest::newRow("settings read-only")
        << "pairlo.cfg" << Spoil::ReadOnly << none
        << "Your settings could not be saved in PAIRLO.CFG (the file is read-only). The game "
           "starts all the same; the next setup shows the settings saved before."
        << true << DefaultPreferences;
    QTest::newRow("settings on a full disk")
        << "pairlo.cfg" << Spoil::FullDisk << "\"" + LongName + "\"\r\n"
        << notSaved << true << "\"" + LongName + "\"\r\n";
    // The folder takes no temporary file, so the file is written in place; nor can the saved
    // game be made there, which the player is told.
    QTest::newRow("settings writable in a read-only folder")
        << "pairlo.cfg" << Spoil::ReadOnlyFolder << none
        << "The game could not be saved in PAIRLO.SAV..." << true
        << QByteArray("\"catgy=1\"\r\n\"gsize=0\"\r\n");

    QTest::newRow("categories missing")
        << "pairlo.ini" << Spoil::Missing << none << iniGone << false << none;
    QTest::newRow("categories a folder")
        << "pairlo.ini" << Spoil::Folder << none << notAFile << false << none;
    QTest::newRow("categories unreadable")
        << "pairlo.ini" << Spoil::Unreadable << none << denied << false << none;
    QTest::newRow("categories empty")
        << "pairlo.ini" << Spoil::Bytes << none << noCategory << false << none;
    QTest::newRow("categories binary garbage")
        << "pairlo.ini" << Spoil::Bytes << binaryGarbage(4096) << noCategory << false << none;
    QTest::newRow("categories with NUL bytes")
        << "pairlo.ini" << Spoil::Bytes << QByteArray("\"category=Ani\0mals.anim\"\r\n", 26) << ""
        << true << none;
    QTest::newRow("categories with a 1 MB line")
        << "pairlo.ini" << Spoil::Bytes << QByteArray(1 << 20, 'c') + "\r\n" + animals << "" << true
        << none;
    QTest::newRow("categories of 20 MB")
        << "pairlo.ini" << Spoil::Bytes << animals + hugeLines(20 << 20) << "" << true << none;
    QTest::newRow("category names with quotes, commas and line ends")
        << "pairlo.ini" << Spoil::Bytes
        << QByteArray("category=Say \"hi\", again.anim\r\n\"category=Two\r\nlines, here.anim\"\r\n")
        << invalid << true << none;

    const QByteArray text = "not a picture at all";
    for (const char* pattern : {"anim*.gif", "blank*.gif"}) {
        const QString what = QString::fromLatin1(pattern).startsWith(u'a') ? "faces" : "covers";
        QTest::addRow("%s empty", qPrintable(what))
            << pattern << Spoil::Bytes << none << "" << true << none;
        QTest::addRow("%s truncated", qPrintable(what))
            << pattern << Spoil::Truncate << none << "" << true << none;
        QTest::addRow("%s not GIF", qPrintable(what))
            << pattern << Spoil::Bytes << text << "" << true << none;
        QTest::addRow("%s folders", qPrintable(what))
            << pattern << Spoil::Folder << none << "" << true << none;
    }
    // Fourteen of the 24 animals: the ten left are just enough for the small board.
    QTest::newRow("faces pipes") << "anim[b-m]*.gif" << Spoil::Pipe << none << "" << true << none;
    QTest::newRow("faces dangling links")
        << "anim[b-m]*.gif" << Spoil::Dangling << none << "" << true << none;
    QTest::newRow("covers pipes but one")
        << "blank[12].gif" << Spoil::Pipe << none << "" << true << none;
}

void BadInputTest::gameFiles() {
    QFETCH(QString, pattern);
    QFETCH(Spoil, how);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(bool, plays);
    QFETCH(QByteArray, keptSettings);

    WholeGame game;
    QVERIFY(game.copied);
    QVERIFY(spoil(game.folder.path(), pattern, how, bytes));
    const QByteArray categoriesBefore = game.read("pairlo.ini");
    const QByteArray settingsBefore = game.read("pairlo.cfg");
    std::optional<SpoilScope> scope(std::in_place, game.folder.path(), how);
    QElapsedTimer clock;
    clock.start();

    SetupWindow* intro = game.start();
    bool stuck = false;
    // Root takes its powers back before the test reads the files.
    auto endScope = [&] {
        if (scope) {
            stuck = scope->readerWasStuck();
            scope.reset();
        }
    };
    if (!plays) {
        endScope();
        QVERIFY(!intro);
        QVERIFY(game.windows.programEnded());
        QCOMPARE(game.messages.texts().value(0),
                 message.contains(u"%1") ? message.arg(game.path(pattern)) : message);
        QCOMPARE(game.read("pairlo.cfg"), settingsBefore);
    } else {
        QVERIFY(intro);
        const QString name = intro->nameBoxes[1]->text();
        WholeGame::chooseEntry(intro->categoryList, 1);
        if (how == Spoil::FullDisk) {
            FullDisk full;
            QVERIFY(game.beginGame());
        } else {
            QVERIFY(game.beginGame());
        }
        game.deal();
        // Pipes and dangling links are never dealt.
        for (int position = 1;
             (how == Spoil::Pipe || how == Spoil::Dangling) && position <= game.state.cardCount();
             ++position)
            QVERIFY2(QFileInfo(game.path(game.board()->cardFace(position))).isFile(),
                     qPrintable(game.board()->cardFace(position)));
        for (int pair = 0; pair < 10; ++pair)
            game.matchPair();
        WholeGame::flush();
        endScope();
        QCOMPARE(game.windows.openNames(), QStringList{"RatioWindow"});
        const QString first = game.messages.texts().value(0);
        if (message.endsWith(u"..."))
            QVERIFY2(first.startsWith(message.chopped(3)), qPrintable(first));
        else
            QCOMPARE(first, message);
        if (!keptSettings.isEmpty())
            QCOMPARE(game.read("pairlo.cfg").left(keptSettings.size()), keptSettings);
        // The next setup finds the player as this one did.
        WholeGame::click(game.window<RatioWindow>("RatioWindow")->playAgainButton);
        WholeGame::flush();
        QVERIFY(game.intro());
        QCOMPARE(game.intro()->nameBoxes[1]->text(), name);
    }
    if (!pattern.startsWith(u"pairlo.ini"))
        QCOMPARE(game.read("pairlo.ini"), categoriesBefore);
    if (message == u"No valid CATEGORY statements found in PAIRLO.INI.")
        QCOMPARE(game.launcher.starts.size(), 1);
    QVERIFY(!stuck);
    QVERIFY2(clock.elapsed() < HangGuardMs, qPrintable(QString::number(clock.elapsed())));
    QFile::setPermissions(game.path(pattern), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Card covers that are no pictures to open: the game says that it has none.
void BadInputTest::coversThatAreNoFiles_data() {
    addSpoilColumns();
    QTest::newRow("dangling links") << "blank*.gif" << Spoil::Dangling << QByteArray();
    QTest::newRow("pipes") << "blank*.gif" << Spoil::Pipe << QByteArray();
}

void BadInputTest::coversThatAreNoFiles() {
    QFETCH(QString, pattern);
    QFETCH(Spoil, how);
    QFETCH(QByteArray, bytes);
    WholeGame game;
    QVERIFY(game.copied);
    QVERIFY(spoil(game.folder.path(), pattern, how, bytes));
    SpoilScope scope(game.folder.path(), how);
    QVERIFY(game.start());
    WholeGame::click(game.intro()->beginGameButton);
    game.timers.advance(SetupWindow::StartPauseMs);
    WholeGame::flush();
    QCOMPARE(game.messages.texts(), QStringList{"No card cover pics (BLANK*.gif) found."});
    QVERIFY(game.windows.programEnded());
    QVERIFY(!scope.readerWasStuck());
}

// The sound device with wave files that cannot be played: silence, at once.
void BadInputTest::soundFiles_data() {
    addSpoilColumns();
    QTest::addColumn<bool>("plays");
    QTest::newRow("missing") << "win1.wav" << Spoil::Missing << QByteArray() << false;
    QTest::newRow("a folder") << "win1.wav" << Spoil::Folder << QByteArray() << false;
    QTest::newRow("empty") << "win1.wav" << Spoil::Bytes << QByteArray() << false;
    QTest::newRow("binary garbage") << "win1.wav" << Spoil::Bytes << binaryGarbage(2048) << false;
    QTest::newRow("truncated") << "win1.wav" << Spoil::Truncate << QByteArray() << false;
}

void BadInputTest::soundFiles() {
    QFETCH(QString, pattern);
    QFETCH(Spoil, how);
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QStringLiteral(PAIRLO_GAME_DIR "/win1.wav"), folder.filePath(pattern)));
    QVERIFY(spoil(folder.path(), pattern, how, bytes));
    QtSoundDevice device;
    QElapsedTimer clock;
    clock.start();
    // In the background, as every window plays its sounds; the next sound is not held up.
    device.playSound(folder.filePath(pattern), SND_ASYNC | SND_NODEFAULT);
    device.playSound(folder.filePath(pattern), SND_ASYNC | SND_NODEFAULT);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    // Stopping leaves nothing playing, whatever became of the file.
    QVERIFY(device.playSound(QString(), SND_ASYNC));
    QVERIFY(!device.isPlaying());
    QVERIFY(device.playingPath().isEmpty());
}

// The installer's folder scan over spoilt card set files.
void BadInputTest::cardSetFiles_data() {
    addSpoilColumns();
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("firstTitle");
    const QByteArray plain = "name: Foxes\r\nprefix: fox\r\n";
    QTest::newRow("empty") << "set.plc" << Spoil::Bytes << QByteArray() << "Found 0 Cardsets."
                           << "";
    QTest::newRow("binary garbage")
        << "set.plc" << Spoil::Bytes << binaryGarbage(4096) << "Found 0 Cardsets."
        << "";
    QTest::newRow("NUL bytes") << "set.plc" << Spoil::Bytes
                               << QByteArray("name: Fo\0xes\r\nprefix: fox\r\n", 27)
                               << "Found 1 Cardsets." << QStringLiteral("Fo") + QChar(0) + "xes";
    QTest::newRow("a 1 MB line") << "set.plc" << Spoil::Bytes
                                 << QByteArray(1 << 20, 'q') + "\r\n" + plain << "Found 1 Cardsets."
                                 << "Foxes";
    QTest::newRow("20 MB") << "set.plc" << Spoil::Bytes << plain + hugeLines(20 << 20)
                           << "Found 1 Cardsets."
                           << "Foxes";
    QTest::newRow("quotes, commas and line ends")
        << "set.plc" << Spoil::Bytes
        << QByteArray("name: Say \"hi\", you\r\n\"name: x\"\r\nprefix: fox\r\n")
        << "Found 1 Cardsets."
        << "Say \"hi\"";
    QTest::newRow("quoted name over two lines")
        << "set.plc" << Spoil::Bytes
        << QByteArray("\"name: Foxes, red\r\nand grey\"\r\nprefix: fox\r\n") << "Found 1 Cardsets."
        << "Foxes, red\r\nand grey";
    // The game would read the name up to its first full stop and the rest as the prefix.
    QTest::newRow("a full stop in the name")
        << "set.plc" << Spoil::Bytes << QByteArray("name: Mr. Shapes\r\nprefix: shap\r\n")
        << "Found 1 Cardsets.  The game ends a name at its first full stop, so full stops are "
           "taken out of names."
        << "Mr. Shapes (installs as Mr Shapes)";
    QTest::newRow("a folder") << "set.plc" << Spoil::Folder << QByteArray()
                              << "No Cardset (.PLC) files found in this directory."
                              << "";
    QTest::newRow("unreadable") << "set.plc" << Spoil::Unreadable << QByteArray()
                                << "No Cardset (.PLC) files found in this directory."
                                << "";
}

void BadInputTest::cardSetFiles() {
    QFETCH(QString, pattern);
    QFETCH(Spoil, how);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, status);
    QFETCH(QString, firstTitle);
    WholeGame game;
    QTemporaryDir source;
    QVERIFY(writeAll(source.filePath(pattern), "name: Foxes\r\nprefix: fox\r\n"));
    QVERIFY(spoil(source.path(), pattern, how, bytes));
    SpoilScope scope(source.path(), how);
    InstallerWindow window(game.windows, game.platform);
    window.load();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(window.folderList->setPath(source.path()));
    QCOMPARE(window.statusLabel->text(), status);
    QCOMPARE(window.titles[1]->text(), firstTitle);
    QVERIFY2(clock.elapsed() < HangGuardMs, qPrintable(QString::number(clock.elapsed())));
    QFile::setPermissions(source.filePath(pattern), QFileDevice::ReadOwner);
}

// A sample picture that cannot be shown gives way to the built-in one.
void BadInputTest::samplePictures_data() {
    addSpoilColumns();
    // Whether the built-in picture stands in; otherwise what could be read is shown.
    QTest::addColumn<bool>("builtIn");
    QTest::newRow("empty") << "fox.bmp" << Spoil::Bytes << QByteArray() << true;
    QTest::newRow("truncated") << "fox.bmp" << Spoil::Truncate << QByteArray() << false;
    QTest::newRow("not a picture") << "fox.bmp" << Spoil::Bytes << binaryGarbage(4096) << true;
    QTest::newRow("a folder") << "fox.bmp" << Spoil::Folder << QByteArray() << true;
    QTest::newRow("a pipe") << "fox.bmp" << Spoil::Pipe << QByteArray() << true;
    QTest::newRow("a dangling link") << "fox.bmp" << Spoil::Dangling << QByteArray() << true;
}

void BadInputTest::samplePictures() {
    QFETCH(QString, pattern);
    QFETCH(Spoil, how);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, builtIn);
    WholeGame game;
    QTemporaryDir source;
    QVERIFY(writeAll(source.filePath("set.plc"), "name: Foxes\r\nprefix: fox\r\n"));
    QImage sample(242, 178, QImage::Format_RGB32);
    sample.fill(Qt::red);
    QVERIFY(sample.save(source.filePath(pattern), "BMP"));
    QVERIFY(spoil(source.path(), pattern, how, bytes));
    SpoilScope scope(source.path(), how);
    InstallerWindow window(game.windows, game.platform);
    window.load();
    QVERIFY(window.folderList->setPath(source.path()));
    window.showSampleOf(1);
    const QPixmap shown = window.sample->pixmap();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.toImage() == window.defaultSample().toImage(), builtIn);
    QVERIFY(!scope.readerWasStuck());
}

// An install that cannot finish says so and leaves the category file as it was.
void BadInputTest::installFailures_data() {
    addSpoilColumns();
    QTest::addColumn<QString>("message");
    const QString copyError = installText::copyError();
    QTest::newRow("category file read-only")
        << "pairlo.ini" << Spoil::ReadOnly << QByteArray()
        << copyError + "\n\n" + installText::categoriesNotWritten("the file is read-only");
    QTest::newRow("category file missing")
        << "pairlo.ini" << Spoil::Missing << QByteArray()
        << copyError + "\n\n" + installText::categoriesNotRead(systemError(ENOENT));
    QTest::newRow("category file a folder")
        << "pairlo.ini" << Spoil::Folder << QByteArray()
        << copyError + "\n\n" + installText::categoriesNotRead("it is not a file");
    QTest::newRow("disk full") << "pairlo.ini" << Spoil::FullDisk
                               << writeItems(QStringList(4000, QString(60, u'k')))
                               << copyError + "\n\n" +
                                      installText::categoriesNotWritten(systemError(EFBIG));
    QTest::newRow("picture in the way")
        << "foxone.gif" << Spoil::Folder << QByteArray() << installText::replaceError();
}

void BadInputTest::installFailures() {
    QFETCH(QString, pattern);
    QFETCH(Spoil, how);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    WholeGame game;
    QVERIFY(game.copied);
    QTemporaryDir source;
    QVERIFY(writeAll(source.filePath("set.plc"), "name: Foxes\r\nprefix: fox\r\n"));
    for (const char* name : {"foxone.gif", "foxtwo.gif"}) {
        QVERIFY(QFile::copy(game.path("animfox.gif"), source.filePath(name)));
        QVERIFY(QFile::copy(game.path("animfox.gif"), game.path(name)));
    }
    QVERIFY(spoil(game.folder.path(), pattern, how, bytes));
    const QByteArray categoriesBefore = game.read("pairlo.ini");

    InstallerWindow window(game.windows, game.platform);
    window.load();
    window.show();
    QVERIFY(window.folderList->setPath(source.path()));
    QCOMPARE(window.statusLabel->text(), QStringLiteral("Found 1 Cardsets."));
    WholeGame::click(window.ticks[1]);
    QElapsedTimer clock;
    clock.start();
    if (how == Spoil::FullDisk) {
        // The pictures still fit, the category file of the row no longer does.
        FullDisk full(rlim_t(QFileInfo(game.path("foxone.gif")).size()) + 16 * 1024);
        WholeGame::click(window.installButton);
    } else {
        WholeGame::click(window.installButton);
    }
    QCOMPARE(game.messages.texts(), QStringList{message});
    QCOMPARE(game.messages.entries.first().title, installText::errorTitle());
    QCOMPARE(game.read("pairlo.ini"), categoriesBefore);
    QVERIFY(window.returnButton->isHidden());
    QVERIFY2(clock.elapsed() < HangGuardMs, qPrintable(QString::number(clock.elapsed())));
    QFile::setPermissions(game.path("pairlo.ini"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Pipes and dangling links named like pictures, in the card set and in the game folder: the
// install neither waits on them nor copies them, and the pictures around them are installed.
void BadInputTest::installPassesOverWhatIsNoPicture() {
    WholeGame game;
    QVERIFY(game.copied);
    QTemporaryDir source;
    QVERIFY(writeAll(source.filePath("set.plc"), "name: Foxes\r\nprefix: fox\r\n"));
    QVERIFY(QFile::copy(game.path("animfox.gif"), source.filePath("foxone.gif")));
    QVERIFY(makeFifo(source.filePath("foxx99.gif")));
    QVERIFY(QFile::link(source.filePath("gone"), source.filePath("foxgone.gif")));
    QVERIFY(makeFifo(game.path("foxone.gif")));
    PipeWatch watch({QFile::encodeName(source.filePath("foxx99.gif")),
                     QFile::encodeName(game.path("foxone.gif"))});

    InstallerWindow window(game.windows, game.platform);
    window.load();
    window.show();
    QVERIFY(window.folderList->setPath(source.path()));
    WholeGame::click(window.ticks[1]);
    WholeGame::click(window.installButton);
    QVERIFY(game.messages.texts().isEmpty());
    QCOMPARE(window.statusLabel->text(), installText::copiedAndUpdated());
    QVERIFY(QFileInfo(game.path("foxone.gif")).isFile());
    QVERIFY(!QFileInfo::exists(game.path("foxx99.gif")));
    QVERIFY(!QFileInfo(game.path("foxgone.gif")).isSymLink());
    QVERIFY(game.read("pairlo.ini").endsWith("\"category=Foxes.fox\"\r\n"));
    QVERIFY(!watch.readerWasStuck());
}

QTEST_MAIN(BadInputTest)
#include "test_bad_input.moc"
