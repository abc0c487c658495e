// The default game folder and the card sets: complete, readable by the programs, and stable.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "core/sounds.h"
#include "folder_search.h"
#include "items.h"

using namespace pairlo;

namespace {

// The names of the game's wave files without their ending.
QStringList waveNames() {
    // Runs once per use, when the static list below is built.
    QStringList names;
    // Each name loses its last four characters, its ending, so a name such as "win1.wav" becomes
    // "win1"; the data rows add ".wav" back.
    for (const SoundFile& file : SoundFiles)
        names.append(QString::fromLatin1(file.fileName).chopped(4));
    return names;
}
// Built once at start-up and shared by the two data functions that make one row per wave file.
const QStringList WaveNames = waveNames();

// Runs the content tool and reports success only when it finished in time, exited normally and
// returned 0; a timeout, crash or non-zero code gives false.
bool runGenerator(const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the tool use Qt's picture classes where no display exists.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    // Merging the channels puts the tool's errors into the same output that failing checks print.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(PAIRLO_CONTENT_TOOL, arguments);
    // 120000 ms is two minutes; a tool still running then counts as a failure.
    const bool finished = process.waitForFinished(120000);
    // The output is read even on failure, so the caller can show why the tool failed.
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// An unreadable file gives no items, so checks on the list fail instead of reading garbage.
QStringList readItemsOf(const QString& path) {
    QByteArray bytes;
    if (!readFileBytes(path, bytes))
        return {};
    return readItems(decodeText(bytes));
}

// Name and file prefix of every category statement, read as the game reads them.
QList<QPair<QString, QString>> categoriesOf(const QString& iniPath) {
    QList<QPair<QString, QString>> categories;
    for (const QString& item : readItemsOf(iniPath)) {
        // The match on "CATEGORY=" ignores case, and at least one character must follow the equals
        // sign.
        if (item.size() < 10 || item.left(9).toUpper() != "CATEGORY=")
            continue;
        const int dot = item.indexOf('.');
        // No dot (-1), a dot right after the equals sign (an empty name) and a dot at the end (an
        // empty prefix) all drop the statement.
        if (dot <= 9 || dot == item.size() - 1)
            continue;
        QString prefix = item.mid(dot + 1);
        // The prefix keeps five characters, or six when it starts with "0", and that "0" is then
        // dropped: ".0flagsX" gives "flags", ".mine" gives "mine".
        prefix = prefix.left(prefix.startsWith('0') ? 6 : 5);
        if (prefix.startsWith('0'))
            prefix.remove(0, 1);
        // The name is the text between the equals sign and the first dot.
        categories.append({item.mid(9, dot - 9), prefix});
    }
    return categories;
}

// Name and prefix of a card set file; each stays empty when its statement is not found.
struct CardSetFile {
    QString name;
    QString prefix;
};

// The first "name:" item sets the name; a "prefix:" item counts only after it, and the first one
// ends the scan, so a prefix written before the name is never read.
CardSetFile readCardSet(const QString& path) {
    CardSetFile set;
    bool named = false;
    for (const QString& item : readItemsOf(path)) {
        if (!named && item.left(5).compare("name:", Qt::CaseInsensitive) == 0) {
            set.name = item.mid(5).trimmed();
            named = true;
        } else if (named && item.left(7).compare("prefix:", Qt::CaseInsensitive) == 0) {
            set.prefix = item.mid(7).trimmed();
            break;
        }
    }
    return set;
}

// The bundled pictures are four times the classic card in each direction, so that a board
// filling a 4K screen shows them sharp.
const QSize PictureSize(452, 324);
// 113 × 4 = 452 and 81 × 4 = 324; the four-pixel grid in stepsOf depends on this factor.
const QSize ClassicCard(113, 81);

// A picture as the classic board shows it.
QImage atCardSize(const QImage& picture) {
    // Aspect ratio is ignored because the factor is the same both ways; RGB32 lets meanDifference
    // read each row as QRgb values.
    return picture.scaled(ClassicCard, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// The mean difference of two pictures of one size, per colour channel, from 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    qint64 total = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Both pictures must have the same size and a 32-bit format, as atCardSize gives them.
        const QRgb* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            total += std::abs(qRed(lineA[x]) - qRed(lineB[x])) +
                     std::abs(qGreen(lineA[x]) - qGreen(lineB[x])) +
                     std::abs(qBlue(lineA[x]) - qBlue(lineB[x]));
    }
    // Dividing by three channels per pixel gives a mean per channel: identical pictures give 0,
    // black against white gives 255.
    return double(total) / (3.0 * a.width() * a.height());
}

// Where neighbouring pixels of a picture change sharply (by more than half the range in a
// channel), and how many of those steps fall on the four-pixel grid of the classic card.
struct Steps {
    int sharp = 0;
    int onCardGrid = 0;
};

// Only horizontal steps are counted, each pixel against its left neighbour, and a step is the
// largest of the three channel differences.
Steps stepsOf(const QImage& picture) {
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    Steps steps;
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 1; x < pixels.width(); ++x) {
            const int step = std::max({std::abs(qRed(line[x]) - qRed(line[x - 1])),
                                       std::abs(qGreen(line[x]) - qGreen(line[x - 1])),
                                       std::abs(qBlue(line[x]) - qBlue(line[x - 1]))});
            if (step > 128) {
                ++steps.sharp;
                // A step between columns 3 and 4 lies on the grid, one between 4 and 5 does not; a
                // card pixel scaled up four times only changes colour at such column boundaries.
                steps.onCardGrid += x % 4 == 0;
            }
        }
    }
    return steps;
}

