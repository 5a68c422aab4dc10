// The arms view on a screen of device pixel ratio 2, as a 4K screen at 200 % is: the same
// picture in logical pixels, drawn at the finer pixels rather than blown up.

#include <gtest/gtest.h>

#include <QImage>

#include "devicepixels.h"
#include "display/arms.h"
#include "model/numbers.h"
#include "model/params.h"
#include "qtapp.h"

namespace trindel::display {
namespace {

using namespace devicepixels;

using ui::DrawingSurface;

// The arms view of the 1024 layout (446 x 397 inside), buffer and view at one ratio.
struct ArmsAt {
    explicit ArmsAt(qreal ratio) {
        for (DrawingSurface* s : {&picTrinBuf, &picTrindel}) {
            s->setGeometry(0, 0, 450, 401);
            s->setFillStyle(DrawingSurface::FillStyle::solid);
            s->setRatioOverride(ratio);
        }
        setDefaultParameters(params);
        params.arm1.extraPos = params.arm1.halfLength / 2;
        params.arm2.extraPos = params.arm2.halfLength / 2;
    }
    void draw(double a1, double a2) {
        std::int32_t axleX = 0, axleY = 0;
        drawArms(picTrinBuf, picTrindel, {446, 397, 223, 198, 1.6875 / 446}, params, a1, a2, axleX,
                 axleY);
    }
    QApplication& app = qtApp();
    DrawingSurface picTrinBuf, picTrindel;
    ModelParams params;
};

const double DEFAULT_A1 = (40 - 90) * PI / 180;
const double DEFAULT_A2 = (-20 - 90) * PI / 180 - DEFAULT_A1;

TEST(ArmsAtRatioTwo, HaveDetailAtDevicePixelsNotOnlyBlocks) {
    for (const auto& [a1, a2] : {std::pair{DEFAULT_A1, DEFAULT_A2}, {0.3, 2.0}, {-2.5, -1.1}}) {
        SCOPED_TRACE(a1);
        ArmsAt one(1), two(2);
        one.draw(a1, a2);
        two.draw(a1, a2);
        const QImage device = two.picTrindel.deviceImage();
        ASSERT_EQ(device.size(), QSize(892, 794));
        EXPECT_EQ(device.devicePixelRatio(), 2.0);
        // The slanted bars and the circles have their edges at device pixels: a good share of
        // the blocks along the edges is split. A picture drawn at ratio 1 and blown up has
        // none split.
        const int edges = edgePixels(one.picTrindel.image());
        EXPECT_GT(edges, 500);
        EXPECT_GT(mixedBlocks(device), edges / 4);
        // Crisp: the colours of ratio 1 and no blends of them.
        EXPECT_EQ(coloursOf(device), coloursOf(one.picTrindel.image()));
    }
}

TEST(ArmsAtRatioTwo, ShowEveryPartInTheSameLogicalPlace) {
    ArmsAt one(1), two(2);
    one.draw(DEFAULT_A1, DEFAULT_A2);
    two.draw(DEFAULT_A1, DEFAULT_A2);
    const QImage logical = two.picTrindel.image();
    const QImage reference = one.picTrindel.image();
    ASSERT_EQ(logical.size(), reference.size());
    // Only pixels on the edges may fall the other way at the finer pixels.
    EXPECT_LT(differingPixels(logical, reference), edgePixels(reference) / 2);
    // The view shows the buffer as drawn, device pixel for device pixel.
    EXPECT_EQ(two.picTrindel.deviceImage(), two.picTrinBuf.deviceImage());
}

}  // namespace
}  // namespace trindel::display
