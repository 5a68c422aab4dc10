/*
 * Drives the controller through its window's controls and click handlers and checks the state,
 * captions and pictures left behind at start-up, while fields are edited, during a run and when
 * input is refused. No test waits for real time, as timer_Timer is called directly. A tick plays
 * 20 samples of 1 ms from a block integrated beforehand, and the tick that reaches the end
 * integrates the next block from the last sample. Ticks therefore advance playback only after
 * cmdStart_Click, and a block's last samples must be read before the tick that overwrites them.
 */
#include <cmath>
#include <cstring>
#include <limits>

#include "model/numbers.h"
#include "program_fixture.h"

using trindel::frmProgram;
using trindel::PI;

// ----------------------------------------------------------------------------------------------
// Start-up

struct LayoutCase {
    // A screen size and what is expected on it. The window size is without the platform's frame.
    int screenWidth, screenHeight;
    const char* name;
    QSize window;
    int sidePanelTop;
};

class StartupTest : public ProgramTest, public ::testing::WithParamInterface<LayoutCase> {
  protected:
    // Left empty because the fixture's own SetUp would open the program on the default 1024x768
    // screen; the test body starts it on the case's screen instead.
    void SetUp() override {}
};

TEST_P(StartupTest, PicksTheLargestLayoutThatFitsAndCentresIt) {
    const LayoutCase& c = GetParam();
    start(QSize(c.screenWidth, c.screenHeight));
    EXPECT_EQ(program->mainForm->objectName(), c.name);
    EXPECT_EQ(program->mainForm->size(), c.window);
    EXPECT_EQ(program->sidePanelTop, c.sidePanelTop);
    // Centred by the outer size, which includes whatever frame the platform adds.
    const QRect outer = program->mainForm->frameGeometry();
    EXPECT_EQ(outer.left(), trindel::intDiv(c.screenWidth - outer.width(), 2));
    EXPECT_EQ(outer.top(), trindel::intDiv(c.screenHeight - outer.height(), 2));
    EXPECT_GE(outer.top(), 0);
    EXPECT_LE(outer.bottom(), c.screenHeight - 1);
    EXPECT_EQ(caption(), "Trindeln");
    EXPECT_EQ(ctl<QPushButton>("cmdPaus")->text(), "&Paus");
    // 10 s of graph time at one sample a millisecond. The controller and the block each hold this
    // count, and the two must agree for playback.
    EXPECT_EQ(program->blockSteps, 10000);
    EXPECT_EQ(program->block.blockSteps(), 10000);
    // At 50 an extra weight sits at half of the arm's half length: 0.5 * 0.335 = 0.1675 m for arm
    // 1.
    EXPECT_EQ(ctl<QScrollBar>("scr_m1Pos")->value(), 50);
    EXPECT_EQ(ctl<QScrollBar>("scr_m2Pos")->value(), 50);
    EXPECT_FALSE(running());
    EXPECT_EQ(program->blockCount, 0);
    EXPECT_TRUE(program->neverStarted);
    // The arms view's inner size is what the scale is worked out from.
    EXPECT_EQ(program->viewWidth, ctl<trindel::ui::DrawingSurface>("picTrindel")->scaleWidth());
    // The view is 2.5 times the sum of the half lengths wide: (0.335 + 0.34) * 2.5 = 1.6875 m with
    // the default arms.
    EXPECT_DOUBLE_EQ(program->metresPerPixel, 1.6875 / program->viewWidth);
}

// "frmTrindel1024_1099x768": the layout and the screen it was chosen for.
std::string screenName(const ::testing::TestParamInfo<LayoutCase>& info) {
    const LayoutCase& c = info.param;
    return std::string(c.name) + "_" + std::to_string(c.screenWidth) + "x" +
           std::to_string(c.screenHeight);
}

