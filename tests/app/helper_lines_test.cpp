// "Hjälplinjer" on the torus panel: unticked, the helper lines go and the two direction arcs
// stay, also while a run is paused, when the redraw itself draws no arcs.

#include "program_fixture.h"
#include "torus/geometry.h"

namespace {

using trindel::PI;
using trindel::ui::DrawingSurface;
namespace torus = trindel::torus;

constexpr trindel::ui::Colour GRID = trindel::ui::rgb(50, 50, 50);

class HelperLines : public ProgramTest {
  protected:
    DrawingSurface& panel() const { return *ctl<DrawingSurface>("picTorus"); }

    // The mesh nodes the arcs run through: the front-most point of the outer equator, three
    // ring steps to the right and five tube steps up.
    std::vector<torus::Pixel> arcNodes() const {
        const torus::TorusModel& m = program->torusModel;
        const auto node = [&m](double u, double v) {
            return torus::torusPixel(m, torus::tiltPoint(m, torus::torusPoint(u, v)));
        };
        std::vector<torus::Pixel> nodes;
        for (int k = 0; k <= 3; ++k)
            nodes.push_back(node(-PI / 2 + k * torus::ringStep, 0.0));
        for (int k = 1; k <= 5; ++k)
            nodes.push_back(node(-PI / 2, k * torus::tubeStep));
        return nodes;
    }
    int arcNodesBlack() const {
        int n = 0;
        for (const torus::Pixel& p : arcNodes())
            n += panel().pixel(p.x, p.y) == trindel::ui::BLACK;
        return n;
    }
    int gridPixels() const {
        const QImage image = panel().image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                n += trindel::ui::fromQColor(QColor(image.pixel(x, y))) == GRID;
        }
        return n;
    }
};

TEST_F(HelperLines, UntickedWhilePausedTheArcsAreDrawnAgainAndTheLinesAreGone) {
    ctl<QRadioButton>("opt_torus")->click();
    program->cmdStart_Click();
    ticks(30);
    program->cmdPaus_Click();
    auto* circles = ctl<QCheckBox>("chk_circles");
    ASSERT_TRUE(circles->isVisible());
    ASSERT_TRUE(circles->isChecked());
    ASSERT_GT(program->blockCount, 0);
    ASSERT_GT(gridPixels(), 1000);
    const int nodes = static_cast<int>(arcNodes().size());
    EXPECT_EQ(arcNodesBlack(), nodes);  // a pause shows the arcs

    circles->click();
    EXPECT_EQ(gridPixels(), 0);
    EXPECT_EQ(arcNodesBlack(), nodes);
    EXPECT_FALSE(ctl<QLabel>("lblTorusArm1")->isHidden());
    EXPECT_FALSE(ctl<QLabel>("lblTorusArm2")->isHidden());

    circles->click();
    EXPECT_GT(gridPixels(), 1000);
}

}  // namespace
