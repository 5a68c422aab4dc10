// Grabbing the arms: what the pointer takes is what the view shows there, and a grabbed arm
// turns by the angle the pointer sweeps about its axle.

#include "display/armdrag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "display/arms.h"
#include "model/numbers.h"
#include "qtapp.h"

namespace trindel::display {

void PrintTo(ArmPart part, std::ostream* os) {
    *os << (part == ArmPart::arm1 ? "arm 1" : part == ArmPart::arm2 ? "arm 2" : "none");
}

namespace {

using ui::Colour;
using ui::DrawingSurface;

// The arms view of the 1024 layout, 446 x 397 inside.
class ArmGrab : public ::testing::Test {
  protected:
    ArmGrab() {
        for (DrawingSurface* s : {&buffer, &view}) {
            s->setGeometry(0, 0, 450, 401);
            s->setFillStyle(DrawingSurface::FillStyle::solid);
        }
        setDefaultParameters(params);
        params.arm1.extraPos = params.arm1.halfLength / 2;
        params.arm2.extraPos = params.arm2.halfLength / 2;
    }
    void draw(double a1, double a2) {
        std::int32_t x = 0, y = 0;
        drawArms(buffer, view, geometry, params, a1, a2, x, y);
        picture = view.image();
        sums_.clear();
    }
    Colour at(int x, int y) const { return ui::fromQColor(picture.pixelColor(x, y)); }
    // Whether a pixel of that colour lies within `reach` pixels of (x, y) (a square round
    // it), from running sums of where each colour is.
    bool near(int x, int y, int reach, Colour colour) const {
        const std::vector<int>& sums = sumsOf(colour);
        const int x0 = std::max(x - reach, 0), y0 = std::max(y - reach, 0);
        const int x1 = std::min(x + reach + 1, W), y1 = std::min(y + reach + 1, H);
        const auto s = [&](int u, int v) {
            return sums[static_cast<std::size_t>(v * (W + 1) + u)];
        };
        return s(x1, y1) - s(x0, y1) - s(x1, y0) + s(x0, y0) > 0;
    }
    const std::vector<int>& sumsOf(Colour colour) const {
        std::vector<int>& sums = sums_[colour];
        if (sums.empty()) {
            sums.assign(static_cast<std::size_t>((W + 1) * (H + 1)), 0);
            for (int v = 0; v < H; ++v) {
                for (int u = 0; u < W; ++u) {
                    sums[static_cast<std::size_t>((v + 1) * (W + 1) + u + 1)] =
                        (at(u, v) == colour) + sums[static_cast<std::size_t>(v * (W + 1) + u + 1)] +
                        sums[static_cast<std::size_t>((v + 1) * (W + 1) + u)] -
                        sums[static_cast<std::size_t>(v * (W + 1) + u)];
                }
            }
        }
        return sums;
    }
    static constexpr int W = 446, H = 397;
    mutable std::map<Colour, std::vector<int>> sums_;