// The width picks the largest layout allowed; a screen too low for its window gets the next
// smaller one (the 1200 window is 892 high, the 1024 one 713).
INSTANTIATE_TEST_SUITE_P(Screens, StartupTest,
                         ::testing::Values(LayoutCase{999, 768, "frmTrindel800", {774, 567}, 10},
                                           LayoutCase{1000, 768, "frmTrindel1024", {873, 713}, 10},
                                           LayoutCase{1099, 768, "frmTrindel1024", {873, 713}, 10},
                                           LayoutCase{1100, 1024, "frmTrindel1200", {928, 892}, 30},
                                           LayoutCase{1100, 900, "frmTrindel1200", {928, 892}, 30},
                                           LayoutCase{1100, 891, "frmTrindel1024", {873, 713}, 10},
                                           LayoutCase{1280, 864, "frmTrindel1024", {873, 713}, 10},
                                           LayoutCase{1366, 768, "frmTrindel1024", {873, 713}, 10},
                                           LayoutCase{1280, 800, "frmTrindel1024", {873, 713}, 10},
                                           LayoutCase{1024, 768, "frmTrindel1024", {873, 713}, 10},
                                           LayoutCase{1024, 700, "frmTrindel800", {774, 567}, 10},
                                           LayoutCase{1024, 600, "frmTrindel800", {774, 567}, 10},
                                           LayoutCase{800, 600, "frmTrindel800", {774, 567}, 10},
                                           LayoutCase{1280, 1024, "frmTrindel1200", {928, 892}, 30},
                                           LayoutCase{
                                               1920, 1080, "frmTrindel1200", {928, 892}, 30}),
                         screenName);

TEST_F(ProgramTest, StartupFillsTheFieldsWithTheDefaults) {
    // Texts are compared exactly, blanks included: in this table whole numbers that are not
    // negative carry a leading blank, while negative numbers and fractions such as 0.3 do not.
    const std::pair<const char*, const char*> texts[] = {
        {"txtArm1L", " 670"},      {"txtArm1W", " 75"},       {"txtArm1Mass", " 438"},
        {"txtArm1m", " 242"},      {"txtArm1k", " 0"},        {"txtArm1bigM", " 541"},
        {"txtGraphTime", " 10"},   {"txtArm2L", " 680"},      {"txtArm2W", " 70"},
        {"txtArm2Mass", " 565"},   {"txtArm2m", " 246"},      {"txtArm2k", " 0"},
        {"txtArm1Pos0", " 40"},    {"txtArm2Pos0", "-20"},    {"txtArm1Rot0", "-0.3"},
        {"txtArm2Rot0", "0.3"},    {"txtDiffPosArm1", "0.1"}, {"txtDiffPosArm2", "0.1"},
        {"txtDiffRotArm1", "0.1"}, {"txtDiffRotArm2", "0.1"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(field(name)->text(), text) << name;
    // An entry of 0 degrees is -90 inside, so 40 becomes -50. Arm 2 is entered as an absolute
    // angle but kept relative to arm 1: -110 - (-50) = -60 degrees. Index 1 selects copy 1.
    EXPECT_DOUBLE_EQ(program->startAngle1[1], (40 - 90) * PI / 180);
    EXPECT_DOUBLE_EQ(program->startAngle2[1], (-20 - 90) * PI / 180 - (40 - 90) * PI / 180);
    EXPECT_DOUBLE_EQ(program->params.arm1.extraPos, 0.1675);
    EXPECT_DOUBLE_EQ(program->params.arm2.extraPos, 0.17);
    EXPECT_TRUE(ctl<QRadioButton>("opt_Energy")->isChecked());
    EXPECT_FALSE(ctl<QWidget>("picEnergy")->isHidden());
    EXPECT_TRUE(ctl<QWidget>("picGraph")->isHidden());
}

TEST_F(ProgramTest, EveryLayoutOpensWithTheArmsDrawn) {
    for (QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}) {
        start(screen);
        const QImage image = arms();
        const QColor background(224, 224, 224);
        int drawn = 0;
        // Looking at every third pixel both ways covers about a ninth of the image, so 100 hits
        // stand for roughly 900 drawn pixels.
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3)
                drawn += QColor(image.pixel(x, y)) != background;
        }
        EXPECT_GT(drawn, 100) << screen.width();
    }
}

// ----------------------------------------------------------------------------------------------
// Field editing

