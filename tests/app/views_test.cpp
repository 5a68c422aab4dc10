#include <string>
#include <vector>

#include "charts/chart.h"
#include "program_fixture.h"

using trindel::ui::DrawingSurface;

using ViewsTest = ProgramTest;

TEST_F(ViewsTest, AChartChosenWhileStoppedShowsItsAxesAndNoCurve) {
    select("opt_pos_t");
    EXPECT_TRUE(shown("picGraph"));
    EXPECT_FALSE(shown("picEnergy"));
    EXPECT_FALSE(shown("frameEnergy"));
    EXPECT_FALSE(shown("picTorus"));
    EXPECT_EQ(colouredPixels(chart()), 0);
    EXPECT_EQ(ctl<QLabel>("lbl_xAxis")->text(), "Tid (s)");
    EXPECT_EQ(ctl<QLabel>("lbl_yAxis")->text(), "Läge (varv)");
}

TEST_F(ViewsTest, AChartGrowsOneStepPerTickDuringARun) {
    select("opt_w_t");
    program->cmdStart_Click();
    EXPECT_EQ(colouredPixels(chart()), 0);  // real time: nothing until the first tick
    ticks(1);
    const int afterOne = colouredPixels(chart());
    ticks(30);
    EXPECT_GT(afterOne, 0);
    EXPECT_GT(colouredPixels(chart()), afterOne);
}

TEST_F(ViewsTest, RealTimeClickedWhileStoppedRedrawsOnlyTheTorus) {
    select("opt_pos_t");
    // A stopped chart shows no curve, so a mark left on it is what shows a redraw.
    ctl<DrawingSurface>("picGraph")->line(5, 5, 60, 60, trindel::ui::BLACK);
    const QImage marked = chart();
    ctl<QCheckBox>("chk_RealTime")->click();
    EXPECT_EQ(chart(), marked);
    select("opt_torus");
    EXPECT_TRUE(shown("picTorus"));
    EXPECT_FALSE(shown("picGraph"));
    ctl<DrawingSurface>("picTorus")->clear();
    ctl<QCheckBox>("chk_RealTime")->click();
    EXPECT_GT(colouredPixels(torusView()), 10000);
}

TEST_F(ViewsTest, ButterflyModeDuringARunStopsItAndShowsTheEmptyButterflyChart) {
    select("opt_None");
    program->cmdStart_Click();
    ticks(5);
    ctl<QCheckBox>("chk_butterfly")->click();
    EXPECT_FALSE(running());
    EXPECT_EQ(program->blockCount, 0);
    EXPECT_TRUE(program->butterflyOn);
    EXPECT_TRUE(shown("frame_start_butterfly"));
    EXPECT_TRUE(shown("frame_graph_butterfly"));
    EXPECT_FALSE(shown("frame_charts"));
    EXPECT_TRUE(shown("picGraph"));
    EXPECT_EQ(colouredPixels(chart()), 0);
    EXPECT_EQ(ctl<QLabel>("lblBox1")->text(), "Original");
    EXPECT_EQ(ctl<QLabel>("lblBox2")->text(), "Kopia");
    // Copy 2 starts from the entered differences, in degrees.
    EXPECT_DOUBLE_EQ(program->startAngle1[2], program->startAngle1[1] + 0.1 * trindel::PI / 180);

    // Even with "Bara pendel" selected underneath, the run draws the butterfly chart.
    program->cmdStart_Click();
    ticks(20);
    EXPECT_GT(colouredPixels(chart()), 0);
    EXPECT_NE(program->block.angle1(2, 100), program->block.angle1(1, 100));
}

TEST_F(ViewsTest, StopRedrawsTheButterflyChartWhateverTheHiddenViewOptionSays) {
    // The butterfly chart is shown over "Energi" as over any chart option; Stop redraws it
    // as the empty chart of a stopped run in both cases.
    for (const char* underneath : {"opt_Energy", "opt_pos_t"}) {
        start();
        select(underneath);
        ctl<QCheckBox>("chk_butterfly")->click();
        program->cmdStart_Click();
        ticks(5);
        ASSERT_FALSE(ctl<QLabel>("lblx(0)")->text().isEmpty()) << underneath;
        program->cmdStop_Click();
        EXPECT_TRUE(shown("picGraph")) << underneath;
        EXPECT_TRUE(ctl<QLabel>("lblx(0)")->text().isEmpty()) << underneath;
        EXPECT_EQ(colouredPixels(chart()), 0) << underneath;
    }
}

