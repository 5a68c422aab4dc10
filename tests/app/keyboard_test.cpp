// The window driven from the keyboard alone: Tab between the controls, the arrow keys on the
// scroll bars, Enter in the fields and the Alt shortcuts.

#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <string_view>

#include "model/numbers.h"

#include "program_fixture.h"

class KeyboardTest : public ProgramTest {
  protected:
    void SetUp() override {
        start();
        // Keys reach the window's shortcuts only once the window system has made it the
        // focus window.
        QWindow* window = program->mainForm->windowHandle();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // A key pressed where the focus is, as the keyboard delivers it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(focus(), &event);
    }
    const char* focusName() const {
        static std::string name;
        name = focus() ? focus()->objectName().toStdString() : "(none)";
        return name.c_str();
    }
};

// Tab goes from the extra weight's field to its position's bar; the arrows move the weight
// along the arm at once.
TEST_F(KeyboardTest, TabReachesTheScrollBarsAndTheArrowsMoveTheWeights) {
    for (const auto& [field, bar] :
         {std::pair{"txtArm1m", "scr_m1Pos"}, {"txtArm2m", "scr_m2Pos"}}) {
        ctl<QWidget>(field)->setFocus(Qt::OtherFocusReason);
        ASSERT_STREQ(focusName(), field);
        press(Qt::Key_Tab);
        ASSERT_STREQ(focusName(), bar);
        const QImage before = arms();
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        EXPECT_EQ(ctl<QScrollBar>(bar)->value(), 52) << bar;
        EXPECT_NE(arms(), before) << bar;
    }
    EXPECT_DOUBLE_EQ(program->params.arm1.extraPos, 52 * 0.335 / 100);
    EXPECT_DOUBLE_EQ(program->params.arm2.extraPos, 52 * 0.34 / 100);
    press(Qt::Key_Tab);
    EXPECT_STREQ(focusName(), "txtArm2k");
}

// What a field's Enter leaves behind, to compare with leaving the field.
struct FieldOutcome {
    double angle1, angle2, rate1, rate2;
    QString message;
    QImage arms;
    QString afterDigit;  // the field after one more digit: emptied again once the entry is taken
};

class FieldEnterTest : public KeyboardTest,
                       public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
  protected:
    FieldOutcome enterOrLeave(bool enter) {
        start();
        const auto& [name, text] = GetParam();
        if (std::string_view(name).starts_with("txtDiff"))
            ctl<QCheckBox>("chk_butterfly")->click();
        type(name, Qt::Key_1, "1");  // a first digit empties the field
        field(name)->setText(text);
        if (enter) {
            type(name, Qt::Key_Return, "\r");
        } else {
            leave(name);
        }
        type(name, Qt::Key_7, "7");
        return {program->startAngle1[1], program->startAngle2[1], program->startRate1[1],
                program->startRate2[1],  program->message(),      arms(),
                field(name)->text()};
    }
};

// Good and refused values alike: Enter in a starting-value or difference field does what
// leaving it does.
TEST_P(FieldEnterTest, EnterTakesTheValueAsLeavingTheFieldDoes) {
    const FieldOutcome entered = enterOrLeave(true);
    const FieldOutcome left = enterOrLeave(false);
    EXPECT_EQ(entered.angle1, left.angle1);
    EXPECT_EQ(entered.angle2, left.angle2);
    EXPECT_EQ(entered.rate1, left.rate1);
    EXPECT_EQ(entered.rate2, left.rate2);
    EXPECT_EQ(entered.message, left.message);
    EXPECT_EQ(entered.arms, left.arms);
    EXPECT_EQ(entered.afterDigit, "7");
    EXPECT_EQ(left.afterDigit, "7");
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldEnterTest,
    ::testing::Values(std::pair{"txtArm1Pos0", "60"}, std::pair{"txtArm2Pos0", "1e400"},
                      std::pair{"txtArm1Rot0", "1e200"}, std::pair{"txtArm2Rot0", "-1.5"},
                      std::pair{"txtDiffPosArm1", "2"}, std::pair{"txtDiffRotArm2", "1e400"}),
    [](const auto& info) {
        return std::string(info.param.first) + "_" + nameOf(info.param.second);
    });

