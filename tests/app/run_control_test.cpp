// Run control: what Start, Pause, Stop, the butterfly check box and the timer's ticks do to the
// run, the block of both copies and the views that playback draws.

#include <cmath>
#include <string>

#include "model/energy.h"
#include "model/numbers.h"
#include "program_fixture.h"

using trindel::PI;
using trindel::ui::DrawingSurface;

namespace {

constexpr double DEG = PI / 180;

// Copy 1's starting state as the default fields give it.
constexpr double START_ANGLE1 = (40 - 90) * DEG;
// The field gives arm 2's absolute angle, but the model keeps it relative to arm 1: -110 - (-50) =
// -60 degrees.
constexpr double START_ANGLE2 = (-20 - 90) * DEG - START_ANGLE1;
// The rate fields are in turns a second: -0.3 turns are -0.3 * 2 * PI, about -1.885 radians a
// second.
constexpr double START_RATE1 = -0.3 * 2 * PI;
constexpr double START_RATE2 = 0.3 * 2 * PI;

// One copy's state at one sample, held by value so that it outlasts the block's next integration.
// The defaulted comparison is exact, and a NaN on either side makes two samples unequal.
struct Sample {
    double angle1, angle2, rate1, rate2;
    bool operator==(const Sample&) const = default;
};

Sample sampleOf(const trindel::TrajectoryBlock& block, int copy, int s) {
    return {block.angle1(copy, s), block.angle2(copy, s), block.rate1(copy, s),
            block.rate2(copy, s)};
}

// The test framework finds this through the namespace of Sample, so it must stay beside it;
// without it a failure would print raw bytes.
void PrintTo(const Sample& s, std::ostream* os) {
    *os << "{" << s.angle1 << ", " << s.angle2 << ", " << s.rate1 << ", " << s.rate2 << "}";
}

}  // namespace

class RunControlTest : public ProgramTest {
  protected:
    void butterfly() { ctl<QCheckBox>("chk_butterfly")->click(); }
    void setDifferences(const char* pos1, const char* pos2, const char* rot1, const char* rot2) {
        field("txtDiffPosArm1")->setText(pos1);
        field("txtDiffPosArm2")->setText(pos2);
        field("txtDiffRotArm1")->setText(rot1);
        field("txtDiffRotArm2")->setText(rot2);
    }
};

TEST_F(RunControlTest, AtABlockEndCopyTwoCarriesOverAsCopyOneDoes) {
    butterfly();
    field("txtGraphTime")->setText("0.1");  // 100 samples: the fifth tick ends the block
    program->cmdStart_Click();
    // Four ticks stop at sample 80, short of the block's 100, so both end samples can be read
    // before the fifth tick replaces them.
    ticks(4);
    ASSERT_EQ(program->blockCount, 1);
    const Sample last1 = sampleOf(program->block, 1, 100);
    const Sample last2 = sampleOf(program->block, 2, 100);
    // The default differences of 0.1 keep the copies apart. Were they equal, a copy 2 carried over
    // from copy 1 by mistake would pass unseen.
    ASSERT_NE(last2, last1);
    ticks(1);
    ASSERT_EQ(program->blockCount, 2);
    EXPECT_EQ(sampleOf(program->block, 1, 0), last1);
    EXPECT_EQ(sampleOf(program->block, 2, 0), last2);
    // and the new block goes on from there
    EXPECT_NE(sampleOf(program->block, 2, 100), last2);
}

TEST_F(RunControlTest, StartMakesCopyTwoAgainFromTheDifferenceFields) {
    butterfly();
    struct Differences {
        const char* texts[4];
        double values[4];
    };
    const Differences runs[] = {{{"1", "2", "3", "4"}, {1, 2, 3, 4}},
                                {{"-5", "0.5", "7", "-2"}, {-5, 0.5, 7, -2}}};
    for (const Differences& d : runs) {
        setDifferences(d.texts[0], d.texts[1], d.texts[2], d.texts[3]);
        program->cmdStart_Click();
        ASSERT_TRUE(running());
        const Sample copy2 = sampleOf(program->block, 2, 0);
        // Differences are in degrees, and in degrees a second for the rates, unlike the turns of
        // the starting fields. Arm 2's is added to the relative angle as it stands: 2 gives -60 +
        // 2 = -58 degrees, with no correction for arm 1's own difference of 1.
        EXPECT_DOUBLE_EQ(copy2.angle1, START_ANGLE1 + d.values[0] * DEG) << d.texts[0];
        EXPECT_DOUBLE_EQ(copy2.angle2, START_ANGLE2 + d.values[1] * DEG) << d.texts[1];
        EXPECT_DOUBLE_EQ(copy2.rate1, START_RATE1 + d.values[2] * DEG) << d.texts[2];
        EXPECT_DOUBLE_EQ(copy2.rate2, START_RATE2 + d.values[3] * DEG) << d.texts[3];
        const Sample copy1 = sampleOf(program->block, 1, 0);
        EXPECT_DOUBLE_EQ(copy1.angle1, START_ANGLE1);
        EXPECT_DOUBLE_EQ(copy1.angle2, START_ANGLE2);
        EXPECT_DOUBLE_EQ(copy1.rate1, START_RATE1);
        EXPECT_DOUBLE_EQ(copy1.rate2, START_RATE2);
        ticks(7);
    }
}

