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

QImage readImage(const QString& path) {
    if (!isPictureFile(path))
        return QImage();
    const QByteArray format = pictureFormat(path);
    if (format.isEmpty())
        return QImage(path);
    QImageReader reader(path, format);
    // Only the named format is tried: detecting from the content would load every plug-in.
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull() && reader.error() != QImageReader::FileNotFoundError) {
        // A file whose suffix does not match its content is still read, the slow way.
        QImageReader detecting(path);
        image = detecting.read();
    }
    return image;
}

QPixmap readPixmap(const QString& path) {
    return QPixmap::fromImage(readImage(path));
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
