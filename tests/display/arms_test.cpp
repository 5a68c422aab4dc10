#include "display/arms.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "model/numbers.h"
#include "model/params.h"
#include "qtapp.h"

namespace trindel::display {
namespace {

using ui::BLACK;
using ui::Colour;
using ui::DrawingSurface;
using ui::SURFACE_BACKGROUND;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

struct Point {
    int x, y;
};

// The arms view of the 1024 layout: picTrindel 450 x 401 outside, 446 x 397 inside.
class ArmsView : public ::testing::Test {
  protected:
    ArmsView() {
        for (DrawingSurface* s : {&picTrinBuf, &picTrindel})
            s->setGeometry(0, 0, 450, 401);
        picTrinBuf.setFillStyle(DrawingSurface::FillStyle::solid);
        picTrindel.setFillStyle(DrawingSurface::FillStyle::solid);
        setDefaultParameters(params);
        params.arm1.extraPos = params.arm1.halfLength / 2;  // both scroll bars at 50
        params.arm2.extraPos = params.arm2.halfLength / 2;
    }

    void draw(double a1, double a2) {
        drawArms(picTrinBuf, picTrindel, geometry, params, a1, a2, axleX, axleY);
    }
    Colour at(Point p) const { return picTrindel.pixel(p.x, p.y); }

    // The screen point `metres` from `from` in direction `angle` (y up on the screen).
    Point along(Point from, double metres, double angle) const {
        const double s = geometry.metresPerPixel;
        return {from.x + roundHalfEven(metres * std::cos(angle) / s),
                from.y - roundHalfEven(metres * std::sin(angle) / s)};
    }
    Point pivot() const { return {geometry.pivotX, geometry.pivotY}; }
    Point axle2() const { return {axleX, axleY}; }

    int count(Colour colour) const {
        int n = 0;
        for (int y = 0; y < picTrindel.scaleHeight(); ++y) {
            for (int x = 0; x < picTrindel.scaleWidth(); ++x)
                n += picTrindel.pixel(x, y) == colour;
        }
        return n;
    }
    // How far the fill reaches to the right of a circle's centre: the column of its outline.
    int radiusRight(Point centre, Colour fill) const {
        int r = 0;
        while (centre.x + r < picTrindel.scaleWidth() && at({centre.x + r, centre.y}) == fill)
            ++r;
        return r;
    }
    // A filled circle of the given radius: its fill up to the outline in the fore colour.
    void expectCircle(Point centre, Colour fill, int radius) const {
        EXPECT_EQ(radiusRight(centre, fill), radius);
        EXPECT_EQ(at({centre.x + radius, centre.y}), BLACK);
        EXPECT_EQ(at({centre.x - radius + 1, centre.y}), fill);
        EXPECT_EQ(at({centre.x - radius, centre.y}), BLACK);
    }

