// A spin too fast for the 1 ms step: a warning on the message line, and the run goes on
// unchanged. Driven through the controller and by control name.

#include <cmath>

#include "model/numbers.h"
#include "model/trajectory.h"
#include "program_fixture.h"

using trindel::PI;

namespace {

const QString WARNING = "Rotationen är för snabb för tidssteget 1 ms.";

class SpinTest : public ProgramTest {
  protected:
    void spin(const char* turns1, const char* turns2, const char* friction = "0") {
        field("txtArm1Rot0")->setText(turns1);
        field("txtArm2Rot0")->setText(turns2);
        field("txtArm1k")->setText(friction);
        field("txtArm2k")->setText(friction);
    }
    // Ticks on until the next block has been integrated.
    void nextBlock() {
        const std::int32_t blocks = program->blockCount;
        while (program->blockCount == blocks && running())
            program->timer_Timer();
    }
};

TEST_F(SpinTest, OnlyAFastSpinWithoutFrictionWarns) {
    const struct {
        const char* turns1;
        const char* turns2;
        const char* friction;
        bool warns;
    } cases[] = {
        {"-0.3", "0.3", "0", false}, {"3", "-3", "0", false}, {"50", "0", "0", true},
        {"0", "-50", "0", true},     {"800", "0", "0", true}, {"50", "0", "0.4", false},
        {"800", "0", "0.01", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.turns1 << ", " << c.turns2 << " turns/s, friction " << c.friction);
        start();
        field("txtGraphTime")->setText("2");
        spin(c.turns1, c.turns2, c.friction);
        program->cmdStart_Click();
        EXPECT_TRUE(running());
        EXPECT_EQ(program->message(), c.warns ? WARNING : QString());
        // The run goes on through the next block, saying the same.
        nextBlock();
        EXPECT_TRUE(running());
        EXPECT_EQ(program->blockCount, 2);
        EXPECT_EQ(program->message(), c.warns ? WARNING : QString());
    }
}

// The warning only tells: the block played is the one the integrator gives for the start.
TEST_F(SpinTest, TheTrajectoryIsTheSameWithTheWarning) {
    field("txtGraphTime")->setText("1");
    spin("200", "-20");
    program->cmdStart_Click();
    ASSERT_EQ(program->message(), WARNING);

    trindel::TrajectoryBlock expected;
    expected.resize(1000);
    const double angle1 = (40 - 90) * PI / 180;
    expected.angle1(1, 0) = angle1;
    expected.angle2(1, 0) = (-20 - 90) * PI / 180 - angle1;
    expected.rate1(1, 0) = 200 * 2 * PI;
    expected.rate2(1, 0) = -20 * 2 * PI;
    trindel::integrateBlock(expected, program->coefficients, program->params, 0.001, 1000, false);
    for (std::int32_t s = 0; s <= 1000; s += 50) {
        SCOPED_TRACE(s);
        EXPECT_EQ(program->block.angle1(1, s), expected.angle1(1, s));
        EXPECT_EQ(program->block.angle2(1, s), expected.angle2(1, s));
        EXPECT_EQ(program->block.rate1(1, s), expected.rate1(1, s));
        EXPECT_EQ(program->block.rate2(1, s), expected.rate2(1, s));
    }
}

// A problem in the fields comes first; the warning returns once they are right, stays while
// paused, and goes with the run.
TEST_F(SpinTest, TheWarningStandsBehindTheFieldsForAsLongAsTheRunLasts) {
    // A short block drifts less than a long one at the same rate.
    field("txtGraphTime")->setText("0.1");
    spin("200", "0");
    program->cmdStart_Click();
    ASSERT_EQ(program->message(), WARNING);

    field("txtArm2Mass")->setText("-1");
    leave("txtArm2Mass");
    EXPECT_EQ(program->message(), "Massa (g) för arm 2 kan inte vara negativ.");
    nextBlock();
    EXPECT_EQ(program->message(), "Massa (g) för arm 2 kan inte vara negativ.");
    field("txtArm2Mass")->setText("565");
    leave("txtArm2Mass");
    EXPECT_EQ(program->message(), WARNING);

    program->cmdPaus_Click();
    EXPECT_EQ(program->message(), WARNING);
    leave("txtArm1Pos0");
    EXPECT_EQ(program->message(), WARNING);
    program->cmdPaus_Click();
    nextBlock();
    EXPECT_EQ(program->message(), WARNING);

    // A refused Start leaves the run, and its warning, going.
    field("txtGraphTime")->setText("0");
    program->cmdStart_Click();
    EXPECT_TRUE(running());
    EXPECT_EQ(program->message(), "GrafTid måste vara minst 0.001 s.");
    field("txtGraphTime")->setText("0.1");
    leave("txtGraphTime");
    EXPECT_EQ(program->message(), WARNING);

    program->cmdStop_Click();
    EXPECT_TRUE(program->message().isEmpty());
    // A new run at an everyday rate starts without it.
    program->cmdStart_Click();
    EXPECT_EQ(program->message(), WARNING);
    spin("-0.3", "0.3");
    program->cmdStart_Click();
    EXPECT_TRUE(program->message().isEmpty());
}

// Friction taken off during a run counts from the next block, which then warns.
TEST_F(SpinTest, ABlockEndWarnsToo) {
    field("txtGraphTime")->setText("0.1");
    spin("200", "0", "0.4");
    program->cmdStart_Click();
    ASSERT_TRUE(program->message().isEmpty());
    spin("200", "0", "0");
    leave("txtArm1Pos0");  // the refresh takes the friction fields
    EXPECT_TRUE(program->message().isEmpty());
    nextBlock();
    EXPECT_TRUE(running());
    EXPECT_EQ(program->message(), WARNING);
}

TEST_F(SpinTest, TheWarningFitsTheMessageLineInEveryLayout) {
    for (QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << screen.width());
        start(screen);
        spin("800", "0");
        program->cmdStart_Click();
        auto* line = ctl<QLabel>("lblMessage");
        ASSERT_EQ(line->text(), WARNING);
        EXPECT_LE(line->heightForWidth(line->width()), line->height());
    }
}

}  // namespace
