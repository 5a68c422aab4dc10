// The torus view at device pixel ratio 2: the shaded cells stay whole logical pixels, so the
// cell table still says which pixel shows which cell; the path, the helper lines, the arcs
// and the start marker are drawn at the finer pixels.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <cmath>

#include "devicepixels.h"
#include "qtapp.h"
#include "torus/view.h"
#include "torus_fixture.h"

using namespace trindel;
using namespace trindel::torus;
using namespace devicepixels;
using torustest::builtTorus;
using trindel::ui::DrawingSurface;

namespace {

// The panel and its buffer at one ratio, with a block in which arm 1 swings round the near
// side and arm 2 turns over, so the path runs on the front and the back.
struct TorusAt {
    explicit TorusAt(qreal ratio) {
        for (DrawingSurface* s : {&pic, &buffer}) {
            s->setGeometry(0, 0, torustest::kOuterWidth, torustest::kOuterHeight);
            s->setRatioOverride(ratio);
        }
        controls.picTorus = &pic;
        controls.picTorusBuffer = &buffer;
        controls.chk_circles = new QCheckBox(pic.canvas());
        controls.chk_backside = new QCheckBox(pic.canvas());
        controls.chk_circles->setChecked(true);
        controls.chk_backside->setChecked(true);
        controls.lblTorusArm1 = new QLabel(QStringLiteral("Arm1"), pic.canvas());
        controls.lblTorusArm2 = new QLabel(QStringLiteral("Arm2"), pic.canvas());
        paintTorusBuffer(builtTorus(), buffer);
        block.resize(2000);
        for (std::int32_t s = 0; s <= 2000; ++s) {
            block.angle1(1, s) = -PI / 2 + 2.5 * std::sin(0.01 * s);
            block.angle2(1, s) = 0.03 * s;
        }
        run.block = &block;
        run.blockSteps = 2000;
        run.samplesPerTick = 20;
        run.ticksPerBlock = 100;
        run.startAngle1 = -PI / 2;
        run.startAngle2 = 0.3;
    }
    void redraw(std::int32_t blockCount) {
        run.blockCount = blockCount;
        redrawTorus(controls, builtTorus(), pens, run);
    }
    QApplication& app = qtApp();
    DrawingSurface pic, buffer;
    TorusControls controls;
    PenSet pens;
    TrajectoryBlock block;
    TorusRun run;
};

}  // namespace

TEST(TorusAtRatioTwo, ShadedCellsAreWholeLogicalPixels) {
    TorusAt one(1), two(2);
    const QImage device = two.buffer.deviceImage();
    ASSERT_EQ(device.size(), 2 * one.buffer.deviceImage().size());
    EXPECT_EQ(offBlocks(device, one.buffer.image(), 2), 0);
    EXPECT_EQ(two.buffer.image(), one.buffer.image());
}

TEST(TorusAtRatioTwo, PathGridArcsAndMarkerAreDrawnAtDevicePixels) {
    for (const std::int32_t blockCount : {0, 1}) {
        SCOPED_TRACE(blockCount);  // 0: arcs and start marker, 1: the path, both with the grid
        TorusAt one(1), two(2);
        one.redraw(blockCount);
        two.redraw(blockCount);
        const QImage reference = one.pic.image();
        ASSERT_NE(reference, one.buffer.image());
        // Over the shaded torus, whose cells are whole blocks, only the strokes split blocks.
        EXPECT_EQ(mixedBlocks(two.buffer.deviceImage()), 0);
        EXPECT_GT(mixedBlocks(two.pic.deviceImage()), 1000);
        EXPECT_EQ(coloursOf(two.pic.deviceImage()), coloursOf(reference));
        EXPECT_LT(differingPixels(two.pic.image(), reference), edgePixels(reference) / 2);
    }
}