// Checks every picture of a prefix: decodes at full size, and shrunk to the classic card no two
// are near alike (two dominoes that differ by one pip are the closest pair there is).
void checkPictures(const QString& folder, const QString& prefix, int atLeast) {
    // Only files are matched, named by the prefix and ending in .gif.
    const QStringList names = findNames(folder, prefix + "*.gif", EntryKinds::FilesOnly);
    QVERIFY2(names.size() >= atLeast, qPrintable(QString("%1 pictures").arg(names.size())));
    QList<QImage> shown;
    qint64 sharp = 0;
    qint64 onCardGrid = 0;
    for (const QString& name : names) {
        const QImage image(QDir(folder).filePath(name));
        QVERIFY2(!image.isNull(), qPrintable(name));
        QCOMPARE(image.size(), PictureSize);
        const Steps steps = stepsOf(image);
        sharp += steps.sharp;
        onCardGrid += steps.onCardGrid;
        // The card-size copies are kept so every pair can be compared after the loop.
        shown.append(atCardSize(image));
    }
    // Drawn at full size, edges are a pixel or two wide wherever they lie; card-size pictures
    // scaled up would have soft edges, or hard ones only on the four-pixel grid. (A flag's
    // bands mostly end on whole card units, so a share of the steps on the grid is expected.)
    QVERIFY2(sharp >= 50 * names.size(), qPrintable(QString("%1 sharp steps").arg(sharp)));
    // Edges placed without regard to the grid land on it about one time in four; card-size art
    // scaled up would put nearly all of them there.
    QVERIFY2(
        onCardGrid < 0.85 * sharp,
        qPrintable(QString("%1 of %2 sharp steps on the card grid").arg(onCardGrid).arg(sharp)));
    // Every pair is compared once: 24 pictures make 276 comparisons, and each must differ by more
    // than 1 in 255 on average.
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            QVERIFY2(meanDifference(shown[i], shown[j]) > 1.0,
                     qPrintable(names[i] + " looks like " + names[j] + " at card size"));
}

// Maps each file's path relative to root to its bytes, subfolders included; QMap keeps the keys
// sorted, so two trees can be compared in order.
QMap<QString, QByteArray> filesOf(const QString& root) {
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QByteArray bytes;
        readFileBytes(path, bytes);
        files.insert(QDir(root).relativeFilePath(path), bytes);
    }
    return files;
}

} // namespace

