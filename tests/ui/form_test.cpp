/*
 * Builds a small form from a layout and checks its controls, the handlers it runs and the helpers
 * that turn key events and captions into plain values. Each form test gets a new form and a new
 * Recorder, whose slots the form finds by control name and event. Input goes in through the
 * controls, by setter, click or sent event, and comes out as strings in the recorder's list, so an
 * expected list checks order and arguments together. The tests of typed text, key codes and
 * captions use no form.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "qtapp.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/surface.h"

using namespace trindel::ui;

// Records which handler ran, and lets a key handler empty its field the way the program's
// field-editing rule does.
class Recorder : public QObject {
    Q_OBJECT
  public:
    // One entry per handler run, in order across all the controls. Tests compare the whole list,
    // so a handler that runs unasked fails them too.
    QStringList calls;
    // Owned by the form. It stays null until the fixture has built the form, and only the key
    // handler uses it.
    QLineEdit* field = nullptr;
  public slots:
    void cmdGo_Click() { calls << "cmdGo_Click"; }
    // Code 53 is the digit 5. Clearing here, before the line edit handles the key, means the old
    // text is gone when the 5 is inserted. The typed text is put in last, so a percent sign in it
    // cannot be taken for a place marker.
    void txtA_KeyDown(int key, int shift, const QString& typed) {
        calls << QString("txtA_KeyDown %1 %2 %3").arg(key).arg(shift).arg(typed);
        if (key == 53)
            field->clear();
    }
    void txtA_LostFocus() { calls << "txtA_LostFocus"; }
    void scrA_Change() { calls << "scrA_Change"; }
    void optOne_Click() { calls << "optOne_Click"; }
    void optTwo_Click() { calls << "optTwo_Click"; }
    void opt_none_click() { calls << "opt_none_click"; }
    void chkC_Click() { calls << "chkC_Click"; }
    void timer_Timer() { calls << "timer_Timer"; }
};

// The label lblA names txtA as its partner before txtA appears in the list, so that link can be
// made only once the later control exists. A line's four numbers are its end points, not a place
// and a size.
LayoutSpec testLayout() {
    return LayoutSpec{
        "frmTest",
        "Test",
        300,
        200,
        8.0,
        {
            {"frameA", ControlKind::frame, "", "Ram", 0, 0, 150, 200},
            {"lblA", ControlKind::label, "frameA", "&Fält", 5, 20, 40, 17, 0, "txtA"},
            {"txtA", ControlKind::textBox, "frameA", " 670", 50, 20, 60, 20, WHITE},
            {"scrA", ControlKind::scrollBar, "frameA", "0", 5, 50, 100, 17},
            {"optOne", ControlKind::option, "frameA", "Ett", 5, 80, 80, 17, CHECKED},
            {"optTwo", ControlKind::option, "frameA", "Två", 5, 100, 80, 17},
            {"frameB", ControlKind::frame, "", "Ram", 150, 0, 150, 200},
            {"opt_None", ControlKind::option, "frameB", "Bara", 5, 20, 80, 17, CHECKED},
            {"optThree", ControlKind::option, "frameB", "Tre", 5, 40, 80, 17},
            {"chkC", ControlKind::checkBox, "frameB", "Kryss", 5, 60, 80, 17, CHECKED},
            {"cmdGo", ControlKind::button, "frameB", "&Kör", 5, 80, 80, 23, BOLD},
            {"pic", ControlKind::surface, "frameB", "", 5, 110, 104, 64},
            {"mark", ControlKind::line, "pic", "", 3, 4, 5, 6, 0, "", rgb(1, 2, 3)},
            {"timer", ControlKind::timer, "", "", 0, 0, 0, 0},
        },
    };
}

// The recorder is declared before the form and so destroyed after it: the form never outlives the
// object that has its handlers.
class FormTest : public ::testing::Test {
  protected:
    // The order matters: Qt needs the application before any widget, and the text box exists only
    // once the form is built.
    void SetUp() override {
        qtApp();
        form = std::make_unique<Form>(testLayout(), &recorder);
        recorder.field = form->control<QLineEdit>("txtA");
    }
    Recorder recorder;
    std::unique_ptr<Form> form;
};

TEST_F(FormTest, BuildsNamedControlsWithTheirStateAndRunsNoHandler) {
    EXPECT_EQ(form->objectName(), "frmTest");
    EXPECT_EQ(form->windowTitle(), "Test");
    EXPECT_EQ(form->size(), QSize(300, 200));
    EXPECT_EQ(form->control<QLineEdit>("txtA")->text(), " 670");
    EXPECT_TRUE(form->control<QRadioButton>("optOne")->isChecked());
    EXPECT_TRUE(form->control<QCheckBox>("chkC")->isChecked());
    EXPECT_EQ(form->control<QCheckBox>("chkC")->layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(form->control<QPushButton>("cmdGo")->font().bold());
    EXPECT_EQ(form->control<QLabel>("lblA")->buddy(), form->control<QLineEdit>("txtA"));
    auto* mark = form->control<LineControl>("mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->property("x1").toInt(), 3);
    EXPECT_EQ(mark->property("y2").toInt(), 6);
    // A line drawn on a surface belongs to the inner canvas, not to the surface widget that frames
    // it.
    EXPECT_EQ(mark->parent(), form->control<DrawingSurface>("pic")->canvas());
    EXPECT_EQ(form->timer(), form->control<QTimer>("timer"));
    // Both optOne, opt_None and chkC start checked and have a click handler, so a form that
    // reported its own initial settings would show up here.
    EXPECT_TRUE(recorder.calls.isEmpty());
}

// The box starts with " 670". The 5 makes the handler empty it, and the key then leaves "5"; A has
// code 65, clears nothing and gives "5A".
TEST_F(FormTest, KeyDownRunsBeforeTheKeyReachesTheText) {
    QLineEdit* box = form->control<QLineEdit>("txtA");
    QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    QApplication::sendEvent(box, &five);
    EXPECT_EQ(box->text(), "5");
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
    QApplication::sendEvent(box, &letter);
    EXPECT_EQ(box->text(), "5A");
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b");
    QApplication::sendEvent(box, &back);
    EXPECT_EQ(box->text(), "5");
    // Backspace has code 0 and types nothing, although its event carries "\b", so the last entry
    // ends in a space.
    EXPECT_EQ(recorder.calls,
              QStringList({"txtA_KeyDown 53 0 5", "txtA_KeyDown 65 1 A", "txtA_KeyDown 0 0 "}));
}

// What each key would put into a line edit, as the line edit itself shows it.
TEST(TypedText, IsWhatTheKeyTypesIntoALineEdit) {
    qtApp();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // The text the key event carries, which is not always text that gets typed: Return carries
        // "\r", which a line edit does not insert.
        QString text;
    } cases[] = {
        {Qt::Key_5, Qt::NoModifier, "5"},
        {Qt::Key_5, Qt::KeypadModifier, "5"},
        {Qt::Key_Period, Qt::NoModifier, "."},
        {Qt::Key_Comma, Qt::NoModifier, ","},
        {Qt::Key_Plus, Qt::ShiftModifier, "+"},
        {Qt::Key(0x2212), Qt::NoModifier, QString(QChar(0x2212))},
        {Qt::Key_A, Qt::ShiftModifier, "A"},
        {Qt::Key_Aring, Qt::NoModifier, "\u00e5"},
        {Qt::Key_Space, Qt::NoModifier, " "},
        {Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "\u20ac"},  // AltGr as Ctrl+Alt
        {Qt::Key_Backspace, Qt::NoModifier, "\b"},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f"},
        {Qt::Key_Return, Qt::NoModifier, "\r"},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b"},
        {Qt::Key_Left, Qt::NoModifier, ""},
        {Qt::Key_A, Qt::ControlModifier, "\x01"},
        {Qt::Key_V, Qt::ControlModifier, "v"},
        {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, "V"},
    };
    // No expected text is listed: a real line edit gives the answer. A new box for each key keeps
    // one key's text out of the next comparison, and typedText reads an event that has not been
    // delivered.
    for (const auto& c : cases) {
        QLineEdit box;
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        QKeyEvent copy(QEvent::KeyPress, c.key, c.modifiers, c.text);
        QApplication::sendEvent(&box, &copy);
        EXPECT_EQ(typedText(event), box.text()) << c.key;
    }
}

// The keypad modifier picks between two codes for the same key: 0 is 48 in the main row and 96 on
// the keypad, minus 189 and 109. Keys without a code give 0. The events carry no text, so the code
// must come from key and modifiers alone.
TEST(KeyCodes, MapQtKeysToTheCodesTheFieldsTest) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {Qt::Key_0, Qt::NoModifier, 48},          {Qt::Key_9, Qt::NoModifier, 57},
        {Qt::Key_0, Qt::KeypadModifier, 96},      {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_Minus, Qt::KeypadModifier, 109}, {Qt::Key_Minus, Qt::NoModifier, 189},
        {Qt::Key_Period, Qt::NoModifier, 190},    {Qt::Key_Period, Qt::KeypadModifier, 110},
        {Qt::Key_A, Qt::NoModifier, 65},          {Qt::Key_QuoteLeft, Qt::NoModifier, 0},
        {Qt::Key_onehalf, Qt::ShiftModifier, 0},  {Qt::Key_F5, Qt::NoModifier, 0},
        {Qt::Key_Return, Qt::NoModifier, 13},     {Qt::Key_Enter, Qt::KeypadModifier, 13},
    };
    for (const Case& c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(keyCodeOf(event), c.code) << c.key;
    }
}

TEST_F(FormTest, ScrollBarChangeRunsInsideTheSetterOnlyWhenTheValueChanges) {
    auto* bar = form->control<QScrollBar>("scrA");
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    bar->setValue(50);
    // No events are processed in between, so the handler must have run before setValue returned.
    EXPECT_EQ(recorder.calls, QStringList({"scrA_Change"}));
    bar->setValue(50);
    EXPECT_EQ(recorder.calls.size(), 1);
}

// Selecting optTwo from code counts as a click, while optOne, which loses its mark, reports
// nothing.
TEST_F(FormTest, OptionsAreExclusivePerContainerAndReportBecomingSelected) {
    form->control<QRadioButton>("optTwo")->setChecked(true);
    EXPECT_FALSE(form->control<QRadioButton>("optOne")->isChecked());
    EXPECT_TRUE(form->control<QRadioButton>("opt_None")->isChecked());  // other frame
    // This takes the mark from opt_None, which starts checked, so that the next click selects it
    // anew and is reported.
    form->control<QRadioButton>("optThree")->click();
    form->control<QRadioButton>("opt_None")->click();
    // opt_None's handler is the lower-case opt_none_click; optThree has none.
    EXPECT_EQ(recorder.calls, QStringList({"optTwo_Click", "opt_none_click"}));
}

TEST_F(FormTest, ClicksLostFocusAndTimerAreForwarded) {
    form->control<QPushButton>("cmdGo")->click();
    // Unlike an option, a check box reports the click that clears it.
    form->control<QCheckBox>("chkC")->click();
    EXPECT_FALSE(form->control<QCheckBox>("chkC")->isChecked());
    // Losing the focus because another window becomes active must not run the handler. Only the
    // second event, with the Tab reason, gives the single txtA_LostFocus in the list.
    QFocusEvent toOtherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(form->control<QLineEdit>("txtA"), &toOtherWindow);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(form->control<QLineEdit>("txtA"), &out);
    // Emits the timer's signal by name, so the test neither starts the timer nor waits for it.
    QMetaObject::invokeMethod(form->timer(), "timeout");
    EXPECT_EQ(recorder.calls,
              QStringList({"cmdGo_Click", "chkC_Click", "txtA_LostFocus", "timer_Timer"}));
}

#include "form_test.moc"

// A single ampersand before a character goes, a doubled one becomes one, and one at the very end
// stays. Runs of spaces shrink to one, and outer spaces and a final colon are dropped.
TEST(PlainCaption, IsTheCaptionAsItIsSpoken) {
    const std::pair<const char*, const char*> cases[] = {
        {"&GrafTid (s)", "GrafTid (s)"},
        {"St&opp", "Stopp"},
        {"R&&D", "R&D"},
        {"Diff. i  rotation (grad/s):", "Diff. i rotation (grad/s)"},
        {"Arm &1 ", "Arm 1"},
        {"trailing &", "trailing &"},
        {"", ""},
    };
    for (const auto& [caption, spoken] : cases)
        EXPECT_EQ(plainCaption(QString::fromUtf8(caption)), QString::fromUtf8(spoken)) << caption;
}
