// Pictures whose format is known from their names, read without asking every image plug-in.
#include "pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace pairlo {

QByteArray pictureFormat(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return QByteArrayLiteral("png");
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return QByteArrayLiteral("jpeg");
    if (suffix == QLatin1String("gif"))
        return QByteArrayLiteral("gif");
    if (suffix == QLatin1String("bmp"))
        return QByteArrayLiteral("bmp");
    return {};
}

bool isPictureFile(const QString& path) {
    return QFileInfo(path).isFile();
}

namespace {

// Reads the picture, or only its part `clip` when that is valid.
QImage readPart(const QString& path, const QSize& clip) {
    if (!isPictureFile(path))
        return QImage();
    const auto read = [&clip](QImageReader& reader) {
        if (clip.isValid()) {
            const QSize size = reader.size();
            if (size.isValid())
                reader.setClipRect(QRect(QPoint(), size.boundedTo(clip)));
        }
        return reader.read();
    };
    const QByteArray format = pictureFormat(path);
    QImageReader reader(path, format);
    // Only the named format is tried: detecting from the content would load every plug-in.
    reader.setAutoDetectImageFormat(format.isEmpty());
    QImage image = read(reader);
    if (image.isNull() && !format.isEmpty() && reader.error() != QImageReader::FileNotFoundError) {
        // A file whose suffix does not match its content is still read, the slow way.
        QImageReader detecting(path);
        image = read(detecting);
    }
    return image;
}

} // namespace

QImage readImage(const QString& path) {
    return readPart(path, QSize());
}

QPixmap readPixmap(const QString& path) {
    return QPixmap::fromImage(readImage(path));
}

QImage readBackground(const QString& path, const QSize& shown) {
    // One pixel more each way: a screen that scales the picture up smoothly blends the edge
    // pixels with their neighbours, as it would with the whole picture.
    QImage image = readPart(path, shown.isValid() ? shown + QSize(1, 1) : shown);
    // Three bytes a pixel would save a quarter of its memory, but every repaint would then
    // convert it again: the board's load and the setup window's start took half as long again.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
    return image;
}

QIcon readWindowIcon(const QString& name) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        const QPixmap picture =
            readPixmap(QStringLiteral(":/pairlo/%1_%2.png").arg(name).arg(size));
        if (!picture.isNull())
            icon.addPixmap(picture);
    }
    return icon;
}

} // namespace pairlo