// The temporary folder holds a game folder and card sets freshly made by the tool; some tests
// check that output, others the bundled folders named by the build.
class TestContent : public QObject {
    Q_OBJECT

    QTemporaryDir fresh;

private slots:
    // Runs before any test, so every test that reads the fresh folder finds it; a failure prints
    // the tool's output.
    void initTestCase() {
        QVERIFY(fresh.isValid());
        QString output;
        QVERIFY2(runGenerator(
                     {"--game", fresh.filePath("game"), "--cardsets", fresh.filePath("cardsets")},
                     &output),
                 qPrintable(output));
    }

    void namedFilesExist_data() {
        QTest::addColumn<QString>("name");
        for (const QString& wave : WaveNames)
            QTest::newRow(qPrintable(wave)) << wave + ".wav";
        for (const char* name :
             {"blank1.gif", "blank2.gif", "blank3.gif", "pairlo.cfg", "pairlo.ini", "pairlo.txt"})
            QTest::newRow(name) << QString(name);
    }
    void namedFilesExist() {
        QFETCH(QString, name);
        // This checks the bundled game folder, not the fresh one.
        QVERIFY2(QFileInfo(QDir(PAIRLO_GAME_DIR).filePath(name)).isFile(), qPrintable(name));
    }

    void categoryPictures_data() {
        QTest::addColumn<QString>("prefix");
        // The categories come from the freshly written ini, but their pictures are checked in the
        // bundled folder, tying the two together.
        const auto categories = categoriesOf(fresh.filePath("game/pairlo.ini"));
        QVERIFY(categories.size() >= 5);
        for (const auto& [name, prefix] : categories)
            QTest::newRow(qPrintable(name)) << prefix;
    }
    void categoryPictures() {
        QFETCH(QString, prefix);
        // At least 24 pictures per category.
        checkPictures(PAIRLO_GAME_DIR, prefix, 24);
    }

    // Overlapping prefixes would make one category's pictures count for another, and a prefix
    // that begins "blank" would deal card covers as faces.
    void prefixesAreSeparate() {
        QStringList prefixes;
        const auto categories = categoriesOf(fresh.filePath("game/pairlo.ini"));
        // One category is kept out of the random mix by the leading "0" of its prefix.
        const QStringList statements = readItemsOf(fresh.filePath("game/pairlo.ini"));
        // The pattern is case-sensitive and needs "0" right after the dot, so exactly one
        // lower-case statement may start its prefix with it.
        QCOMPARE(statements.filter(QRegularExpression("^category=[^.]+\\.0")).size(), 1);
        for (const auto& category : categories)
            prefixes << category.second;
        // Card set prefixes join the list, since their pictures end up beside the category
        // pictures.
        for (const QString& plc : findNames(fresh.filePath("cardsets"), "*.plc"))
            prefixes << readCardSet(fresh.filePath("cardsets/" + plc)).prefix;
        for (const QString& prefix : prefixes) {
            // At most five characters, the length categoriesOf cuts a prefix to.
            QVERIFY2(!prefix.isEmpty() && prefix.size() <= 5, qPrintable(prefix));
            // Both directions are checked: "bla" would find blank1.gif, and "blankx" would begin
            // with "blank".
            QVERIFY2(!QString("blank").startsWith(prefix, Qt::CaseInsensitive) &&
                         !prefix.startsWith("blank", Qt::CaseInsensitive),
                     qPrintable(prefix));
            // The address test skips only the entry itself, so two equal prefixes still fail, each
            // beginning the other.
            for (const QString& other : prefixes)
                QVERIFY2(&prefix == &other || !other.startsWith(prefix, Qt::CaseInsensitive),
                         qPrintable(prefix + " begins " + other));
        }
    }

