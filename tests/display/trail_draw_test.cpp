// The trail as drawn from the tip positions given to it: where it is a line, where it is broken.

#include "display/trail.h"

#include <gtest/gtest.h>

#include <vector>

#include "qtapp.h"

namespace trindel::display {
namespace {

using ui::SURFACE_BACKGROUND;

constexpr int WIDTH = 240, HEIGHT = 60, ROW = 30;
// Rows either side of the trail's row that an aliased stroke may fall on.
constexpr int SLACK = 2;

// The tips are put on one row; each column of the row is then drawn on or not.
class TrailDrawing : public ::testing::Test {
  protected:
    TrailDrawing() {
        surface.setGeometry(0, 0, WIDTH + 4, HEIGHT + 4);  // the border takes 2 px each side
        surface.clear();
    }

    // A run of tips along the row from x = from, `step` pixels apart.
    void addRun(int from, int step, int count) {
        for (int k = 0; k < count; ++k)
            trail.add({from + k * step, ROW});
    }

    bool columnDrawn(int x) const {
        for (int y = ROW - SLACK; y <= ROW + SLACK; ++y) {
            if (surface.pixel(x, y) != SURFACE_BACKGROUND)
                return true;
        }
        return false;
    }

    // The columns from..to (both included) that are drawn on, or (drawn == false) that are not.
    std::vector<int> columnsNot(bool drawn, int from, int to) const {
        std::vector<int> wrong;
        for (int x = from; x <= to; ++x) {
            if (columnDrawn(x) != drawn)
                wrong.push_back(x);
        }
        return wrong;
    }

    QApplication& app = qtApp();  // before the surface
    ui::DrawingSurface surface;
    Trail trail;
};

TEST_F(TrailDrawing, TwoTipsAreALineBetweenThem) {
    ASSERT_EQ(surface.scaleWidth(), WIDTH);
    trail.add({20, ROW});
    trail.add({80, ROW});
    trail.draw(surface);
    EXPECT_EQ(columnsNot(true, 20, 80), std::vector<int>{});
    EXPECT_EQ(columnsNot(false, 0, 17), std::vector<int>{});
    EXPECT_EQ(columnsNot(false, 83, WIDTH - 1), std::vector<int>{});
}

// A tip that could not be placed breaks the trail: the tips either side are not joined.
TEST_F(TrailDrawing, ATipThatCannotBeShownBreaksTheLine) {
    addRun(20, 10, 4);  // 20 .. 50
    trail.addGap();
    addRun(100, 10, 4);  // 100 .. 130
    trail.draw(surface);
    EXPECT_EQ(columnsNot(true, 20, 50), std::vector<int>{});
    EXPECT_EQ(columnsNot(false, 53, 97), std::vector<int>{});
    EXPECT_EQ(columnsNot(true, 100, 130), std::vector<int>{});
}

// The trail is drawn in bands of a few samples, each in its own shade; the bands join, so a
// trail of tips a few pixels apart is one unbroken line over three bands and more.
TEST_F(TrailDrawing, TheBandsOfShadeJoinWithoutAGap) {
    constexpr int step = 3, from = 10;
    const int count = 3 * Trail::BAND + 5;
    ASSERT_LT(from + (count - 1) * step, WIDTH);
    addRun(from, step, count);
    trail.draw(surface);
    EXPECT_EQ(columnsNot(true, from, from + (count - 1) * step), std::vector<int>{});
}

}  // namespace
}  // namespace trindel::display