    QApplication& app = qtApp();
    DrawingSurface picTrinBuf, picTrindel;
    ModelParams params;
    ArmsGeometry geometry{446, 397, 223, 198, 1.6875 / 446};
    std::int32_t axleX = -7, axleY = -9;
};

const double DEFAULT_A1 = (40 - 90) * PI / 180;
const double DEFAULT_A2 = (-20 - 90) * PI / 180 - DEFAULT_A1;

TEST_F(ArmsView, ArmOneVerticalHasTheCounterweightBelowAndArmTwosAxleAbove) {
    // Starting angle 0 degrees; arm 2 across, so that it hides nothing of arm 1.
    draw(-PI / 2, PI / 2);
    EXPECT_EQ(axleX, 223);
    EXPECT_EQ(axleY, 198 - 79);  // (0.335 - 0.0375) m is 78.6 pixels
    EXPECT_EQ(at({223, 198 + 89}), COUNTERWEIGHT_COLOUR);
    EXPECT_EQ(at({223, 198}), AXLE_COLOUR);
    EXPECT_EQ(at({223, 198 + 44}), EXTRA_WEIGHT_COLOUR);  // half way to the counterweight
    EXPECT_EQ(at({223, 160}), ARM1_COLOUR);
    EXPECT_EQ(at({223, 198 - 89}), ARM1_COLOUR);  // arm 1's far end, above arm 2's axle
    EXPECT_EQ(at({223, 119}), AXLE_COLOUR);
    EXPECT_EQ(at({223 + 45, 119}), EXTRA_WEIGHT_COLOUR);
    EXPECT_EQ(at({223 + 80, 119}), ARM2_COLOUR);
    EXPECT_EQ(at({223 - 80, 119}), ARM2_COLOUR);
}

TEST_F(ArmsView, DefaultStartShowsEveryPartWhereItBelongs) {
    draw(DEFAULT_A1, DEFAULT_A2);
    const double a1 = DEFAULT_A1, a = DEFAULT_A1 + DEFAULT_A2;
    const ArmParams& arm1 = params.arm1;
    const ArmParams& arm2 = params.arm2;

    // Arm 2's axle lies half an arm width inside arm 1's end away from the counterweight.
    const Point axle = along(pivot(), -(arm1.halfLength - arm1.width / 2), a1);
    EXPECT_EQ(axleX, axle.x);
    EXPECT_EQ(axleY, axle.y);
    EXPECT_EQ(axleX, 172);
    EXPECT_EQ(axleY, 138);

    EXPECT_EQ(at(pivot()), AXLE_COLOUR);
    EXPECT_EQ(at(along(pivot(), arm1.halfLength, a1)), COUNTERWEIGHT_COLOUR);
    EXPECT_EQ(at(along(pivot(), arm1.extraPos, a1)), EXTRA_WEIGHT_COLOUR);
    EXPECT_EQ(at(along(pivot(), 0.25 * arm1.halfLength, a1)), ARM1_COLOUR);
    EXPECT_EQ(at(along(pivot(), -0.4 * arm1.halfLength, a1)), ARM1_COLOUR);
    EXPECT_EQ(at(axle), AXLE_COLOUR);
    EXPECT_EQ(at(along(axle, arm2.extraPos, a)), EXTRA_WEIGHT_COLOUR);
    EXPECT_EQ(at(along(axle, 0.8 * arm2.halfLength, a)), ARM2_COLOUR);
    EXPECT_EQ(at(along(axle, -0.8 * arm2.halfLength, a)), ARM2_COLOUR);

    EXPECT_EQ(at({223, 380}), STAND_COLOUR);
    EXPECT_EQ(at({120, 396}), STAND_COLOUR);  // the base, on the bottom row
    EXPECT_EQ(at({60, 396}), SURFACE_BACKGROUND);
    EXPECT_EQ(at({5, 5}), SURFACE_BACKGROUND);
    EXPECT_EQ(at({440, 5}), SURFACE_BACKGROUND);
}

// The base is a line W \ 10 wide on the bottom row H - 1: the upper half of its width shows,
// the lower half falls outside the view. A column clear of the stand and of the base's round
// ends is the base's colour from half the width above the bottom row down to the bottom row.
TEST_F(ArmsView, TheBaseLiesOnTheBottomRow) {
    draw(DEFAULT_A1, DEFAULT_A2);
    const int w = geometry.viewWidth, h = geometry.viewHeight;
    const int bottom = h - 1, half = (w / 10) / 2;
    for (int x : {w / 4 + 10, (3 * w) / 4 - 10}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(at({x, bottom - half - 1}), SURFACE_BACKGROUND);
        for (int y = bottom - half; y <= bottom; ++y)
            EXPECT_EQ(at({x, y}), STAND_COLOUR) << "row " << y;
    }
}

TEST_F(ArmsView, EachPictureIsDrawnFromScratchAndShownWhole) {
    draw(DEFAULT_A1, DEFAULT_A2);
    const QImage first = picTrindel.image().copy();
    EXPECT_EQ(first, picTrinBuf.image());
    draw(-PI / 2, 1.0);
    EXPECT_NE(picTrindel.image(), first);
    draw(DEFAULT_A1, DEFAULT_A2);
    EXPECT_EQ(picTrindel.image(), first);
}

TEST_F(ArmsView, ExtraWeightsSitOnTheAxleAtZeroAndOnTheEndAtHundred) {
    const double a1 = DEFAULT_A1, a = DEFAULT_A1 + DEFAULT_A2;
    for (int position : {0, 100}) {
        SCOPED_TRACE(position);
        params.arm1.extraPos = position * params.arm1.halfLength / 100;
        params.arm2.extraPos = position * params.arm2.halfLength / 100;
        draw(a1, DEFAULT_A2);
        const Point weight1 = along(pivot(), params.arm1.extraPos, a1);
        const Point weight2 = along(axle2(), params.arm2.extraPos, a);
        expectCircle(weight1, EXTRA_WEIGHT_COLOUR, 6);
        expectCircle(weight2, EXTRA_WEIGHT_COLOUR, 6);
        if (position == 0) {
            EXPECT_EQ(weight1.x, pivot().x);
            EXPECT_EQ(weight1.y, pivot().y);
            EXPECT_EQ(weight2.x, axleX);
            EXPECT_EQ(weight2.y, axleY);
        } else {
            // Over the counterweight's centre, which still shows round it.
            const Point counterweight = along(pivot(), params.arm1.halfLength, a1);
            EXPECT_EQ(weight1.x, counterweight.x);
            EXPECT_EQ(weight1.y, counterweight.y);
            EXPECT_EQ(at({weight1.x + 7, weight1.y}), COUNTERWEIGHT_COLOUR);
        }
    }
}

TEST_F(ArmsView, DefaultSizesOnThe1024Layout) {
    draw(-PI / 2, PI / 2);
    int arm1Width = 0;
    for (int x = 0; x < picTrindel.scaleWidth(); ++x)
        arm1Width += at({x, 160}) == ARM1_COLOUR;
    EXPECT_EQ(arm1Width, 20);
    int arm2Width = 0;
    for (int y = 0; y < picTrindel.scaleHeight(); ++y)
        arm2Width += at({300, y}) == ARM2_COLOUR;
    EXPECT_EQ(arm2Width, 19);
    expectCircle({223, 198 + 89}, COUNTERWEIGHT_COLOUR, 8);
    expectCircle({223, 198 + 44}, EXTRA_WEIGHT_COLOUR, 6);
    expectCircle({223 + 45, 119}, EXTRA_WEIGHT_COLOUR, 6);
    expectCircle(pivot(), AXLE_COLOUR, AXLE_RADIUS);
    expectCircle(axle2(), AXLE_COLOUR, AXLE_RADIUS);
}

// Arms narrower than 4 pixels would give the counterweight no radius, narrower than 3 the
// extra weights none; the weights keep a visible size instead.
TEST_F(ArmsView, NarrowArmsStillShowTheirWeights) {
    for (double width : {0.01, 0.004, 0.0, -0.05}) {
        SCOPED_TRACE(width);
        params.arm1.width = width;
        params.arm2.width = width;
        draw(-PI / 2, PI / 2);
        expectCircle({223, 198 + 89}, COUNTERWEIGHT_COLOUR, MIN_WEIGHT_RADIUS);
        expectCircle({223, 198 + 44}, EXTRA_WEIGHT_COLOUR, MIN_WEIGHT_RADIUS);
        expectCircle({axleX + 45, axleY}, EXTRA_WEIGHT_COLOUR, MIN_WEIGHT_RADIUS);
        EXPECT_GT(count(ARM1_COLOUR), 0);
        EXPECT_GT(count(ARM2_COLOUR), 0);
    }
}

// With no usable scale (both arm lengths 0, then "Visa") only the stand and arm 1's axle
// are drawn, and arm 2's axle keeps its last place.
TEST_F(ArmsView, UnusableScaleDrawsTheStandAndAxleOnly) {
    for (double s : {0.0, -0.004, NaN, INF, -INF}) {
        SCOPED_TRACE(s);
        params.arm1.halfLength = params.arm2.halfLength = 0.0;
        geometry.metresPerPixel = s;
        draw(DEFAULT_A1, DEFAULT_A2);
        EXPECT_EQ(axleX, -7);
        EXPECT_EQ(axleY, -9);
        EXPECT_EQ(at(pivot()), AXLE_COLOUR);
        EXPECT_EQ(at({223, 380}), STAND_COLOUR);
        for (Colour c : {ARM1_COLOUR, ARM2_COLOUR, COUNTERWEIGHT_COLOUR, EXTRA_WEIGHT_COLOUR})
            EXPECT_EQ(count(c), 0) << c;
    }
}

struct BadValue {
    std::string name;
    std::function<void(ModelParams&, double& a1, double& a2)> spoil;
    bool arm1, weight1, arm2, weight2;  // what is still drawn
};

// A non-finite value leaves out the parts it places, never draws them at a made-up place.
TEST_F(ArmsView, NonFiniteValuesLeaveOutWhatTheyPlace) {
    using P = ModelParams;
    const BadValue cases[] = {
        {"a1 NaN", [](P&, double& a1, double&) { a1 = NaN; }, false, false, false, false},
        {"a1 inf", [](P&, double& a1, double&) { a1 = INF; }, false, false, false, false},
        {"a2 NaN", [](P&, double&, double& a2) { a2 = NaN; }, true, true, false, false},
        {"a2 -inf", [](P&, double&, double& a2) { a2 = -INF; }, true, true, false, false},
        {"h1 NaN", [](P& p, double&, double&) { p.arm1.halfLength = NaN; }, false, false, false,
         false},
        {"w1 inf", [](P& p, double&, double&) { p.arm1.width = INF; }, false, false, false, false},
        {"x1 NaN", [](P& p, double&, double&) { p.arm1.extraPos = NaN; }, true, false, true, true},
        {"h2 inf", [](P& p, double&, double&) { p.arm2.halfLength = INF; }, true, true, false,
         false},
        {"w2 NaN", [](P& p, double&, double&) { p.arm2.width = NaN; }, true, true, false, false},
        {"x2 -inf", [](P& p, double&, double&) { p.arm2.extraPos = -INF; }, true, true, true,
         false},
    };
    const ModelParams good = params;
    const Point axle = along(pivot(), -(good.arm1.halfLength - good.arm1.width / 2), DEFAULT_A1);
    const Point weight1 = along(pivot(), good.arm1.extraPos, DEFAULT_A1);
    const Point weight2 = along(axle, good.arm2.extraPos, DEFAULT_A1 + DEFAULT_A2);
    for (const BadValue& c : cases) {
        SCOPED_TRACE(c.name);
        params = good;
        axleX = -7;
        axleY = -9;
        double a1 = DEFAULT_A1, a2 = DEFAULT_A2;
        c.spoil(params, a1, a2);
        draw(a1, a2);
        EXPECT_EQ(at(pivot()), AXLE_COLOUR);
        EXPECT_EQ(count(ARM1_COLOUR) > 0, c.arm1);
        EXPECT_EQ(count(COUNTERWEIGHT_COLOUR) > 0, c.arm1);
        EXPECT_EQ(at(weight1) == EXTRA_WEIGHT_COLOUR, c.weight1);
        EXPECT_EQ(count(ARM2_COLOUR) > 0, c.arm2);
        EXPECT_EQ(at(weight2) == EXTRA_WEIGHT_COLOUR, c.weight2);
        EXPECT_EQ(count(EXTRA_WEIGHT_COLOUR) > 0, c.weight1 || c.weight2);
        EXPECT_EQ(axleX == axle.x && axleY == axle.y, c.arm2);
        if (!c.arm2) {
            EXPECT_EQ(axleX, -7);
            EXPECT_EQ(axleY, -9);
        }
    }
}

TEST_F(ArmsView, AnglesWhoseSumOverflowsLeaveOutArmTwo) {
    draw(1.7e308, 1.7e308);
    EXPECT_GT(count(ARM1_COLOUR), 0);
    EXPECT_EQ(count(ARM2_COLOUR), 0);
    EXPECT_EQ(axleX, -7);
    EXPECT_EQ(axleY, -9);
}

// Lengths far beyond the view put the ends millions of pixels away; the visible part of
// arm 1 still runs through the axle in its own direction.
TEST_F(ArmsView, HugeLengthsKeepTheArmsDirection) {
    for (double h1 : {1e6, 1e200, 1.7e308}) {
        SCOPED_TRACE(h1);
        params.arm1.halfLength = h1;
        params.arm1.extraPos = h1 / 2;
        draw(DEFAULT_A1, DEFAULT_A2);
        // 150 pixels out: a bend of a few degrees would miss the 20-pixel arm here.
        const double at150 = 150 * geometry.metresPerPixel;
        EXPECT_EQ(at(along(pivot(), at150, DEFAULT_A1)), ARM1_COLOUR);
        EXPECT_EQ(at(along(pivot(), -at150, DEFAULT_A1)), ARM1_COLOUR);
        EXPECT_EQ(at(pivot()), AXLE_COLOUR);
        EXPECT_EQ(count(COUNTERWEIGHT_COLOUR), 0);  // far off the view
    }
}

TEST_F(ArmsView, TinyScaleDrawsWithoutOverflow) {
    geometry.metresPerPixel = 1e-300;
    draw(DEFAULT_A1, DEFAULT_A2);
    EXPECT_EQ(at(pivot()), AXLE_COLOUR);
    EXPECT_GT(count(ARM1_COLOUR), 0);
}

}  // namespace
}  // namespace trindel::display
