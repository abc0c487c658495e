// Median-cut palette reduction and GIF encoding through giflib.
#include "gif_writer.h"

#include <gif_lib.h>

#include <QFile>
#include <QHash>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace pairlo {
namespace {

// One histogram entry: an opaque colour and the number of pixels in the image that carry it.
struct ColourCount {
    QRgb colour;
    int count;
};

// Picks a channel by index: 0 is red, 1 is green and any other value is blue; callers loop which
// over 0 to 2.
int channel(QRgb colour, int which) {
    return which == 0 ? qRed(colour) : which == 1 ? qGreen(colour) : qBlue(colour);
}

// A median-cut box: a group of histogram entries that becomes one palette entry, the
// pixel-weighted mean of its colours.
struct Box {
    std::vector<ColourCount> colours;

    // The channel with the widest spread and that spread; a box of one colour cannot split.
    std::pair<int, int> widestChannel() const {
        // Starting at -1 lets even an all-zero range pick red, and only a strictly larger range
        // replaces the best, so ties keep the lower channel. For (10,200,50) and (40,90,50) the
        // ranges are 30, 110 and 0, so green wins with 110.
        int bestChannel = 0;
        int bestRange = -1;
        for (int which = 0; which < 3; ++which) {
            int low = 255;
            int high = 0;
            for (const ColourCount& entry : colours) {
                low = std::min(low, channel(entry.colour, which));
                high = std::max(high, channel(entry.colour, which));
            }
            if (high - low > bestRange) {
                bestRange = high - low;
                bestChannel = which;
            }
        }
        return {bestChannel, colours.size() > 1 ? bestRange : 0};
    }

    // Total pixel count of the box, summed in long long so counts from a large image cannot
    // overflow.
    long long weight() const {
        long long total = 0;
        for (const ColourCount& entry : colours)
            total += entry.count;
        return total;
    }

    QRgb average() const {
        long long sums[3] = {0, 0, 0};
        long long total = 0;
        for (const ColourCount& entry : colours) {
            for (int which = 0; which < 3; ++which)
                sums[which] += static_cast<long long>(channel(entry.colour, which)) * entry.count;
            total += entry.count;
        }
        // Guards the division below so that a box with no pixels averages to black instead of
        // dividing by zero.
        total = std::max(total, 1LL);
        // Adding total / 2 rounds to the nearest value: a sum of 5 over a total of 2 gives (5 + 1)
        // / 2 = 3 rather than 2.
        return qRgb(int((sums[0] + total / 2) / total), int((sums[1] + total / 2) / total),
                    int((sums[2] + total / 2) / total));
    }
};

// Starts with one box holding the whole histogram and splits one box per round until there are
// wanted boxes or no box can split, so the result has at most wanted colours.
std::vector<QRgb> medianCut(std::vector<ColourCount> histogram, int wanted) {
    std::vector<Box> boxes;
    boxes.push_back(Box{std::move(histogram)});
    while (int(boxes.size()) < wanted) {
        // Split the box whose widest channel, weighted by its pixels, is largest.
        int chosen = -1;
        long long bestScore = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            auto [which, range] = boxes[i].widestChannel();
            long long score = static_cast<long long>(range) * boxes[i].weight();
            // Boxes of zero range are skipped, and because the score must exceed 0 a chosen box
            // also needs a positive weight.
            if (range > 0 && score > bestScore) {
                bestScore = score;
                chosen = i;
            }
        }
        // When no box can split, the loop ends early and the palette comes out smaller than
        // wanted.
        if (chosen < 0)
            break;
        Box& box = boxes[chosen];
        // The channel is computed again because the loop's structured binding is not kept.
        const int which = box.widestChannel().first;
        // Breaking ties on the whole colour value makes the order, and so the cut, independent of
        // the order the entries arrived in.
        std::sort(box.colours.begin(), box.colours.end(),
                  [which](const ColourCount& a, const ColourCount& b) {
                      const int ca = channel(a.colour, which);
                      const int cb = channel(b.colour, which);
                      return ca != cb ? ca < cb : a.colour < b.colour;
                  });
        // Cuts after the first entry at which the running count reaches half the weight, and the
        // loop stops before the last entry, so cut stays between 1 and size - 1 and both halves
        // are non-empty. Counts 1, 1, 8 give half 5; running reaches only 2, so cut is 2 and the
        // upper box holds the 8.
        const long long half = box.weight() / 2;
        long long running = 0;
        size_t cut = 1;
        for (size_t i = 0; i + 1 < box.colours.size(); ++i) {
            running += box.colours[i].count;
            cut = i + 1;
            if (running >= half)
                break;
        }
        // The upper half is copied out before resize truncates the chosen box, and push_back comes
        // last because it may reallocate and leave the box reference dangling.
        Box upper{std::vector<ColourCount>(box.colours.begin() + cut, box.colours.end())};
        box.colours.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes)
        palette.push_back(box.average());
    return palette;
}

