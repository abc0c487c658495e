// Card sets made from photos: reading each kind of photo and each bad file, the crop, duplicates,
// the name and prefix rules, the set folder made whole or not at all, and the command line.
#include "card_set.h"
#include "crop_view.h"
#include "install.h"
#include "items.h"
#include "make_set_command.h"
#include "photo_fixture.h"
#include "photo_reader.h"
#include "photo_set.h"
#include "robustness/file_faults.h"

#include <QProcess>

#include <bit>

using namespace pairlo;
using namespace pairlo::testing;

// Registers CardCrop with the meta-type system so it can serve as a QTest data column in
// cropStaysInsideThePhoto_data.
Q_DECLARE_METATYPE(pairlo::CardCrop)

namespace {

// Photos 1..count as JPEGs in the folder.
void writePhotos(const QString& folder, int count, int first = 1) {
    // Files are named with two digits, photo01.jpg and so on; first shifts the range, so count = 3
    // with first = 5 writes photo05 to photo07.
    for (int i = first; i < first + count; ++i)
        QVERIFY(makePhoto(i).save(
            folder + QStringLiteral("/photo%1.jpg").arg(i, 2, 10, QChar(u'0')), "JPG", 90));
}

// Matches on the file name alone and returns an empty string when no entry names that file, so a
// contains check on the result then fails.
QString reasonFor(const QList<PassedOver>& passed, const QString& name) {
    for (const PassedOver& entry : passed)
        if (QFileInfo(entry.path).fileName() == name)
            return entry.reason;
    return {};
}

// Hidden entries are listed too, so a leftover working folder whose name starts with a dot would
// make the comparisons in the later tests fail.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestPhotoSet : public QObject {
    Q_OBJECT
private slots:
    // Every test needs the photo library, so a failed start stops the whole run here.
    void initTestCase() { QVERIFY(startPhotoLibrary()); }
    void readsEveryFormat_data();
    void readsEveryFormat();
    void turnsPhotosUpright();
    void cropKeepsTheInterestingPart();
    void cardIsTheCropThePreviewShows_data();
    void cardIsTheCropThePreviewShows();
    void cropStaysInsideThePhoto_data();
    void cropStaysInsideThePhoto();
    void passesOverBadFiles();
    void recognisesDuplicates();
    void keepsDistinctPhotosOfOneLayout();
    void passesOverBlankCards();
    void namesAFullDiskOnce();
    void nameRules_data();
    void nameRules();
    void prefixRules_data();
    void prefixRules();
    void makesAWholeSet();
    void refusesTooFewPhotos();
    void cancelLeavesNothing();
    void commandLine();
    void commandLineInstalls();
};

void TestPhotoSet::readsEveryFormat_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("jpeg") << "photo.jpg";
    QTest::newRow("png") << "photo.png";
    QTest::newRow("bmp") << "photo.bmp";
    QTest::newRow("webp") << "photo.webp";
    QTest::newRow("gif") << "photo.gif";
    QTest::newRow("heic") << "photo.heic";
}