    void coversDecode() {
        const QStringList covers = findNames(PAIRLO_GAME_DIR, "blank*.gif");
        // Exactly three cover pictures, each at the full picture size.
        QCOMPARE(covers.size(), 3);
        for (const QString& cover : covers)
            QCOMPARE(QImage(QDir(PAIRLO_GAME_DIR).filePath(cover)).size(), PictureSize);
    }

    void waveFiles_data() {
        QTest::addColumn<QString>("name");
        for (const QString& wave : WaveNames)
            QTest::newRow(qPrintable(wave)) << wave + ".wav";
    }
    void waveFiles() {
        QFETCH(QString, name);
        QByteArray bytes;
        QVERIFY(readFileBytes(QDir(PAIRLO_GAME_DIR).filePath(name), bytes));
        // More than the 44-byte header, so at least one sample byte follows it.
        QVERIFY(bytes.size() > 44);
        QCOMPARE(bytes.left(4), QByteArray("RIFF"));
        // The file must have the plain header layout: "WAVEfmt " at byte 8 and, below, "data" at
        // byte 36 with no chunk between them.
        QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
        QCOMPARE(u16(20), quint16(1)); // PCM
        QCOMPARE(u16(22), quint16(1)); // mono
        // Bits per sample, at byte 34, must be 16.
        QCOMPARE(u16(34), quint16(16));
        QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
        const quint32 rate = u32(24);
        const quint32 dataSize = u32(40);
        // The data chunk must run exactly to the end of the file.
        QCOMPARE(qsizetype(dataSize), bytes.size() - 44);
        // With 16-bit mono samples, bytes / 2 is the sample count: 8820 bytes at 22050 Hz give
        // 4410 samples, 200 ms.
        const double milliseconds = 1000.0 * (dataSize / 2) / rate;
        QVERIFY2(milliseconds >= 40 && milliseconds <= 800,
                 qPrintable(QString::number(milliseconds)));
        // The peak is the largest absolute sample; 3276 is a tenth of full scale (32767) and 23198
        // about 0.708 of it.
        int peak = 0;
        for (quint32 i = 0; i < dataSize / 2; ++i)
            peak = std::max(
                peak, std::abs(int(qFromLittleEndian<qint16>(bytes.constData() + 44 + 2 * i))));
        QVERIFY2(peak > 3276, "quieter than -20 dBFS"); // audible
        QVERIFY2(peak <= 23198, "louder than -3 dBFS"); // never clipped
    }

    void initialSettings() {
        const QString game = fresh.filePath("game/");
        QByteArray cfg;
        QVERIFY(readFileBytes(game + "pairlo.cfg", cfg));
        // The settings file must match byte for byte: quoted statements, each ending in CR LF.
        QCOMPARE(cfg, QByteArray("\"catgy=0\"\r\n\"gsize=0\"\r\n\"inter=off\"\r\n\"timed=off\"\r\n"
                                 "\"gtime=1:00\"\r\n\"plyrs=1\"\r\n\"plyr1=\"\r\n\"plyr2=\"\r\n"
                                 "\"plyr3=\"\r\n\"plyr4=\"\r\n"));
        QByteArray ini;
        QVERIFY(readFileBytes(game + "pairlo.ini", ini));
        const QStringList statements = readItems(decodeText(ini));
        // Every statement in the fresh ini must be a valid category.
        QCOMPARE(categoriesOf(game + "pairlo.ini").size(), statements.size());
        QVERIFY(ini.endsWith("\"\r\n"));
    }

