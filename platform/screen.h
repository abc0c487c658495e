// Screen metrics in twips (15 per logical pixel), fakeable in tests.
#pragma once

namespace pairlo {

inline constexpr int TwipsPerPixel = 15;

class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    virtual int widthTwips() const = 0;
};

// The primary screen's width in logical pixels, times 15.
class QtScreenMetrics : public ScreenMetrics {
public:
    int widthTwips() const override;
};

class FixedScreenMetrics : public ScreenMetrics {
public:
    explicit FixedScreenMetrics(int widthPixels) : pixels(widthPixels) {}
    int widthTwips() const override { return pixels * TwipsPerPixel; }
    int pixels;
};

} // namespace pairlo
