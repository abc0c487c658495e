// Reading one photo for a card: safe opening, format detection, reduced-size decoding upright,
// the card's crop, and the card picture written as a dithered 256-colour GIF.
#include "photo_reader.h"

#include "items.h"
#include "photo_library.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pairlo {

namespace {

// BMP has no libvips loader of its own (only ImageMagick's, which stays off), so Qt reads it,
// at full size: hence a tighter bound.
constexpr qint64 MaxBmpBytes = 64 * 1024 * 1024;
constexpr qint64 MaxBmpPixels = 16'000'000;
constexpr double CardAspect = double(CardSize.width()) / CardSize.height();

struct VipsUnref {
    void operator()(void* object) const {
        if (object)
            g_object_unref(object);
    }
};
using Image = std::unique_ptr<VipsImage, VipsUnref>;
using Source = std::unique_ptr<VipsSource, VipsUnref>;

// libvips reports through a per-thread error buffer; a photo's failure must not show up as the
// next photo's. Its lines on one line, each once, kept short enough to read in a list.
QString takeVipsError() {
    QStringList lines;
    for (const QString& line :
         QString::fromUtf8(vips_error_buffer()).split(u'\n', Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !lines.contains(trimmed))
            lines.append(trimmed);
    }
    vips_error_clear();
    QString text = lines.join(QStringLiteral("; "));
    constexpr qsizetype longest = 300;
    if (text.size() > longest)
        text = text.left(longest - 1) + u'…';
    return text;
}

// What failed, with libvips' own words for why where it gave any.
QString vipsFailure(const QString& what) {
    const QString reason = takeVipsError();
    if (reason.isEmpty())
        return what;
    return PhotoTexts::tr("%1 (libvips: %2)").arg(what, reason);
}

QString damaged() {
    return PhotoTexts::tr("is damaged or incomplete");
}

// The card's largest box inside a photo of the given size.
QSizeF fullBox(const QSizeF& photo) {
    if (photo.width() / photo.height() > CardAspect)
        return {photo.height() * CardAspect, photo.height()};
    return {photo.width(), photo.width() / CardAspect};
}

// An RGB888 QImage holding a copy of a 3-band 8-bit image in memory.
QImage toQImage(VipsImage* image) {
    size_t length = 0;
    void* data = vips_image_write_to_memory(image, &length);
    if (!data)
        return {};
    QImage copy(image->Xsize, image->Ysize, QImage::Format_RGB888);
    const int row = image->Xsize * 3;
    for (int y = 0; y < image->Ysize; ++y)
        std::memcpy(copy.scanLine(y), static_cast<const uchar*>(data) + qsizetype(y) * row, row);
    g_free(data);
    return copy;
}

// A 3-band 8-bit libvips image of an RGB888 QImage; `rows` keeps the pixels it points at.
Image fromQImage(const QImage& picture, QByteArray& rows) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const int row = rgb.width() * 3;
    rows.resize(qsizetype(row) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(rows.data() + qsizetype(y) * row, rgb.constScanLine(y), row);
    return Image(vips_image_new_from_memory(rows.constData(), size_t(rows.size()), rgb.width(),
                                            rgb.height(), 3, VIPS_FORMAT_UCHAR));
}

// Copies of one photo, resized or saved again, differ in a few bits of the difference hash at most.
constexpr int SameShapesDistance = 5;
// ... and in their colours on the grid by a level or two on average; distinct photos whose
// shapes match differ by tens of levels.
constexpr int SameColoursDifference = 6;
constexpr int ColourGridSide = 16;

PhotoFingerprint fingerprintOf(const QImage& photo) {
    PhotoFingerprint fingerprint;
    // Difference hash: 8 rows of 9 grey values, one bit per neighbour pair.
    const QImage grey = photo.scaled(9, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < 8; ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < 8; ++x)
            fingerprint.shapes = (fingerprint.shapes << 1) | (line[x] < line[x + 1] ? 1 : 0);
    }
    const QImage colours =
        photo
            .scaled(ColourGridSide, ColourGridSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < ColourGridSide; ++y)
        std::memcpy(fingerprint.colours.data() + y * ColourGridSide * 3, colours.constScanLine(y),
                    ColourGridSide * 3);
    return fingerprint;
}

