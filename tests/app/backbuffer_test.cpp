// Without real-time drawing, the next block's picture is drawn ahead while the current one plays
// and shown at the block end. The window must look exactly as when the block end draws it.

#include <QLabel>
#include <functional>
#include <string>

#include "program_fixture.h"
#include "qtlog.h"

namespace trindel {
namespace {

// Field by field: the frame has padding after its flags.
bool sameFrame(const charts::ChartFrame& a, const charts::ChartFrame& b) {
    return a.xLeftPix == b.xLeftPix && a.xRightPix == b.xRightPix && a.yTopPix == b.yTopPix &&
           a.yBottomPix == b.yBottomPix && sameBits(a.xMin, b.xMin) && sameBits(a.xMax, b.xMax) &&
           sameBits(a.yMin, b.yMin) && sameBits(a.yMax, b.yMax) && a.xAxisY == b.xAxisY &&
           a.yAxisX == b.yAxisX && a.axesDetached == b.axesDetached &&
           sameBits(a.penLifted, b.penLifted);
}

struct AheadCase {
    const char* name;
    bool butterfly;
    const char* view;
    bool helperLines;      // the torus's "Cirklar" and "Baksida"
    qreal ratio;           // of every surface
    std::int32_t perTick;  // ticks of the picture drawn per timer tick
};

class BackBufferTest : public ::testing::TestWithParam<AheadCase> {
  protected:
    void SetUp() override {
        qtApp();
        ahead = started(true);
        plain = started(false);
    }
    static std::unique_ptr<frmProgram> started(bool backBuffer) {
        auto p = std::make_unique<frmProgram>();
        p->useBackBuffer = backBuffer;
        p->Form_Load(QSize(1024, 768));
        return p;
    }
    void both(const std::function<void(frmProgram&)>& step) {
        step(*ahead);
        step(*plain);
    }
    static void click(frmProgram& p, const char* name) {
        p.mainForm->control<QAbstractButton>(QString::fromLatin1(name))->click();
    }
    static void setRatio(frmProgram& p, qreal ratio) {
        for (ui::DrawingSurface* s : p.mainForm->findChildren<ui::DrawingSurface*>())
            s->setRatioOverride(ratio);
        QCoreApplication::sendPostedEvents();
    }
    static void startWith(frmProgram& p, const AheadCase& c) {
        if (c.ratio != 1.0)
            setRatio(p, c.ratio);
        if (c.butterfly)
            click(p, "chk_butterfly");
        click(p, c.view);
        if (c.helperLines) {
            click(p, "chk_circles");
            click(p, "chk_backside");
        }
        click(p, "chk_RealTime");
        p.mainForm->control<QLineEdit>("txtGraphTime")->setText("0.5");
        p.backBufferTicks = c.perTick;
        p.cmdStart_Click();
    }
    // Every tick alike; the program drawing ahead is given its prepared block before each
    // tick, so that the picture is begun as soon as a tick can begin it.
    void playToBlockEnd(const std::string& where) {
        const std::int32_t endsBefore = ahead->blockCount;
        while (ahead->blockCount == endsBefore) {
            ahead->waitForNextBlock();
            both([](frmProgram& p) { p.timer_Timer(); });
            ASSERT_EQ(ahead->playIndex, plain->playIndex) << where;
        }
        expectSameWindow(where);
    }
    static QImage pixels(frmProgram& p, const char* name) {
        return p.mainForm->control<ui::DrawingSurface>(QString::fromLatin1(name))->deviceImage();
    }
    // What the labels lying on the chart say and where they are.
    static QStringList labels(frmProgram& p) {
        QStringList all;
        for (const QLabel* label :
             p.mainForm->control<QWidget>("picGraph")->findChildren<QLabel*>())
            all << label->objectName() + ":" + label->text() + ":" + QString::number(label->x()) +
                       "," + QString::number(label->y()) + (label->isVisible() ? "" : ":hidden");
        return all;
    }
    void expectSameWindow(const std::string& where) {
        ASSERT_EQ(ahead->blockCount, plain->blockCount) << where;
        for (const char* surface : {"picGraph", "picTorus"}) {
            const QImage a = pixels(*ahead, surface), b = pixels(*plain, surface);
            EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio()) << where << " " << surface;
            EXPECT_TRUE(a == b) << where << " " << surface;
        }
        EXPECT_TRUE(sameBits(ahead->pens, plain->pens)) << where;
        EXPECT_TRUE(sameFrame(ahead->chartFrame, plain->chartFrame)) << where;
        EXPECT_TRUE(sameBits(ahead->energies, plain->energies)) << where;
        EXPECT_EQ(labels(*ahead), labels(*plain)) << where;
    }

