#pragma once
// The colour model modCol: conversions between RGB and hue-lightness-saturation (the HLS model
// of Foley and van Dam), all in single precision and step by step, so the torus shades come
// out the same on every machine. r, g, b, l and s lie in 0..1, h in degrees.

namespace trindel::torus::modCol {

struct Hls {
    float h = 0.0f, l = 0.0f, s = 0.0f;
};

struct Rgb {
    float r = 0.0f, g = 0.0f, b = 0.0f;
};

float Max3(float a, float b, float c);
float Min3(float a, float b, float c);

// A grey (max and min closer than 1e-7) has hue 0 and saturation 0.
Hls RgbToHls(float r, float g, float b);

// Saturation 0 gives the lightness in all three channels.
Rgb HlsToRgb(float h, float l, float s);

// One channel of HlsToRgb: the hue (brought once into 0..360) picks the ramp between m1 and m2.
float HueChannel(float m1, float m2, float hue);

}  // namespace trindel::torus::modCol
