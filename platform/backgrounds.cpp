// The client area of a window with its built-in picture behind the controls.
#include "backgrounds.h"

#include "pictures.h"

#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QResource>

#include <csetjmp>
#include <cstring>
#include <cstdio> // the JPEG library's header needs FILE
#include <jpeglib.h>

namespace pairlo {
namespace {

// Rows decoded and drawn at once.
constexpr int BandRows = 32;

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf failed;
};

[[noreturn]] void jpegFailed(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->failed, 1);
}

void jpegMessage(j_common_ptr, int) {}

// The picture's bytes: built-in pictures straight from the program's own memory.
QByteArray compressedBytes(const QString& path) {
    if (path.startsWith(u':')) {
        const QResource resource(path);
        if (!resource.isValid())
            return {};
        if (resource.compressionAlgorithm() == QResource::NoCompression)
            return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                           resource.size());
        return resource.uncompressedData();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Decodes rows [top, bottom) of the JPEG (clipped to the picture) a band at a time and hands
// each band to `draw` with the picture row of its first line. Each band repeats the last two
// rows of the one before, so that a screen scaling the picture up smoothly blends across the
// bands' edges as it would in the whole picture: `draw` is told which rows are the band's own.
// False when the bytes are no JPEG this can decode.
template <typename Draw>
bool decodeRows(const QByteArray& bytes, int top, int bottom, Draw draw) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFailed;
    errors.manager.emit_message = jpegMessage;
    QImage band; // made before the jump point: nothing with a destructor is made after it
    if (setjmp(errors.failed)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
        (info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_GRAYSCALE &&
         info.jpeg_color_space != JCS_RGB)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Four bytes a pixel in the order of a 32-bit pixel in memory: a band is a QImage as it is.
    info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&info);
    const int height = int(info.output_height);
    const int first = qMax(0, top);
    const int last = qMin(bottom, height); // one past
    if (first < last) {
        band = QImage(int(info.output_width), BandRows + 2, QImage::Format_RGB32);
        // The row above the first one drawn is decoded too, for the blending at its edge.
        const int from = qMax(0, first - 1);
        if (from > 0)
            jpeg_skip_scanlines(&info, JDIMENSION(from));
        int bandTop = from; // picture row of the band's first line
        int filled = 0;     // lines of the band holding rows
        while (int(info.output_scanline) < height) {
            while (filled < band.height() && int(info.output_scanline) < height) {
                JSAMPROW row = band.scanLine(filled);
                if (jpeg_read_scanlines(&info, &row, 1) != 1)
                    errors.manager.error_exit(reinterpret_cast<j_common_ptr>(&info));
                ++filled;
            }
            const bool end = int(info.output_scanline) >= height || bandTop + filled > last;
            // Own rows: all but the band's first line (unless it is the picture's first row)
            // and its last line (unless the picture ends there).
            const int ownFrom = bandTop == 0 ? 0 : bandTop + 1;
            const int ownTo = int(info.output_scanline) >= height ? height : bandTop + filled - 1;
            draw(band, filled, bandTop, qMax(ownFrom, first), qMin(ownTo, last));
            if (end)
                break;
            std::memcpy(band.scanLine(0), band.scanLine(filled - 2), size_t(band.bytesPerLine()) * 2);
            bandTop += filled - 2;
            filled = 2;
        }
    }
    jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

BackgroundPicture::BackgroundPicture(const QString& path) : picturePath(path) {}

void BackgroundPicture::setPath(const QString& path) {
    picturePath = path;
    release();
}

void BackgroundPicture::release() {
    read = false;
    jpeg.clear();
    kept = QImage();
}

void BackgroundPicture::readOnce(const QSize& shown) {
    if (read)
        return;
    read = true;
    if (pictureFormat(picturePath) == "jpeg")
        jpeg = compressedBytes(picturePath);
    if (jpeg.isEmpty())
        kept = readBackground(picturePath, shown);
}

bool BackgroundPicture::paint(QPainter& painter, const QRegion& region, const QSize& shown) {
    const QRect area = region.boundingRect() & QRect(QPoint(), shown);
    if (area.isEmpty())
        return !picturePath.isEmpty();
    readOnce(shown);
    if (!jpeg.isEmpty()) {
        if (paintJpeg(painter, area))
            return true;
        // Not a JPEG this decoder takes after all: the picture readers will do.
        jpeg.clear();
        kept = readBackground(picturePath, shown);
    }
    if (kept.isNull())
        return false;
    // Smooth when a high-density screen scales the picture up.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, kept);
    return true;
}

bool BackgroundPicture::paintJpeg(QPainter& painter, const QRect& area, QSize* covered) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool drawn =
        decodeRows(jpeg, area.top(), area.bottom() + 1,
                   [&](const QImage& band, int lines, int bandTop, int ownFrom, int ownTo) {
                       if (covered)
                           *covered = QSize(band.width(), ownTo);
                       if (ownFrom >= ownTo)
                           return;
                       painter.setClipRect(QRect(area.left(), ownFrom, area.width(), ownTo - ownFrom));
                       painter.drawImage(QPoint(0, bandTop), band, QRect(0, 0, band.width(), lines));
                   });
    painter.restore();
    return drawn;
}

QImage BackgroundPicture::topLeft(const QSize& part) {
    if (part.isEmpty() || picturePath.isEmpty())
        return {};
    readOnce(part);
    if (!jpeg.isEmpty()) {
        QImage image(part, QImage::Format_RGB32);
        QSize covered;
        {
            QPainter painter(&image);
            if (!paintJpeg(painter, image.rect(), &covered))
                return {};
        }
        // A picture smaller than the part gives only what it has.
        if (covered.width() >= part.width() && covered.height() >= part.height())
            return image;
        return image.copy(QRect(QPoint(), part.boundedTo(covered)));
    }
    return kept.copy(QRect(QPoint(), part) & kept.rect());
}

// --- the widget ---

PictureBackground::PictureBackground(QWidget* parent, const QString& picturePath,
                                     const QBrush& fill)
    : QWidget(parent), picture(picturePath), fill(fill) {}

void PictureBackground::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!picture.paint(painter, event->region(), size()))
        painter.fillRect(rect(), fill);
}

void PictureBackground::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    picture.release();
}

} // namespace pairlo
