// pairlo-content: writes the default game folder, the distribution card sets or the built-in
// pictures of the windows. The output depends on nothing but this program.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "artwork.h"
#include "drawing.h"
#include "gif_writer.h"
#include "items.h"
#include "sounds.h"
#include "texts.h"

using namespace pairlo;
using namespace pairlo::content;

namespace {

// Set by each report; main then exits with 1, while the remaining files are still attempted.
bool failed = false;

void report(const QString& what) {
    std::fprintf(stderr, "pairlo-content: %s\n", qPrintable(what));
    failed = true;
}

// Any failure is reported with the path and the error text from replaceFile.
void writeFile(const QString& path, const QByteArray& bytes) {
    QString error;
    if (!replaceFile(path, bytes, &error))
        report(path + ": " + error);
}

// Settings and installed categories belong to the player once they exist.
void writeFileOnce(const QString& path, const QByteArray& bytes) {
    // Only existence is checked, so a file the player has edited is never replaced.
    if (!QFileInfo::exists(path))
        writeFile(path, bytes);
}

void writeGifFile(const QString& path, const QImage& image) {
    if (!writeGif(path, image))
        report(path + ": cannot write the picture");
}

// A quality of -1 leaves the choice to the image writer's default.
void writeImage(const QString& path, const QImage& image, const char* format, int quality = -1) {
    if (!image.save(path, format, quality))
        report(path + ": cannot write the picture");
}

// One GIF per picture, named from the set's file prefix followed by the picture name.
void writeCardSetPictures(const QDir& folder, const CardSet& set) {
    for (const Picture& picture : set.pictures)
        writeGifFile(folder.filePath(set.filePrefix() + picture.name + ".gif"),
                     renderFace(set, picture));
}

void writeGameFolder(const QDir& folder) {
    const std::vector<CardSet> categories = gameCategories();
    for (const CardSet& set : categories)
        writeCardSetPictures(folder, set);
    for (const Picture& cover : covers())
        writeGifFile(folder.filePath(cover.name + ".gif"), renderCover(cover));
    for (const Sound& sound : gameSounds())
        writeFile(folder.filePath(sound.fileName), waveFile(sound.samples));
    // The instructions are rewritten on every run, unlike the two player files below.
    writeFile(folder.filePath("pairlo.txt"), instructions());
    for (const auto& [name, text] : translatedInstructions())
        writeFile(folder.filePath(name), text);
    writeFileOnce(folder.filePath("pairlo.cfg"), writeItems(initialPreferences()));
    writeFileOnce(folder.filePath("pairlo.ini"), writeItems(categoryStatements(categories)));
}

void writeCardSets(const QDir& folder) {
    for (const CardSet& set : distributionSets()) {
        writeCardSetPictures(folder, set);
        // The description is named from the lowercased set name with spaces removed, so "Sea Life"
        // becomes "sealife.plc".
        writeFile(folder.filePath(set.name.toLower().remove(' ') + ".plc"),
                  writeItems(cardSetDescription(set)));
        writeImage(folder.filePath(set.filePrefix() + ".bmp"), cardSetSample(set), "BMP");
    }
}

void writeResources(const QDir& folder) {
    for (const Artwork& art : artworks()) {
        const QString path = folder.filePath(art.fileName);
        // The extension picks the format: .jpg is saved as JPEG at quality 90, and anything else
        // is saved as PNG.
        if (art.fileName.endsWith(".jpg"))
            writeImage(path, art.image, "JPG", 90);
        else
            writeImage(path, art.image, "PNG");
    }
}

// mkpath also succeeds when the folder already exists; on failure the problem is reported and the
// caller skips this option.
bool prepare(const QString& path, QDir& folder) {
    if (!QDir().mkpath(path)) {
        report(path + ": cannot create the folder");
        return false;
    }
    folder = QDir(path);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform unless one is already set, so QGuiApplication can start without
    // a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    // Options come in pairs of name and folder, so an empty or odd-length list prints the usage
    // and exits with 2.
    if (arguments.isEmpty() || arguments.size() % 2 != 0) {
        std::fprintf(stderr, "usage: pairlo-content [--game DIR] [--cardsets DIR] "
                             "[--resources DIR]\n");
        return 2;
    }
    for (int i = 0; i < arguments.size(); i += 2) {
        const QString& option = arguments[i];
        QDir folder;
        // An unknown option ends the run with 2 even when earlier options have already written
        // their files.
        if (option != "--game" && option != "--cardsets" && option != "--resources") {
            std::fprintf(stderr, "pairlo-content: unknown option %s\n", qPrintable(option));
            return 2;
        }
        // A folder that cannot be created has already set failed; the remaining options are still
        // processed.
        if (!prepare(arguments[i + 1], folder))
            continue;
        if (option == "--game")
            writeGameFolder(folder);
        else if (option == "--cardsets")
            writeCardSets(folder);
        else
            writeResources(folder);
    }
    // 0 when everything was written and 1 when any write failed; 2 is used only for the argument
    // errors above.
    return failed ? 1 : 0;
}