TEST_F(ProgramTest, TheFirstDigitEmptiesTheFieldOncePerVisit) {
    // The field holds 670 from start-up. The first digit of a visit replaces it, giving 5 and not
    // 6705; the second is added, giving 50.
    type("txtArm1L", Qt::Key_5, "5");
    EXPECT_EQ(field("txtArm1L")->text(), "5");
    type("txtArm1L", Qt::Key_0, "0");
    EXPECT_EQ(field("txtArm1L")->text(), "50");
    leave("txtArm1L");
    // With the cursor in front, a minus that did not empty the field would give -50. The keypad
    // modifier checks that a minus from the keypad counts too.
    field("txtArm1L")->setCursorPosition(0);
    type("txtArm1L", Qt::Key_Minus, "-", Qt::KeypadModifier);
    EXPECT_EQ(field("txtArm1L")->text(), "-");
}

// A decimal point starts a number as a digit does; a letter is typed where the cursor is, and
// the digits after it are added too.
TEST_F(ProgramTest, APointEmptiesTheFieldAndALetterDoesNot) {
    field("txtArm1W")->end(false);
    type("txtArm1W", Qt::Key_Period, ".");
    EXPECT_EQ(field("txtArm1W")->text(), ".");
    leave("txtArm1W");
    field("txtArm1W")->setText(" 75");
    field("txtArm1W")->end(false);
    type("txtArm1W", Qt::Key_X, "x");
    EXPECT_EQ(field("txtArm1W")->text(), " 75x");
    // The letter has opened this visit's editing, which is why the 5 below is added to the text
    // and does not empty it.
    EXPECT_TRUE(program->fieldEditing);
    type("txtArm1W", Qt::Key_5, "5");
    EXPECT_EQ(field("txtArm1W")->text(), " 75x5");
}

// Leaving a parameter field is tried field by field in entry_test.cpp.
TEST_F(ProgramTest, LeavingAStartingValueFieldRedrawsAtTheNewAngle) {
    const QImage before = arms();
    field("txtArm1Pos0")->setText("0");
    leave("txtArm1Pos0");
    EXPECT_NE(arms(), before);
    EXPECT_DOUBLE_EQ(program->startAngle1[1], -90 * PI / 180);
    // Arm 2's entry is absolute: 0 degrees for both makes the relative angle 0.
    field("txtArm2Pos0")->setText("0");
    // Arm 1 is already at 0 here. Had it still been at 40, the relative angle would be -90 - (-50)
    // = 40 degrees.
    leave("txtArm2Pos0");
    EXPECT_DOUBLE_EQ(program->startAngle2[1], 0.0);
}

TEST_F(ProgramTest, MovingAScrollBarRedrawsAtOnce) {
    const QImage before = arms();
    // setValue signals the change before it returns, so the picture can be compared without
    // running the event loop. At 100 the weight is at the full half length, 0.335 m.
    ctl<QScrollBar>("scr_m1Pos")->setValue(100);
    EXPECT_DOUBLE_EQ(program->params.arm1.extraPos, program->params.arm1.halfLength);
    EXPECT_NE(arms(), before);
}

TEST_F(ProgramTest, ShowAppliesTheParameterFieldsAndFriction) {
    field("txtArm1L")->setText("500");
    field("txtArm1k")->setText("0.4");
    // Lengths are typed in millimetres and kept in metres, so 500 becomes 0.5. Friction is stored
    // halved, 0.4 as 0.2, and the scale follows the new arm: (0.25 + 0.34) * 2.5 = 1.475 m across
    // the view.
    program->cmdShow_Click();
    EXPECT_DOUBLE_EQ(program->params.arm1.length, 0.5);
    EXPECT_DOUBLE_EQ(program->params.arm1.halfLength, 0.25);
    EXPECT_DOUBLE_EQ(program->params.arm1.frictionHalf, 0.2);
    EXPECT_DOUBLE_EQ(program->metresPerPixel, (0.25 + 0.34) * 2.5 / program->viewWidth);
}

// ----------------------------------------------------------------------------------------------
// Run control