// Each format is written from the same generated 640 x 480 photo and read back with a preview. Qt
// saves JPEG, PNG and BMP itself, while WebP and GIF are written through vips. The read must
// report no problem, the photo's own size, a card of CardPictureSize and a 480 x 360 preview.
void TestPhotoSet::readsEveryFormat() {
    QFETCH(QString, file);
    QTemporaryDir folder;
    const QString path = folder.filePath(file);
    const QImage photo = makePhoto(3);
    if (file.endsWith(".heic")) {
        if (!heifSupported()) {
            // The reason then says so plainly.
            writeBytes(path, QByteArray("\0\0\0\x18"
                                        "ftypheic",
                                        12) +
                                 QByteArray(40, 0));
            QVERIFY(readPhoto(path).problem.contains("HEIC"));
            return;
        }
        // A libheif able to read but not to write HEIC cannot produce the test file, so the row is
        // skipped rather than failed.
        if (!saveWithVips(photo, path))
            QSKIP("this libheif writes no HEIC (no HEVC encoder)");
    } else if (file.endsWith(".webp") || file.endsWith(".gif")) {
        QVERIFY(saveWithVips(photo, path));
    } else {
        QVERIFY(photo.save(path));
    }
    ReadOptions options;
    options.wantPreview = true;
    const PhotoRead read = readPhoto(path, options);
    QCOMPARE(read.problem, QString());
    QCOMPARE(read.size, QSize(640, 480));
    QCOMPARE(read.card.size(), CardPictureSize);
    QCOMPARE(read.preview.size(), QSize(480, 360));
    // The card is the photo: its middle matches the photo's middle, whatever the format lost.
    const QImage middle =
        photo.copy(QRect(QPoint(), QSize(640, 480)))
            .scaled(read.preview.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A PSNR above 20 dB allows for the loss of lossy formats and GIF's palette but not for a
    // different picture; the figure is printed on failure.
    QVERIFY2(psnr(middle, read.preview) > 20,
             qPrintable(QString::number(psnr(middle, read.preview))));
}

void TestPhotoSet::turnsPhotosUpright() {
    // Stored lying down, left half red and right half blue, with the tag "turn right to view":
    // upright, red is on top.
    QTemporaryDir folder;
    // The picture as stored, 400 wide and 300 high, so a correct read reports it turned to 300 x
    // 400.
    QImage stored(400, 300, QImage::Format_RGB888);
    stored.fill(Qt::blue);
    QPainter(&stored).fillRect(0, 0, 200, 300, Qt::red);
    // The last argument is the orientation tag written into the file.
    QVERIFY(saveWithVips(stored, folder.filePath("upright.jpg"), 6));
    ReadOptions options;
    options.wantPreview = true;
    const PhotoRead read = readPhoto(folder.filePath("upright.jpg"), options);
    QCOMPARE(read.problem, QString());
    QCOMPARE(read.size, QSize(300, 400));
    const QColor top = read.preview.pixelColor(read.preview.width() / 2, 5);
    const QColor bottom =
        read.preview.pixelColor(read.preview.width() / 2, read.preview.height() - 5);
    // Samples are taken 5 pixels from the top and bottom edges in the middle column, away from the
    // red-blue boundary, so a wrong turn puts blue on top or the halves side by side.
    QVERIFY2(top.red() > 200 && top.blue() < 60, qPrintable(top.name()));
    QVERIFY2(bottom.blue() > 200 && bottom.red() < 60, qPrintable(bottom.name()));
}

void TestPhotoSet::cropKeepsTheInterestingPart() {
    // A wide, dull grey photo with a bright face-coloured subject at its right end: the
    // automatic crop goes there, not to the middle.
    QTemporaryDir folder;
    // The subject spans x = 1020 to 1160 of 1200, so its centre is near 0.9 of the width and a
    // crop left in the middle would give 0.5.
    QImage photo(1200, 400, QImage::Format_RGB888);
    photo.fill(QColor(120, 120, 120));
    QPainter painter(&photo);
    painter.setBrush(QColor(230, 160, 120));
    painter.setPen(QPen(Qt::black, 6));
    painter.drawEllipse(QRect(1020, 120, 140, 180));
    painter.end();
    QVERIFY(photo.save(folder.filePath("subject.png")));
    const PhotoRead read = readPhoto(folder.filePath("subject.png"));
    QCOMPARE(read.problem, QString());
    QVERIFY2(read.crop.centreX > 0.7, qPrintable(QString::number(read.crop.centreX)));
    // The subject's colour is on the card.
    const QColor middle = read.card.pixelColor(read.card.rect().center());
    const QColor right = read.card.pixelColor(read.card.width() * 4 / 5, read.card.height() / 2);
    // Either test is enough, because the subject can sit near the card's middle or towards its
    // right, depending on where the crop box lands.
    QVERIFY(qAbs(middle.red() - 230) < 40 || right.red() > 180);
}

// The card made is the crop the window shows, whether the player moved it or not and whether the
// set is made in the window or on the command line. Real photographs with fine detail (see
// photos/README.md): on generated ones libvips' smart crop picks the same place at every size and
// hides a card cropped anew at another size.
void TestPhotoSet::cardIsTheCropThePreviewShows_data() {
    QTest::addColumn<QString>("photo");
    for (const char* photo : {"dandelion.jpg", "dune.jpg", "ladybird.jpg", "yellow-flower.jpg"})
        QTest::newRow(photo) << QStringLiteral(PAIRLO_TEST_PHOTOS "/") + photo;
}

void TestPhotoSet::cardIsTheCropThePreviewShows() {
    QFETCH(QString, photo);
    // What the window shows: the preview's picture and the crop on it, at the card's size.
    const QList<PhotoPreview> previews = readPreviews({photo}, {});
    QCOMPARE(previews.size(), 1);
    const PhotoPreview& preview = previews[0];
    QCOMPARE(preview.problem, QString());
    const QImage previewPicture = QImage::fromData(preview.picture, "JPG");
    const QImage shown = cardFace(previewPicture, preview.crop, CardPictureSize);

    // One card is made with the preview's crop passed in, as the window does; the other without
    // any crop, as the command line does, which must then choose the same crop itself.
    const PhotoRead fromWindow = readPhoto(photo, {&preview.crop});
    const PhotoRead fromCommandLine = readPhoto(photo);
    QCOMPARE(fromCommandLine.crop, preview.crop);
    // The same box a few pixels of the card away is a clearly worse match: the figure below tells
    // a card from a shifted one.
    const QRectF box = cropBox(preview.crop, previewPicture.size());
    // The step is 6 card pixels expressed in crop-centre units: 6 / card width gives the share of
    // the box, times the box width gives picture pixels, over the picture width gives a fraction.
    // With a card 100 pixels wide and a 400-pixel box on a 400-pixel picture, the step is 0.06.
    const double step = 6.0 / CardPictureSize.width() * box.width() / previewPicture.width();
    CardCrop shifted = preview.crop;
    // The shift goes towards the middle, so the moved box stays inside the picture instead of
    // being clamped back to where it was.
    shifted.centreX += preview.crop.centreX < 0.5 ? step : -step;
    const double shiftedMatch =
        psnr(fromWindow.card, cardFace(previewPicture, shifted, CardPictureSize));
    for (const PhotoRead* made : {&fromWindow, &fromCommandLine}) {
        QCOMPARE(made->card.size(), CardPictureSize);
        const double match = psnr(made->card, shown);
        // Each card must match the shown crop well (over 25 dB) and beat the shifted crop by more
        // than 3 dB, so a card cut a few pixels off fails.
        QVERIFY2(match > 25 && match > shiftedMatch + 3,
                 qPrintable(QStringLiteral("%1 dB, shifted %2 dB").arg(match).arg(shiftedMatch)));
    }
}

void TestPhotoSet::cropStaysInsideThePhoto_data() {
    QTest::addColumn<CardCrop>("asked");
    QTest::addColumn<QRectF>("box");
    // A 4:3 photo of 400 x 300: the card's largest box is 400 x 287 (113 x 81 scaled).
    QTest::newRow("centred") << CardCrop{0.5, 0.5, 1} << QRectF(0, 6.59, 400, 286.73);
    QTest::newRow("pushed past the left edge")
        << CardCrop{-1, 0.5, 2} << QRectF(0, 78.3, 200, 143.4);
    QTest::newRow("zoomed beyond the limit") << CardCrop{1, 1, 99} << QRectF(300, 228.3, 100, 71.7);
    QTest::newRow("zoomed out beyond the whole")
        << CardCrop{0.5, 0.5, 0.2} << QRectF(0, 6.59, 400, 286.73);
}

void TestPhotoSet::cropStaysInsideThePhoto() {
    QFETCH(CardCrop, asked);
    QFETCH(QRectF, box);
    const QRectF got = cropBox(asked, QSizeF(400, 300));
    // Each edge and size may be up to 0.2 pixels off, which covers rounding in the expected
    // figures.
    QVERIFY2(qAbs(got.left() - box.left()) < 0.2 && qAbs(got.top() - box.top()) < 0.2 &&
                 qAbs(got.width() - box.width()) < 0.2 && qAbs(got.height() - box.height()) < 0.2,
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(got.left())
                            .arg(got.top())
                            .arg(got.width())
                            .arg(got.height())));
}