TEST_F(ViewsTest, LeavingButterflyModeBringsBackTheSelectedView) {
    ctl<QCheckBox>("chk_butterfly")->click();
    ctl<QCheckBox>("chk_butterfly")->click();
    EXPECT_FALSE(program->butterflyOn);
    EXPECT_TRUE(shown("frame_charts"));
    EXPECT_FALSE(shown("frame_start_butterfly"));
    EXPECT_TRUE(shown("picEnergy"));
    EXPECT_FALSE(shown("picGraph"));

    select("opt_torus");
    ctl<QCheckBox>("chk_butterfly")->click();
    EXPECT_TRUE(shown("picGraph"));  // the torus is never drawn in butterfly mode
    EXPECT_FALSE(shown("picTorus"));
    ctl<QCheckBox>("chk_butterfly")->click();
    EXPECT_TRUE(shown("picTorus"));
    EXPECT_FALSE(shown("picGraph"));
}

// "Bara pendel" chosen after each view that shows a panel.
class ArmsOnlyTest : public ProgramTest, public ::testing::WithParamInterface<const char*> {
  protected:
    int centred() const {
        return trindel::intDiv(
            program->mainForm->height() - ctl<DrawingSurface>("picTrindel")->scaleWidth(), 2);
    }
    int armsTop() const { return ctl<DrawingSurface>("picTrindel")->y(); }
};

TEST_P(ArmsOnlyTest, HidesEveryPanelAndKeepsTheArmsViewCentred) {
    select(GetParam());
    ASSERT_EQ(armsTop(), program->sidePanelTop);
    select("opt_None");
    EXPECT_EQ(armsTop(), centred());
    for (const char* panel : {"picEnergy", "frameEnergy", "picGraph", "picTorus"})
        EXPECT_FALSE(shown(panel)) << panel;

    field("txtArm1Pos0")->setText("10");
    leave("txtArm1Pos0");
    EXPECT_EQ(armsTop(), centred()) << "after a refresh";
    program->cmdStart_Click();
    ticks(5);
    EXPECT_EQ(armsTop(), centred()) << "while running";
    program->cmdStop_Click();
    EXPECT_EQ(armsTop(), centred()) << "after Stop";
    ctl<QScrollBar>("scr_m2Pos")->setValue(70);
    EXPECT_EQ(armsTop(), centred()) << "after a scroll bar";
    for (const char* panel : {"picEnergy", "frameEnergy", "picGraph", "picTorus"})
        EXPECT_FALSE(shown(panel)) << panel;

    select("opt_Energy");
    EXPECT_EQ(armsTop(), program->sidePanelTop);
    EXPECT_TRUE(shown("picEnergy"));
    EXPECT_TRUE(shown("frameEnergy"));
}

