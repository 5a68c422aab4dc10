/*
 * Converts colours between RGB and hue, lightness and saturation without shared state: RgbToHls
 * works from the largest and smallest channel, and HlsToRgb reads one hue curve at three offsets
 * through HueChannel.
 */
#include "torus/colourmodel.h"

#include <cmath>

namespace trindel::torus::modCol {

float Max3(float a, float b, float c) {
    float m = a;
    if (b > m)
        m = b;
    if (c > m)
        m = c;
    return m;
}

float Min3(float a, float b, float c) {
    float m = a;
    if (b < m)
        m = b;
    if (c < m)
        m = c;
    return m;
}

Hls RgbToHls(float r, float g, float b) {
    const float max = Max3(r, g, b);
    const float min = Min3(r, g, b);
    const float delta = max - min;
    Hls out;
    out.l = (max + min) / 2.0f;
    if (std::fabs(delta) < 1e-7f)
        return out;  // a grey: no hue, no saturation
    // The grey test above keeps both divisors from being zero for channels in 0..1.
    if (out.l <= 0.5f) {
        out.s = delta / (max + min);
    } else {
        out.s = delta / (2.0f - max - min);
    }
    const float rc = (max - r) / delta;
    const float gc = (max - g) / delta;
    const float bc = (max - b) / delta;
    float h = 0.0f;
    // Exact comparison works because max is a copy of one channel; on a tie red wins, then green.
    if (r == max) {
        h = bc - gc;  // between yellow and magenta
    } else if (g == max) {
        h = 2.0f + rc - bc;  // between cyan and yellow
    } else if (b == max) {
        h = 4.0f + gc - rc;  // between magenta and cyan
    }
    h = h * 60.0f;
    // Only the red case goes negative, when blue exceeds green: magenta (1, 0, 1) gives -60, hence
    // 300.
    if (h < 0.0f)
        h = h + 360.0f;
    out.h = h;
    return out;
}

Rgb HlsToRgb(float h, float l, float s) {
    float m2 = 0.0f;
    if (l < 0.5f) {
        m2 = l * (1.0f + s);
    } else {
        m2 = l + s - l * s;
    }
    const float m1 = 2.0f * l - m2;
    if (s == 0.0f)
        return {l, l, l};
    // Hue 20 reads red at 140 (m2), green at 20 (a third of the way up) and blue at -100, wrapped
    // to 260 (m1).
    return {HueChannel(m1, m2, h + 120.0f), HueChannel(m1, m2, h), HueChannel(m1, m2, h - 120.0f)};
}

float HueChannel(float m1, float m2, float hue) {
    if (hue > 360.0f)
        hue = hue - 360.0f;
    if (hue < 0.0f)
        hue = hue + 360.0f;
    if (hue < 60.0f)
        return m1 + (m2 - m1) * hue / 60.0f;
    if (hue < 180.0f)
        return m2;
    if (hue < 240.0f)
        return m1 + (m2 - m1) * (240.0f - hue) / 60.0f;
    return m1;
}

}  // namespace trindel::torus::modCol
