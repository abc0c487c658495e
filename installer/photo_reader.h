// Reading one photo for a card: safe opening, format detection, reduced-size decoding upright,
// the card's crop, and the card picture written as a dithered 256-colour GIF.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>

namespace pairlo {

// A card is 113 x 81; its pictures are written at four times that, sharp on a board that fills
// a large screen.
inline constexpr QSize CardSize(113, 81);
inline constexpr QSize CardPictureSize(452, 324);
// Larger photos are refused from their header before anything is decoded: the largest phone
// cameras take 200 megapixels, anything beyond is no photo but a way to exhaust memory.
inline constexpr qint64 MaxPhotoPixels = 200'000'000;
// The photo as the window shows it for moving the crop: the whole photo within this box. The
// automatic crop is always found on the photo at this size, so that the card made without a
// window is the card the window shows.
inline constexpr int PreviewLongSide = 480;
// The crop can be zoomed in this far (a quarter of the photo's width).
inline constexpr double MaxCropZoom = 4.0;

// Which part of the upright photo becomes the card: the box of the card's shape centred at
// (centreX, centreY), as fractions of the photo's width and height, and `zoom` times smaller
// than the largest such box that fits the photo. Boxes are kept inside the photo.
struct CardCrop {
    double centreX = 0.5;
    double centreY = 0.5;
    double zoom = 1.0;
    bool operator==(const CardCrop&) const = default;
};

// The crop's box in pixels of an upright photo of the given size, inside the photo.
QRectF cropBox(const CardCrop& crop, const QSizeF& photo);
// The same crop with its zoom and centre brought into range for a photo of the given size.
CardCrop keptInside(CardCrop crop, const QSizeF& photo);

enum class PhotoFormat { Unknown, Jpeg, Png, Gif, WebP, Bmp, Heif };
// The format from the file's first bytes (at least 32 of them when the file has them).
PhotoFormat sniffPhotoFormat(const QByteArray& head);
// True when this system's libvips reads HEIC/HEIF photos.
bool heifSupported();

struct ReadOptions {
    // Use this crop; without one the crop keeps the most interesting part (libvips' attention:
    // skin tones, saturated colour and edges) of the photo at the preview's size.
    const CardCrop* crop = nullptr;
    bool wantPreview = false;
    bool wantCard = true;
};

// What tells one photo from another: the difference hash of its grey shapes, and its colours on a
// small grid. Two distinct photos of the same layout (bright in the middle, dark at the edges)
// can share a hash; their colours still differ.
struct PhotoFingerprint {
    quint64 shapes = 0;
    std::array<uchar, 16 * 16 * 3> colours{};
};

// True when both are the same photo: also resized, saved again at another quality or in another
// format, or stored turned with an orientation tag (the fingerprint is of the upright photo).
bool samePhoto(const PhotoFingerprint& a, const PhotoFingerprint& b);

struct PhotoRead {
    QString problem; // why the photo cannot be used; empty when it was read
    QSize size;      // the upright photo's size in pixels
    CardCrop crop;   // the crop used
    QImage card;     // CardPictureSize, RGB888 (when asked)
    QImage preview;  // the upright photo within PreviewLongSide, RGB888 (when asked): the
                     // picture the automatic crop was found on
    PhotoFingerprint fingerprint; // of the whole upright photo
};

// Sets libvips up once for the program: its caches kept small, one thread for each photo (the
// photos themselves are spread over the cores), untrusted loaders off. False when it cannot start.
bool startPhotoLibrary();

// Reads the photo at `path`. Never opens anything but a regular file, never blocks on one, and
// refuses oversized and damaged photos with a reason.
PhotoRead readPhoto(const QString& path, const ReadOptions& options = {});
// The same from bytes in memory (what the fuzz target feeds).
PhotoRead readPhotoBytes(const QByteArray& bytes, const ReadOptions& options = {});

// The card picture quantised to 256 colours with dithering (libimagequant through libvips) as
// GIF bytes; empty on failure, with the reason in `error`.
QByteArray cardGif(const QImage& card, QString* error = nullptr);

// Peak signal-to-noise ratio of two pictures of the same size, in dB (99 when equal).
double psnr(const QImage& a, const QImage& b);

} // namespace pairlo
