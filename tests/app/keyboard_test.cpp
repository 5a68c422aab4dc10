// The window driven from the keyboard alone: Tab between the controls, the arrow keys on the
// scroll bars, Enter in the fields and the Alt shortcuts.

#include <QScrollBar>

#include "program_fixture.h"

class KeyboardTest : public ProgramTest {
  protected:
    void SetUp() override {
        start();
        program->mainForm->activateWindow();
        QApplication::setActiveWindow(program->mainForm.get());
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