// A card shows nearly nothing when hardly any of its pixels stand out from its middle colour: a
// mostly transparent picture (laid over white), an empty scan, a photo of the lens cap.
constexpr int StandOutLevels = 24;
constexpr double LeastStandingOut = 0.01;

bool nearlyBlank(const QImage& area) {
    const QImage rgb = area.convertToFormat(QImage::Format_RGB888);
    const qsizetype pixels = qsizetype(rgb.width()) * rgb.height();
    if (pixels == 0)
        return true;
    std::array<std::array<qsizetype, 256>, 3> counts{};
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width() * 3; ++x)
            ++counts[size_t(x % 3)][line[x]];
    }
    std::array<int, 3> middle{};
    for (size_t channel = 0; channel < 3; ++channel) {
        qsizetype seen = 0;
        while (seen + counts[channel][size_t(middle[channel])] <= pixels / 2)
            seen += counts[channel][size_t(middle[channel]++)];
    }
    qsizetype standingOut = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            for (size_t channel = 0; channel < 3; ++channel)
                if (std::abs(int(line[x * 3 + int(channel)]) - middle[channel]) > StandOutLevels) {
                    ++standingOut;
                    break;
                }
    }
    return standingOut < LeastStandingOut * double(pixels);
}

// An 8-bit sRGB image without alpha (alpha laid over white), materialised in memory: this is
// where the decoding runs and where damage in the file shows.
Image upright(Image image) {
    VipsImage* step = nullptr;
    if (vips_colourspace(image.get(), &step, VIPS_INTERPRETATION_sRGB, nullptr))
        return {};
    image.reset(step);
    if (vips_image_hasalpha(image.get())) {
        VipsArrayDouble* white = vips_array_double_newv(3, 255.0, 255.0, 255.0);
        const int failed = vips_flatten(image.get(), &step, "background", white, nullptr);
        vips_area_unref(VIPS_AREA(white));
        if (failed)
            return {};
        image.reset(step);
    }
    if (image->Bands > 3) {
        if (vips_extract_band(image.get(), &step, 0, "n", 3, nullptr))
            return {};
        image.reset(step);
    }
    if (vips_cast(image.get(), &step, VIPS_FORMAT_UCHAR, nullptr))
        return {};
    image.reset(step);
    return Image(vips_image_copy_memory(image.get()));
}

// The width of the photo within PreviewLongSide: where the automatic crop is found.
int previewWidth(QSize size) {
    const double scale =
        std::min(1.0, double(PreviewLongSide) / std::max(size.width(), size.height()));
    return std::max(1, int(std::ceil(size.width() * scale)));
}

// The most interesting part of the picture at the card's largest box, as libvips' own smart crop
// picks it, as fractions of the picture.
CardCrop attentionCrop(VipsImage* picture) {
    const QSizeF pictureSize(picture->Xsize, picture->Ysize);
    const QSizeF box = fullBox(pictureSize);
    const int width = std::max(1, int(std::lround(box.width())));
    const int height = std::max(1, int(std::lround(box.height())));
    VipsImage* cropped = nullptr;
    int x = 0;
    int y = 0;
    if (vips_smartcrop(picture, &cropped, std::min(width, picture->Xsize),
                       std::min(height, picture->Ysize), "interesting", VIPS_INTERESTING_ATTENTION,
                       "attention_x", &x, "attention_y", &y, nullptr)) {
        takeVipsError();
        x = picture->Xsize / 2;
        y = picture->Ysize / 2;
    } else {
        g_object_unref(cropped);
    }
    const double left = std::clamp(x - box.width() / 2, 0.0, pictureSize.width() - box.width());
    const double top = std::clamp(y - box.height() / 2, 0.0, pictureSize.height() - box.height());
    return {(left + box.width() / 2) / pictureSize.width(),
            (top + box.height() / 2) / pictureSize.height(), 1.0};
}

