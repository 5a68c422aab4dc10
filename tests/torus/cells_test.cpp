/*
 * Checks how the corners of a torus cell become pixel spans, and which far cells disappear behind
 * nearer ones. The span tests pick corners by pixel, turn them into view points with viewOf, pass
 * them to scanCell and read the rows back from the cell. Two tests go over the finished model
 * instead and work out spans and column boxes again from its mesh and cells. The occlusion cases
 * rearrange one pair of cells before hideOccluded runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "torus/cells.h"
#include "torus_fixture.h"

using namespace trindel;
using namespace trindel::torus;
using torustest::builtTorus;

namespace {

// The view point that projects onto the centre of pixel (column, row).
Vec3 viewOf(const TorusModel& m, int column, int row) {
    const double x = m.torusMinX + static_cast<double>(column - m.torusLeftPix) /
                                       (m.torusRightPix - m.torusLeftPix) *
                                       (m.torusMaxX - m.torusMinX);
    // Rows grow downwards but view y grows upwards, so the divisor is negative. For a row above
    // the bottom the numerator is negative as well, and the fraction comes out positive.
    const double y = m.torusMinY + static_cast<double>(row - m.torusBottomPix) /
                                       (m.torusTopPix - m.torusBottomPix) *
                                       (m.torusMaxY - m.torusMinY);
    return {x, y, 0.0};
}

}  // namespace

TEST(TorusScanCell, ChainsFollowTheEdgesRowByRowAndLeaveTheBottomRowOut) {
    TorusModel m = builtTorus();
    // A tilted quadrilateral, corners A, B, D, C round it; A is the top corner.
    const Vec3 a = viewOf(m, 100, 50), b = viewOf(m, 104, 52), d = viewOf(m, 102, 56),
               c = viewOf(m, 98, 54);
    ASSERT_EQ(torusPixel(m, b).x, 104);
    ASSERT_EQ(torusPixel(m, b).y, 52);
    // The arguments go a, b, c, d although the outline runs A, B, D, C: b and c are the neighbours
    // of a, and d lies opposite. Swapping c and d would make the edges cross.
    scanCell(m, 3, 4, a, b, c, d);
    const TorusCell& cell = m.cell(3, 4);
    EXPECT_EQ(cell.spanTop, 50);
    // An edge gives its start row but not its end row, so rows 50 to 55 are stored. On the first
    // chain the unrounded columns are 100, 102, 104, 103.5, 103 and 102.5.
    EXPECT_EQ(cell.spanRows, 6);
    // A to B then B to D (rounding -0.5 and -1.5 to even); D to C climbs and adds nothing.
    EXPECT_EQ(cell.spanLeft, (std::vector<std::int32_t>{100, 102, 104, 104, 103, 102}));
    // A to C, then C to D; D to B climbs.
    EXPECT_EQ(cell.spanRight, (std::vector<std::int32_t>{100, 100, 99, 98, 98, 100}));
}

TEST(TorusScanCell, TheTopCornerIsTheFirstOfEqualRows) {
    TorusModel m = builtTorus();
    // A and B share the top row; A comes first round the cell.
    const Vec3 a = viewOf(m, 100, 50), b = viewOf(m, 106, 50), d = viewOf(m, 106, 53),
               c = viewOf(m, 100, 53);
    scanCell(m, 0, 0, a, b, c, d);
    const TorusCell& cell = m.cell(0, 0);
    EXPECT_EQ(cell.spanTop, 50);
    ASSERT_EQ(cell.spanRows, 3);
    // From A: the flat edge to B is skipped, then B down to D; the other way A down to C.
    EXPECT_EQ(cell.spanLeft, (std::vector<std::int32_t>{106, 106, 106}));
    // Here spanLeft holds the larger columns. The two lists follow the two ways round the cell,
    // not the sides of the screen, so code that needs the sides in order must compare them.
    EXPECT_EQ(cell.spanRight, (std::vector<std::int32_t>{100, 100, 100}));
}

TEST(TorusScanCell, ChainsThatZigzagAreClippedToTheRowsOfTheCell) {
    TorusModel m = builtTorus();
    // Round the cell the rows go 40, 200, 90, 180: each chain descends, climbs and descends
    // again, so it would reach 250 rows where the cell has 160.
    const Vec3 a = viewOf(m, 100, 40), b = viewOf(m, 140, 200), d = viewOf(m, 180, 90),
               c = viewOf(m, 220, 180);
    // One way round gives 160 rows from A to B and 90 from D to C; the other gives 140 from A to C
    // and 110 from D to B. Both lists must stop at spanRows, so that one row index fits both.
    scanCell(m, 7, 8, a, b, c, d);
    const TorusCell& cell = m.cell(7, 8);
    EXPECT_EQ(cell.spanTop, 40);
    EXPECT_EQ(cell.spanRows, 160);
    EXPECT_EQ(cell.spanLeft.size(), 160u);
    EXPECT_EQ(cell.spanRight.size(), 160u);
    for (int r = 0; r < 160; ++r) {
        EXPECT_GE(cell.spanLeft[r], 100);
        EXPECT_LE(cell.spanLeft[r], 220);
        EXPECT_GE(cell.spanRight[r], 100);
        EXPECT_LE(cell.spanRight[r], 220);
    }
}

TEST(TorusScanCell, ACellOnOnePixelRowHasNoSpans) {
    TorusModel m = builtTorus();
    const Vec3 a = viewOf(m, 100, 70), b = viewOf(m, 101, 70), d = viewOf(m, 103, 70),
               c = viewOf(m, 99, 70);
    scanCell(m, 1, 1, a, b, c, d);
    EXPECT_EQ(m.cell(1, 1).spanRows, 0);
    EXPECT_TRUE(m.cell(1, 1).spanLeft.empty());
    EXPECT_TRUE(m.cell(1, 1).spanRight.empty());
}

TEST(TorusScanCell, EveryFrontCellOfThePanelSpansItsCornerRowsWithinItsCornerColumns) {
    const TorusModel& m = builtTorus();
    int withRows = 0;
    for (int i = 0; i < m.ringSteps; ++i) {
        for (int j = 0; j < m.tubeSteps; ++j) {
            const TorusCell& cell = m.cell(i, j);
            if (!cell.visible)
                continue;
            // Ring and tube are closed, so neighbour indices wrap: cell (199, 79) has its other
            // corners at nodes (0, 79), (199, 0) and (0, 0).
            const Pixel p[4] = {torusPixel(m, m.mesh(i, j)),
                                torusPixel(m, m.mesh((i + 1) % 200, j)),
                                torusPixel(m, m.mesh(i, (j + 1) % 80)),
                                torusPixel(m, m.mesh((i + 1) % 200, (j + 1) % 80))};
            int top = p[0].y, bottom = p[0].y, left = p[0].x, right = p[0].x;
            for (const Pixel& q : p) {
                top = std::min(top, q.y);
                bottom = std::max(bottom, q.y);
                left = std::min(left, q.x);
                right = std::max(right, q.x);
            }
            ASSERT_EQ(cell.spanTop, top) << i << "," << j;
            ASSERT_EQ(cell.spanRows, bottom - top) << i << "," << j;
            ASSERT_EQ(cell.spanLeft.size(), static_cast<std::size_t>(cell.spanRows));
            ASSERT_EQ(cell.spanRight.size(), static_cast<std::size_t>(cell.spanRows));
            for (int r = 0; r < cell.spanRows; ++r) {
                ASSERT_GE(std::min(cell.spanLeft[r], cell.spanRight[r]), left);
                ASSERT_LE(std::max(cell.spanLeft[r], cell.spanRight[r]), right);
            }
            withRows += cell.spanRows > 0;
        }
    }
    // Cells without rows pass the inner loop with nothing compared, so this makes sure that enough
    // spans were really checked.
    EXPECT_GT(withRows, 4000);
}

TEST(TorusBuild, ColumnBoxesAreTheUnionOfTheirFrontCellBoxes) {
    const TorusModel& m = builtTorus();
    for (int i = 0; i < m.ringSteps; ++i) {
        // The first min and max are taken against the default values, so a default ColumnBox has
        // to be an empty box. Starting from zeros would pull the origin into the union.
        ColumnBox expected;
        for (int j = 0; j < m.tubeSteps; ++j) {
            const TorusCell& cell = m.cell(i, j);
            if (!cell.visible)
                continue;
            expected.minX = std::min(expected.minX, cell.minX);
            expected.maxX = std::max(expected.maxX, cell.maxX);
            expected.minY = std::min(expected.minY, cell.minY);
            expected.maxY = std::max(expected.maxY, cell.maxY);
        }
        const ColumnBox& box = m.columnBox[i];
        ASSERT_EQ(box.minX, expected.minX) << i;
        ASSERT_EQ(box.maxX, expected.maxX) << i;
        ASSERT_EQ(box.minY, expected.minY) << i;
        ASSERT_EQ(box.maxY, expected.maxY) << i;
        ASSERT_LT(box.minX, box.maxX) << i;  // every column has front cells
    }
}

struct OcclusionCase {
    const char* what;
    int testedI, testedJ;  // the far cell
    int k, h;              // the cell that may cover it
    bool columnHolds, cellHolds, nearer;
    bool hidden;
};

std::string describe(const OcclusionCase& c) {
    return c.what;
}

class TorusHideOccluded : public ::testing::TestWithParam<OcclusionCase> {};

// Every box and column box is emptied, then one cover cell and its column are placed round
// the tested cell's centre, far from every real centre, so only that pair can hide anything.
TEST_P(TorusHideOccluded, OnlyANearerOuterCellOfTheNearQuarterHides) {
    const OcclusionCase& c = GetParam();
    TorusModel m = builtTorus();
    for (ColumnBox& box : m.columnBox)
        box = ColumnBox{};
    for (TorusCell& cell : m.torusCell) {
        cell.minX = cell.maxX = cell.minY = cell.maxY = 0.0;
        cell.visible = true;
    }
    TorusCell& tested = m.cell(c.testedI, c.testedJ);
    tested.centreX = 100.0;
    tested.centreY = 100.0;
    tested.centreZ = 0.0;
    // Both boxes must contain the tested centre: first the column's, 99 to 101, then the cell's,
    // 99.5 to 100.5. When the column box misses, a cell box that holds the centre hides nothing.
    if (c.columnHolds)
        m.columnBox[c.k] = {99.0, 101.0, 99.0, 101.0};
    TorusCell& cover = m.cell(c.k, c.h);
    if (c.cellHolds) {
        cover.minX = cover.minY = 99.5;
        cover.maxX = cover.maxY = 100.5;
    }
    // Larger z is nearer to the viewer, so 0.5 lies in front of the tested centre at 0 and -0.5
    // behind it.
    cover.centreZ = c.nearer ? 0.5 : -0.5;
    hideOccluded(m);
    EXPECT_EQ(!tested.visible, c.hidden);
    const auto hiddenCells = std::count_if(m.torusCell.begin(), m.torusCell.end(),
                                           [](const TorusCell& cell) { return !cell.visible; });
    EXPECT_EQ(hiddenCells, c.hidden ? 1 : 0);
}

// Columns run round the ring from the right: 0 to 49 are the far right quarter, 50 to 99 the far
// left, 100 to 149 the near left and 150 to 199 the near right. A far cell is compared with the
// near quarter on its own side, so column 50 is hidden by 100 but not by 199. Tube rows close
// between 79 and 0, so covers in rows 60, 70 and 19 all lie on the outer side, while row 30 is
// inside.
INSTANTIATE_TEST_SUITE_P(
    Cases, TorusHideOccluded,
    ::testing::Values(
        OcclusionCase{"nearer outer cell, right quarter", 10, 40, 160, 70, true, true, true, true},
        OcclusionCase{"cover behind the tested cell", 10, 40, 160, 70, true, true, false, false},
        OcclusionCase{"column box misses", 10, 40, 160, 70, false, true, true, false},
        OcclusionCase{"cell box misses", 10, 40, 160, 70, true, false, true, false},
        OcclusionCase{"outer side past the seam", 10, 40, 160, 19, true, true, true, true},
        OcclusionCase{"first outer row", 10, 40, 160, 60, true, true, true, true},
        OcclusionCase{"inner side never covers", 10, 40, 160, 30, true, true, true, false},
        OcclusionCase{"row below the inner band", 10, 18, 160, 70, true, true, true, false},
        OcclusionCase{"first row of the band", 10, 19, 160, 70, true, true, true, true},
        OcclusionCase{"last row of the band", 10, 59, 160, 70, true, true, true, true},
        OcclusionCase{"row above the inner band", 10, 60, 160, 70, true, true, true, false},
        OcclusionCase{"last right cell, last column", 49, 40, 199, 70, true, true, true, true},
        OcclusionCase{"left cell, left quarter", 50, 40, 100, 70, true, true, true, true},
        OcclusionCase{"left cell, right quarter", 50, 40, 199, 70, true, true, true, false},
        OcclusionCase{"last far cell, last column", 99, 40, 149, 70, true, true, true, true},
        OcclusionCase{"near half is not tested", 120, 40, 160, 70, true, true, true, false},
        OcclusionCase{"far quarter never covers", 10, 40, 30, 70, true, true, true, false}),
    DescribedName());
