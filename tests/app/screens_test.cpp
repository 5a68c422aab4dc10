// The window on the screen it opens on: the layout that fits the free area with its frame,
// and its place in that area.

#include <algorithm>

#include "app/layouts.h"
#include "program_fixture.h"

using trindel::LayoutId;

namespace {

// The windows' sizes without frame, as the layouts fix them.
constexpr QSize W800(774, 567), W1024(873, 713), W1200(928, 892);

// A window manager's title bar and borders (wider on every side than the frame that the
// offscreen platform itself reports).
constexpr QMargins FRAME(4, 20, 4, 5);

}  // namespace

struct FitCase {
    QSize available;
    QMargins frame;
    LayoutId expected;
};

TEST(ChooseLayout, TheLargestLayoutWhoseFramedWindowFitsWithinTheWidthRule) {
    const FitCase cases[] = {
        // No frame: exactly the window's own size fits.
        {{1100, W1200.height()}, {}, LayoutId::w1200},
        {{1100, W1200.height() - 1}, {}, LayoutId::w1024},
        {{1366, W1024.height()}, {}, LayoutId::w1024},
        {{1366, W1024.height() - 1}, {}, LayoutId::w800},
        // The frame counts: 1366 x 768 less a 40-pixel task bar leaves 728, room for the 1024
        // window alone but not with a 25-pixel frame.
        {{1366, 768}, FRAME, LayoutId::w1024},
        {{1366, 728}, {}, LayoutId::w1024},
        {{1366, 728}, FRAME, LayoutId::w800},
        {{1920, 1080 - 40}, FRAME, LayoutId::w1200},
        {{1920, W1200.height() + 24}, FRAME, LayoutId::w1024},
        {{1920, W1200.height() + 25}, FRAME, LayoutId::w1200},
        // In width too: side borders 64 wide make the 1024 window 1001 wide.
        {{1000, 1000}, QMargins(64, 0, 64, 0), LayoutId::w800},
        {{1001, 1000}, QMargins(64, 0, 64, 0), LayoutId::w1024},
        // The width rule holds even where a larger window would fit.
        {{1099, 2000}, {}, LayoutId::w1024},
        {{999, 2000}, {}, LayoutId::w800},
        // Nothing fits: the smallest.
        {{640, 480}, FRAME, LayoutId::w800},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(trindel::chooseLayout(c.available, c.frame), c.expected)
            << c.available.width() << "x" << c.available.height() << " frame "
            << c.frame.top() + c.frame.bottom();
    }
}

struct AreaCase {
    QRect available;
    QMargins frame;
    const char* name;
    QSize window;
    int sidePanelTop;
};

class AvailableAreaTest : public ProgramTest, public ::testing::WithParamInterface<AreaCase> {
  protected:
    void SetUp() override {}
};

// Panels and task bars take a strip of the screen; the window is centred in the rest, with
// its frame, and its top never above that rest.
TEST_P(AvailableAreaTest, TheFramedWindowIsCentredInTheFreeArea) {
    const AreaCase& c = GetParam();
    qtApp();
    program = std::make_unique<trindel::frmProgram>();
    program->Form_Load(c.available, c.frame);
    EXPECT_EQ(program->mainForm->objectName(), c.name);
    EXPECT_EQ(program->sidePanelTop, c.sidePanelTop);
    const QSize outer = c.window.grownBy(c.frame);
    const int left = c.available.left() + std::max(0, (c.available.width() - outer.width()) / 2);
    const int top = c.available.top() + std::max(0, (c.available.height() - outer.height()) / 2);
    EXPECT_EQ(program->mainForm->geometry(),
              QRect(QPoint(left + c.frame.left(), top + c.frame.top()), c.window));
    EXPECT_GE(program->mainForm->geometry().top() - c.frame.top(), c.available.top());

    // The arms view moves to the layout's side-panel top when a chart is shown.
    ctl<QRadioButton>("opt_pos_t")->click();
    EXPECT_EQ(ctl<QWidget>("picTrindel")->y(), c.sidePanelTop);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, AvailableAreaTest,
    ::testing::Values(
        // A top panel of 32 and a frame: 736 leaves no room for the 1024 window, 713 + 25.
        AreaCase{QRect(0, 32, 1366, 736), FRAME, "frmTrindel800", W800, 10},
        AreaCase{QRect(0, 24, 1366, 744), FRAME, "frmTrindel1024", W1024, 10},
        // A task bar on the left of a large screen.
        AreaCase{QRect(64, 0, 1856, 1080), FRAME, "frmTrindel1200", W1200, 30},
        // A second screen to the right of the first.
        AreaCase{QRect(1920, 0, 1280, 1024), FRAME, "frmTrindel1200", W1200, 30},
        // Smaller than any window: the window takes the whole area, and its controls scroll.
        AreaCase{QRect(10, 30, 640, 450), FRAME, "frmTrindel800", QSize(640, 450).shrunkBy(FRAME),
                 10}),
    // "frmTrindel1200_1856x1080_at_64_0": the layout, and the area's size and corner.
    [](const ::testing::TestParamInfo<AreaCase>& info) {
        const QRect& a = info.param.available;
        return std::string(info.param.name) + "_" + std::to_string(a.width()) + "x" +
               std::to_string(a.height()) + "_at_" + std::to_string(a.left()) + "_" +
               std::to_string(a.top());
    });