void TestPhotoSet::passesOverBadFiles() {
    QTemporaryDir folder;
    const QList<BadFile> bad = makeBadFiles(folder.path());
    QElapsedTimer clock;
    clock.start();
    for (const BadFile& file : bad) {
        const PhotoRead read = readPhoto(folder.filePath(file.name));
        // Each bad file must be read with a problem containing its expected reason, not crash the
        // reader or yield a card.
        QVERIFY2(read.problem.contains(file.reason), qPrintable(file.name + ": " + read.problem));
        // A damaged photo is told with the decoder's own reason.
        if (file.reason == "damaged")
            QVERIFY2(read.problem.contains("(libvips: ") && read.problem.size() > 40,
                     qPrintable(file.name + ": " + read.problem));
    }
    // The made set lists each one (and the pipe never held anything up).
    writePhotos(folder.path(), 10);
    // The fields in order are the set's name, an empty prefix, the game folder, the sets folder,
    // the candidate paths and an empty list of crops.
    SetRequest request{"Bad Files",
                       {},
                       folder.filePath("game"),
                       folder.filePath("sets"),
                       photoCandidates(folder.path()),
                       {}};
    const MadeSet made = makeCardSet(request, {});
    QVERIFY2(!made.folder.isEmpty(), qPrintable(made.problem));
    QCOMPARE(made.pictures, 10);
    for (const BadFile& file : bad)
        QVERIFY2(reasonFor(made.passedOver, file.name).contains(file.reason),
                 qPrintable(file.name));
    // An exact count: no good photo is passed over along with the bad files.
    QCOMPARE(made.passedOver.size(), bad.size());
}

