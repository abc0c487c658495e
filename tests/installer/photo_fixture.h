// Photos made for the tests: distinct pictures like small photos, in the formats players have,
// with an orientation tag where asked, and the bad files a photo folder can hold.
#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

// glib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <vips/vips.h>
#pragma pop_macro("signals")

#include <sys/stat.h>
#include <unistd.h>

namespace pairlo::testing {

// A photo-like picture: a sky-to-ground gradient, soft shapes and noise, all from the seed, so
// that every seed gives a different photo.
inline QImage makePhoto(int seed, QSize size = QSize(640, 480)) {
    QRandomGenerator random(quint32(seed) * 7919u + 13u);
    QImage image(size, QImage::Format_RGB888);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, random.bounded(size.width()), size.height());
    sky.setColorAt(0, QColor::fromHsv(random.bounded(360), 80 + random.bounded(100), 230));
    sky.setColorAt(1, QColor::fromHsv(random.bounded(360), 120 + random.bounded(100), 90));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int shape = 0; shape < 12; ++shape) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 60 + random.bounded(190),
                                         40 + random.bounded(215)));
        const int w = size.width() / 12 + random.bounded(size.width() / 3);
        const int h = size.height() / 12 + random.bounded(size.height() / 3);
        const QRect place(random.bounded(size.width()) - w / 2,
                          random.bounded(size.height()) - h / 2, w, h);
        if (shape % 2)
            painter.drawEllipse(place);
        else
            painter.drawRect(place);
    }
    painter.end();
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < size.width() * 3; ++x)
            line[x] = uchar(std::clamp(int(line[x]) + int(random.bounded(17)) - 8, 0, 255));
    }
    return image;
}

// Saves through libvips, which writes what Qt cannot (WebP, an EXIF orientation tag).
inline bool saveWithVips(const QImage& picture, const QString& path, int orientation = 0) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QByteArray rows;
    for (int y = 0; y < rgb.height(); ++y)
        rows.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    VipsImage* image = vips_image_new_from_memory(rows.constData(), size_t(rows.size()),
                                                  rgb.width(), rgb.height(), 3, VIPS_FORMAT_UCHAR);
    if (!image)
        return false;
    if (orientation)
        vips_image_set_int(image, "orientation", orientation);
    const int failed =
        vips_image_write_to_file(image, QFile::encodeName(path).constData(), nullptr);
    g_object_unref(image);
    return failed == 0;
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PNG whose header claims the size and whose pixels are not there at all.
inline QByteArray pngClaiming(quint32 width, quint32 height) {
    QByteArray data("\x89PNG\r\n\x1A\n", 8);
    auto chunk = [&data](const QByteArray& type, const QByteArray& body) {
        QByteArray length(4, 0);
        qToBigEndian(quint32(body.size()), length.data());
        // The chunk's CRC-32 over its type and body, so that only the size is wrong.
        quint32 sum = 0xFFFFFFFFu;
        for (char byte : type + body) {
            sum ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                sum = (sum >> 1) ^ (0xEDB88320u & (0u - (sum & 1u)));
        }
        QByteArray crc(4, 0);
        qToBigEndian(sum ^ 0xFFFFFFFFu, crc.data());
        data += length + type + body + crc;
    };
    QByteArray header(13, 0);
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 2; // RGB
    chunk("IHDR", header);
    chunk("IDAT", QByteArray(16, '\x01'));
    chunk("IEND", {});
    return data;
}

// The bad entries a photo folder can hold, by file name, each with the words of its reason.
struct BadFile {
    QString name;
    QString reason;
};

inline QList<BadFile> makeBadFiles(const QString& folder) {
    QByteArray good;
    {
        QBuffer buffer(&good);
        buffer.open(QIODevice::WriteOnly);
        makePhoto(999).save(&buffer, "JPG", 90);
    }
    writeBytes(folder + "/truncated.jpg", good.left(good.size() / 2));
    QByteArray corrupt = good.left(600);
    corrupt += QByteArray(good.size() - 600, '\x5A');
    writeBytes(folder + "/corrupt.jpg", corrupt);
    writeBytes(folder + "/empty.jpg", {});
    writeBytes(folder + "/huge.png", pngClaiming(30000, 30000));
    writeBytes(folder + "/notes.jpg", "These are not pixels.\n");
    writeBytes(folder + "/readme.txt", "Holiday 2026\n");
    ::mkfifo(QFile::encodeName(folder + "/pipe.jpg").constData(), 0644);
    QFile::link(folder + "/gone.jpg", folder + "/dangling.jpg");
    QList<BadFile> bad = {
        {"truncated.jpg", "damaged"}, {"corrupt.jpg", "damaged"},
        {"empty.jpg", "empty"},       {"huge.png", "too large"},
        {"notes.jpg", "not a photo"}, {"readme.txt", "not a photo"},
        {"pipe.jpg", "not a file"},   {"dangling.jpg", "link to nothing"},
    };
    // Root reads every file whatever its mode: an unreadable file is made only for other users.
    if (::geteuid() != 0) {
        writeBytes(folder + "/locked.jpg", good);
        QFile::setPermissions(folder + "/locked.jpg", QFileDevice::Permissions());
        bad.append(BadFile{"locked.jpg", "no permission"});
    }
    return bad;
}

} // namespace pairlo::testing