// The rest of the reading once the decoder gave the photo at working size.
PhotoRead finish(Image work, QSize size, const ReadOptions& options, PhotoRead result) {
    work = upright(std::move(work));
    if (!work) {
        result.problem = vipsFailure(damaged());
        return result;
    }
    result.size = size;
    const QSizeF workSize(work->Xsize, work->Ysize);

    // The photo at the preview's size. The smart crop picks different places at different sizes
    // (a dandelion's card moved by a quarter of its width between 480 and 288 pixels), so the
    // automatic crop is found on this picture only, whatever else is read, and the card is cut
    // from the same box of the photo.
    Image atPreview;
    if (!options.crop || options.wantPreview) {
        // Scaled from the upright working picture by both sides, rounded down, so that neither
        // side passes PreviewLongSide whatever the orientation tag turned or the rounding did.
        const double scale =
            std::min(1.0, double(PreviewLongSide) / std::max(work->Xsize, work->Ysize));
        const int width = std::max(1, int(std::floor(work->Xsize * scale)));
        const int height = std::max(1, int(std::floor(work->Ysize * scale)));
        if (work->Xsize > width || work->Ysize > height) {
            VipsImage* scaled = nullptr;
            if (vips_resize(work.get(), &scaled, double(width) / work->Xsize, "vscale",
                            double(height) / work->Ysize, nullptr)) {
                result.problem = vipsFailure(PhotoTexts::tr("could not be scaled"));
                return result;
            }
            atPreview.reset(vips_image_copy_memory(scaled));
            g_object_unref(scaled);
        } else {
            g_object_ref(work.get());
            atPreview.reset(work.get());
        }
        if (!atPreview) {
            result.problem = vipsFailure(damaged());
            return result;
        }
    }
    const QImage whole = toQImage(atPreview ? atPreview.get() : work.get());
    if (whole.isNull()) {
        result.problem = vipsFailure(damaged());
        return result;
    }
    result.fingerprint = fingerprintOf(whole);
    result.crop =
        options.crop ? keptInside(*options.crop, workSize) : attentionCrop(atPreview.get());
    if (nearlyBlank(whole.copy(cropBox(result.crop, QSizeF(whole.size())).toRect()))) {
        result.problem = PhotoTexts::tr("would give a card with nearly nothing on it (nearly all "
                                        "of it one colour, as where a picture is transparent)");
        return result;
    }

    if (options.wantCard) {
        const QRectF box = cropBox(result.crop, workSize);
        const int left = std::clamp(int(std::floor(box.left() + 1e-6)), 0, work->Xsize - 1);
        const int top = std::clamp(int(std::floor(box.top() + 1e-6)), 0, work->Ysize - 1);
        const int width = std::clamp(int(std::lround(box.width())), 1, work->Xsize - left);
        const int height = std::clamp(int(std::lround(box.height())), 1, work->Ysize - top);
        VipsImage* area = nullptr;
        if (vips_extract_area(work.get(), &area, left, top, width, height, nullptr)) {
            result.problem = vipsFailure(PhotoTexts::tr("could not be cropped"));
            return result;
        }
        Image card(area);
        if (width != CardPictureSize.width() || height != CardPictureSize.height()) {
            VipsImage* scaled = nullptr;
            if (vips_resize(card.get(), &scaled, double(CardPictureSize.width()) / width, "vscale",
                            double(CardPictureSize.height()) / height, nullptr)) {
                result.problem = vipsFailure(PhotoTexts::tr("could not be scaled"));
                return result;
            }
            card.reset(scaled);
        }
        result.card = toQImage(card.get());
        // Rounding in the scale can leave a pixel too many or too few at an edge.
        if (result.card.size() != CardPictureSize)
            result.card = result.card.scaled(CardPictureSize, Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation);
    }

    if (options.wantPreview)
        result.preview = whole;
    return result;
}