void TestPhotoSet::recognisesDuplicates() {
    QTemporaryDir folder;
    writePhotos(folder.path(), 12);
    // The same photos again: smaller, as PNG, and re-saved at a lower JPEG quality.
    QVERIFY(QImage(folder.filePath("photo03.jpg"))
                .scaled(320, 240, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .save(folder.filePath("small copy.png")));
    // A JPEG quality of 40 changes the pixels noticeably, so this copy is only caught by likeness
    // of content, not by identical bytes.
    QVERIFY(QImage(folder.filePath("photo07.jpg")).save(folder.filePath("resaved.jpg"), "JPG", 40));
    const QList<PhotoPreview> previews = readPreviews(photoCandidates(folder.path()), {});
    QCOMPARE(previews.size(), 14);
    int duplicates = 0;
    for (const PhotoPreview& preview : previews) {
        const QString name = QFileInfo(preview.path).fileName();
        if (name == "small copy.png")
            QCOMPARE(preview.problem, QStringLiteral("is the same photo as photo03.jpg"));
        else if (name == "resaved.jpg")
            QCOMPARE(preview.problem, QStringLiteral("is the same photo as photo07.jpg"));
        else
            QCOMPARE(preview.problem, QString());
        // Counts the previews that carry any problem; only the two copies may have one.
        duplicates += !preview.problem.isEmpty();
    }
    QCOMPARE(duplicates, 2);
    // Making the set leaves them out the same way.
    SetRequest request{"Twice",
                       {},
                       folder.filePath("game"),
                       folder.filePath("sets"),
                       photoCandidates(folder.path()),
                       {}};
    const MadeSet made = makeCardSet(request, {});
    // Of the 14 files, the two copies are left out, so 12 pictures are made.
    QCOMPARE(made.pictures, 12);
    QCOMPARE(reasonFor(made.passedOver, "small copy.png"),
             QStringLiteral("is the same photo as photo03.jpg"));
}

void TestPhotoSet::keepsDistinctPhotosOfOneLayout() {
    // Real photographs that are bright in the middle and dark at the edges, whose difference
    // hashes alone take them for one photo, and true copies of them.
    QTemporaryDir folder;
    const QDir alike(QStringLiteral(PAIRLO_TEST_PHOTOS "/alike"));
    for (const char* name : {"beach-grass.jpg", "grey-stripes.jpg"})
        QVERIFY(QFile::copy(alike.filePath(name), folder.filePath(name)));
    const QImage grass(alike.filePath("beach-grass.jpg"));
    QVERIFY(grass.scaled(grass.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .save(folder.filePath("grass smaller.jpg"), "JPG", 40));
    QVERIFY(QImage(alike.filePath("grey-stripes.jpg")).save(folder.filePath("stripes.png")));
    // Stored on its side, with the orientation tag that turns it upright (6: turn clockwise).
    QVERIFY(saveWithVips(grass.transformed(QTransform().rotate(-90)),
                         folder.filePath("grass turned.jpg"), 6));

    const PhotoRead grassRead = readPhoto(folder.filePath("beach-grass.jpg"));
    const PhotoRead stripesRead = readPhoto(folder.filePath("grey-stripes.jpg"));
    // The shape bits of the two fingerprints differ in at most 5 places, yet samePhoto keeps them
    // apart, so the decision rests on more than those bits.
    QVERIFY(std::popcount(grassRead.fingerprint.shapes ^ stripesRead.fingerprint.shapes) <= 5);
    QVERIFY(!samePhoto(grassRead.fingerprint, stripesRead.fingerprint));

    const QList<PhotoPreview> previews = readPreviews(photoCandidates(folder.path()), {});
    QMap<QString, QString> problems;
    for (const PhotoPreview& preview : previews)
        problems.insert(QFileInfo(preview.path).fileName(), preview.problem);
    const QMap<QString, QString> expected = {
        {"beach-grass.jpg", ""},
        {"grass smaller.jpg", "is the same photo as beach-grass.jpg"},
        {"grass turned.jpg", "is the same photo as beach-grass.jpg"},
        {"grey-stripes.jpg", ""},
        {"stripes.png", "is the same photo as grey-stripes.jpg"},
    };
    QCOMPARE(problems, expected);
}

void TestPhotoSet::passesOverBlankCards() {
    // Mostly transparent PNGs, each with a small mark of its own somewhere else: laid over white,
    // each card would be white.
    QTemporaryDir folder;
    writePhotos(folder.path(), 10);
    for (int i = 0; i < 4; ++i) {
        QImage mark(640, 480, QImage::Format_ARGB32);
        mark.fill(Qt::transparent);
        QPainter painter(&mark);
        // Marks sit in different places per picture, from (20, 30) for i = 0 to (470, 330) for i =
        // 3, and in different hues, so they are neither blank by accident nor copies of one
        // another.
        painter.fillRect(QRect(20 + i * 150, 30 + i * 100, 6, 6),
                         QColor::fromHsv(i * 90, 255, 200));
        painter.end();
        QVERIFY(mark.save(folder.filePath(QStringLiteral("clear%1.png").arg(i))));
    }
    SetRequest request{"Clear",
                       {},
                       folder.filePath("game"),
                       folder.filePath("sets"),
                       photoCandidates(folder.path()),
                       {}};
    const MadeSet made = makeCardSet(request, {});
    QVERIFY2(!made.folder.isEmpty(), qPrintable(made.problem));
    QCOMPARE(made.pictures, 10);
    // Only the four clear pictures are passed over, each for being nearly empty; the ten photos
    // all become cards.
    QCOMPARE(made.passedOver.size(), 4);
    for (const PassedOver& passed : made.passedOver)
        QVERIFY2(passed.reason.contains("nearly nothing on it"), qPrintable(passed.reason));
}

void TestPhotoSet::namesAFullDiskOnce() {
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("photos");
    QDir(folder.path()).mkpath("sets");
    writePhotos(folder.filePath("photos"), 12);
    FullFileSystem disk(folder.filePath("sets"));
    SetRequest request{"Full",
                       {},
                       folder.filePath("game"),
                       folder.filePath("sets"),
                       photoCandidates(folder.filePath("photos")),
                       {}};
    // Room for the working folder and a picture or two, not for the set.
    QVERIFY(disk.fill(disk.mounted ? 64 * 1024 : 0));
    const MadeSet made = makeCardSet(request, {});
    disk.release();
    QVERIFY(made.folder.isEmpty());
    const QString reason = disk.mounted ? systemError(ENOSPC) : systemError(EFBIG);
    // The failure is reported once, as the set folder's problem, with the absolute sets path and
    // the system's text for the error.
    QCOMPARE(made.problem, QStringLiteral("The card set could not be written in %1: %2.")
                               .arg(QDir(folder.filePath("sets")).absolutePath(), reason));
    // No photo is blamed for the disk.
    QCOMPARE(made.passedOver.size(), 0);
    // Nothing is left in the sets folder, not even the working folder.
    QCOMPARE(entries(folder.filePath("sets")), QStringList());
}

void TestPhotoSet::nameRules_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem");
    QTest::newRow("plain") << "Summer 2026"
                           << "";
    QTest::newRow("accents and commas") << "Été, à la mer"
                                        << "";
    QTest::newRow("empty") << "   "
                           << "name";
    QTest::newRow("full stop ends a name in the game") << "Mr. Smith"
                                                       << "full stop";
    QTest::newRow("quote breaks the items") << "The \"Best\""
                                            << "double quotes";
    QTest::newRow("line break") << "Two\nLines"
                                << "line breaks";
    // 41 characters is one more than the 40 allowed.
    QTest::newRow("too long") << QString(41, u'a') << "at most 40";
}

void TestPhotoSet::nameRules() {
    QFETCH(QString, name);
    QFETCH(QString, problem);
    const QString got = nameProblem(name);
    if (problem.isEmpty())
        QCOMPARE(got, QString());
    else
        QVERIFY2(got.contains(problem), qPrintable(got));
}

void TestPhotoSet::prefixRules_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("problem");
    QTest::newRow("free") << "fam"
                          << "";
    QTest::newRow("five characters") << "holid"
                                     << "";
    QTest::newRow("six: the game reads five") << "holida"
                                              << "at most 5";
    QTest::newRow("capital") << "Fam"
                             << "small letters";
    // The row's own name gives why a leading digit is refused.
    QTest::newRow("begins with a digit (the exclusion marker)") << "0fam"
                                                                << "small letters";
    QTest::newRow("dot") << "f.m"
                         << "small letters";
    QTest::newRow("a category's prefix") << "anim"
                                         << "another category";
    QTest::newRow("begins a category's prefix") << "an"
                                                << "another category";
    QTest::newRow("a category's prefix begins it") << "animx"
                                                   << "another category";
    QTest::newRow("a marked category's prefix") << "secr"
                                                << "another category";
    // The game reads only five characters, so the category prefix "longer" counts as "longe" and
    // clashes with it.
    QTest::newRow("only the five characters the game reads count") << "longe"
                                                                   << "another category";
    QTest::newRow("a card set beside") << "trav"
                                       << "another category";
    // The row's name gives the reason "bla" is refused.
    QTest::newRow("card covers") << "bla"
                                 << "card covers";
    QTest::newRow("pictures already in the game folder") << "old"
                                                         << "already has pictures";
}

