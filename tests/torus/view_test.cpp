/*
 * Drives the torus panel's drawing calls on off-screen widgets and compares pixels, pen positions
 * and label positions with values worked out from the model's geometry. The fixture paints the
 * shared model into a hidden buffer and copies that picture to two panels, so a panel image equal
 * to the buffer's means that nothing was drawn on it. Path tests fill a block of angle samples,
 * call redrawTorus to put the pen on sample 1 or replay up to the play index, then plot single
 * ticks, where tick n ends on sample n * samplesPerTick. The second panel takes the same drawing
 * made by another route, so that two images can be compared whole.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <cmath>
#include <limits>
#include <vector>

#include "qtapp.h"
#include "torus/view.h"
#include "torus_fixture.h"

using namespace trindel;
using namespace trindel::torus;
using torustest::builtTorus;
using trindel::ui::DrawingSurface;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The grey that tells grid lines apart from everything else on the panel; count() and gridOf()
// look for exactly this value.
constexpr ui::Colour kGrid = ui::rgb(50, 50, 50);

// Where a state lands, from the geometry alone.
Pixel pixelOf(double theta1, double theta2, bool posAbs = false) {
    const TorusModel& m = builtTorus();
    // The two arm angles become a turn round the ring and one round the tube, which are brought
    // into one turn before the point is placed, tilted and projected. None of the drawing calls
    // under test takes part, so the result can serve as the expected value.
    const TorusAngles a = torusAngles(theta1, theta2, posAbs);
    return torusPixel(m, tiltPoint(m, torusPoint(wrapTurn(a.u), wrapTurn(a.v))));
}

// Takes ring and tube angles directly, without the step from arm angles and without wrapping,
// which suits points given in multiples of ringStep and tubeStep.
Pixel nodePixel(double u, double v) {
    const TorusModel& m = builtTorus();
    return torusPixel(m, tiltPoint(m, torusPoint(u, v)));
}

// Compares exact colours, so a blended or slightly different shade does not count.
int count(const QImage& image, ui::Colour colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += ui::fromQColor(QColor(image.pixel(x, y))) == colour;
    }
    return n;
}

// A panel with the controls that lie on it in the layout.
struct Panel {
    Panel() {
        surface.setGeometry(0, 0, torustest::kOuterWidth, torustest::kOuterHeight);
        controls.picTorus = &surface;
        // The check boxes and labels are children of the canvas, so Qt deletes them together with
        // the surface and the raw pointers in controls need no cleanup.
        controls.chk_circles = new QCheckBox(surface.canvas());
        controls.chk_backside = new QCheckBox(surface.canvas());
        controls.lblTorusArm1 = new QLabel(QStringLiteral("Arm1"), surface.canvas());
        controls.lblTorusArm2 = new QLabel(QStringLiteral("Arm2"), surface.canvas());
        // A fixed size makes the label edges predictable: the arc test checks x + width and y +
        // height against pixel positions.
        controls.lblTorusArm1->resize(30, 16);
        controls.lblTorusArm2->resize(30, 16);
    }
    DrawingSurface surface;
    TorusControls controls;
};

class TorusView : public ::testing::Test {
  protected:
    void SetUp() override {
        // The buffer has the same outer size as the panels; otherwise the copied picture and the
        // later whole-image comparisons would not match pixel for pixel.
        buffer.setGeometry(0, 0, torustest::kOuterWidth, torustest::kOuterHeight);
        paintTorusBuffer(model(), buffer);
        for (Panel* p : {&panel, &other}) {
            p->controls.picTorusBuffer = &buffer;
            // Gives both panels the finished torus as a common starting picture, so tests can draw
            // on it without a redraw first.
            p->surface.assignImage(buffer);
        }
        setChecks(false, false);
        // The run points at the fixture's own block. useBlock resizes that object in place, so the
        // pointer stays good; a test that swaps in another block has to set it again.
        run.block = &block;
    }

    static const TorusModel& model() { return builtTorus(); }

    // Sets both panels alike, so a difference between their images comes from the drawing calls
    // and not from the check boxes.
    void setChecks(bool circles, bool backside) {
        for (Panel* p : {&panel, &other}) {
            p->controls.chk_circles->setChecked(circles);
            p->controls.chk_backside->setChecked(backside);
        }
    }

    // A block of `steps` samples played `perTick` samples a tick, already computed.
    void useBlock(std::int32_t steps, std::int32_t perTick) {
        block.resize(steps);
        run.blockCount = 1;
        run.blockSteps = steps;
        run.samplesPerTick = perTick;
        // The tick count is rounded, not cut off: 2350 samples at 20 a tick give 117.5 and become
        // 118, one tick more than the block holds. With 0 samples a tick the division is skipped.
        // Real time, play index and angle mode keep the values they had.
        run.ticksPerBlock = perTick > 0 ? roundHalfEven(static_cast<double>(steps) / perTick) : 0;
    }
    // Writes to copy 1, whose pen is entry 0 of the pen arrays.
    void setSample(std::int32_t s, double a1, double a2) {
        block.angle1(1, s) = a1;
        block.angle2(1, s) = a2;
    }
    // Arm 1 swinging round the near side, arm 2 turning over: front and back both.
    void fillMotion() {
        // The end is included, because a block of N steps has samples 0 to N. Over 200 steps arm 2
        // turns 6 radians, almost a full turn, and arm 1 reaches its widest swing of 2.5 radians
        // near sample 157.
        for (std::int32_t s = 0; s <= block.blockSteps(); ++s)
            setSample(s, -PI / 2 + 2.5 * std::sin(0.01 * s), 0.03 * s);
    }

    void expectPen(const Pixel& p) const {
        EXPECT_EQ(pens.penX[0], p.x);
        EXPECT_EQ(pens.penY[0], p.y);
    }

    QApplication& app = qtApp();  // first: the widgets below need it
    DrawingSurface buffer;
    // Most tests draw on panel alone; other holds the result of a second route to the same
    // picture.
    Panel panel, other;
    PenSet pens;
    TrajectoryBlock block;
    TorusRun run;
};

}  // namespace

TEST_F(TorusView, FindReachesTheControlsByName) {
    QWidget form;
    // The widgets hang below form at different depths, the check boxes and labels under the canvas
    // of picTorus, so the search has to go beyond direct children. They are freed with form.
    auto* pic = new DrawingSurface(&form);
    pic->setObjectName("picTorus");
    auto* hidden = new DrawingSurface(&form);
    hidden->setObjectName("picTorusBuffer");
    auto* circles = new QCheckBox(pic->canvas());
    circles->setObjectName("chk_circles");
    auto* backside = new QCheckBox(pic->canvas());
    backside->setObjectName("chk_backside");
    auto* arm1 = new QLabel(pic->canvas());
    arm1->setObjectName("lblTorusArm1");
    auto* arm2 = new QLabel(pic->canvas());
    arm2->setObjectName("lblTorusArm2");
    const TorusControls c = TorusControls::find(form);
    EXPECT_EQ(c.picTorus, pic);
    EXPECT_EQ(c.picTorusBuffer, hidden);
    EXPECT_EQ(c.chk_circles, circles);
    EXPECT_EQ(c.chk_backside, backside);
    EXPECT_EQ(c.lblTorusArm1, arm1);
    EXPECT_EQ(c.lblTorusArm2, arm2);

    // Nothing found: every drawing call leaves everything alone.
    const TorusControls none = TorusControls::find(QWidget());
    EXPECT_EQ(none.picTorus, nullptr);
    // A filled block gives the calls a path to draw, so it is the missing controls that must stop
    // them.
    useBlock(40, 20);
    fillMotion();
    // A marker value: a redraw that got as far as placing the pen on sample 1 would overwrite it.
    pens.penX[0] = 5;
    redrawTorus(none, model(), pens, run);
    plotTorusTick(none, model(), pens, run, 1);
    drawTorusGrid(none, model());
    drawTorusArrows(none, model());
    drawStartMarker(none, model(), 0.0, 0.0, false);
    EXPECT_EQ(pens.penX[0], 5);
}

TEST_F(TorusView, TheBufferShowsEachVisibleSpanInItsCellColour) {
    const TorusModel& m = model();
    const int w = buffer.scaleWidth(), h = buffer.scaleHeight();
    ASSERT_EQ(w, torustest::kInnerWidth);
    ASSERT_EQ(h, torustest::kInnerHeight);
    // Spans run from one chain to the other, both ends included; later cells win.
    std::vector<ui::Colour> expected(static_cast<std::size_t>(w * h), ui::SURFACE_BACKGROUND);
    // Builds the expected picture by going through the cells in the model's own order. That order
    // matters, since a later cell replaces an earlier one where their spans overlap.
    for (const TorusCell& cell : m.torusCell) {
        if (!cell.visible)
            continue;
        for (int r = 0; r < cell.spanRows; ++r) {
            const int y = cell.spanTop + r;
            // Either chain may be the left one in a row, so the ends are sorted before the pixels
            // between them are filled.
            const int from = std::min(cell.spanLeft[r], cell.spanRight[r]);
            const int to = std::max(cell.spanLeft[r], cell.spanRight[r]);
            for (int x = from; x <= to; ++x) {
                // Spans may reach past the panel's edge; without this check they would write
                // outside the vector or into the neighbouring row.
                if (x >= 0 && x < w && y >= 0 && y < h)
                    expected[static_cast<std::size_t>(y * w + x)] = cell.colour;
            }
        }
    }
    int wrong = 0, painted = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const ui::Colour want = expected[static_cast<std::size_t>(y * w + x)];
            // Differences are added up and checked once, so a shifted picture gives one failure
            // with a number instead of one for each pixel.
            wrong += buffer.pixel(x, y) != want;
            painted += want != ui::SURFACE_BACKGROUND;
        }
    }
    EXPECT_EQ(wrong, 0);
    // The torus covers a good part of the panel, and its middle is painted.
    EXPECT_GT(painted, w * h / 3);
    const Pixel front = nodePixel(-PI / 2, 0.0);
    EXPECT_NE(buffer.pixel(front.x, front.y), ui::SURFACE_BACKGROUND);
    EXPECT_EQ(buffer.pixel(2, 2), ui::SURFACE_BACKGROUND);
}

// A start state with the mark it should leave: a filled dot, an open ring, or an untouched
// picture.
struct MarkerCase {
    const char* what;
    double theta1, theta2;
    bool posAbs, backside;
    enum { dot, ring, nothing } mark;
};

std::string describe(const MarkerCase& c) {
    return c.what;
}

class TorusStartMarker : public TorusView, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(TorusStartMarker, IsADotOnTheFrontARingOnTheBackOrNothing) {
    const MarkerCase& c = GetParam();
    // The marker is drawn straight onto the copied buffer picture, with the guide lines off, so
    // black near the point comes from the marker itself.
    setChecks(false, c.backside);
    drawStartMarker(panel.controls, model(), c.theta1, c.theta2, c.posAbs);
    const Pixel p = pixelOf(c.theta1, c.theta2, c.posAbs);
    const auto& pic = panel.surface;
    switch (c.mark) {
        case MarkerCase::dot:
            EXPECT_EQ(pic.pixel(p.x, p.y), ui::BLACK);
            // Diagonal neighbours on both sides show that the dot is filled and has some size; the
            // pixel five to the right limits how large it can be.
            EXPECT_EQ(pic.pixel(p.x + 1, p.y + 1), ui::BLACK);
            EXPECT_EQ(pic.pixel(p.x - 1, p.y - 1), ui::BLACK);
            EXPECT_NE(pic.pixel(p.x + 5, p.y), ui::BLACK);
            break;
        case MarkerCase::ring:
            // A ring leaves its centre open. Its line may fall two or three pixels out, depending
            // on rounding, so either distance is accepted on each side.
            EXPECT_NE(pic.pixel(p.x, p.y), ui::BLACK);
            EXPECT_NE(pic.pixel(p.x + 1, p.y), ui::BLACK);
            EXPECT_TRUE(pic.pixel(p.x + 3, p.y) == ui::BLACK ||
                        pic.pixel(p.x + 2, p.y) == ui::BLACK);
            EXPECT_TRUE(pic.pixel(p.x - 3, p.y) == ui::BLACK ||
                        pic.pixel(p.x - 2, p.y) == ui::BLACK);
            break;
        case MarkerCase::nothing:
            // Compares the whole image, so a mark drawn at a wrong place is caught too.
            EXPECT_EQ(pic.image(), buffer.image());
            break;
    }
}

// The largest angle is 4,000,000,000 degrees less 90. That is 11,111,111 full turns plus 40
// degrees, less 90, so it rests at -50 degrees, 40 past the front-most -90, and gets a dot
// although the back side is switched on.
INSTANTIATE_TEST_SUITE_P(
    Cases, TorusStartMarker,
    ::testing::Values(
        MarkerCase{"front-most point", -PI / 2, 0.0, false, false, MarkerCase::dot},
        MarkerCase{"front, Baksida checked", -PI / 2, 0.0, false, true, MarkerCase::dot},
        MarkerCase{"far outer equator, Baksida", PI / 2, 0.0, false, true, MarkerCase::ring},
        MarkerCase{"far outer equator", PI / 2, 0.0, false, false, MarkerCase::nothing},
        // Arm 2 at 0 relative is a quarter turn further round the tube measured absolutely:
        // the top of the near tube, on the front.
        MarkerCase{"near tube top, absolute", -PI / 2 + 0.0, 0.0, true, false, MarkerCase::dot},
        MarkerCase{"many turns back", -PI / 2 - 7 * 2 * PI, 3 * 2 * PI, false, false,
                   MarkerCase::dot},
        MarkerCase{"4000000000 degrees", (4e9 - 90) * PI / 180, 0.0, false, true, MarkerCase::dot}),
    DescribedName());

// The width is the number of black pixels expected across the segment; 0 stands for a segment that
// is not drawn at all.
struct WidthCase {
    bool circles, backside, onFront;
    int width;
};

// Side and check boxes both go into the text, so the eight cases get different names, for example
// "back Hjalplinjer Baksida" or "front plain".
std::string describe(const WidthCase& c) {
    return std::string(c.onFront ? "front" : "back") + (c.circles ? " Hjalplinjer" : "") +
           (c.backside ? " Baksida" : "") + (c.circles || c.backside ? "" : " plain");
}

class TorusSegmentWidth : public TorusView, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(TorusSegmentWidth, FrontIsWiderWithEitherCheckBoxBackOnlyWithBaksida) {
    const WidthCase& c = GetParam();
    // Two points symmetric about the front-most (or back-most) meridian share a pixel row,
    // so the segment between them is level and its width is a count down one column.
    const double middle = c.onFront ? -PI / 2 : PI / 2;
    // Twenty samples at 20 a tick make a single tick. The pen starts on sample 1 and tick 1 ends
    // on sample 20, so these two samples fix the whole segment.
    useBlock(20, 20);
    setSample(1, middle - 0.2, 0.0);
    setSample(20, middle + 0.2, 0.0);
    const Pixel a = pixelOf(middle - 0.2, 0.0), b = pixelOf(middle + 0.2, 0.0);
    // The count down a column equals the line's width only if the segment is level, so the test
    // stops if the end points differ in height.
    ASSERT_EQ(a.y, b.y);
    run.realTime = true;  // a redraw at the start of the block only places the pen
    redrawTorus(panel.controls, model(), pens, run);
    EXPECT_EQ(panel.surface.image(), buffer.image());
    expectPen(a);
    // The boxes are set after the redraw. With the guide lines on earlier, the redraw would have
    // added the grid, and its picture would no longer equal the buffer.
    setChecks(c.circles, c.backside);
    const QImage before = panel.surface.image();
    plotTorusTick(panel.controls, model(), pens, run, 1);
    // The pen moves to the end of the tick whether or not the segment shows, and its old place
    // moves to the previous position.
    expectPen(b);
    EXPECT_EQ(pens.penPrevX[0], a.x);
    EXPECT_EQ(pens.penPrevY[0], a.y);
    // Counts black in the column halfway between the ends, from six rows above to six below, which
    // leaves room for a line that is too thick or slightly off.
    int black = 0;
    for (int y = a.y - 6; y <= a.y + 6; ++y)
        black += panel.surface.pixel((a.x + b.x) / 2, y) == ui::BLACK;
    EXPECT_EQ(black, c.width);
    if (c.width == 0) {
        EXPECT_EQ(panel.surface.image(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TorusSegmentWidth,
    ::testing::Values(WidthCase{false, false, true, 1}, WidthCase{true, false, true, 2},
                      WidthCase{false, true, true, 2}, WidthCase{true, true, true, 2},
                      WidthCase{false, true, false, 1}, WidthCase{true, true, false, 1},
                      WidthCase{false, false, false, 0}, WidthCase{true, false, false, 0}),
    DescribedName());

TEST_F(TorusView, BackTicksMoveThePenAndTheNextFrontTickDrawsFromThere) {
    // Two ticks, ending on samples 20 and 40. Both check boxes are off from SetUp, so the tick
    // that ends on the back may not leave a line.
    useBlock(40, 20);
    setSample(1, -PI / 2 - 0.3, 0.0);   // front
    setSample(20, PI / 2, 0.0);         // back
    setSample(40, -PI / 2 + 0.3, 0.0);  // front
    run.realTime = true;
    redrawTorus(panel.controls, model(), pens, run);
    plotTorusTick(panel.controls, model(), pens, run, 1);
    expectPen(pixelOf(PI / 2, 0.0));
    EXPECT_EQ(panel.surface.image(), buffer.image());
    plotTorusTick(panel.controls, model(), pens, run, 2);
    expectPen(pixelOf(-PI / 2 + 0.3, 0.0));
    // The segment runs from the back point: its middle is black.
    const Pixel from = pixelOf(PI / 2, 0.0), to = pixelOf(-PI / 2 + 0.3, 0.0);
    const int mx = (from.x + to.x) / 2, my = (from.y + to.y) / 2;
    int black = 0;
    // Looks at a 3 x 3 square, because rounding in the line drawing and in the halved coordinates
    // can put the line one pixel beside the computed middle.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy)
            black += panel.surface.pixel(mx + dx, my + dy) == ui::BLACK;
    }
    EXPECT_GT(black, 0);
}

TEST_F(TorusView, AReplayMidBlockEqualsThePathGrownTickByTick) {
    useBlock(200, 20);
    fillMotion();
    setChecks(false, true);
    run.realTime = true;
    run.posAbs = true;
    redrawTorus(panel.controls, model(), pens, run);
    for (int n = 1; n <= 6; ++n)
        plotTorusTick(panel.controls, model(), pens, run, n);
    // Kept for comparison, since the same PenSet is cleared and used again for the replay.
    const PenSet grown = pens;
    EXPECT_NE(panel.surface.image(), buffer.image());

    // Starts from fresh pens, so the replay has to get both pen positions from the block and
    // cannot lean on what the ticks left behind.
    pens = PenSet{};
    // Six ticks of 20 samples end on sample 120, so this play index asks for exactly the path
    // already grown on the first panel. The previous position should then be that of sample 100.
    run.playIndex = 120;
    redrawTorus(other.controls, model(), pens, run);
    EXPECT_EQ(other.surface.image(), panel.surface.image());
    EXPECT_EQ(pens.penX[0], grown.penX[0]);
    EXPECT_EQ(pens.penY[0], grown.penY[0]);
    EXPECT_EQ(pens.penPrevX[0], grown.penPrevX[0]);
    EXPECT_EQ(pens.penPrevY[0], grown.penPrevY[0]);
    expectPen(pixelOf(block.angle1(1, 120), block.angle2(1, 120), true));
}

TEST_F(TorusView, WithRealTimeOffTheWholeBlockIsDrawnUpToItsLastTickInside) {
    // 2.35 s: 118 ticks of 20 samples would reach sample 2,360 of 2,350.
    useBlock(2350, 20);
    ASSERT_EQ(run.ticksPerBlock, 118);
    fillMotion();
    // Copy 2 lies right behind copy 1 in the block; reading past copy 1's end would land
    // the pen on these samples.
    for (std::int32_t s = 0; s <= 2350; ++s) {
        // Copy 2 gets one constant state, away from where copy 1 should finish, so a read that
        // runs over shows up in the pen position.
        block.angle1(2, s) = 0.0;
        block.angle2(2, s) = PI / 2;
    }
    setChecks(false, true);
    run.realTime = false;
    redrawTorus(panel.controls, model(), pens, run);
    // Tick 117 ends on sample 2340, the last tick end within 2350; the one before it is sample
    // 2320.
    expectPen(pixelOf(block.angle1(1, 2340), block.angle2(1, 2340)));
    EXPECT_EQ(pens.penPrevX[0], pixelOf(block.angle1(1, 2320), block.angle2(1, 2320)).x);

    // The same as the path grown tick by tick up to tick 117.
    run.realTime = true;
    // Puts the pen back on sample 1 first. Without it tick 1 would draw a line from where the full
    // redraw ended.
    redrawTorus(other.controls, model(), pens, run);
    for (int n = 1; n <= 117; ++n)
        plotTorusTick(other.controls, model(), pens, run, n);
    EXPECT_EQ(other.surface.image(), panel.surface.image());

    // Tick 118 itself reads nothing.
    const PenSet before = pens;
    const QImage image = panel.surface.image();
    plotTorusTick(panel.controls, model(), pens, run, 118);
    EXPECT_EQ(pens.penX[0], before.penX[0]);
    // The previous position must stay as well: a skipped tick may not shift the pen onto itself.
    EXPECT_EQ(pens.penPrevX[0], before.penPrevX[0]);
    EXPECT_EQ(panel.surface.image(), image);
}

TEST_F(TorusView, ARunLongerThanItsBlockReadsOnlyTheBlock) {
    useBlock(100, 20);
    fillMotion();
    setChecks(false, true);
    // The run now claims 1000 steps and 50 ticks while the block still holds 100 steps, so drawing
    // has to stop at the block's own end, tick 5 on sample 100.
    run.blockSteps = 1000;
    run.ticksPerBlock = 50;
    redrawTorus(panel.controls, model(), pens, run);
    expectPen(pixelOf(block.angle1(1, 100), block.angle2(1, 100)));
    // In real time a play index past the block's end replays no more than the block.
    run.realTime = true;
    // Sample 400 would be tick 20, four times the length of the block. The result has to equal the
    // full drawing, which also stopped at sample 100.
    run.playIndex = 400;
    pens = PenSet{};
    redrawTorus(other.controls, model(), pens, run);
    expectPen(pixelOf(block.angle1(1, 100), block.angle2(1, 100)));
    EXPECT_EQ(other.surface.image(), panel.surface.image());
}

TEST_F(TorusView, ABlockWithoutSampleOnePlacesNoPenAndDrawsNoPath) {
    // Three ways to have no sample 1: a block with 0 steps, a block that was never given a size,
    // and a null block pointer. In the second the run still claims 10 steps.
    struct Case {
        const char* what;
        std::int32_t resizeTo;  // -2: never sized
        std::int32_t runSteps;
        bool noBlock;
    };
    for (const Case c : {Case{"graph time of half a step", 0, 0, false},
                         Case{"run longer than an unsized block", -2, 10, false},
                         Case{"no block at all", 0, 10, true}}) {
        SCOPED_TRACE(c.what);
        TrajectoryBlock local;
        if (c.resizeTo >= 0)
            local.resize(c.resizeTo);
        // The local block lives for one pass of the loop. The pointer is set anew in each pass,
        // and the last case leaves it null, so it does not outlast the block.
        run.block = c.noBlock ? nullptr : &local;
        // A count of 0 would bring in the arcs and the start marker, and the image could not equal
        // the buffer.
        run.blockCount = 1;
        run.blockSteps = c.runSteps;
        run.samplesPerTick = 20;
        run.ticksPerBlock = 1;
        run.realTime = false;
        // With the back side switched on, a path could not go unnoticed merely because it lies
        // behind.
        setChecks(false, true);
        // Marker values that stay only if neither the redraw nor the tick touches the pen.
        pens.penX[0] = 7;
        pens.penY[0] = 8;
        redrawTorus(panel.controls, model(), pens, run);
        plotTorusTick(panel.controls, model(), pens, run, 1);
        EXPECT_EQ(pens.penX[0], 7);
        EXPECT_EQ(pens.penY[0], 8);
        EXPECT_EQ(panel.surface.image(), buffer.image());
    }
}

TEST_F(TorusView, TicksCountFromOne) {
    useBlock(40, 20);
    fillMotion();
    setChecks(false, true);
    pens.penX[0] = 7;
    // Besides 0 and -1 the limits of the type are tried: multiplied by 20 samples a tick, both
    // leave the 32-bit range, so a wrapped product could look like a valid sample.
    for (const std::int32_t n : {0, -1, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()}) {
        plotTorusTick(panel.controls, model(), pens, run, n);
        EXPECT_EQ(pens.penX[0], 7) << n;
    }
    EXPECT_EQ(panel.surface.image(), buffer.image());
    // A valid tick works without a redraw before it; the pen goes straight to sample 40.
    plotTorusTick(panel.controls, model(), pens, run, 2);
    expectPen(pixelOf(block.angle1(1, 40), block.angle2(1, 40)));
}

TEST_F(TorusView, BeforeTheFirstStartThePanelShowsArcsLabelsAndStartButNoPath) {
    useBlock(200, 20);
    fillMotion();
    // No block counts as computed yet, although the samples are filled in. With real time off they
    // would otherwise be drawn as a whole path.
    run.blockCount = 0;
    run.realTime = false;
    run.startAngle1 = -PI / 2 + 0.5;
    run.startAngle2 = 0.4;
    // Hidden beforehand, so the later check shows that the redraw itself brings the labels back.
    panel.controls.lblTorusArm1->hide();
    panel.controls.lblTorusArm2->hide();
    for (const bool circles : {false, true}) {
        SCOPED_TRACE(circles);
        setChecks(circles, true);
        redrawTorus(panel.controls, model(), pens, run);
        // Builds the expected picture from the single calls. It starts from the clean buffer in
        // each pass, because the first pass has already drawn on this panel. Where shapes cross,
        // the later one covers the earlier, so the comparison depends on this order.
        other.surface.assignImage(buffer);
        drawTorusArrows(other.controls, model());
        drawStartMarker(other.controls, model(), run.startAngle1, run.startAngle2, false);
        if (circles)
            drawTorusGrid(other.controls, model());
        EXPECT_EQ(panel.surface.image(), other.surface.image());
        // Asks isHidden() rather than isVisible(): the panel is not shown on screen, so a label in
        // it would count as not visible even after show().
        EXPECT_FALSE(panel.controls.lblTorusArm1->isHidden());
        EXPECT_FALSE(panel.controls.lblTorusArm2->isHidden());
        // Works in both directions: grey must appear with the guide lines on, and not a single
        // pixel of it with them off.
        EXPECT_EQ(count(panel.surface.image(), kGrid) > 0, circles);
        // The pen waits on sample 1 of the block.
        expectPen(pixelOf(block.angle1(1, 1), block.angle2(1, 1)));
    }
    // Once a block is computed the start marker and the arcs are left out.
    run.blockCount = 1;
    // In real time with the play index at the start there is no path either, so any change to the
    // picture would come from the arcs, labels' surroundings or marker.
    run.realTime = true;
    setChecks(false, true);
    redrawTorus(panel.controls, model(), pens, run);
    EXPECT_EQ(panel.surface.image(), buffer.image());
}

TEST_F(TorusView, ArcsRunFromTheFrontMostPointWithTheirLabelsBeside) {
    auto& pic = panel.surface;
    drawTorusArrows(panel.controls, model());
    // The arcs use a thicker line, and the width has to be back at 1 afterwards, or later drawing
    // on the same surface would be thick too.
    EXPECT_EQ(pic.drawWidth(), 1);
    const Pixel start = nodePixel(-PI / 2, 0.0);
    // The ring arc spans three ring steps and the tube arc five tube steps, both from the
    // front-most point.
    const Pixel ringTip = nodePixel(-PI / 2 + 3 * ringStep, 0.0);
    const Pixel tubeTip = nodePixel(-PI / 2, 5 * tubeStep);
    EXPECT_EQ(pic.pixel(start.x, start.y), ui::BLACK);
    EXPECT_EQ(pic.pixel(ringTip.x, ringTip.y), ui::BLACK);
    EXPECT_EQ(pic.pixel(tubeTip.x, tubeTip.y), ui::BLACK);
    // The ring arc points right, the tube arc up; neither goes further than its last step.
    EXPECT_GT(ringTip.x, start.x + 5);
    EXPECT_LT(tubeTip.y, start.y - 5);
    // Two steps beyond each tip, far enough that the thickness of the line end should not reach
    // it.
    const Pixel pastRing = nodePixel(-PI / 2 + 5 * ringStep, 0.0);
    const Pixel pastTube = nodePixel(-PI / 2, 7 * tubeStep);
    EXPECT_NE(pic.pixel(pastRing.x, pastRing.y), ui::BLACK);
    EXPECT_NE(pic.pixel(pastTube.x, pastTube.y), ui::BLACK);

    const QLabel* arm1 = panel.controls.lblTorusArm1;
    const QLabel* arm2 = panel.controls.lblTorusArm2;
    EXPECT_FALSE(arm1->isHidden());
    EXPECT_FALSE(arm2->isHidden());
    // The labels are placed on the canvas, so their coordinates compare directly with pixels. The
    // ring label starts less than 10 pixels right of its tip and the tube label ends less than 10
    // left of its own; both span the tip's row.
    EXPECT_GT(arm1->x(), ringTip.x);
    EXPECT_LT(arm1->x(), ringTip.x + 10);
    EXPECT_LE(arm1->y(), ringTip.y);
    EXPECT_GE(arm1->y() + arm1->height(), ringTip.y);
    EXPECT_LT(arm2->x() + arm2->width(), tubeTip.x);
    EXPECT_GT(arm2->x() + arm2->width(), tubeTip.x - 10);
    EXPECT_LE(arm2->y(), tubeTip.y);
    EXPECT_GE(arm2->y() + arm2->height(), tubeTip.y);
    // Neither label covers the other or the start.
    EXPECT_FALSE(arm1->geometry().intersects(arm2->geometry()));
    EXPECT_FALSE(arm1->geometry().contains(start.x, start.y));
    EXPECT_FALSE(arm2->geometry().contains(start.x, start.y));
}

// On a cleared panel each arc's thickness is counted across its middle segment: down a
// column for the ring arc, which runs level at the front, and along a row for the tube arc,
// which runs upward there.
TEST_F(TorusView, ArcsAreThreePixelsWide) {
    auto& pic = panel.surface;
    // Takes the torus away, so that only the arcs can supply black pixels.
    pic.clear();
    drawTorusArrows(panel.controls, model());
    const auto black = [&pic](int x, int y) { return pic.pixel(x, y) == ui::BLACK ? 1 : 0; };
    // Step 1 to 2 is the middle of the ring arc's three segments, step 2 to 3 the middle of the
    // tube arc's five. Counting there keeps clear of the arc's ends.
    const Pixel r0 = nodePixel(-PI / 2 + ringStep, 0.0),
                r1 = nodePixel(-PI / 2 + 2 * ringStep, 0.0);
    const Pixel t0 = nodePixel(-PI / 2, 2 * tubeStep), t1 = nodePixel(-PI / 2, 3 * tubeStep);
    const int rx = (r0.x + r1.x) / 2, ry = (r0.y + r1.y) / 2;
    const int tx = (t0.x + t1.x) / 2, ty = (t0.y + t1.y) / 2;
    // A straight cut gives the true thickness only across a line close to level or upright, so the
    // test stops if a segment leans more than one in two.
    ASSERT_GT(std::abs(r1.x - r0.x), 2 * std::abs(r1.y - r0.y));
    ASSERT_GT(std::abs(t1.y - t0.y), 2 * std::abs(t1.x - t0.x));
    int ring = 0, tube = 0;
    for (int d = -6; d <= 6; ++d) {
        ring += black(rx, ry + d);
        tube += black(tx + d, ty);
    }
    EXPECT_EQ(ring, 3);
    EXPECT_EQ(tube, 3);
}

// The pixels of one grid drawing on a cleared panel.
class TorusGrid : public TorusView {
  protected:
    // Returns one flag per pixel, row by row, so pixel (x, y) has index y * width + x. The colour
    // check also rules out smoothed edges, which would bring in other shades.
    std::vector<bool> gridOf(const TorusModel& m) {
        panel.surface.clear();
        drawTorusGrid(panel.controls, m);
        EXPECT_EQ(panel.surface.drawWidth(), 1);
        std::vector<bool> grey;
        const QImage& image = panel.surface.image();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const ui::Colour c = ui::fromQColor(QColor(image.pixel(x, y)));
                EXPECT_TRUE(c == kGrid || c == ui::SURFACE_BACKGROUND);
                grey.push_back(c == kGrid);
            }
        }
        return grey;
    }
    // Changes a copy, because the built model is shared by the tests of the program.
    static TorusModel withVisibility(bool visible) {
        TorusModel m = builtTorus();
        for (TorusCell& cell : m.torusCell)
            cell.visible = visible;
        return m;
    }
};

TEST_F(TorusGrid, ASegmentIsDrawnOnlyWhereItsEndCellIsVisible) {
    const TorusModel all = withVisibility(true);
    const std::vector<bool> full = gridOf(all);
    const std::vector<bool> real = gridOf(model());
    const std::vector<bool> none = gridOf(withVisibility(false));
    const int w = panel.surface.scaleWidth();
    int fullCount = 0, realCount = 0, noneCount = 0;
    for (std::size_t k = 0; k < full.size(); ++k) {
        fullCount += full[k];
        realCount += real[k];
        noneCount += none[k];
        // Visibility may only take lines away: a pixel grey in the real grid has to be grey in the
        // full one.
        ASSERT_TRUE(full[k] || !real[k]);
    }
    EXPECT_EQ(noneCount, 0);
    EXPECT_GT(realCount, 1000);
    EXPECT_GT(fullCount, realCount);

    // Hiding one end cell takes away exactly the segment that ends in it. Meridian k runs at
    // u = k PI/10 (ring index 10 k), parallel k at v = k PI/6 (tube index 0, 7, 13, 20, 27,
    // 33, 40, 47, 53, 60, 67, 73); the cells below lie on one line each. Meridians 13 and 19
    // and parallels 1 and 11 lie where no other spacing or count would put a line.
    struct Case {
        // The cell whose visibility decides the segment, followed by the segment's two ends as
        // ring and tube angles.
        const char* what;
        int i, j;
        double u0, v0, u1, v1;
    };
    // The segment leads from node m - 1 to node m along the tube, and the cell at m, its end, is
    // the one that decides. meridian(13, 5) gives cell (130, 5).
    const auto meridian = [](int k, int m) {
        return Case{"meridian",         10 * k,        m,           k * (PI / 10),
                    (m - 1) * tubeStep, k * (PI / 10), m * tubeStep};
    };
    // The tube index is passed separately from k, because the indices of the parallels are not
    // evenly spaced: they go up by 7 or by 6.
    const auto parallel = [](int k, int j, int m) {
        return Case{"parallel", m, j, (m - 1) * ringStep, k * (PI / 6), m * ringStep, k * (PI / 6)};
    };
    for (const Case c :
         {meridian(0, 5), meridian(13, 5), meridian(13, 45), meridian(19, 5), parallel(3, 20, 123),
          parallel(1, 7, 145), parallel(11, 73, 145), parallel(5, 33, 35)}) {
        SCOPED_TRACE(::testing::Message() << c.what << " cell " << c.i << ", " << c.j);
        TorusModel one = all;
        one.cell(c.i, c.j).visible = false;
        const std::vector<bool> less = gridOf(one);
        const Pixel a = nodePixel(c.u0, c.v0), b = nodePixel(c.u1, c.v1);
        // Pixels shared with a neighbouring segment or a crossing line stay grey, so the number
        // removed is not fixed. What goes must lie within one pixel of the segment's bounding box,
        // and something has to go.
        int removed = 0;
        for (std::size_t k = 0; k < full.size(); ++k) {
            ASSERT_TRUE(full[k] || !less[k]);
            if (full[k] && !less[k]) {
                // Turns the running index back into column and row.
                const int x = static_cast<int>(k) % w, y = static_cast<int>(k) / w;
                EXPECT_GE(x, std::min(a.x, b.x) - 1);
                EXPECT_LE(x, std::max(a.x, b.x) + 1);
                EXPECT_GE(y, std::min(a.y, b.y) - 1);
                EXPECT_LE(y, std::max(a.y, b.y) + 1);
                ++removed;
            }
        }
        EXPECT_GT(removed, 0);
    }
}

TEST_F(TorusView, HugeAnglesLandOnTheSameMeshNodesAsTheirOneTurnRest) {
    const double huge = (4e9 - 90) * PI / 180;
    setChecks(false, true);
    drawStartMarker(panel.controls, model(), huge, 0.0, false);
    drawStartMarker(other.controls, model(), wrapTurn(huge), 0.0, false);
    EXPECT_EQ(panel.surface.image(), other.surface.image());
    // Guards against two equal pictures that are equal only because neither got a marker.
    EXPECT_NE(panel.surface.image(), buffer.image());

    // A long run of wild angles stays on the panel.
    useBlock(400, 20);
    for (std::int32_t s = 0; s <= 400; ++s)
        setSample(s, 1e15 + 12345.678 * s, -3e12 * s + 0.1);
    run.realTime = false;
    run.posAbs = true;
    redrawTorus(panel.controls, model(), pens, run);
    EXPECT_GE(pens.penX[0], model().torusLeftPix);
    EXPECT_LE(pens.penX[0], model().torusRightPix);
    EXPECT_GE(pens.penY[0], model().torusTopPix);
    EXPECT_LE(pens.penY[0], model().torusBottomPix);
    // Shows that the path was really drawn and not skipped because of its large values.
    EXPECT_GT(count(panel.surface.image(), ui::BLACK), 20);
}

TEST_F(TorusView, AnglesThatAreNotFiniteDrawNothingAndLeaveThePen) {
    setChecks(true, true);
    const double pairs[][2] = {{kNaN, 0.0},
                               {0.0, kNaN},
                               {kInf, 0.0},
                               {0.0, -kInf},
                               {1e308, 1e308}};  // the last overflows in "Absolut"
    for (const auto& pair : pairs) {
        SCOPED_TRACE(testing::Message() << pair[0] << ", " << pair[1]);
        panel.surface.assignImage(buffer);
        // Drawn in absolute mode, since 1e308 alone is finite and only the sum of two such angles
        // passes the largest double, about 1.8e308.
        drawStartMarker(panel.controls, model(), pair[0], pair[1], true);
        EXPECT_EQ(panel.surface.image(), buffer.image());

        useBlock(60, 20);
        setSample(1, -PI / 2, 0.0);
        // Tick 1 ends on the bad sample and tick 2 on a good one again, so the test sees both the
        // skipped tick and the recovery.
        setSample(20, pair[0], pair[1]);
        setSample(40, -PI / 2 + 0.3, 0.0);
        setSample(60, -PI / 2 + 0.3, 0.0);
        run.realTime = true;
        run.posAbs = true;
        redrawTorus(panel.controls, model(), pens, run);
        const Pixel start = pixelOf(-PI / 2, 0.0, true);
        expectPen(start);
        // Taken after the redraw, because the guide lines are on and the picture already differs
        // from the buffer.
        const QImage before = panel.surface.image();
        plotTorusTick(panel.controls, model(), pens, run, 1);
        expectPen(start);
        EXPECT_EQ(panel.surface.image(), before);
        // The next finite sample draws on from the last finite point.
        plotTorusTick(panel.controls, model(), pens, run, 2);
        EXPECT_EQ(pens.penPrevX[0], start.x);
        EXPECT_EQ(pens.penPrevY[0], start.y);
        expectPen(pixelOf(-PI / 2 + 0.3, 0.0, true));

        // A block that starts on such a sample does not move the pen at all.
        setSample(1, pair[0], pair[1]);
        // Marker values that a redraw placing the pen would replace.
        pens.penX[0] = 11;
        pens.penY[0] = 12;
        redrawTorus(panel.controls, model(), pens, run);
        EXPECT_EQ(pens.penX[0], 11);
        EXPECT_EQ(pens.penY[0], 12);
    }
}