    QApplication& app = qtApp();
    DrawingSurface buffer, view;
    QImage picture;
    ModelParams params;
    ArmsGeometry geometry{446, 397, 223, 198, 1.6875 / 446};
};

// Pixel by pixel over the picture: arm 2's colour is arm 2, arm 1's colours are an arm,
// and where arm 1 shows clear of arm 2 it is arm 1; the background away from both is neither.
// Only the arms' outlines, half a pixel wide either way, are left out.
TEST_F(ArmGrab, ThePointerTakesWhatTheViewShows) {
    struct Angles {
        double a1, a2;
    };
    for (const Angles a : {Angles{(40 - 90) * PI / 180, -1.0471975}, Angles{0.3, 2.0},
                           Angles{-2.5, -1.1}, Angles{1.2, 0.05}}) {
        SCOPED_TRACE(a.a1);
        draw(a.a1, a.a2);
        const ArmsPose pose = armsPose(geometry, params, a.a1, a.a2);
        const auto reach = static_cast<int>(GRAB_REACH) + 2;
        int arm1 = 0, arm2 = 0, none = 0;
        for (int y = 0; y < 397; ++y) {
            for (int x = 0; x < 446; ++x) {
                const Colour c = at(x, y);
                const ArmPart part = armAt(pose, x, y);
                // Pixels on an edge may fall either way by the half pixel between a pixel
                // and its centre; the ones inside may not.
                const bool inside = !near(x, y, 1, ui::SURFACE_BACKGROUND) &&
                                    !near(x, y, 1, ui::BLACK) && !near(x, y, 1, STAND_COLOUR);
                const bool insideArm2 =
                    inside && !near(x, y, 1, ARM1_COLOUR) && !near(x, y, 1, COUNTERWEIGHT_COLOUR);
                if (c == ARM2_COLOUR && insideArm2) {
                    EXPECT_EQ(part, ArmPart::arm2) << x << "," << y;
                    ++arm2;
                } else if ((c == ARM1_COLOUR || c == COUNTERWEIGHT_COLOUR) && inside) {
                    const ArmPart expected = near(x, y, 3, ARM2_COLOUR) ? part : ArmPart::arm1;
                    EXPECT_NE(part, ArmPart::none) << x << "," << y;
                    EXPECT_EQ(part, expected) << x << "," << y;
                    ++arm1;
                } else if (!near(x, y, reach, ARM1_COLOUR) && !near(x, y, reach, ARM2_COLOUR) &&
                           !near(x, y, reach, COUNTERWEIGHT_COLOUR) &&
                           !near(x, y, reach, EXTRA_WEIGHT_COLOUR) &&
                           !near(x, y, reach, AXLE_COLOUR)) {
                    EXPECT_EQ(part, ArmPart::none) << x << "," << y;
                    ++none;
                }
            }
        }
        // Each kind of pixel was there to be tried.
        EXPECT_GT(arm1, 500);
        EXPECT_GT(arm2, 500);
        EXPECT_GT(none, 10000);
    }
}

// A bar drawn one pixel wide is still caught a few pixels off its line; farther off it is not.
TEST_F(ArmGrab, NarrowArmsCanStillBeCaught) {
    params.arm1.width = 0.001;
    params.arm2.width = 0.001;
    const double a1 = 0.0, a2 = PI / 2;  // arm 1 across, arm 2 upright
    const ArmsPose pose = armsPose(geometry, params, a1, a2);
    // Along arm 1 on the counterweight's side, clear of its weights.
    const double x = 223 + 0.75 * params.arm1.halfLength / geometry.metresPerPixel;
    EXPECT_EQ(armAt(pose, x, 198 + GRAB_REACH - 0.5), ArmPart::arm1);
    EXPECT_EQ(armAt(pose, x, 198 - GRAB_REACH + 0.5), ArmPart::arm1);
    EXPECT_EQ(armAt(pose, x, 198 + GRAB_REACH + 1.5), ArmPart::none);
    // The axle's circle is wider than such a bar: it is arm 1's all round.
    EXPECT_EQ(armAt(pose, 223, 198 - AXLE_RADIUS), ArmPart::arm1);
    EXPECT_EQ(armAt(pose, 223, 198 + AXLE_RADIUS), ArmPart::arm1);
    EXPECT_EQ(armAt(pose, 223, 198 + AXLE_RADIUS + 1.5), ArmPart::none);
    const double ax = pose.arm2.axle.x, top = pose.arm2.axle.y - 60;
    EXPECT_EQ(armAt(pose, ax + GRAB_REACH - 0.5, top), ArmPart::arm2);
    EXPECT_EQ(armAt(pose, ax - GRAB_REACH - 1.5, top), ArmPart::none);
}

TEST_F(ArmGrab, AnArmThatCannotBeDrawnCannotBeTaken) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ArmsPose pose = armsPose(geometry, params, nan, 0.0);
    for (int x = 0; x < 446; x += 7) {
        for (int y = 0; y < 397; y += 7)
            ASSERT_EQ(armAt(pose, x, y), ArmPart::none) << x << "," << y;
    }
    const ArmsPose fine = armsPose(geometry, params, 0.0, 0.0);
    EXPECT_EQ(armAt(fine, nan, 198), ArmPart::none);
}

// The arm turns by the angle the pointer sweeps about the axle, wherever along the arm it
// was grabbed and however far from the axle the pointer goes.
TEST(ArmDragging, TheArmTurnsByTheAngleThePointerSweeps) {
    struct Case {
        double grabRadius, grabDirection, armAngle, sweep, moveRadius;
    };
    const PixelPoint axle{100, 80};
    for (const Case c : {Case{30, 0.2, 0.2, 0.5, 30}, Case{12, 2.0, -1.14, -1.3, 80},
                         Case{50, -3.0, 0.14, 2.9, 5}, Case{7, 1.0, 1.0, -3.1, 200}}) {
        ArmDrag drag;
        const double gx = axle.x + c.grabRadius * std::cos(c.grabDirection);
        const double gy = axle.y - c.grabRadius * std::sin(c.grabDirection);
        drag.grab(ArmPart::arm1, axle, c.armAngle, gx, gy);
        ASSERT_TRUE(drag.active());
        const double d = c.grabDirection + c.sweep;
        const auto angle =
            drag.angleAt(axle.x + c.moveRadius * std::cos(d), axle.y - c.moveRadius * std::sin(d));
        ASSERT_TRUE(angle);
        // The same direction, whichever way round the angle is counted.
        EXPECT_NEAR(std::remainder(*angle - (c.armAngle + c.sweep), 2 * PI), 0.0, 1e-12);
        EXPECT_FALSE(drag.angleAt(axle.x + 0.3, axle.y - 0.2));  // on the axle: no direction
        drag.release();
        EXPECT_FALSE(drag.active());
        EXPECT_FALSE(drag.angleAt(gx, gy));
    }
}

// The fields count degrees from the plumb line, one decimal, in -180 < d <= 180.
TEST(ArmDragging, AnglesAreTenthsOfADegreeFromThePlumbLine) {
    struct Case {
        double degrees;
        std::int32_t tenths;
    };
    for (const Case c :
         {Case{40, 400}, Case{-20, -200}, Case{0, 0}, Case{180, 1800}, Case{-180, 1800},
          Case{190, -1700}, Case{-190.26, 1697}, Case{0.04, 0}, Case{-0.06, -1}, Case{540, 1800},
          Case{359.96, 0}, Case{-179.96, 1800}, Case{123.44, 1234}, Case{-1000.5, 795}}) {
        SCOPED_TRACE(c.degrees);
        const auto tenths = plumbTenths((c.degrees - 90) * PI / 180);
        ASSERT_TRUE(tenths);
        EXPECT_EQ(*tenths, c.tenths);
    }
    EXPECT_FALSE(plumbTenths(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(plumbTenths(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
}  // namespace trindel::display