INSTANTIATE_TEST_SUITE_P(After, ArmsOnlyTest,
                         ::testing::Values("opt_Energy", "opt_pos_t", "opt_torus"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// The absolute or relative angle of arm 2 and real-time drawing change what the chart shows
// of a block, so while a block is shown they redraw it; a stopped chart is left alone.
struct RedrawCase {
    const char* control;
    const char* state;  // "running", "paused" or "stopped"
};

class ChartRedrawTest : public ProgramTest, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(ChartRedrawTest, RedrawsTheChartOnlyWhileABlockIsShown) {
    const RedrawCase& c = GetParam();
    const std::string control = c.control;
    if (control == "opt_PosRel")
        select("opt_PosAbs");  // so that Relativ becomes selected below
    select("opt_w2_pos2");
    program->cmdStart_Click();
    ticks(40);
    if (std::string(c.state) == "paused")
        program->cmdPaus_Click();
    if (std::string(c.state) == "stopped")
        program->cmdStop_Click();
    auto* surface = ctl<DrawingSurface>("picGraph");
    surface->clear();
    surface->line(5, 5, 60, 60, trindel::ui::BLACK);
    const QImage marked = chart();
    select(c.control);
    if (std::string(c.state) == "stopped") {
        EXPECT_EQ(chart(), marked);
    } else {
        // Redrawn: the mark is gone and the curve of the ticks played so far is back.
        EXPECT_NE(QColor(chart().pixel(30, 30)), QColor(0, 0, 0));
        EXPECT_GT(colouredPixels(chart()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ChartRedrawTest, ::testing::ValuesIn([] {
        std::vector<RedrawCase> cases;
        for (const char* control : {"chk_RealTime", "opt_PosAbs", "opt_PosRel"}) {
            for (const char* state : {"running", "paused", "stopped"})
                cases.push_back({control, state});
        }
        return cases;
    }()),
    [](const ::testing::TestParamInfo<RedrawCase>& info) {
        return std::string(info.param.control) + "_" + info.param.state;
    });

TEST_F(ViewsTest, AbsoluteOrRelativeLeavesTheArmsViewAlone) {
    program->cmdStart_Click();
    ticks(3);
    const QImage before = arms();
    select("opt_PosAbs");
    EXPECT_EQ(arms(), before);
}

TEST_F(ViewsTest, TheTorusTogglesItsControlsWithPause) {
    select("opt_torus");
    program->cmdStart_Click();
    EXPECT_FALSE(shown("chk_circles"));
    EXPECT_FALSE(shown("lblTorusArm1"));
    ticks(10);
    program->cmdPaus_Click();
    EXPECT_TRUE(shown("chk_circles"));
    EXPECT_TRUE(shown("chk_backside"));
    EXPECT_TRUE(shown("lblTorusArm1"));
    EXPECT_TRUE(shown("lblTorusArm2"));
    program->cmdPaus_Click();
    EXPECT_FALSE(shown("chk_backside"));
    program->cmdStop_Click();
    EXPECT_TRUE(shown("chk_circles"));
    EXPECT_TRUE(shown("chk_backside"));
}

TEST_F(ViewsTest, HelperLinesComeAndGoWithTheirCheckBox) {
    select("opt_torus");
    const QImage withLines = torusView();
    ctl<QCheckBox>("chk_circles")->click();
    const QImage plain = torusView();
    EXPECT_NE(plain, withLines);
    ctl<QCheckBox>("chk_circles")->click();
    EXPECT_EQ(torusView(), withLines);
}

TEST_F(ViewsTest, AChartRedrawnMidBlockEqualsTheChartGrownTickByTick) {
    select("opt_pos_t");
    program->cmdStart_Click();
    ticks(150);
    ASSERT_EQ(program->playIndex, 3000);
    const QImage grown = chart();
    select("opt_w_t");
    EXPECT_NE(chart(), grown);
    select("opt_pos_t");
    EXPECT_EQ(chart(), grown);
    ticks(1);  // and playback goes on from the replayed pens
    select("opt_w_t");
    select("opt_pos_t");
    const QImage afterOneMore = chart();
    EXPECT_NE(afterOneMore, grown);
}

TEST_F(ViewsTest, ResumingRedrawsTheTorusPathAsItWasGrown) {
    select("opt_torus");
    program->cmdStart_Click();
    ticks(120);
    const QImage grown = torusView();
    program->cmdPaus_Click();
    EXPECT_NE(torusView(), grown);  // the direction arcs are shown while paused
    program->cmdPaus_Click();
    EXPECT_EQ(torusView(), grown);
}

TEST_F(ViewsTest, WithoutRealTimeEachBlockIsDrawnWholeAtOnce) {
    ctl<QCheckBox>("chk_RealTime")->click();
    select("opt_pos_t");
    field("txtGraphTime")->setText("1");
    program->cmdStart_Click();
    const QImage whole = chart();
    EXPECT_GT(colouredPixels(whole), 0);
    ticks(10);
    EXPECT_EQ(chart(), whole);  // ticks add nothing to the chart
    ticks(40);                  // the block end draws the next block whole
    EXPECT_EQ(program->blockCount, 2);
    EXPECT_NE(chart(), whole);
}

TEST_F(ViewsTest, TheTorusOffersItsCheckBoxesWhenChosenAfterARunStoppedElsewhere) {
    program->cmdStart_Click();  // hides the torus controls
    ticks(3);
    program->cmdStop_Click();
    select("opt_torus");
    EXPECT_TRUE(shown("chk_circles"));
    EXPECT_TRUE(shown("chk_backside"));

    select("opt_pos_t");
    program->cmdStart_Click();
    ticks(3);
    program->cmdPaus_Click();
    select("opt_torus");  // paused elsewhere: the torus shows what a pause in it shows
    EXPECT_TRUE(shown("chk_circles"));
    EXPECT_TRUE(shown("lblTorusArm1"));
    program->cmdPaus_Click();
    EXPECT_FALSE(shown("chk_circles"));
}