TEST_F(RunControlTest, SwitchingButterflyModeEitherWayStopsARun) {
    for (bool on : {true, false}) {
        // A fresh controller has the mode off, so the round that switches it off must first switch
        // it on before the run.
        start();
        if (!on)
            butterfly();
        program->cmdStart_Click();
        ticks(60);
        ASSERT_TRUE(running());
        butterfly();
        EXPECT_EQ(program->butterflyOn, on);
        EXPECT_FALSE(running()) << on;
        EXPECT_EQ(program->blockCount, 0) << on;
        EXPECT_EQ(program->playIndex, 0) << on;
        EXPECT_EQ(program->elapsedMs, 0) << on;
        EXPECT_EQ(caption(), "Trindeln") << on;
    }
}

TEST_F(RunControlTest, StopOrStartWhilePausedPutsThePauseCaptionBack) {
    const std::pair<void (trindel::frmProgram::*)(), const char*> actions[] = {
        {&trindel::frmProgram::cmdStop_Click, "Stop"},
        {&trindel::frmProgram::cmdStart_Click, "Start"}};
    for (const auto& [action, name] : actions) {
        program->cmdStart_Click();
        ticks(3);
        program->cmdPaus_Click();
        ASSERT_EQ(ctl<QPushButton>("cmdPaus")->text(), "&Fortsätt");
        ((*program).*action)();
        EXPECT_EQ(ctl<QPushButton>("cmdPaus")->text(), "&Paus") << name;
        EXPECT_FALSE(program->paused) << name;
    }
}

TEST_F(RunControlTest, ATickWhileStoppedChangesNothing) {
    // Never started, and stopped after a run.
    for (bool afterARun : {false, true}) {
        start();
        // With the chart view selected, both the arms and the chart are there for a stray tick to
        // draw on.
        select("opt_pos_t");
        if (afterARun) {
            program->cmdStart_Click();
            ticks(30);
            program->cmdStop_Click();
        }
        const QImage armsBefore = arms();
        const QImage chartBefore = chart();
        const QString ek1 = ctl<QLabel>("lblEk1")->text();
        const double rate1 = program->startRate1[1];
        // The handler is called directly, as by a timer event that arrives after the run has
        // ended.
        ticks(1);
        EXPECT_EQ(caption(), "Trindeln") << afterARun;
        EXPECT_EQ(program->elapsedMs, 0) << afterARun;
        EXPECT_EQ(program->playIndex, 0) << afterARun;
        EXPECT_EQ(program->blockCount, 0) << afterARun;
        EXPECT_EQ(program->startRate1[1], rate1) << afterARun;
        EXPECT_EQ(ctl<QLabel>("lblEk1")->text(), ek1) << afterARun;
        EXPECT_EQ(arms(), armsBefore) << afterARun;
        EXPECT_EQ(chart(), chartBefore) << afterARun;
    }
}

// ----------------------------------------------------------------------------------------------
// Blocks of another graph time

struct GraphTimeCase {
    // The graph time as typed and as a number, and whether the curves grow along with playback or
    // are drawn for the whole block at once.
    const char* text;
    double seconds;
    bool realTime;
};

class GraphTimeTest : public ProgramTest, public ::testing::WithParamInterface<GraphTimeCase> {};

TEST_P(GraphTimeTest, BlocksEndAtTheTickTheGraphTimeGives) {
    const GraphTimeCase& c = GetParam();
    // Rounded because 0.02 has no exact binary form: a quotient just under 200 would otherwise be
    // cut to 199 ticks for 4 s.
    const int ticksInBlock = static_cast<int>(std::lround(c.seconds / 0.02));
    field("txtGraphTime")->setText(c.text);
    if (!c.realTime)
        ctl<QCheckBox>("chk_RealTime")->click();
    select("opt_pos_t");
    program->cmdStart_Click();
    ASSERT_TRUE(running());
    EXPECT_EQ(program->ticksPerBlock, ticksInBlock);
    if (!c.realTime) {
        // Drawn whole at once: the curves reach the column of the block's last tick.
        const trindel::charts::ChartFrame& f = program->chartFrame;
        // Maps the block's end from seconds to a pixel column of the chart's frame, in proportion
        // between xMin and xMax.
        const int lastColumn = static_cast<int>(std::lround(
            f.xLeftPix + (c.seconds - f.xMin) / (f.xMax - f.xMin) * (f.xRightPix - f.xLeftPix)));
        const QImage image = chart();
        int rightmost = -1;
        // Columns are taken from left to right, so the last one with a drawn pixel is what
        // remains; -1 means an empty chart.
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (QColor(image.pixel(x, y)) != QColor(224, 224, 224))
                    rightmost = x;
            }
        }
        EXPECT_NEAR(rightmost, lastColumn, 2);
    }
    // For 4 s this is 199 ticks, up to sample 3980. Sample 4000 is read here because the next tick
    // starts the new block from it and overwrites the old one.
    ticks(ticksInBlock - 1);
    EXPECT_EQ(program->blockCount, 1);
    EXPECT_EQ(program->playIndex, 20 * (ticksInBlock - 1));
    const Sample last = sampleOf(program->block, 1, program->blockSteps);
    ticks(1);
    EXPECT_EQ(program->blockCount, 2);
    EXPECT_EQ(program->playIndex, 0);
    EXPECT_EQ(sampleOf(program->block, 1, 0), last);
    ticks(ticksInBlock);
    EXPECT_EQ(program->blockCount, 3);
}