    std::unique_ptr<frmProgram> ahead;
    std::unique_ptr<frmProgram> plain;
};

TEST_P(BackBufferTest, EveryBlockEndShowsTheWindowTheWholeRedrawShows) {
    both([](frmProgram& p) { startWith(p, GetParam()); });
    ASSERT_FALSE(ahead->mainForm->control<QCheckBox>("chk_RealTime")->isChecked());
    expectSameWindow("first block");
    const QImage first =
        pixels(*ahead, GetParam().view == std::string("opt_torus") ? "picTorus" : "picGraph");
    for (int block = 2; block <= 4; ++block)
        playToBlockEnd("block " + std::to_string(block));
    // Each of these block ends showed the picture drawn ahead, and it was a new one.
    EXPECT_EQ(ahead->picturesDrawnAhead, 3);
    EXPECT_EQ(plain->picturesDrawnAhead, 0);
    EXPECT_FALSE(first == pixels(*ahead, GetParam().view == std::string("opt_torus") ? "picTorus"
                                                                                     : "picGraph"));
}

INSTANTIATE_TEST_SUITE_P(
    Views, BackBufferTest,
    ::testing::Values(AheadCase{"timeChart", false, "opt_pos_t", false, 1.0, 250},
                      AheadCase{"phaseChart", false, "opt_w2_w1", false, 1.0, 250},
                      AheadCase{"energyChart", false, "opt_Ekp12", false, 1.0, 250},
                      AheadCase{"butterfly", true, "opt_diff_pos2", false, 1.0, 250},
                      AheadCase{"butterflyDistance", true, "opt_diff_dist", false, 1.0, 250},
                      AheadCase{"butterflyOverEnergy", true, "opt_Energy", false, 1.0, 250},
                      AheadCase{"torus", false, "opt_torus", false, 1.0, 250},
                      AheadCase{"torusHelperLines", false, "opt_torus", true, 1.0, 250},
                      AheadCase{"chartAtRatio2", false, "opt_pos_t", false, 2.0, 250},
                      AheadCase{"torusAtRatio2", false, "opt_torus", true, 2.0, 250},
                      // Far from done at the block end: the rest is drawn there.
                      AheadCase{"chartUnfinished", false, "opt_pos2_pos1", false, 1.0, 1},
                      AheadCase{"torusUnfinished", false, "opt_torus", false, 1.0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A change in mid-block that the picture was not drawn for drops it; the block end then shows
// what it would have shown without it.
class BackBufferChangeTest : public BackBufferTest {};

TEST_F(BackBufferChangeTest, AChangeInMidBlockDropsThePicture) {
    const std::pair<const char*, std::function<void(frmProgram&)>> changes[] = {
        {"Absolut", [](frmProgram& p) { click(p, "opt_PosAbs"); }},
        {"another chart", [](frmProgram& p) { click(p, "opt_w_t"); }},
        {"the torus", [](frmProgram& p) { click(p, "opt_torus"); }},
        {"Visa", [](frmProgram& p) { p.cmdShow_Click(); }},
        {"a scroll bar",
         [](frmProgram& p) { p.mainForm->control<QScrollBar>("scr_m2Pos")->setValue(70); }},
        {"a screen of ratio 2", [](frmProgram& p) { setRatio(p, 2.0); }},
        {"Löpande on and off",
         [](frmProgram& p) {
             click(p, "chk_RealTime");
             p.timer_Timer();
             click(p, "chk_RealTime");
         }},
    };
    for (const auto& [name, change] : changes) {
        SetUp();
        both([](frmProgram& p) { startWith(p, {"", false, "opt_pos_t", false, 1.0, 5}); });
        for (int i = 0; i < 3; ++i) {
            ahead->waitForNextBlock();
            both([](frmProgram& p) { p.timer_Timer(); });
        }
        ASSERT_TRUE(ahead->drawingAhead()) << name;
        both(change);
        EXPECT_FALSE(ahead->drawingAhead()) << name;
        playToBlockEnd(std::string(name) + ", block 2");
        playToBlockEnd(std::string(name) + ", block 3");
    }
}

TEST_F(BackBufferChangeTest, StopAndStartDropThePicture) {
    both([](frmProgram& p) { startWith(p, {"", false, "opt_torus", false, 1.0, 5}); });
    for (int i = 0; i < 3; ++i) {
        ahead->waitForNextBlock();
        both([](frmProgram& p) { p.timer_Timer(); });
    }
    ASSERT_TRUE(ahead->drawingAhead());
    both([](frmProgram& p) { p.cmdStop_Click(); });
    EXPECT_FALSE(ahead->drawingAhead());
    expectSameWindow("stopped");
    both([](frmProgram& p) {
        p.mainForm->control<QLineEdit>("txtArm2Rot0")->setText("-1");
        p.cmdStart_Click();
    });
    EXPECT_FALSE(ahead->drawingAhead());
    expectSameWindow("restarted");
    playToBlockEnd("restarted, block 2");
    EXPECT_EQ(ahead->picturesDrawnAhead, 1);
}

// The hidden surface's picture cannot be allocated (memory is short): the block ends redraw
// as without it, nothing is painted into the missing picture and nothing logged, and once
// memory is back the surface has its picture again and the next blocks are drawn ahead.
TEST_F(BackBufferChangeTest, APictureThatCouldNotBeAllocatedIsTriedAgain) {
    for (const char* view : {"opt_pos_t", "opt_torus"}) {
        SCOPED_TRACE(view);
        SetUp();
        QtLog log;
        const ui::DrawingSurface::ImageMaker allocate =
            ui::DrawingSurface::setImageMaker([](int, int) { return QImage(); });
        both([view](frmProgram& p) { startWith(p, {"", false, view, false, 1.0, 250}); });
        playToBlockEnd("refused, block 2");
        playToBlockEnd("refused, block 3");
        EXPECT_EQ(ahead->picturesDrawnAhead, 0);

        ui::DrawingSurface::setImageMaker(allocate);
        playToBlockEnd("allowed, block 4");
        playToBlockEnd("allowed, block 5");
        EXPECT_GE(ahead->picturesDrawnAhead, 1);
        EXPECT_TRUE(log.containing("Painter not active").isEmpty())
            << log.containing("Painter not active").size() << " lines";
        EXPECT_TRUE(log.containing("QPainter").isEmpty())
            << log.containing("QPainter").join('\n').toStdString();
    }
}

}  // namespace
}  // namespace trindel
