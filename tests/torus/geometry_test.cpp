/*
 * Checks the steps from a pair of angles to a mesh node, a tilted view point, a pixel and a cell
 * index. Most tests read the shared model from builtTorus() and compare it with values worked out
 * by hand or recomputed from the mesh. The last group feeds the index, wrapping and pixel
 * functions with huge, infinite and NaN input, which must still give defined results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "torus/geometry.h"
#include "torus_fixture.h"

using namespace trindel;
using namespace trindel::torus;
using torustest::builtTorus;

namespace {

// The unit normal of cell (i, j) recomputed from its mesh nodes, for checks that must not
// trust the stored fields.
Vec3 normalOf(const TorusModel& m, int i, int j) {
    const Vec3& a = m.mesh(i, j);
    const Vec3& b = m.mesh((i + 1) % m.ringSteps, j);
    const Vec3& c = m.mesh(i, (j + 1) % m.tubeSteps);
    const Vec3 e{b.x - a.x, b.y - a.y, b.z - a.z};
    const Vec3 f{c.x - a.x, c.y - a.y, c.z - a.z};
    // The cross product takes the ring edge first and the tube edge second, which makes the normal
    // point out of the torus. Swapping them would flip the sign of n.z and turn front cells into
    // back cells.
    const Vec3 n{e.y * f.z - e.z * f.y, e.z * f.x - e.x * f.z, e.x * f.y - e.y * f.x};
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    return {n.x / length, n.y / length, n.z / length};
}

}  // namespace

TEST(TorusGeometry, MeshHas200By80NodesAndTheStatedViewRanges) {
    const TorusModel& m = builtTorus();
    EXPECT_EQ(m.ringSteps, 200);
    EXPECT_EQ(m.tubeSteps, 80);
    EXPECT_EQ(m.torusCell.size(), 16000u);
    EXPECT_EQ(m.columnBox.size(), 200u);
    EXPECT_NEAR(m.torusMinX, -4.0, 1e-9);
    EXPECT_DOUBLE_EQ(m.torusMaxX, 4.0);
    // The smooth torus would reach 3 * sin(30 degrees) + 1 = 2.5, at a tube angle of 60 degrees.
    // The nearest node is step 13 at 58.5 degrees, which gives 1.5 + cos(1.5 degrees) = 2.49966.
    EXPECT_NEAR(m.torusMinY, -2.49966, 1e-5);
    EXPECT_NEAR(m.torusMaxY, 2.49966, 1e-5);
    EXPECT_EQ(m.torusLeftPix, 20);
    EXPECT_EQ(m.torusRightPix, torustest::kInnerWidth - 20);
    EXPECT_EQ(m.torusBottomPix, torustest::kInnerHeight - 20);
    EXPECT_EQ(m.torusTopPix, 20);
}

TEST(TorusGeometry, PointsAndTiltPutTheNearRingAtTheBottom) {
    const TorusModel& m = builtTorus();
    const Vec3 outer = torusPoint(0.0, 0.0);
    EXPECT_DOUBLE_EQ(outer.x, 4.0);
    EXPECT_DOUBLE_EQ(outer.y, 0.0);
    EXPECT_DOUBLE_EQ(outer.z, 0.0);
    const Vec3 top = torusPoint(0.0, PI / 2);
    EXPECT_NEAR(top.x, 3.0, 1e-8);
    EXPECT_DOUBLE_EQ(top.y, 1.0);
    // The front-most point of the outer equator.
    const Vec3 front = tiltPoint(m, torusPoint(-PI / 2, 0.0));
    // The outer equator has radius 4, so the tilt of 30 degrees gives y = -4 * 0.5 and z = 4 *
    // 0.866.
    EXPECT_NEAR(front.x, 0.0, 1e-8);
    EXPECT_NEAR(front.y, -2.0, 1e-8);
    EXPECT_NEAR(front.z, 3.464101615, 1e-8);
    // A mesh node is the tilted torus point of its own angles.
    const Vec3 node = tiltPoint(m, torusPoint(37 * ringStep, 61 * tubeStep));
    EXPECT_EQ(m.mesh(37, 61).x, node.x);
    EXPECT_EQ(m.mesh(37, 61).y, node.y);
    EXPECT_EQ(m.mesh(37, 61).z, node.z);
}

TEST(TorusGeometry, ProjectionFillsThePanelLessTheMargin) {
    const TorusModel& m = builtTorus();
    const Pixel right = torusPixel(m, tiltPoint(m, torusPoint(0.0, 0.0)));
    EXPECT_EQ(right.x, m.torusRightPix);
    double maxY = m.torusMaxY;
    EXPECT_EQ(right.y, pix(m.torusBottomPix, m.torusTopPix, m.torusMinY, maxY, 0.0));
    EXPECT_NEAR(right.y, (m.torusBottomPix + m.torusTopPix) / 2.0, 1.0);

    const Pixel front = torusPixel(m, tiltPoint(m, torusPoint(-PI / 2, 0.0)));
    EXPECT_NEAR(front.x, (m.torusLeftPix + m.torusRightPix) / 2.0, 1.0);
    // y' = -2 of the range -2.49966..2.49966: a tenth of the height above the bottom.
    EXPECT_NEAR(front.y, m.torusBottomPix - 0.09995 * (m.torusBottomPix - m.torusTopPix), 1.0);

    EXPECT_EQ(torusPixel(m, m.torusMinX, m.torusMaxY).x, m.torusLeftPix);
    EXPECT_EQ(torusPixel(m, m.torusMinX, m.torusMaxY).y, m.torusTopPix);
    EXPECT_EQ(torusPixel(m, m.torusMaxX, m.torusMinY).y, m.torusBottomPix);
}

TEST(TorusGeometry, ExactlyHalfTheCellsFaceTheViewerAndOcclusionHidesNoMore) {
    const TorusModel& m = builtTorus();
    int front = 0, visible = 0, mismatched = 0;
    double smallest = 1.0;
    for (int i = 0; i < m.ringSteps; ++i) {
        for (int j = 0; j < m.tubeSteps; ++j) {
            const Vec3 n = normalOf(m, i, j);
            const bool facing = n.z > 0.0;
            front += facing;
            visible += m.cell(i, j).visible;
            // Equal totals could hide one cell wrongly shown and another wrongly hidden, so the
            // flags are also compared cell by cell.
            mismatched += m.cell(i, j).visible != facing;
            smallest = std::min(smallest, std::fabs(n.z));
        }
    }
    EXPECT_EQ(front, 8000);
    EXPECT_EQ(visible, 8000);
    EXPECT_EQ(mismatched, 0);
    // The count cannot hinge on rounding: no cell is close to edge-on.
    EXPECT_GT(smallest, 0.0004);
    EXPECT_LT(smallest, 0.0005);
}

TEST(TorusGeometry, CentresAreStoredForEveryCellNormalsAndBoxesOnlyForFrontCells) {
    const TorusModel& m = builtTorus();
    // Cell (50, 0) is on the far outer equator, facing away; (150, 0) is the front-most one.
    const TorusCell& back = m.cell(50, 0);
    EXPECT_FALSE(back.visible);
    // Column 50 is a quarter turn from the right, at the back. The tolerance is needed because the
    // centre sits half a tube step off the equator, which moves y by about 0.03.
    EXPECT_NEAR(back.centreY, 2.0, 0.05);
    EXPECT_EQ(back.normalZ, 0.0);
    EXPECT_EQ(back.minX, 0.0);
    EXPECT_EQ(back.maxX, 0.0);
    EXPECT_EQ(back.spanRows, 0);
    const TorusCell& near = m.cell(150, 0);
    EXPECT_TRUE(near.visible);
    EXPECT_NEAR(near.normalZ, std::cos(tiltAngle), 0.05);
    EXPECT_LT(near.minX, near.centreX);
    EXPECT_GT(near.maxX, near.centreX);
    EXPECT_LT(near.minY, near.centreY);
    EXPECT_GT(near.maxY, near.centreY);
}

TEST(TorusGeometry, AbsoluteAngleAddsArmOnesAngleAndAQuarterTurn) {
    const TorusAngles rel = torusAngles(0.3, 0.7, false);
    EXPECT_EQ(rel.u, 0.3);
    EXPECT_EQ(rel.v, 0.7);
    const TorusAngles abs = torusAngles(0.3, 0.7, true);
    EXPECT_EQ(abs.u, 0.3);
    // The quarter turn carries nine decimals. Writing it with more digits would fail this
    // comparison, and the exact match below needs PI to the same precision.
    EXPECT_DOUBLE_EQ(abs.v, 0.7 + 0.3 + 1.570796325);
    // Arm 1 hanging straight down: both measures agree.
    EXPECT_EQ(torusAngles(-PI / 2, 0.7, true).v, torusAngles(-PI / 2, 0.7, false).v);
}

struct IndexCase {
    const char* what;
    double u, v;
    std::int32_t i, j;
};

std::string describe(const IndexCase& c) {
    return c.what;
}

class TorusCellIndexTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(TorusCellIndexTest, AnglesOfAnySizeMapIntoTheTable) {
    const IndexCase& c = GetParam();
    const CellIndex index = torusCellIndex(builtTorus(), c.u, c.v);
    EXPECT_EQ(index.i, c.i);
    EXPECT_EQ(index.j, c.j);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TorusCellIndexTest,
    ::testing::Values(
        IndexCase{"one step below zero", -ringStep, -tubeStep, 199, 79},
        IndexCase{"one full turn", 2 * PI, 2 * PI, 0, 0},
        IndexCase{"half a step rounds to even", 0.5 * ringStep, 0.5 * tubeStep, 0, 0},
        IndexCase{"one and a half steps round to even", 1.5 * ringStep, 1.5 * tubeStep, 2, 2},
        IndexCase{"last tube row rounds up to the first", 0.49 * ringStep, 79.51 * tubeStep, 0, 0},
        IndexCase{"several turns either way", -3 * 2 * PI - 2.2 * ringStep,
                  7 * 2 * PI + 3.3 * tubeStep, 198, 3},
        // Far beyond 32 bits of steps: the turns come off before rounding.
        IndexCase{"beyond 32 bits of steps", (2.2e9 + 37.2) * ringStep, -(8.0e12 + 5.1) * tubeStep,
                  37, 75},
        // Not finite: a defined cell rather than undefined behaviour.
        IndexCase{"not finite", std::numeric_limits<double>::quiet_NaN(),
                  std::numeric_limits<double>::infinity(), 0, 0}),
    DescribedName());

TEST(TorusGeometry, HugeAnglesStayInsideTheTable) {
    const TorusModel& m = builtTorus();
    // At 1e300 neighbouring doubles lie further apart than a full turn, so no particular cell can
    // be expected, only one inside the table.
    for (const double a : {1e300, -1e300, 4e18, -7.7e15, 1.0e10 + 0.3}) {
        const CellIndex c = torusCellIndex(m, a, -a);
        EXPECT_GE(c.i, 0) << a;
        EXPECT_LT(c.i, m.ringSteps) << a;
        EXPECT_GE(c.j, 0) << a;
        EXPECT_LT(c.j, m.tubeSteps) << a;
    }
}

TEST(TorusGeometry, NoTablesGiveCellZeroRatherThanADivisionByZero) {
    const TorusModel empty;
    EXPECT_FALSE(empty.ready());
    // This index does not mean that a cell exists. Whether there are tables to read is what
    // ready() tells.
    EXPECT_EQ(torusCellIndex(empty, 1.0, 2.0).i, 0);
    EXPECT_EQ(torusCellIndex(empty, 1.0, 2.0).j, 0);
}

TEST(TorusGeometry, WrapTurnKeepsTheMeshNodeOfAnAngle) {
    EXPECT_EQ(wrapTurn(0.25), 0.25);
    EXPECT_NEAR(wrapTurn(-0.25), 2 * PI - 0.25, 1e-15);
    EXPECT_NEAR(wrapTurn(5 * 2 * PI + 1.0), 1.0, 1e-12);
    const TorusModel& m = builtTorus();
    // 4,000,000,000 degrees from the plumb line, as the start field can hold it.
    const double theta1 = (4e9 - 90) * PI / 180;
    // 4e9 degrees are 11,111,111 turns and 40 degrees; less 90 that leaves 310 degrees, or 172.2
    // ring steps, so both ways lead to column 172.
    const CellIndex direct = torusCellIndex(m, theta1, 0.0);
    const CellIndex wrapped = torusCellIndex(m, wrapTurn(theta1), 0.0);
    EXPECT_EQ(direct.i, wrapped.i);
    const double w = wrapTurn(theta1);
    EXPECT_GE(w, 0.0);
    // The upper end is included because a tiny negative angle plus a full turn can round to the
    // full turn itself. torusCellIndex maps that to index 0, so the node stays right.
    EXPECT_LE(w, 2 * PI);
    EXPECT_TRUE(std::isnan(wrapTurn(std::numeric_limits<double>::infinity())));
}

TEST(TorusGeometry, AnyViewPointGivesA32BitPixel) {
    const TorusModel& m = builtTorus();
    const double inf = std::numeric_limits<double>::infinity();
    // Converting a double outside the 32-bit range to an integer is undefined in C++, so such
    // values must stop at the limits. NaN has no side to go to and lands on the pixel where the
    // range starts.
    EXPECT_EQ(torusPixel(m, inf, 0.0).x, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(torusPixel(m, -1e300, 0.0).x, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(torusPixel(m, std::nan(""), std::nan("")).x, m.torusLeftPix);
    EXPECT_EQ(torusPixel(m, std::nan(""), std::nan("")).y, m.torusBottomPix);
}