TEST_F(KeyboardTest, EnterInAStartingValueFieldTakesTheValue) {
    const QImage before = arms();
    field("txtArm1Pos0")->setText("60");
    type("txtArm1Pos0", Qt::Key_Enter, "\r", Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(program->startAngle1[1], (60 - 90) * trindel::PI / 180);
    EXPECT_NE(arms(), before);
}

TEST_F(KeyboardTest, EnterInAParameterFieldActsAsShow) {
    field("txtArm1L")->setText("300");
    field("txtArm2k")->setText("0.5");
    type("txtArm1L", Qt::Key_Return, "\r");
    EXPECT_DOUBLE_EQ(program->params.arm1.length, 0.3);
    EXPECT_DOUBLE_EQ(program->params.arm2.frictionHalf, 0.25);
    EXPECT_DOUBLE_EQ(program->metresPerPixel, (0.15 + 0.34) * 2.5 / program->viewWidth);
    EXPECT_EQ(program->message(), "");

    // Refused as "Visa" refuses it: a message, and the parameters in force kept.
    field("txtArm2Mass")->setText("-5");
    type("txtArm2Mass", Qt::Key_Return, "\r");
    EXPECT_DOUBLE_EQ(program->params.arm2.mass, 0.565);
    EXPECT_NE(program->message(), "");
    EXPECT_TRUE(program->message().contains("Massa")) << program->message().toStdString();
}

// A shortcut presses its button as a click would show it, which takes a moment.
class ShortcutTest : public KeyboardTest {
  protected:
    void alt(Qt::Key key) {
        QTest::keyClick(program->mainForm.get(), key, Qt::AltModifier);
        QTest::qWait(250);
    }
    void startIn(QSize screen) {
        start(screen);
        QWindow* window = program->mainForm->windowHandle();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    bool butterfly() const { return ctl<QCheckBox>("chk_butterfly")->isChecked(); }
};

// While paused the button reads "&Fortsätt": its Alt+F resumes, as Alt+P does, in every
// layout. Once it reads "&Paus" again, Alt+P pauses and Alt+F is "&Fjärileffekt"'s once more.
TEST_F(ShortcutTest, AltFAndAltPResumeWhilePaused) {
    for (QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(screen.width());
        startIn(screen);
        program->cmdStart_Click();
        ASSERT_TRUE(running());
        alt(Qt::Key_P);
        EXPECT_TRUE(program->paused);
        EXPECT_FALSE(running());
        EXPECT_EQ(ctl<QPushButton>("cmdPaus")->text(), "&Fortsätt");
        alt(Qt::Key_F);
        EXPECT_FALSE(program->paused);
        EXPECT_TRUE(running());
        EXPECT_FALSE(butterfly());
        EXPECT_EQ(ctl<QPushButton>("cmdPaus")->text(), "&Paus");
        alt(Qt::Key_P);
        EXPECT_TRUE(program->paused);
        alt(Qt::Key_P);
        EXPECT_FALSE(program->paused);
        EXPECT_TRUE(running());

        // Running, Alt+F switches butterfly mode on, which stops the run.
        alt(Qt::Key_F);
        EXPECT_TRUE(butterfly());
        EXPECT_FALSE(running());
        EXPECT_EQ(ctl<QCheckBox>("chk_butterfly")->text(), "&Fjärileffekt");

        // Stopped, Alt+P is "&Paus" again, which does nothing then.
        alt(Qt::Key_P);
        EXPECT_FALSE(program->paused);
        EXPECT_FALSE(running());
        EXPECT_EQ(ctl<QPushButton>("cmdPaus")->text(), "&Paus");
    }
}

// Paused, "Fjärileffekt" lends its Alt+F to "&Fortsätt" but is still there for Tab and the
// mouse.
TEST_F(ShortcutTest, ButterflyModeStaysReachableWhilePaused) {
    for (QSize screen : {QSize(800, 600), QSize(1920, 1080)}) {
        SCOPED_TRACE(screen.width());
        startIn(screen);
        auto* box = ctl<QCheckBox>("chk_butterfly");
        // With Tab: round the window until the box has the focus.
        program->cmdStart_Click();
        alt(Qt::Key_P);
        ASSERT_TRUE(program->paused);
        ctl<QWidget>("cmdPaus")->setFocus(Qt::OtherFocusReason);
        const int controls = static_cast<int>(program->mainForm->findChildren<QWidget*>().size());
        for (int i = 0; i < controls && focus() != box; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(focus(), box);
        press(Qt::Key_Space);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
        QApplication::sendEvent(box, &release);
        EXPECT_TRUE(butterfly());
        EXPECT_FALSE(program->paused);
        EXPECT_EQ(box->text(), "&Fjärileffekt");

        // With the mouse, back off.
        program->cmdStart_Click();
        alt(Qt::Key_P);
        ASSERT_TRUE(program->paused);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        EXPECT_FALSE(butterfly());
        EXPECT_FALSE(program->paused);
    }
}

// Tab stops once in each group of options, at its selected button; the arrow keys move the
// selection within the group, and the view follows.
TEST_F(KeyboardTest, TabIntoAnOptionGroupLandsOnItsSelectedButton) {
    ctl<QWidget>("cmdStop")->setFocus(Qt::OtherFocusReason);
    ASSERT_STREQ(focusName(), "cmdStop");
    const char* forward[] = {"opt_PosRel", "chk_RealTime", "chk_butterfly", "chk_trail",
                             "opt_Energy"};
    for (const char* name : forward) {
        press(Qt::Key_Tab);
        EXPECT_STREQ(focusName(), name);
    }
    press(Qt::Key_Down);
    EXPECT_STREQ(focusName(), "opt_pos_t");
    EXPECT_TRUE(ctl<QRadioButton>("opt_pos_t")->isChecked());
    EXPECT_FALSE(ctl<QWidget>("picGraph")->isHidden());

    // Back out of the group and in again: the newly selected button.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_STREQ(focusName(), "chk_trail");
    press(Qt::Key_Tab);
    EXPECT_STREQ(focusName(), "opt_pos_t");
    // Selected with the mouse: the same.
    ctl<QRadioButton>("opt_PosAbs")->click();
    ctl<QWidget>("cmdStop")->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Tab);
    EXPECT_STREQ(focusName(), "opt_PosAbs");
    press(Qt::Key_Tab);
    EXPECT_STREQ(focusName(), "chk_RealTime");
}

// In butterfly mode the arrows walk the chart options down to the distance, and the chart
// follows.
TEST_F(KeyboardTest, TheArrowsReachTheDistanceChart) {
    ctl<QAbstractButton>("chk_butterfly")->click();
    ctl<QWidget>("opt_diff_pos1")->setFocus(Qt::OtherFocusReason);
    for (const char* name : {"opt_diff_pos2", "opt_diff_w1", "opt_diff_w2", "opt_diff_dist"}) {
        press(Qt::Key_Down);
        EXPECT_STREQ(focusName(), name);
        EXPECT_TRUE(ctl<QRadioButton>(name)->isChecked()) << name;
    }
    EXPECT_FALSE(ctl<QWidget>("lblLyapunov")->isHidden());
    EXPECT_EQ(ctl<QLabel>("lbl_yAxis")->text(), "log10 avstånd (rad)");
    press(Qt::Key_Up);
    EXPECT_STREQ(focusName(), "opt_diff_w2");
    EXPECT_TRUE(ctl<QWidget>("lblLyapunov")->isHidden());
}

// "Sp&år" has a key of its own: Alt+Å ticks and unticks the trail, and nothing else happens.
TEST_F(ShortcutTest, AltARingTogglesTheTrail) {
    startIn(QSize(1024, 768));
    auto* trail = ctl<QCheckBox>("chk_trail");
    ASSERT_FALSE(trail->isChecked());
    alt(Qt::Key_Aring);
    EXPECT_TRUE(trail->isChecked());
    EXPECT_FALSE(running());
    EXPECT_FALSE(butterfly());
    alt(Qt::Key_Aring);
    EXPECT_FALSE(trail->isChecked());
}