// How wide the decoder is asked to make the photo: the card's box at the crop's zoom at least as
// wide as the card picture, and the whole photo at least preview-sized when the automatic crop
// is to be found or a preview is asked, but never wider than the photo. Without a crop the width
// does not depend on whether a preview is asked, so that the window and the command line find
// the same crop on the same pixels.
int workingWidth(QSize size, const ReadOptions& options) {
    const double zoom = options.crop ? std::clamp(options.crop->zoom, 1.0, MaxCropZoom) : 1.0;
    double scale = CardPictureSize.width() * zoom / fullBox(QSizeF(size)).width();
    // Never larger than the photo itself: the card's crop is scaled up at the end instead. A
    // photo a few pixels wide and tens of thousands high would otherwise be decoded to a working
    // image of hundreds of megabytes.
    scale = std::min(scale, 1.0);
    int width = std::max(1, int(std::ceil(size.width() * scale)));
    if (!options.crop || options.wantPreview)
        width = std::max(width, previewWidth(size));
    return width;
}

QString tooLarge(QSize size) {
    return PhotoTexts::tr("is too large (%1 × %2 pixels; photos of up to 200 megapixels are read)")
        .arg(size.width())
        .arg(size.height());
}

PhotoRead readThroughVips(VipsSource* source, const ReadOptions& options) {
    PhotoRead result;
    // The header alone: nothing is decoded yet.
    Image header(
        vips_image_new_from_source(source, "", "fail_on", VIPS_FAIL_ON_TRUNCATED, nullptr));
    if (!header) {
        result.problem = vipsFailure(damaged());
        return result;
    }
    QSize size(header->Xsize, header->Ysize);
    if (vips_image_get_orientation_swap(header.get()))
        size.transpose();
    header.reset();
    if (qint64(size.width()) * size.height() > MaxPhotoPixels) {
        result.problem = tooLarge(size);
        return result;
    }
    // Decoded at reduced size where the format can (JPEG's scaled decoding, WebP's and HEIF's
    // scaled loads), turned upright by its orientation tag.
    VipsImage* work = nullptr;
    if (vips_thumbnail_source(source, &work, workingWidth(size, options), "height", VIPS_MAX_COORD,
                              "option_string", "fail_on=truncated", nullptr)) {
        result.problem = vipsFailure(damaged());
        return result;
    }
    return finish(Image(work), size, options, result);
}

PhotoRead readBmp(const QByteArray& bytes, const ReadOptions& options) {
    PhotoRead result;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    const QSize size = reader.size();
    if (!size.isValid()) {
        result.problem = PhotoTexts::tr("%1 (%2)").arg(damaged(), reader.errorString());
        return result;
    }
    if (qint64(size.width()) * size.height() > MaxBmpPixels) {
        result.problem = tooLarge(size);
        return result;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        result.problem = PhotoTexts::tr("%1 (%2)").arg(damaged(), reader.errorString());
        return result;
    }
    QByteArray rows;
    Image whole = fromQImage(image, rows);
    if (!whole) {
        result.problem = vipsFailure(damaged());
        return result;
    }
    VipsImage* work = nullptr;
    if (vips_thumbnail_image(whole.get(), &work, workingWidth(size, options), "height",
                             VIPS_MAX_COORD, nullptr)) {
        result.problem = vipsFailure(PhotoTexts::tr("could not be scaled"));
        return result;
    }
    // The working image still reads `rows` until it is in memory, which finish() does first.
    return finish(Image(work), size, options, result);
}

QString notAPhoto() {
    return PhotoTexts::tr("is not a photo (JPEG, PNG, WebP, BMP, GIF or HEIC)");
}

QString noHeif() {
    return PhotoTexts::tr(
        "is a HEIC/HEIF photo, which this system cannot read (its libvips has no HEIF "
        "support)");
}