INSTANTIATE_TEST_SUITE_P(GraphTimes, GraphTimeTest,
                         ::testing::Values(GraphTimeCase{"4", 4, true},
                                           GraphTimeCase{"4", 4, false},
                                           GraphTimeCase{"12", 12, true},
                                           GraphTimeCase{"12", 12, false}),
                         [](const ::testing::TestParamInfo<GraphTimeCase>& info) {
                             return "graphTime" + nameOf(info.param.text) +
                                    (info.param.realTime ? "_realTime" : "_wholeBlocks");
                         });

// ----------------------------------------------------------------------------------------------
// What playback shows

TEST_F(RunControlTest, TheEnergyViewFollowsThePlayedSample) {
    program->cmdStart_Click();
    auto* panel = ctl<DrawingSurface>("picEnergy");
    const int bottom = panel->scaleHeight();
    // Row 0 is the top of the panel, so energyMax belongs there and energyMin on the bottom row.
    // pix gets a local copy of the upper limit, which leaves the controller's own as it is.
    const auto row = [&](double e) {
        double top = program->energyMax;
        return trindel::pix(bottom, 0, program->energyMin, top, e);
    };
    const auto reads = [](const QString& text) {
        return QString(text).replace(QLocale().decimalPoint(), ".").toDouble();
    };
    // Ticks 1 and 250 show samples 20 and 5000; tick 500 ends the block and shows its last
    // sample, which is sample 0 of the next one.
    int played = 0;
    for (int tick : {1, 250, 500}) {
        // The listed ticks count from Start, so just the ones still lacking are played: 1, then
        // 249, then 250.
        ticks(tick - played);
        played = tick;
        const int s = tick == 500 ? 0 : 20 * tick;
        const Sample x = sampleOf(program->block, 1, s);
        const trindel::EnergySet e = trindel::computeEnergies(
            program->coefficients, program->params, x.angle1, x.angle2, x.rate1, x.rate2);
        const std::pair<const char*, double> cells[] = {{"lblEk1", e.Ek1},
                                                        {"lblEp1", e.Ep1},
                                                        {"lblEk2", e.Ek2},
                                                        {"lblEp2", e.Ep2},
                                                        {"lblEtot", e.Ek + e.Ep}};
        // The tolerance is half a unit of the second decimal, 0.005, with a little added for
        // binary rounding.
        for (const auto& [name, value] : cells)
            EXPECT_NEAR(reads(ctl<QLabel>(name)->text()), value, 0.0051)
                << name << " tick " << tick;
        const int y0 = row(0.0);
        const std::pair<const char*, double> bars[] = {{"box_Ek1", e.Ek1},
                                                       {"box_Ep1", e.Ep1},
                                                       {"box_Ek2", e.Ek2},
                                                       {"box_Ep2", e.Ep2},
                                                       {"box_Etot", e.Etot}};
        for (const auto& [name, value] : bars) {
            // A bar reaches from the zero line to its value. Rows grow downwards, so a positive
            // energy starts at its own row and ends at zero, while a negative one hangs below
            // zero; the smaller row is the top in both cases.
            const int v = row(value);
            EXPECT_EQ(ctl<QWidget>(name)->y(), std::min(v, y0)) << name << " tick " << tick;
            EXPECT_EQ(ctl<QWidget>(name)->height(), std::abs(v - y0)) << name << " tick " << tick;
        }
    }
}

TEST_F(RunControlTest, InButterflyModeTheArmsViewShowsCopyOneOnly) {
    program->cmdStart_Click();
    ticks(100);
    const QImage copyOneAlone = arms();

    // A fresh controller gives the second run the same defaults, so it differs only in having copy
    // 2.
    start();
    butterfly();
    setDifferences("30", "-40", "100", "-100");  // copy 2 far from copy 1
    program->cmdStart_Click();
    ticks(100);
    EXPECT_EQ(arms(), copyOneAlone);
    // Sample 2000 is the one shown after 100 ticks. With more than 0.2 radians, about 11 degrees,
    // between the copies, drawing copy 2 as well would have changed the picture.
    ASSERT_GT(std::abs(program->block.angle1(2, 2000) - program->block.angle1(1, 2000)), 0.2);
}
