// Screen metrics and twips (15 per logical pixel), fakeable in tests.
#pragma once

#include <QSize>

namespace pairlo {

inline constexpr int TwipsPerPixel = 15;

class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    // The primary screen's area free of panels, in logical pixels.
    virtual QSize freeArea() const = 0;
};

class QtScreenMetrics : public ScreenMetrics {
public:
    QSize freeArea() const override;
};

class FixedScreenMetrics : public ScreenMetrics {
public:
    // A screen of the given width, three quarters as high unless told otherwise.
    explicit FixedScreenMetrics(int widthPixels, int heightPixels = 0)
        : pixels(widthPixels), heightPixels(heightPixels > 0 ? heightPixels : widthPixels * 3 / 4) {
    }
    QSize freeArea() const override { return QSize(pixels, heightPixels); }
    int pixels;
    int heightPixels;
};

} // namespace pairlo