void TestPhotoSet::prefixRules() {
    QFETCH(QString, prefix);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("game");
    QDir(folder.path()).mkpath("sets");
    // The Secret line is upper-case and marked, and it must still count as a category in use,
    // which the "secr" row checks.
    writeBytes(folder.filePath("game/pairlo.ini"),
               "\"category=Animals.anim\"\r\n\"CATEGORY=Secret.0secr\"\r\n"
               "\"category=Long.longer\"\r\n");
    // A picture named oldie01.gif in the game folder makes "old" clash, since that picture's name
    // begins with it.
    writeBytes(folder.filePath("game/oldie01.gif"), "GIF89a");
    writeBytes(folder.filePath("sets/travel.plc"), "\"name: Travel\"\r\n\"prefix: trav\"\r\n");
    const PrefixesInUse inUse = prefixesInUse(folder.filePath("game"), folder.filePath("sets"));
    const QString got = prefixProblem(prefix, inUse);
    if (problem.isEmpty())
        QCOMPARE(got, QString());
    else
        QVERIFY2(got.contains(problem), qPrintable(got));
    // A suggestion is always free.
    const QString suggested = suggestPrefix(prefix, inUse);
    QCOMPARE(prefixProblem(suggested, inUse), QString());
}

void TestPhotoSet::makesAWholeSet() {
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("photos");
    writePhotos(folder.filePath("photos"), 16);
    QDir(folder.path()).mkpath("game");
    writeBytes(folder.filePath("game/pairlo.ini"), "\"category=Family Old.fam\"\r\n");
    SetRequest request{"Family",
                       {},
                       folder.filePath("game"),
                       folder.filePath("sets"),
                       photoCandidates(folder.filePath("photos")),
                       {}};
    // The player moved the third card's crop: its picture follows.
    request.crops = QList<std::optional<CardCrop>>(16);
    request.crops[2] = CardCrop{0.2, 0.3, 3};
    QList<int> seen;
    std::mutex mutex;
    MakeHooks hooks;
    // The mutex guards seen and the comparison in case progress is called from more than one
    // thread.
    hooks.progress = [&](int done, int total, const QString&) {
        std::lock_guard lock(mutex);
        QCOMPARE(total, 16);
        seen.append(done);
    };
    const MadeSet made = makeCardSet(request, hooks);
    QVERIFY2(!made.folder.isEmpty(), qPrintable(made.problem));
    QCOMPARE(seen.size(), 16);
    // 16 calls, the last reporting 16 of 16, so every photo is counted once and the end is
    // reported.
    QCOMPARE(seen.last(), 16);
    QCOMPARE(made.folder, folder.filePath("sets/Family"));
    // "fam" is the old category's, and "fami" would take in its pictures.
    QCOMPARE(made.prefix, QStringLiteral("fai"));
    QCOMPARE(made.pictures, 16);
    QVERIFY2(made.medianPsnr > 25, qPrintable(QString::number(made.medianPsnr)));
    // The note for 16 pictures says the large board needs 21.
    QVERIFY(boardSizesNote(16).contains("large board needs 21"));

    // The set folder holds the sample picture, the .plc file and one GIF per photo, numbered fai01
    // to fai16, and nothing else.
    QStringList expected = {"fai.bmp", "fai.plc"};
    for (int i = 1; i <= 16; ++i)
        expected.append(QStringLiteral("fai%1.gif").arg(i, 2, 10, QChar(u'0')));
    std::sort(expected.begin(), expected.end());
    QCOMPARE(entries(made.folder), expected);
    QCOMPARE(entries(folder.filePath("sets")), QStringList{"Family"});
    // An ordinary card set, as the installer reads it.
    const ScanResult scan = scanCardSets(made.folder);
    QCOMPARE(scan.sets.size(), 1);
    QCOMPARE(scan.sets[0].name, QStringLiteral("Family"));
    QCOMPARE(scan.sets[0].prefix, QStringLiteral("fai"));
    const QImage card(made.folder + "/fai01.gif", "GIF");
    QCOMPARE(card.size(), CardPictureSize);
    QSet<QRgb> colours;
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x)
            colours.insert(card.pixel(x, y));
    // A GIF holds at most 256 colours; more than 64 shows the photo was not flattened to a few.
    QVERIFY2(colours.size() > 64 && colours.size() <= 256,
             qPrintable(QString::number(colours.size())));
    const QImage sample(made.folder + "/fai.bmp");
    QVERIFY(sample.width() <= 242 && sample.height() <= 178 && !sample.isNull());
    // The moved crop: photo 3's card is the top left of the photo, zoomed in.
    const PhotoRead third = readPhoto(request.paths[2], {&*request.crops[2]});
    QVERIFY(psnr(third.card, QImage(made.folder + "/fai03.gif", "GIF")) > 25);
    const PhotoRead automatic = readPhoto(request.paths[2]);
    // The automatic crop must differ clearly from the moved one (under 20 dB), so the match above
    // cannot come from the default crop.
    QVERIFY(psnr(automatic.card, QImage(made.folder + "/fai03.gif", "GIF")) < 20);

    // The same name again is refused, and the set stays as it was.
    const MadeSet again = makeCardSet(request, {});
    QVERIFY(again.folder.isEmpty());
    QVERIFY(again.problem.contains("already holds Family"));
    QCOMPARE(entries(folder.filePath("sets")), QStringList{"Family"});
}