// Index of the palette entry with the smallest weighted squared distance, green counting most and
// blue least; the largest distance, 9 * 255 * 255, fits in int. Ties keep the earlier index, and
// an empty palette gives 0.
int nearest(const std::vector<QRgb>& palette, QRgb colour) {
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < int(palette.size()); ++i) {
        const int dr = qRed(palette[i]) - qRed(colour);
        const int dg = qGreen(palette[i]) - qGreen(colour);
        const int db = qBlue(palette[i]) - qBlue(colour);
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

} // namespace

// Returns false for a null image, when the file cannot be opened, or when any giflib step fails,
// and in the last case removes what was written. The image is converted, its colours are counted,
// a palette is chosen, each pixel is mapped to an index, and the rows are written.
bool writeGif(const QString& path, const QImage& source) {
    if (source.isNull())
        return false;
    // Format_RGB32 makes each scan line a packed QRgb array that the loops below read directly.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();

    QHash<QRgb, int> counts;
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            ++counts[line[x] | 0xff000000u];
    }
    std::vector<ColourCount> histogram;
    histogram.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        histogram.push_back({it.key(), it.value()});
    // Hash order is not stable between runs; sorting keeps the output byte for byte the same.
    std::sort(histogram.begin(), histogram.end(),
              [](const ColourCount& a, const ColourCount& b) { return a.colour < b.colour; });

    std::vector<QRgb> palette;
    // With 256 colours or fewer, every colour is used exactly, so nearest later finds each one at
    // distance 0.
    if (histogram.size() <= 256) {
        for (const ColourCount& entry : histogram)
            palette.push_back(entry.colour);
    } else {
        palette = medianCut(std::move(histogram), 256);
    }

    // Caches the index of each distinct colour, so nearest runs once per colour instead of once
    // per pixel.
    QHash<QRgb, int> indexOf;
    std::vector<GifByteType> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb colour = line[x] | 0xff000000u;
            auto found = indexOf.constFind(colour);
            int index = found != indexOf.cend() ? found.value() : -1;
            if (index < 0) {
                index = nearest(palette, colour);
                indexOf.insert(colour, index);
            }
            // Row-major, width bytes per row; each index is below 256 and fits a GifByteType.
            pixels[size_t(y) * size_t(width) + size_t(x)] = GifByteType(index);
        }
    }

    // Smallest power of two that is at least the palette size, and never below 2 entries: 1 or 2
    // colours give 1 bit, 3 to 4 give 2 bits, and 256 gives 8.
    int colourBits = 1;
    while ((1 << colourBits) < int(palette.size()))
        ++colourBits;
    const int mapSize = 1 << colourBits;
    // Map entries beyond the palette are padded with black.
    std::vector<GifColorType> colours(mapSize, GifColorType{0, 0, 0});
    for (int i = 0; i < int(palette.size()); ++i)
        colours[i] = GifColorType{GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                                  GifByteType(qBlue(palette[i]))};

    // Converts the path to the local 8-bit file-name encoding the C library expects.
    const QByteArray fileName = QFile::encodeName(path);
    int error = 0;
    // Passing false as the existence test lets an existing file be overwritten.
    GifFileType* gif = EGifOpenFileName(fileName.constData(), false, &error);
    if (!gif)
        return false;
    ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
    // Short-circuiting runs each step only if the previous one succeeded: a global colour map with
    // background index 0, then one full-size, non-interlaced image without a local map.
    bool written = map && EGifPutScreenDesc(gif, width, height, colourBits, 0, map) == GIF_OK &&
                   EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; written && y < height; ++y)
        written = EGifPutLine(gif, pixels.data() + size_t(y) * size_t(width), width) == GIF_OK;
    // The map is freed here whether or not the writing succeeded.
    if (map)
        GifFreeMapObject(map);
    // The close always runs to release gif, and a failing close also counts as a failed write.
    if (EGifCloseFile(gif, &error) != GIF_OK)
        written = false;
    // Deleting the file on failure leaves no partial GIF behind.
    if (!written)
        QFile::remove(path);
    return written;
}

} // namespace pairlo
