// "Visa" while a run plays or is paused, by the button and by Enter in a parameter field: the
// motion goes on from the sample shown with the new parameters, and everything shown after it
// belongs to that motion.

#include <cmath>
#include <cstring>
#include <string>

#include "model/energy.h"
#include "model/params.h"
#include "model/ranges.h"
#include "model/trajectory.h"
#include "program_fixture.h"

namespace trindel {
namespace {

struct ShowCase {
    QSize screen;
    bool byEnter;  // Enter in the length field, else a click on "Visa"
};

bool sameSample(const Sample& a, const Sample& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A cell of the energy table read back as a number.
double cellValue(const QLabel* cell) {
    return QString(cell->text()).replace(QLocale().decimalPoint(), ".").toDouble();
}

// The default parameters with arm 1 shortened to `lengthMm`, as the fields give them.
ModelParams withArmOneLength(double lengthMm) {
    ModelParams p;
    setDefaultParameters(p);
    p.arm1.length = lengthMm / 1000;
    p.arm1.halfLength = p.arm1.length / 2;
    p.arm1.extraPos = 50 * p.arm1.halfLength / 100;
    p.arm1.frictionHalf = 0;
    p.arm2.extraPos = 50 * p.arm2.halfLength / 100;
    p.arm2.frictionHalf = 0;
    return p;
}

class ShowDuringRunTest : public ProgramTest, public ::testing::WithParamInterface<ShowCase> {
  protected:
    void SetUp() override { start(GetParam().screen); }

    // Types a new length for arm 1 and applies it as the case says.
    void showLength(const char* length) {
        if (GetParam().byEnter) {
            // The first digit replaces the text.
            for (const char* c = length; *c; ++c)
                type("txtArm1L", static_cast<Qt::Key>(Qt::Key_0 + (*c - '0')), QString(*c));
            ASSERT_EQ(field("txtArm1L")->text(), length);
            type("txtArm1L", Qt::Key_Return, "\r");
        } else {
            field("txtArm1L")->setText(length);
            ctl<QPushButton>("cmdShow")->click();
        }
    }
    double etot() const { return cellValue(ctl<QLabel>("lblEtot")); }
};

// Without friction the total energy of the motion shown stays what it was when "Visa" was
// pressed, to within the table's rounding, tick after tick and over the block end that follows.
TEST_P(ShowDuringRunTest, TheTotalEnergyStaysThatOfTheMotionShown) {
    field("txtGraphTime")->setText("2");  // 100 ticks a block: a block end follows within 150
    program->cmdStart_Click();
    ticks(37);
    const Sample shown = sampleAt(program->block, 1, 37 * 20);
    showLength("500");
    ASSERT_TRUE(program->message().isEmpty()) << program->message().toStdString();
    const ModelParams p = withArmOneLength(500);
    ASSERT_EQ(program->params.arm1.length, p.arm1.length);
    const double expected = computeEnergies(computeCoefficients(p), p, shown.angle1, shown.angle2,
                                            shown.rate1, shown.rate2)
                                .Etot;
    // Far from the energy of the motion with the old length at that sample.
    ModelParams old;
    setDefaultParameters(old);
    const double before = computeEnergies(computeCoefficients(old), old, shown.angle1, shown.angle2,
                                          shown.rate1, shown.rate2)
                              .Etot;
    ASSERT_GT(std::fabs(expected - before), 0.05);

    EXPECT_NEAR(etot(), expected, 0.005 + 1e-9) << "at Visa";
    for (int tick = 1; tick <= 150; ++tick) {
        ticks(1);
        ASSERT_NEAR(etot(), expected, 0.005 + 1e-9) << "tick " << tick << " after Visa";
    }
    EXPECT_EQ(program->blockCount, 3);
}

// The sample shown is sample 0 of the new block, of both copies; the block is the motion from
// there with the new parameters, and so is the block prepared after it. The run's time goes on.
TEST_P(ShowDuringRunTest, TheMotionGoesOnFromTheSampleShownWithTheNewParameters) {
    ctl<QCheckBox>("chk_butterfly")->click();
    field("txtGraphTime")->setText("1");
    program->cmdStart_Click();
    ticks(23);
    program->waitForNextBlock();
    const Sample shown1 = sampleAt(program->block, 1, 23 * 20);
    const Sample shown2 = sampleAt(program->block, 2, 23 * 20);
    showLength("550");
    ASSERT_TRUE(running());
    EXPECT_FALSE(program->drawingAhead());
    EXPECT_EQ(program->elapsedMs, 23 * 20);
    EXPECT_EQ(program->playIndex, 0);
    EXPECT_EQ(program->blockCount, 2);
    EXPECT_TRUE(sameSample(sampleAt(program->block, 1, 0), shown1));
    EXPECT_TRUE(sameSample(sampleAt(program->block, 2, 0), shown2));

    const ModelParams p = withArmOneLength(550);
    TrajectoryBlock expected;
    expected.resize(1000, 2);
    setSample(expected, 1, 0, shown1);
    setSample(expected, 2, 0, shown2);
    integrateBlock(expected, computeCoefficients(p), p, 0.001, 1000, true);
    for (int copy : {1, 2}) {
        for (std::int32_t s : {1, 20, 500, 1000}) {
            EXPECT_TRUE(sameSample(sampleAt(program->block, copy, s), sampleAt(expected, copy, s)))
                << "copy " << copy << ", sample " << s;
        }
    }
    // The chart's ranges are those of the new block.
    ChartRanges ranges = program->ranges;
    EnergySet last;
    computeChartRanges(ranges, last, expected, computeCoefficients(p), p, 1000, true);
    EXPECT_EQ(std::memcmp(&ranges, &program->ranges, sizeof ranges), 0);

    // The block after it goes on from its last sample, with the new parameters.
    const Sample end1 = sampleAt(expected, 1, 1000);
    setSample(expected, 1, 0, end1);
    setSample(expected, 2, 0, sampleAt(expected, 2, 1000));
    integrateBlock(expected, computeCoefficients(p), p, 0.001, 1000, true);
    ticks(50);
    EXPECT_EQ(program->blockCount, 3);
    EXPECT_EQ(program->elapsedMs, 73 * 20);
    for (int copy : {1, 2}) {
        EXPECT_TRUE(
            sameSample(sampleAt(program->block, copy, 1000), sampleAt(expected, copy, 1000)))
            << "copy " << copy;
    }
}

// Paused, the run stays paused at the sample it showed, and the table shows its energies with
// the new parameters at once; resumed, it goes on from there.
TEST_P(ShowDuringRunTest, WhilePausedTheRunWaitsAtTheSampleShown) {
    program->cmdStart_Click();
    ticks(60);
    program->cmdPaus_Click();
    const QString pausedCaption = caption();
    const Sample shown = sampleAt(program->block, 1, 60 * 20);
    const QImage armsBefore = arms();
    showLength("480");
    EXPECT_FALSE(running());
    EXPECT_TRUE(program->paused);
    EXPECT_EQ(caption(), pausedCaption);
    EXPECT_EQ(ctl<QPushButton>("cmdPaus")->text(), "&Fortsätt");
    EXPECT_TRUE(sameSample(sampleAt(program->block, 1, 0), shown));
    EXPECT_NE(arms(), armsBefore);  // the same angles, a shorter arm 1
    const ModelParams p = withArmOneLength(480);
    const EnergySet e = computeEnergies(computeCoefficients(p), p, shown.angle1, shown.angle2,
                                        shown.rate1, shown.rate2);
    EXPECT_NEAR(etot(), e.Etot, 0.005 + 1e-9);
    EXPECT_NEAR(cellValue(ctl<QLabel>("lblEk1")), e.Ek1, 0.005 + 1e-9);
    EXPECT_NEAR(cellValue(ctl<QLabel>("lblEp2")), e.Ep2, 0.005 + 1e-9);

    program->cmdPaus_Click();
    ticks(1);
    EXPECT_TRUE(running());
    EXPECT_EQ(program->playIndex, 20);
    EXPECT_EQ(program->elapsedMs, 61 * 20);
}

// The time axis of the new block starts at the time of the sample shown, not a graph time on.
TEST_P(ShowDuringRunTest, TheTimeAxisGoesOnFromTheTimeShown) {
    select("opt_pos_t");
    program->cmdStart_Click();
    ticks(150);  // 3 s into the first 10 s block
    showLength("600");
    const double quarters[] = {3 + 2.5, 3 + 5.0, 3 + 7.5, 3 + 10.0};
    for (int i = 0; i < 4; ++i) {
        const QString label = ctl<QLabel>(("lblx(" + std::to_string(i) + ")").c_str())->text();
        EXPECT_NEAR(cellValue(ctl<QLabel>(("lblx(" + std::to_string(i) + ")").c_str())),
                    quarters[i], 0.05)
            << label.toStdString();
    }
    // And the block after it follows on a whole graph time later.
    ticks(500);
    EXPECT_EQ(program->blockCount, 3);
    EXPECT_NEAR(cellValue(ctl<QLabel>("lblx(0)")), 13 + 2.5, 0.05);
}

// The chart and the torus after "Visa" are those of the new block: drawing them again as the run
// now stands, through the window's own boxes, changes nothing.
TEST_P(ShowDuringRunTest, TheChartAndTheTorusShowTheNewBlock) {
    // A whole block at once, so that the chart of the old block would differ throughout.
    ctl<QCheckBox>("chk_RealTime")->click();
    select("opt_Ekp12");
    program->cmdStart_Click();
    ticks(40);
    const QImage oldBlock = chart();
    showLength("450");
    const QImage afterShow = chart();
    EXPECT_NE(afterShow, oldBlock);
    ctl<QCheckBox>("chk_RealTime")->click();
    ctl<QCheckBox>("chk_RealTime")->click();
    EXPECT_EQ(chart(), afterShow);

    select("opt_torus");
    ticks(30);
    program->cmdPaus_Click();
    const QImage pausedOld = torusView();
    showLength("620");
    const QImage pausedNew = torusView();
    EXPECT_NE(pausedNew, pausedOld);
    // Ticking and unticking the helper lines draws the paused torus again as the run stands.
    ctl<QCheckBox>("chk_circles")->click();
    ctl<QCheckBox>("chk_circles")->click();
    EXPECT_EQ(torusView(), pausedNew);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ShowDuringRunTest,
                         ::testing::Values(ShowCase{QSize(800, 600), false},
                                           ShowCase{QSize(1024, 768), true},
                                           ShowCase{QSize(1920, 1080), false},
                                           ShowCase{QSize(1920, 1080), true}),
                         [](const ::testing::TestParamInfo<ShowCase>& info) {
                             return "Screen" + std::to_string(info.param.screen.width()) +
                                    (info.param.byEnter ? "_enter" : "_button");
                         });

}  // namespace
}  // namespace trindel