// Nine photos, one under the minimum of 10 named in the problem, and no folder is left behind.
void TestPhotoSet::refusesTooFewPhotos() {
    QTemporaryDir folder;
    writePhotos(folder.path(), 9);
    SetRequest request{"Nine",
                       {},
                       folder.filePath("game"),
                       folder.filePath("sets"),
                       photoCandidates(folder.path()),
                       {}};
    const MadeSet made = makeCardSet(request, {});
    QVERIFY(made.folder.isEmpty());
    QVERIFY2(made.problem.contains("too few") && made.problem.contains("10"),
             qPrintable(made.problem));
    QCOMPARE(entries(folder.filePath("sets")), QStringList());
}

void TestPhotoSet::cancelLeavesNothing() {
    QTemporaryDir folder;
    writePhotos(folder.path(), 12);
    // A folder abandoned by a making that crashed is cleared away by the next one.
    QDir(folder.path()).mkpath("sets/.pairlo-making-999999999-x/half");
    SetRequest request{"Stopped",
                       {},
                       folder.filePath("game"),
                       folder.filePath("sets"),
                       photoCandidates(folder.path()),
                       {}};
    std::atomic<bool> cancel{false};
    MakeHooks hooks;
    hooks.cancel = &cancel;
    // The flag is raised once five photos are reported done, so cancelling happens partway
    // through.
    hooks.progress = [&](int done, int, const QString&) {
        if (done == 5)
            cancel = true;
    };
    const MadeSet made = makeCardSet(request, hooks);
    QVERIFY(made.cancelled);
    QVERIFY(made.folder.isEmpty());
    // The sets folder ends empty: no partial set and no leftover working folder.
    QCOMPARE(entries(folder.filePath("sets")), QStringList());
}

