#pragma once
// Telling a picture drawn at device pixels from one drawn at logical pixels and blown up.

#include <QImage>
#include <set>

namespace devicepixels {

// 2 x 2 blocks of device pixels that are not all one colour: none in a picture drawn at
// ratio 1 and blown up to ratio 2.
inline int mixedBlocks(const QImage& device) {
    int n = 0;
    for (int y = 0; y + 1 < device.height(); y += 2) {
        for (int x = 0; x + 1 < device.width(); x += 2) {
            const QRgb c = device.pixel(x, y);
            n += device.pixel(x + 1, y) != c || device.pixel(x, y + 1) != c ||
                 device.pixel(x + 1, y + 1) != c;
        }
    }
    return n;
}

// Device pixels whose colour differs from the logical pixel of `logical` they lie in.
inline int offBlocks(const QImage& device, const QImage& logical, int ratio) {
    int n = 0;
    for (int y = 0; y < device.height(); ++y) {
        for (int x = 0; x < device.width(); ++x)
            n += device.pixel(x, y) != logical.pixel(x / ratio, y / ratio);
    }
    return n;
}

// Pixels with a neighbour of another colour: the edges of what is drawn.
inline int edgePixels(const QImage& image) {
    int n = 0;
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            n += image.pixel(x - 1, y) != c || image.pixel(x + 1, y) != c ||
                 image.pixel(x, y - 1) != c || image.pixel(x, y + 1) != c;
        }
    }
    return n;
}

// Pixels of two pictures of one size that differ.
inline int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    }
    return n;
}

inline std::set<QRgb> coloursOf(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours;
}

}  // namespace devicepixels