    void cardSets_data() {
        QTest::addColumn<QString>("plc");
        const QStringList files = findNames(PAIRLO_CARDSETS_DIR, "*.plc");
        // At least three bundled card sets.
        QVERIFY(files.size() >= 3);
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << file;
    }
    void cardSets() {
        QFETCH(QString, plc);
        const QDir folder(PAIRLO_CARDSETS_DIR);
        const CardSetFile set = readCardSet(folder.filePath(plc));
        QVERIFY(!set.name.isEmpty());
        QVERIFY(!set.prefix.isEmpty());
        // At least 21 pictures per card set.
        checkPictures(folder.path(), set.prefix, 21);
        const QImage sample(folder.filePath(set.prefix + ".bmp"));
        // The sample picture takes the prefix as its name and must be 242 × 178, the size of the
        // built-in default sample.
        QCOMPARE(sample.size(), QSize(242, 178));
        // Installing it must bring new pictures, not replace the default ones.
        QCOMPARE(countNames(PAIRLO_GAME_DIR, set.prefix + "*.gif", 1), 0);
    }

    void sameBytesEveryRun() {
        QTemporaryDir again;
        // A second complete run, resources included, into its own folder.
        QVERIFY(
            runGenerator({"--game", again.filePath("game"), "--cardsets",
                          again.filePath("cardsets"), "--resources", again.filePath("resources")}));
        // The fresh folder got no resources in initTestCase, so the tool adds them now; only then
        // can both trees match.
        QVERIFY(runGenerator({"--resources", fresh.filePath("resources")}));
        const auto first = filesOf(fresh.path());
        const auto second = filesOf(again.path());
        // The same relative paths first, then the same bytes for each.
        QCOMPARE(first.keys(), second.keys());
        for (auto it = first.cbegin(); it != first.cend(); ++it)
            QVERIFY2(it.value() == second.value(it.key()), qPrintable(it.key()));
    }

    // A rebuild rewrites pictures and sounds but keeps the player's settings and categories.
    void existingSettingsKept() {
        QTemporaryDir folder;
        // Settings and a category a player might have written, plus a wave file with bad contents.
        const QByteArray cfg = "\"plyr1=Ann\"\r\n\"gsize=2\"\r\n";
        const QByteArray ini = "\"category=Mine.mine\"\r\n";
        QVERIFY(replaceFile(folder.filePath("pairlo.cfg"), cfg));
        QVERIFY(replaceFile(folder.filePath("pairlo.ini"), ini));
        QVERIFY(replaceFile(folder.filePath("win1.wav"), "stale"));
        QVERIFY(runGenerator({"--game", folder.path()}));
        QByteArray bytes;
        QVERIFY(readFileBytes(folder.filePath("pairlo.cfg"), bytes));
        QCOMPARE(bytes, cfg);
        QVERIFY(readFileBytes(folder.filePath("pairlo.ini"), bytes));
        QCOMPARE(bytes, ini);
        QVERIFY(readFileBytes(folder.filePath("win1.wav"), bytes));
        // The stale wave file must be replaced by a real one.
        QVERIFY(bytes.startsWith("RIFF"));
    }

    void builtInPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("setup") << "setup_background.jpg" << QSize(496, 417);
        QTest::newRow("board small") << "board_640.jpg" << QSize(640, 480);
        QTest::newRow("board medium") << "board_800.jpg" << QSize(800, 600);
        QTest::newRow("board large") << "board_1024.jpg" << QSize(1024, 768);
        QTest::newRow("results") << "results_background.png" << QSize(494, 264);
        QTest::newRow("installer") << "installer_background.jpg" << QSize(640, 480);
        QTest::newRow("sample") << "default_sample.png" << QSize(242, 178);
        QTest::newRow("sound face") << "sound_player_face.png" << QSize(32, 32);
        QTest::newRow("game icon") << "game_icon.png" << QSize(256, 256);
        QTest::newRow("installer icon") << "installer_icon.png" << QSize(256, 256);
        QTest::newRow("small icon") << "game_icon_16.png" << QSize(16, 16);
    }
    void builtInPictures() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // A missing or unreadable resource loads as a null image, whose size matches none of
        // these.
        QCOMPARE(QImage(":/pairlo/" + name).size(), size);
    }
};

// A core application is enough; decoding pictures needs no GUI application.
QTEST_GUILESS_MAIN(TestContent)
#include "test_content.moc"
