/*
 * Checks the path from a surface colour to the shaded colour of a cell. The first tests pin the
 * conversions between RGB and hue, lightness and saturation, in single precision and with hues in
 * degrees. The later ones give shadeColour chosen normals, then confirm that the front cells of
 * the finished model keep within the range those normals span.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "torus/cells.h"
#include "torus/colourmodel.h"
#include "torus_fixture.h"

using namespace trindel::torus;
using torustest::builtTorus;

TEST(TorusColourModel, TheTorusBaseColourHasHue20InSinglePrecision) {
    // By hand the hue is 60 * 0.25 / 0.75 = 20 and the lightness (0.75 + 0) / 2 = 0.375. The exact
    // comparisons below notice a change of precision or of the order of operations.
    const modCol::Hls hls = modCol::RgbToHls(0.75f, 0.25f, 0.0f);
    // Single rounding leaves the hue one step below 20.
    EXPECT_EQ(hls.h, 19.999998f);
    EXPECT_LT(hls.h, 20.0f);
    EXPECT_EQ(hls.l, 0.375f);
    EXPECT_EQ(hls.s, 1.0f);
    EXPECT_EQ(builtTorus().surfaceHue, hls.h);
    EXPECT_EQ(builtTorus().surfaceSaturation, 1.0f);
}

TEST(TorusColourModel, GreysHaveNoHueAndNoSaturation) {
    for (const float grey : {0.0f, 0.4f, 1.0f}) {
        // With equal channels the spread is zero, so hue has no meaning and must come back as 0.
        // On the way back, the hue of 123 must have no effect.
        const modCol::Hls hls = modCol::RgbToHls(grey, grey, grey);
        EXPECT_EQ(hls.h, 0.0f);
        EXPECT_EQ(hls.s, 0.0f);
        EXPECT_EQ(hls.l, grey);
        const modCol::Rgb rgb = modCol::HlsToRgb(123.0f, grey, 0.0f);
        EXPECT_EQ(rgb.r, grey);
        EXPECT_EQ(rgb.g, grey);
        EXPECT_EQ(rgb.b, grey);
    }
}

TEST(TorusColourModel, PrimariesAndSecondariesSitOnTheirHues) {
    struct Case {
        float r, g, b, h;
    };
    for (const Case c : {Case{1, 0, 0, 0}, Case{1, 1, 0, 60}, Case{0, 1, 0, 120},
                         Case{0, 1, 1, 180}, Case{0, 0, 1, 240}, Case{1, 0, 1, 300}}) {
        // Magenta is the case that needs a wrap: red is a maximum and blue exceeds green, so the
        // plain formula gives -60, which has to appear as 300.
        const modCol::Hls hls = modCol::RgbToHls(c.r, c.g, c.b);
        EXPECT_FLOAT_EQ(hls.h, c.h) << c.r << c.g << c.b;
        EXPECT_FLOAT_EQ(hls.l, 0.5f);
        EXPECT_FLOAT_EQ(hls.s, 1.0f);
        const modCol::Rgb back = modCol::HlsToRgb(hls.h, hls.l, hls.s);
        EXPECT_FLOAT_EQ(back.r, c.r);
        EXPECT_FLOAT_EQ(back.g, c.g);
        EXPECT_FLOAT_EQ(back.b, c.b);
    }
}

TEST(TorusColourModel, HlsRoundTripsOnBothSidesOfHalfLightness) {
    for (const float l : {0.2f, 0.5f, 0.7f}) {
        const modCol::Rgb rgb = modCol::HlsToRgb(200.0f, l, 0.6f);
        const modCol::Hls hls = modCol::RgbToHls(rgb.r, rgb.g, rgb.b);
        EXPECT_NEAR(hls.h, 200.0f, 1e-3) << l;
        EXPECT_NEAR(hls.l, l, 1e-6) << l;
        EXPECT_NEAR(hls.s, 0.6f, 1e-6) << l;
    }
}

TEST(TorusColourModel, HueChannelBringsTheHueIntoOneTurnOnce) {
    // The channel climbs over the first 60 degrees, so hue 30 gives 0.2 + 0.8 * 30 / 60 = 0.6. It
    // falls again from 180 to 240, where 210 gives the same value.
    EXPECT_FLOAT_EQ(modCol::HueChannel(0.2f, 1.0f, 30.0f), 0.6f);
    EXPECT_FLOAT_EQ(modCol::HueChannel(0.2f, 1.0f, 390.0f), 0.6f);
    EXPECT_FLOAT_EQ(modCol::HueChannel(0.2f, 1.0f, -330.0f), 0.6f);
    EXPECT_FLOAT_EQ(modCol::HueChannel(0.2f, 1.0f, 100.0f), 1.0f);
    EXPECT_FLOAT_EQ(modCol::HueChannel(0.2f, 1.0f, 210.0f), 0.6f);
    EXPECT_FLOAT_EQ(modCol::HueChannel(0.2f, 1.0f, 300.0f), 0.2f);
    EXPECT_EQ(modCol::Max3(1.0f, 3.0f, 2.0f), 3.0f);
    EXPECT_EQ(modCol::Min3(1.0f, -3.0f, 2.0f), -3.0f);
}

struct ShadeCase {
    double d;
    std::uint32_t colour;
};

std::string describe(const ShadeCase& c) {
    // The name loses its punctuation, so 0.5 becomes cosine_0_5. A case for -0.5 would get the
    // same name, which GoogleTest rejects.
    return "cosine " + ::testing::PrintToString(c.d);
}

class TorusShadeColour : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(TorusShadeColour, LightnessFollowsTheAngleToTheViewer) {
    const ShadeCase& c = GetParam();
    const Vec3 n{0.0, std::sqrt(1.0 - c.d * c.d), c.d};
    EXPECT_EQ(shadeColour(builtTorus(), n, lightDirection), c.colour) << c.d;
}

// Colours are packed as 0x00BBGGRR. The largest byte plus the smallest is twice the lightness;
// from the last case to the first it runs 68, 128, 187 and 306, about 60 for each quarter of d, so
// lightness is linear in the cosine.
INSTANTIATE_TEST_SUITE_P(Ramp, TorusShadeColour,
                         ::testing::Values(ShadeCase{1.0, 0x003377FF}, ShadeCase{0.5, 0x00003EBB},
                                           ShadeCase{0.25, 0x00002A80},
                                           ShadeCase{1e-9, 0x00001744}),
                         DescribedName());

TEST(TorusColourModel, EveryFrontCellLiesBetweenTheEndsOfTheRamp) {
    const TorusModel& m = builtTorus();
    std::uint32_t darkest = 0xFFFFFFFF, lightest = 0;
    for (const TorusCell& cell : m.torusCell) {
        if (!cell.visible)
            continue;
        const std::uint32_t red = cell.colour & 0xFF, green = (cell.colour >> 8) & 0xFF,
                            blue = (cell.colour >> 16) & 0xFF;
        ASSERT_GE(red, 68u);
        ASSERT_LE(green, 119u);
        ASSERT_GE(green, 23u);
        ASSERT_LE(blue, 51u);
        ASSERT_EQ(cell.colour >> 24, 0u);
        darkest = std::min(darkest, red);
        lightest = std::max(lightest, red);
    }
    // The cells facing the viewer reach the light end, the silhouette nearly the dark end.
    EXPECT_EQ(lightest, 255u);
    EXPECT_LT(darkest, 75u);
}