TEST_F(ProgramTest, TicksPlayTheBlockTwentySamplesAtATime) {
    program->cmdStart_Click();
    EXPECT_TRUE(running());
    EXPECT_EQ(program->blockCount, 1);
    EXPECT_EQ(program->mainForm->timer()->interval(), 20);
    // 499 ticks reach sample 9980, the last stop inside the block. Tick 500 lands on sample 10000
    // and is taken on its own below.
    for (int tick = 1; tick <= 499; ++tick) {
        program->timer_Timer();
        ASSERT_EQ(program->playIndex, 20 * tick);
        ASSERT_EQ(program->startRate1[1], program->block.rate1(1, 20 * tick));
        ASSERT_EQ(program->startRate2[1], program->block.rate2(1, 20 * tick));
        // The caption shows the whole seconds before this tick's advance.
        ASSERT_EQ(caption(), QString("T= %1s").arg((tick - 1) * 20 / 1000));
    }
    const double lastAngle = program->block.angle1(1, 10000);
    const double lastRate = program->block.rate2(1, 10000);
    program->timer_Timer();
    EXPECT_EQ(program->blockCount, 2);
    // The old block's last sample and the new block's sample 0 are the same instant, so the play
    // position goes to 0 and not to 20.
    EXPECT_EQ(program->playIndex, 0);
    EXPECT_EQ(program->block.angle1(1, 0), lastAngle);
    EXPECT_EQ(program->startRate2[1], lastRate);
    EXPECT_NE(program->block.angle1(1, 10000), lastAngle);
}

TEST_F(ProgramTest, PauseShowsTheTimeAndResumeGoesOn) {
    program->cmdStart_Click();
    // 50 ticks make 1000 ms, but the last one wrote its caption from the 980 ms before it, so it
    // reads 0 s. Pause writes the time reached, 1000 ms, and reads 1 s.
    ticks(50);
    EXPECT_EQ(caption(), "T= 0s");
    program->cmdPaus_Click();
    EXPECT_EQ(caption(), "Paus  T= 1s");
    EXPECT_EQ(ctl<QPushButton>("cmdPaus")->text(), "&Fortsätt");
    EXPECT_FALSE(running());
    EXPECT_TRUE(program->paused);
    program->cmdPaus_Click();
    EXPECT_EQ(ctl<QPushButton>("cmdPaus")->text(), "&Paus");
    EXPECT_TRUE(running());
    EXPECT_EQ(caption(), "Paus  T= 1s");  // until the next tick writes its own
    program->timer_Timer();
    EXPECT_EQ(caption(), "T= 1s");
}

TEST_F(ProgramTest, PauseWhileStoppedChangesNothing) {
    const QString before = caption();
    program->cmdPaus_Click();
    EXPECT_EQ(caption(), before);
    EXPECT_EQ(ctl<QPushButton>("cmdPaus")->text(), "&Paus");
    EXPECT_FALSE(program->paused);
    EXPECT_FALSE(running());
}

TEST_F(ProgramTest, StartWhilePausedRestartsFromTheFields) {
    program->cmdStart_Click();
    // Playback is now at sample 2400. Resuming would go on from there, whereas Start must go back
    // to sample 0 at the angle in the field, 40 - 90 = -50 degrees.
    ticks(120);
    program->cmdPaus_Click();
    program->cmdStart_Click();
    EXPECT_EQ(program->elapsedMs, 0);
    EXPECT_EQ(program->playIndex, 0);
    EXPECT_EQ(program->blockCount, 1);
    EXPECT_FALSE(program->paused);
    EXPECT_EQ(ctl<QPushButton>("cmdPaus")->text(), "&Paus");
    EXPECT_TRUE(running());
    EXPECT_DOUBLE_EQ(program->block.angle1(1, 0), (40 - 90) * PI / 180);
}

TEST_F(ProgramTest, StopShowsTheStartingPositionAgain) {
    const QImage atStart = arms();
    program->cmdStart_Click();
    ticks(30);
    EXPECT_NE(arms(), atStart);
    program->cmdStop_Click();
    EXPECT_EQ(caption(), "Trindeln");
    EXPECT_FALSE(running());
    EXPECT_EQ(program->blockCount, 0);
    // Stop clears the block count but not the record that a run has taken place.
    EXPECT_FALSE(program->neverStarted);
    EXPECT_EQ(arms(), atStart);
}