void TestPhotoSet::commandLine() {
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("photos");
    QDir(folder.path()).mkpath("few");
    writePhotos(folder.filePath("photos"), 11);
    writePhotos(folder.filePath("few"), 3);
    writeBytes(folder.filePath("photos/readme.txt"), "hello");
    const QString program = QStringLiteral(PAIRLO_GAME_DIR "/pairlo-card-install");
    struct Case {
        QStringList arguments;
        int exitCode;
        QString lastLine; // of standard output
    };
    const QString sets = folder.filePath("sets");
    // Exit code 0 means the set was made, 1 that making it failed (name already taken, too few
    // photos, missing folder, a full stop in the name), and 2 that the arguments were incomplete
    // or wrong. Options are accepted both as separate words and in --option=value form.
    const QList<Case> cases = {
        {{"--make-set", "Trip", "--from", folder.filePath("photos"), "--to", sets},
         0,
         "The card set is in " + sets +
             "/Trip. To install it, open Pairlo Card Install, go to the folder " + sets +
             " and click \"Install These CardSets\"."},
        // The name is taken now.
        {{"--make-set", "Trip", "--from", folder.filePath("photos"), "--to", sets}, 1, ""},
        {{"--make-set=Few", "--from=" + folder.filePath("few"), "--to=" + sets}, 1, ""},
        {{"--make-set", "Nowhere", "--from", folder.filePath("missing"), "--to", sets}, 1, ""},
        {{"--make-set", "No.Dots", "--from", folder.filePath("photos"), "--to", sets}, 1, ""},
        {{"--make-set", "Lost"}, 2, ""},
        {{"--from", folder.filePath("photos")}, 2, ""},
        {{"--install"}, 2, ""},
    };
    for (const Case& c : cases) {
        QProcess process;
        // No display is needed.
        process.setEnvironment(QProcess::systemEnvironment() << "QT_QPA_PLATFORM=none");
        process.start(program, c.arguments);
        QVERIFY(process.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        const QString context = c.arguments.join(' ') + "\n" + out + err;
        QVERIFY2(process.exitStatus() == QProcess::NormalExit, qPrintable(context));
        QVERIFY2(process.exitCode() == c.exitCode, qPrintable(context));
        const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        if (c.exitCode == 0) {
            QCOMPARE(lines.last(), c.lastLine);
            // The first line of output reports readme.txt passed over as not a photo, so skipping
            // non-photos is reported before the last line.
            QVERIFY(lines.first().endsWith("readme.txt: is not a photo (JPEG, PNG, WebP, BMP, "
                                           "GIF or HEIC)"));
        } else {
            QVERIFY2(!err.isEmpty(), qPrintable(context));
        }
    }
    // Only the first case made a set; every failing case left the sets folder as it was.
    QCOMPARE(entries(sets), QStringList{"Trip"});
    QCOMPARE(QDir(sets + "/Trip").entryList({"*.gif"}).size(), 11);
}

void TestPhotoSet::commandLineInstalls() {
    // A game folder of its own: the program beside its pairlo.ini, its card sets folder beside.
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("photos");
    QDir(folder.path()).mkpath("game");
    writePhotos(folder.filePath("photos"), 11);
    const QString game = folder.filePath("game");
    const QString program = game + "/pairlo-card-install";
    QVERIFY(QFile::copy(QStringLiteral(PAIRLO_GAME_DIR "/pairlo-card-install"), program));
    writeBytes(game + "/pairlo.ini", "\"category=Colours.colo\"\r\n");
    const QString ownSets = folder.filePath("pairlo-cardsets");
    struct Case {
        QString name;
        bool install;
        bool iniReadable;
        int exitCode;
        QString lastLine;
    };
    // Made has no --install and only points to the window. Played installs and names the game
    // folder. Kept is made, but its install fails because the game's ini cannot be read, giving
    // exit code 1.
    const QList<Case> cases = {
        {"Made", false, true, 0,
         "The card set is in " + ownSets +
             "/Made. To install it, open Pairlo Card Install, click \"My Card Sets\" and then "
             "\"Install These CardSets\" (or make it with --install next time)."},
        {"Played", true, true, 0,
         "The card set is in " + ownSets + "/Played and is installed in the game folder " + game +
             "."},
        {"Kept", true, false, 1,
         "The card set is in " + ownSets + "/Kept, but it was not installed (see above)."},
    };
    for (const Case& c : cases) {
        if (!c.iniReadable) {
            // The real ini is moved aside to installed.ini, and a folder takes its name, so the
            // install finds pairlo.ini but cannot read it as a file.
            QVERIFY(QFile::rename(game + "/pairlo.ini", folder.filePath("installed.ini")));
            writeBytes(game + "/pairlo.cfg", {});
            QVERIFY(QDir(game).mkdir("pairlo.ini"));
        }
        QStringList arguments{"--make-set", c.name, "--from", folder.filePath("photos")};
        if (c.install)
            arguments << "--install";
        QProcess process;
        process.setEnvironment(QProcess::systemEnvironment() << "QT_QPA_PLATFORM=none");
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(process.exitCode() == c.exitCode, qPrintable(c.name + "\n" + out + err));
        QCOMPARE(out.split('\n', Qt::SkipEmptyParts).last(), c.lastLine);
        // The set folder exists in every case, even when the install fails.
        QVERIFY(QFileInfo(ownSets + "/" + c.name).isDir());
        if (!c.iniReadable)
            QVERIFY2(err.contains(installText::categoriesNotRead("it is not a file")),
                     qPrintable(err));
    }
    // Only the set made with --install is in the game.
    QCOMPARE(QDir(game).entryList({"*.gif"}).size(), 11);
    // The moved ini gained Played's line, with the automatic prefix "pla", before the Kept case
    // replaced it.
    QCOMPARE(readBytes(folder.filePath("installed.ini")),
             QByteArray("\"category=Colours.colo\"\r\n\"category=Played.pla\"\r\n"));
}

QTEST_MAIN(TestPhotoSet)
#include "test_photo_set.moc"
