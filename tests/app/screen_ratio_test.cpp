// The window moved to a screen of another pixel density: every surface takes up the new ratio
// and what the window shows is drawn again at it, not only scaled.

#include "devicepixels.h"
#include "program_fixture.h"

using namespace devicepixels;
using trindel::ui::DrawingSurface;

namespace {

class ScreenRatioTest : public ProgramTest {
  protected:
    DrawingSurface* surface(const char* name) const { return ctl<DrawingSurface>(name); }
    // What a move to a screen of ratio 2 does to each surface, then the queued redraw.
    void moveToRatio(qreal ratio) {
        for (DrawingSurface* s : program->mainForm->findChildren<DrawingSurface*>())
            s->setRatioOverride(ratio);
        QCoreApplication::sendPostedEvents();
    }
};

}  // namespace

TEST_F(ScreenRatioTest, APausedRunIsDrawnAgainSharpInTheSamePlaces) {
    for (const char* view : {"opt_torus", "opt_pos2_pos1"}) {
        SCOPED_TRACE(view);
        start();
        ctl<QRadioButton>(view)->click();
        program->cmdStart_Click();
        ticks(150);
        program->cmdPaus_Click();
        const char* panel = std::string_view(view) == "opt_torus" ? "picTorus" : "picGraph";
        const QImage arms = surface("picTrindel")->image();
        const QImage shown = surface(panel)->image();
        const QImage shaded = surface("picTorusBuffer")->image();

        moveToRatio(2);
        for (DrawingSurface* s : program->mainForm->findChildren<DrawingSurface*>())
            EXPECT_EQ(s->pictureRatio(), 2.0);
        // Scaled alone, a picture would be whole 2 x 2 blocks, none mixed.
        EXPECT_GT(mixedBlocks(surface("picTrindel")->deviceImage()), 50);
        EXPECT_GT(mixedBlocks(surface(panel)->deviceImage()), 50);
        EXPECT_EQ(surface("picTorusBuffer")->image(), shaded);
        // The same sample, the same view: only edge pixels may fall the other way.
        EXPECT_LT(differingPixels(surface("picTrindel")->image(), arms), edgePixels(arms) / 2);
        EXPECT_LT(differingPixels(surface(panel)->image(), shown), edgePixels(shown) / 2);

        // And back: at ratio 1 the pictures are those of before, pixel for pixel.
        moveToRatio(0);
        EXPECT_EQ(surface("picTrindel")->deviceImage(), arms);
        EXPECT_EQ(surface(panel)->deviceImage(), shown);
        EXPECT_EQ(surface("picTorusBuffer")->deviceImage(), shaded);
    }
}