TEST_F(ProgramTest, StandardDuringARunStopsAndShowsTheDefaults) {
    field("txtArm1L")->setText("400");
    field("txtArm1Pos0")->setText("10");
    field("txtArm2k")->setText("3");
    program->cmdStart_Click();
    ticks(5);
    program->cmdDefault_Click();
    EXPECT_FALSE(running());
    EXPECT_EQ(program->blockCount, 0);
    EXPECT_EQ(field("txtArm1L")->text(), " 670");
    EXPECT_EQ(field("txtArm1Pos0")->text(), " 40");
    EXPECT_EQ(field("txtArm2k")->text(), " 0");
    EXPECT_DOUBLE_EQ(program->params.arm1.length, 0.67);
    EXPECT_DOUBLE_EQ(program->params.arm2.frictionHalf, 0.0);
}

TEST_F(ProgramTest, StandardAfterAnotherGraphTimeLeavesABlockSizedForTheNextStart) {
    // "Standard" puts the graph time back to 10 s without touching the block, which was
    // sized for 4 s: the next Start must size it again before playing it.
    field("txtGraphTime")->setText("4");
    program->cmdStart_Click();
    ASSERT_EQ(program->block.blockSteps(), 4000);
    program->cmdDefault_Click();
    program->cmdStart_Click();
    ASSERT_TRUE(running());
    EXPECT_EQ(program->blockSteps, 10000);
    EXPECT_EQ(program->block.blockSteps(), 10000);
    // 500 ticks read up to sample 10000, well past the 4000 of the earlier block, so a block left
    // at its old size would be overrun here.
    ticks(500);
    EXPECT_EQ(program->blockCount, 2);
    EXPECT_TRUE(std::isfinite(program->block.angle1(1, 10000)));
}

TEST_F(ProgramTest, AGraphTimeBelowOneTickMakesEveryTickABlockEnd) {
    field("txtGraphTime")->setText("0.015");
    program->cmdStart_Click();
    ASSERT_TRUE(running());
    // 15 samples are fewer than the 20 of a tick, so each tick passes the end. Playback then
    // stands at sample 0 of the next block, not at the 5 left over from 20 - 15.
    EXPECT_EQ(program->blockSteps, 15);
    for (int tick = 1; tick <= 3; ++tick) {
        const double last = program->block.angle1(1, 15);
        program->timer_Timer();
        EXPECT_EQ(program->blockCount, 1 + tick);
        EXPECT_EQ(program->playIndex, 0);
        EXPECT_EQ(program->block.angle1(1, 0), last);
    }
}

TEST_F(ProgramTest, GraphTimesFromOneMillisecondToTenMinutesRun) {
    // These give blocks of 1 and of 600000 samples. The second Start comes while the first run is
    // still going, so the block also has to grow during a run.
    for (const char* time : {"0.001", "600"}) {
        field("txtGraphTime")->setText(time);
        program->cmdStart_Click();
        EXPECT_TRUE(running()) << time;
        EXPECT_TRUE(program->message().isEmpty()) << time;
        EXPECT_EQ(program->block.blockSteps(), program->blockSteps);
        ticks(2);
        EXPECT_TRUE(std::isfinite(program->block.angle1(1, program->blockSteps)));
    }
}

TEST_F(ProgramTest, TheElapsedTimeNeverTurnsNegative) {
    program->cmdStart_Click();
    // This is 10 below the largest 32-bit value, so adding a tick's 20 ms would overflow, which is
    // undefined for a signed integer. 2147483637 and 2147483647 ms both read 2147483 whole
    // seconds, so the caption stands still.
    program->elapsedMs = std::numeric_limits<std::int32_t>::max() - 10;
    ticks(3);
    EXPECT_EQ(caption(), "T= 2147483s");
    EXPECT_GT(program->elapsedMs, 0);
}

// ----------------------------------------------------------------------------------------------
// Refused input: a message in the window, and nothing else changes.

struct RefusedCase {
    const char* field;
    const char* text;
};

class RefusedInputTest : public ProgramTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedInputTest, StartAndShowKeepTheRunAndTheParameters) {
    // A run with good fields comes first, so that there is something for the refused input to
    // disturb.
    program->cmdStart_Click();
    ticks(7);
    const trindel::ModelParams before = program->params;
    const double sample = program->block.angle2(1, 5000);