// Reads `head` bytes from the start of the file (fewer at its end).
QByteArray readHead(int descriptor, int length) {
    QByteArray head(length, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < length) {
        const ssize_t n = ::pread(descriptor, head.data() + got, size_t(length - got), got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    head.truncate(got);
    return head;
}

struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QRectF cropBox(const CardCrop& crop, const QSizeF& photo) {
    const CardCrop kept = keptInside(crop, photo);
    const QSizeF box = fullBox(photo) / kept.zoom;
    return {kept.centreX * photo.width() - box.width() / 2,
            kept.centreY * photo.height() - box.height() / 2, box.width(), box.height()};
}

CardCrop keptInside(CardCrop crop, const QSizeF& photo) {
    if (!std::isfinite(crop.zoom))
        crop.zoom = 1;
    crop.zoom = std::clamp(crop.zoom, 1.0, MaxCropZoom);
    if (photo.isEmpty())
        return crop;
    const QSizeF box = fullBox(photo) / crop.zoom;
    const double halfX = box.width() / 2 / photo.width();
    const double halfY = box.height() / 2 / photo.height();
    crop.centreX = std::isfinite(crop.centreX) ? std::clamp(crop.centreX, halfX, 1 - halfX) : 0.5;
    crop.centreY = std::isfinite(crop.centreY) ? std::clamp(crop.centreY, halfY, 1 - halfY) : 0.5;
    return crop;
}

PhotoFormat sniffPhotoFormat(const QByteArray& head) {
    const auto opens = [&head](const char* magic, qsizetype at = 0) {
        return head.mid(at, qsizetype(std::strlen(magic))) == magic;
    };
    if (opens("\xFF\xD8\xFF"))
        return PhotoFormat::Jpeg;
    if (opens("\x89PNG\r\n\x1A\n"))
        return PhotoFormat::Png;
    if (opens("GIF87a") || opens("GIF89a"))
        return PhotoFormat::Gif;
    if (opens("RIFF") && opens("WEBP", 8))
        return PhotoFormat::WebP;
    if (opens("BM") && head.size() >= 26)
        return PhotoFormat::Bmp;
    // An ISO media file whose brand names a HEIF still image (phones write "heic").
    if (opens("ftyp", 4)) {
        static const char* const brands[] = {"heic", "heix", "heim", "heis", "hevc",
                                             "hevx", "mif1", "msf1", "avif"};
        for (const char* brand : brands)
            if (opens(brand, 8))
                return PhotoFormat::Heif;
    }
    return PhotoFormat::Unknown;
}

bool heifSupported() {
    startPhotoLibrary();
    return vips_type_find("VipsOperation", "heifload_source") != 0;
}

bool startPhotoLibrary() {
    static bool started = false;
    static std::once_flag once;
    std::call_once(once, [] {
        if (VIPS_INIT("pairlo-card-install"))
            return;
        // Every photo is read once: caching operations would only hold memory.
        vips_cache_set_max(0);
        vips_cache_set_max_mem(0);
        vips_cache_set_max_files(0);
        // The photos are spread over the cores, one thread each.
        vips_concurrency_set(1);
        // Loaders that run whole foreign libraries on any input (ImageMagick and the like).
        vips_block_untrusted_set(TRUE);
        // A damaged photo is reported with its reason; the decoders' own warnings about it
        // would only clutter the terminal.
        g_log_set_handler(
            "VIPS", GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_INFO),
            [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
        started = true;
    });
    return started;
}

namespace {

// Why a photo in this format cannot be read here; empty when it can.
QString formatProblem(PhotoFormat format) {
    if (format == PhotoFormat::Unknown)
        return notAPhoto();
    if (!startPhotoLibrary())
        return PhotoTexts::tr("cannot be read: the picture library did not start");
    if (format == PhotoFormat::Heif && !heifSupported())
        return noHeif();
    return {};
}

} // namespace

PhotoRead readPhoto(const QString& path, const ReadOptions& options) {
    PhotoRead result;
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // What the name is, before anything opens it: opening a pipe would wait for a writer.
    if (::lstat(name.constData(), &status) != 0) {
        result.problem = PhotoTexts::tr("cannot be found");
        return result;
    }
    if (S_ISLNK(status.st_mode) && ::stat(name.constData(), &status) != 0) {
        result.problem = PhotoTexts::tr("is a link to nothing");
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.problem = PhotoTexts::tr("is not a file (a pipe, device or folder)");
        return result;
    }
    if (status.st_size == 0) {
        result.problem = PhotoTexts::tr("is empty");
        return result;
    }
    Descriptor file;
    // Non-blocking even so: the name may be swapped for a pipe between the look and the open.
    file.fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file.fd < 0) {
        result.problem = errno == EACCES
                             ? PhotoTexts::tr("cannot be read (no permission)")
                             : PhotoTexts::tr("cannot be read (%1)").arg(systemError(errno));
        return result;
    }
    if (::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        result.problem = PhotoTexts::tr("is not a file (a pipe, device or folder)");
        return result;
    }
    const QByteArray head = readHead(file.fd, 32);
    const PhotoFormat format = sniffPhotoFormat(head);
    result.problem = formatProblem(format);
    if (!result.problem.isEmpty())
        return result;
    if (format == PhotoFormat::Bmp) {
        if (status.st_size > MaxBmpBytes) {
            result.problem = PhotoTexts::tr("is too large for a BMP picture");
            return result;
        }
        QFile bmp;
        if (!bmp.open(file.fd, QIODevice::ReadOnly)) {
            result.problem = PhotoTexts::tr("cannot be read (%1)").arg(bmp.errorString());
            return result;
        }
        const QByteArray bytes = bmp.readAll();
        return readBmp(bytes, options);
    }
    Source source(vips_source_new_from_descriptor(file.fd));
    if (!source) {
        result.problem = vipsFailure(PhotoTexts::tr("cannot be read"));
        return result;
    }
    return readThroughVips(source.get(), options);
}

PhotoRead readPhotoBytes(const QByteArray& bytes, const ReadOptions& options) {
    PhotoRead result;
    const PhotoFormat format = sniffPhotoFormat(bytes.left(32));
    if (bytes.isEmpty()) {
        result.problem = PhotoTexts::tr("is empty");
        return result;
    }
    result.problem = formatProblem(format);
    if (!result.problem.isEmpty())
        return result;
    if (format == PhotoFormat::Bmp)
        return readBmp(bytes, options);
    Source source(vips_source_new_from_memory(bytes.constData(), size_t(bytes.size())));
    if (!source) {
        result.problem = vipsFailure(PhotoTexts::tr("cannot be read"));
        return result;
    }
    return readThroughVips(source.get(), options);
}

bool samePhoto(const PhotoFingerprint& a, const PhotoFingerprint& b) {
    if (std::popcount(a.shapes ^ b.shapes) > SameShapesDistance)
        return false;
    int difference = 0;
    for (size_t i = 0; i < a.colours.size(); ++i)
        difference += std::abs(int(a.colours[i]) - int(b.colours[i]));
    return difference <= SameColoursDifference * int(a.colours.size());
}

QByteArray cardGif(const QImage& card, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    if (card.isNull())
        return fail(PhotoTexts::tr("there is no card picture"));
    if (!startPhotoLibrary())
        return fail(PhotoTexts::tr("the picture library did not start"));
    QByteArray rows;
    Image image = fromQImage(card, rows);
    if (!image)
        return fail(vipsFailure(PhotoTexts::tr("the card picture could not be handed to libvips")));
    void* buffer = nullptr;
    size_t length = 0;
    if (vips_gifsave_buffer(image.get(), &buffer, &length, "dither", 1.0, "effort", 7, "bitdepth",
                            8, nullptr))
        return fail(vipsFailure(PhotoTexts::tr("the GIF writer failed")));
    QByteArray gif(static_cast<const char*>(buffer), qsizetype(length));
    g_free(buffer);
    return gif;
}

double psnr(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull())
        return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i) {
            const double d = double(p[i]) - q[i];
            sum += d * d;
        }
    }
    const double mse = sum / (double(x.width()) * x.height() * 3);
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

} // namespace pairlo