    field(GetParam().field)->setText(GetParam().text);
    program->cmdStart_Click();
    EXPECT_FALSE(program->message().isEmpty());
    EXPECT_TRUE(ctl<QLabel>("lblMessage")->isVisible());
    EXPECT_TRUE(running());
    // 7 ticks of 20 samples; a restart would have put this back to 0.
    EXPECT_EQ(program->playIndex, 140);
    EXPECT_EQ(program->block.angle2(1, 5000), sample);
    EXPECT_EQ(program->blockSteps, 10000);

    // Show reads the same fields and must refuse them as Start did. The single tick afterwards,
    // from 140 to 160, shows that playback goes on where it was.
    program->cmdShow_Click();
    EXPECT_TRUE(running());
    EXPECT_EQ(program->params.arm1.length, before.arm1.length);
    EXPECT_EQ(program->params.arm2.mass, before.arm2.mass);
    EXPECT_EQ(program->params.graphTime, before.graphTime);
    EXPECT_EQ(program->block.blockSteps(), 10000);
    ticks(1);
    EXPECT_EQ(program->playIndex, 160);
}

// 0.0008 s would round to one sample of 1 ms but is refused all the same. 1e400 is beyond the
// range of a double, about 1.8e308; 1e200 fits in one, but its square does not.
INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedInputTest,
    ::testing::Values(RefusedCase{"txtGraphTime", "0"}, RefusedCase{"txtGraphTime", "0.0004"},
                      RefusedCase{"txtGraphTime", "0.0008"}, RefusedCase{"txtGraphTime", "-3"},
                      RefusedCase{"txtGraphTime", "abc"}, RefusedCase{"txtGraphTime", "5000"},
                      RefusedCase{"txtGraphTime", "1e400"}, RefusedCase{"txtArm1L", "1e400"},
                      RefusedCase{"txtArm2Mass", "-1e400"}, RefusedCase{"txtArm1k", "1e999"},
                      RefusedCase{"txtArm1W", "1e200"}, RefusedCase{"txtArm2Rot0", "1e400"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) {
        return std::string(info.param.field) + "_" + nameOf(info.param.text);
    });

TEST_F(ProgramTest, AnArmTwoWithoutMassIsRefused) {
    // Both the arm's own mass and its extra weight go to 0, since either one could still give the
    // arm inertia.
    field("txtArm2Mass")->setText("0");
    field("txtArm2m")->setText("0");
    program->cmdStart_Click();
    EXPECT_FALSE(running());
    EXPECT_TRUE(program->message().contains("Arm 2"));
    EXPECT_EQ(program->blockCount, 0);
    program->cmdShow_Click();
    EXPECT_DOUBLE_EQ(program->params.arm2.mass, 0.565);
    // Once the fields are good again, Start runs and the message goes.
    field("txtArm2Mass")->setText("565");
    program->cmdStart_Click();
    EXPECT_TRUE(running());
    EXPECT_TRUE(program->message().isEmpty());
}

TEST_F(ProgramTest, AnOverflowingStartingValueKeepsThePreviousState) {
    const double angle = program->startAngle1[1];
    const QImage before = arms();
    field("txtArm1Pos0")->setText("1e400");
    leave("txtArm1Pos0");
    EXPECT_FALSE(program->message().isEmpty());
    EXPECT_EQ(program->startAngle1[1], angle);
    EXPECT_EQ(arms(), before);
}

TEST_F(ProgramTest, ShowRefusedForAStartingValueAppliesNoParameter) {
    program->cmdStart_Click();
    ticks(3);
    // Two good changes and a bad one. If Show stored each field as it was read, the length or the
    // graph time could already be changed when the angle is refused.
    field("txtArm1L")->setText("500");
    field("txtGraphTime")->setText("4");
    field("txtArm1Pos0")->setText("1e400");
    program->cmdShow_Click();
    EXPECT_FALSE(program->message().isEmpty());
    EXPECT_TRUE(running());
    EXPECT_EQ(program->playIndex, 60);
    EXPECT_DOUBLE_EQ(program->params.arm1.length, 0.67);
    EXPECT_EQ(program->blockSteps, 10000);
    EXPECT_EQ(program->block.blockSteps(), 10000);
    EXPECT_DOUBLE_EQ(program->metresPerPixel, 1.6875 / program->viewWidth);
    // The coefficients the next block is integrated with still belong to the parameters.
    EXPECT_EQ(program->coefficients.halfInertiaAll,
              trindel::computeCoefficients(program->params).halfInertiaAll);
}

TEST_F(ProgramTest, AScrollBarMovedWhileAStartingValueIsRefusedWaitsForTheField) {
    field("txtArm1Pos0")->setText("1e400");
    // Moving the bar starts a refresh that also reads the starting values, and the refused one
    // ends it before the bar's position is taken. The bar stands at 100 while the model keeps the
    // 0.1675 of position 50.
    ctl<QScrollBar>("scr_m1Pos")->setValue(100);
    EXPECT_FALSE(program->message().isEmpty());
    EXPECT_DOUBLE_EQ(program->params.arm1.extraPos, 0.1675);
    EXPECT_EQ(program->coefficients.extraInertia1,
              trindel::computeCoefficients(program->params).extraInertia1);
    // Once the field reads again, the next refresh takes the bar's position.
    field("txtArm1Pos0")->setText("40");
    leave("txtArm1Pos0");
    EXPECT_TRUE(program->message().isEmpty());
    EXPECT_DOUBLE_EQ(program->params.arm1.extraPos, program->params.arm1.halfLength);
}

TEST_F(ProgramTest, ShowWithANewGraphTimeDuringARunStopsIt) {
    program->cmdStart_Click();
    ticks(10);
    field("txtGraphTime")->setText("4");
    // A block of 10000 samples cannot go on with a graph time of 4 s, so the run ends and the
    // block is sized to 4000. The message is no refusal here: the new time has been taken.
    program->cmdShow_Click();
    EXPECT_FALSE(running());
    EXPECT_EQ(program->blockCount, 0);
    EXPECT_EQ(program->blockSteps, 4000);
    EXPECT_EQ(program->block.blockSteps(), 4000);
    EXPECT_FALSE(program->message().isEmpty());
    // The same graph time again keeps the run going, on from the sample shown.
    program->cmdStart_Click();
    ticks(3);
    // Three ticks show sample 60. Show integrates again from that state, which becomes sample 0 of
    // the new block, while the elapsed time stays at 60 ms.
    const trindel::Sample shown = trindel::sampleAt(program->block, 1, 60);
    program->cmdShow_Click();
    EXPECT_TRUE(running());
    EXPECT_EQ(program->elapsedMs, 60);
    EXPECT_EQ(program->playIndex, 0);
    EXPECT_EQ(program->block.blockSteps(), 4000);
    const trindel::Sample first = trindel::sampleAt(program->block, 1, 0);
    // Comparing bytes demands that the state is carried over bit for bit; equality to within
    // rounding is not enough.
    EXPECT_EQ(std::memcmp(&first, &shown, sizeof first), 0);
}

TEST_F(ProgramTest, ARunawayMotionStopsTheRunWithAMessage) {
    // Friction this strong is far too stiff for the 1 ms step: the block runs off to infinity.
    field("txtArm1k")->setText("1000000");
    program->cmdStart_Click();
    EXPECT_FALSE(running());
    EXPECT_EQ(program->blockCount, 0);
    EXPECT_TRUE(program->message().contains("instabil"));
    const QImage image = arms();
    // The pivot's colour is not the background's 224, 224, 224, so something is still drawn there
    // after the failed block.
    EXPECT_EQ(QColor(image.pixel(program->pivotX, program->pivotY)), QColor(255, 224, 192));
}

TEST_F(ProgramTest, AScrollBarThatLeavesArmTwoWithoutMassStopsTheRunAtTheNextBlock) {
    // Start accepts this because the extra weight of 246 g, 0.17 m out, still gives the arm
    // inertia.
    field("txtArm2Mass")->setText("0");
    program->cmdStart_Click();
    ASSERT_TRUE(running());
    ctl<QScrollBar>("scr_m2Pos")->setValue(0);  // extra weight 2 onto its axle: no mass left
    // The first 499 ticks stay inside the block already made. Tick 500 needs a new one from the
    // changed parameters, and there the run ends.
    ticks(500);
    EXPECT_FALSE(running());
    EXPECT_EQ(program->blockCount, 0);
    EXPECT_TRUE(program->message().contains("Arm 2"));
}
