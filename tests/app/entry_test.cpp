// Parameter entry: when an edited field takes effect, which keys empty a field, what
// "Standard" puts back, and what a refresh recomputes.

#include <QClipboard>
#include <QKeySequence>

#include <algorithm>
#include <cmath>
#include <string>

#include "model/energy.h"
#include "model/numbers.h"
#include "program_fixture.h"

using trindel::PI;
using trindel::ui::DrawingSurface;

namespace {

constexpr double DEG = PI / 180;

bool operator==(const trindel::ArmParams& a, const trindel::ArmParams& b) {
    return a.length == b.length && a.width == b.width && a.halfLength == b.halfLength &&
           a.mass == b.mass && a.extraMass == b.extraMass && a.extraPos == b.extraPos &&
           a.frictionHalf == b.frictionHalf;
}

bool sameParameters(const trindel::ModelParams& a, const trindel::ModelParams& b) {
    return a.arm1 == b.arm1 && a.arm2 == b.arm2 && a.counterMass == b.counterMass &&
           a.graphTime == b.graphTime && a.lastGraphTime == b.lastGraphTime;
}

std::string fieldName(const ::testing::TestParamInfo<const char*>& info) {
    return info.param;
}

}  // namespace

using EntryTest = ProgramTest;

// ----------------------------------------------------------------------------------------------
// Leaving a field

// A refresh reads the starting angles, so an angle typed but not yet taken shows whether
// leaving another field refreshed.
class ParameterFieldTest : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ParameterFieldTest, LeavingItRefreshesNothing) {
    const QImage before = arms();
    const double angle = program->startAngle1[1];
    const QString ek1 = ctl<QLabel>("lblEk1")->text();
    const trindel::ModelParams params = program->params;
    field("txtArm1Pos0")->setText("0");
    field(GetParam())->setText("3");
    leave(GetParam());
    EXPECT_TRUE(sameParameters(program->params, params));
    EXPECT_EQ(program->startAngle1[1], angle);
    EXPECT_EQ(arms(), before);
    EXPECT_EQ(ctl<QLabel>("lblEk1")->text(), ek1);
    // Friction is read by the next refresh, not by leaving its field.
    leave("txtArm1Pos0");
    EXPECT_EQ(program->params.arm1.frictionHalf, GetParam() == std::string("txtArm1k") ? 1.5 : 0);
    EXPECT_EQ(program->params.arm2.frictionHalf, GetParam() == std::string("txtArm2k") ? 1.5 : 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, ParameterFieldTest,
                         ::testing::Values("txtArm1L", "txtArm1W", "txtArm1Mass", "txtArm1m",
                                           "txtArm1k", "txtArm1bigM", "txtGraphTime", "txtArm2L",
                                           "txtArm2W", "txtArm2Mass", "txtArm2m", "txtArm2k"),
                         fieldName);

struct RefreshingCase {
    const char* field;
    bool paused;
};

class RefreshingFieldTest : public ProgramTest,
                            public ::testing::WithParamInterface<RefreshingCase> {};

TEST_P(RefreshingFieldTest, LeavingItRefreshes) {
    if (GetParam().paused) {
        program->cmdStart_Click();
        ticks(40);
        program->cmdPaus_Click();
    }
    const QImage before = arms();
    field("txtArm1Pos0")->setText("0");
    leave(GetParam().field);
    EXPECT_DOUBLE_EQ(program->startAngle1[1], -90 * DEG);
    EXPECT_NE(arms(), before);
    // Arm 1 hangs straight down from the axle: the column under the pivot is drawn for a
    // good way below it.
    const QImage image = arms();
    const QColor background(224, 224, 224);
    int below = 0;
    for (int y = program->pivotY + 5; y < program->pivotY + 40; ++y)
        below += QColor(image.pixel(program->pivotX, y)) != background;
    EXPECT_EQ(below, 35);
    EXPECT_EQ(program->paused, GetParam().paused);
}

INSTANTIATE_TEST_SUITE_P(Fields, RefreshingFieldTest, ::testing::ValuesIn([] {
                             std::vector<RefreshingCase> cases;
                             for (const char* f :
                                  {"txtArm1Pos0", "txtArm2Pos0", "txtArm1Rot0", "txtArm2Rot0",
                                   "txtDiffPosArm1", "txtDiffPosArm2", "txtDiffRotArm1",
                                   "txtDiffRotArm2"}) {
                                 cases.push_back({f, false});
                                 cases.push_back({f, true});
                             }
                             return cases;
                         }()),
                         [](const ::testing::TestParamInfo<RefreshingCase>& info) {
                             return std::string(info.param.field) +
                                    (info.param.paused ? "_paused" : "_stopped");
                         });

TEST_F(EntryTest, ArmTwosAngleIsTakenRelativeToArmOnesAngleOfTheSameRead) {
    field("txtArm1Pos0")->setText("10");
    field("txtArm2Pos0")->setText("70");
    leave("txtArm2Pos0");
    EXPECT_DOUBLE_EQ(program->startAngle1[1], (10 - 90) * DEG);
    EXPECT_DOUBLE_EQ(program->startAngle2[1], (70 - 90) * DEG - (10 - 90) * DEG);

    field("txtArm1Pos0")->setText("25");
    field("txtArm2Pos0")->setText("-35");
    program->cmdStart_Click();
    EXPECT_DOUBLE_EQ(program->block.angle1(1, 0), (25 - 90) * DEG);
    EXPECT_DOUBLE_EQ(program->block.angle2(1, 0), (-35 - 90) * DEG - (25 - 90) * DEG);
}

TEST_F(EntryTest, StandardPutsBothScrollBarsBackToTheMiddle) {
    ctl<QScrollBar>("scr_m1Pos")->setValue(80);
    ctl<QScrollBar>("scr_m2Pos")->setValue(15);
    ASSERT_DOUBLE_EQ(program->params.arm2.extraPos, 0.15 * 0.34);
    program->cmdDefault_Click();
    EXPECT_EQ(ctl<QScrollBar>("scr_m1Pos")->value(), 50);
    EXPECT_EQ(ctl<QScrollBar>("scr_m2Pos")->value(), 50);
    EXPECT_DOUBLE_EQ(program->params.arm1.extraPos, 0.5 * 0.335);
    EXPECT_DOUBLE_EQ(program->params.arm2.extraPos, 0.5 * 0.34);
}

// ----------------------------------------------------------------------------------------------
// Keys

// A character as its key types it into the focused field ("\b" is Backspace).
QKeyEvent keyTyping(QChar c, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Qt::Key key = Qt::Key(c.toUpper().unicode());
    if (c == u'\b')
        key = Qt::Key_Backspace;
    return QKeyEvent(QEvent::KeyPress, key, modifiers, QString(c));
}

// The first character typed ends the first key: one that starts a number replaces the text
// shown, any other is typed where the cursor is, and after it every key types as usual.
TEST_F(EntryTest, TheFirstCharacterTypedDecidesWhetherTheTextIsReplaced) {
    const QString minus(QChar(0x2212));
    const struct {
        QString keys;
        bool replaces;
    } cases[] = {
        {"5", true},   {"50", true},        {"-60", true}, {minus + "60", true},
        {"+5", true},  {".5", true},        {",5", true},  {"0.25", true},
        {"5-5", true}, {"." + minus, true}, {"a5", false}, {"e5", false},
        {" 5", false}, {"\u00e55", false},  {"x-", false}, {"/2", false},
    };
    for (QSize screen : {QSize(800, 600), QSize(1920, 1080)}) {
        start(screen);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << screen.width() << ": " << c.keys.toStdString());
            field("txtArm1L")->setText(" 670");
            leave("txtArm1L");
            for (QChar k : c.keys) {
                QKeyEvent event = keyTyping(k);
                QApplication::sendEvent(field("txtArm1L"), &event);
            }
            EXPECT_EQ(field("txtArm1L")->text(), c.replaces ? c.keys : " 670" + c.keys);
            EXPECT_TRUE(program->fieldEditing);
        }
    }
}

TEST_F(EntryTest, TheFirstKeyIsTheFirstOfEachVisitAndOfNoOtherKey) {
    // The keypad's digits start a number as the others do.
    field("txtArm2L")->setText(" 680");
    QKeyEvent keypadFive = keyTyping(u'5', Qt::KeypadModifier);
    QApplication::sendEvent(field("txtArm2L"), &keypadFive);
    EXPECT_EQ(field("txtArm2L")->text(), "5");
    // Leaving the field ends the visit: the next visit's first digit replaces again.
    leave("txtArm2L");
    QKeyEvent six = keyTyping(u'6');
    QApplication::sendEvent(field("txtArm2L"), &six);
    EXPECT_EQ(field("txtArm2L")->text(), "6");

    // Keys that type nothing leave the first key to come.
    field("txtArm2W")->setText(" 70");
    leave("txtArm2W");
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_Shift, Qt::Key_F5}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(field("txtArm2W"), &event);
    }
    EXPECT_FALSE(program->fieldEditing);
    QKeyEvent nine = keyTyping(u'9');
    QApplication::sendEvent(field("txtArm2W"), &nine);
    EXPECT_EQ(field("txtArm2W")->text(), "9");

    // A deletion is an edit of the text shown: what is typed after it is added to it.
    field("txtArm2W")->setText(" 70");
    leave("txtArm2W");
    for (QChar k : QString("\b5")) {
        QKeyEvent event = keyTyping(k);
        QApplication::sendEvent(field("txtArm2W"), &event);
    }
    EXPECT_EQ(field("txtArm2W")->text(), " 75");
}

// ".5", ",5" and a typographic minus are the numbers they show, typed, pasted or set.
TEST_F(EntryTest, APointOrAMinusTypedFirstIsTheNumberTaken) {
    const QString minus(QChar(0x2212));
    const auto typeInto = [this](const char* name, const QString& keys) {
        for (QChar k : keys) {
            QKeyEvent event = keyTyping(k);
            QApplication::sendEvent(field(name), &event);
        }
        leave(name);
    };
    typeInto("txtArm1Rot0", ".5");
    EXPECT_EQ(field("txtArm1Rot0")->text(), ".5");
    EXPECT_DOUBLE_EQ(program->startRate1[1], 0.5 * 2 * PI);
    typeInto("txtArm2Rot0", ",5");
    EXPECT_DOUBLE_EQ(program->startRate2[1], 0.5 * 2 * PI);
    typeInto("txtArm1Pos0", minus + "60");
    EXPECT_DOUBLE_EQ(program->startAngle1[1], (-60 - 90) * DEG);
    EXPECT_TRUE(program->message().isEmpty()) << program->message().toStdString();

    // Pasted over the whole text.
    QApplication::clipboard()->setText(minus + "60");
    for (QKeySequence::StandardKey key : {QKeySequence::SelectAll, QKeySequence::Paste}) {
        const QKeyCombination combination = QKeySequence(key)[0];
        QKeyEvent event(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        QApplication::sendEvent(field("txtArm2Pos0"), &event);
    }
    EXPECT_EQ(field("txtArm2Pos0")->text(), minus + "60");
    // What is typed after a paste stays with it.
    typeInto("txtArm2Pos0", "5");
    EXPECT_EQ(field("txtArm2Pos0")->text(), minus + "605");
    EXPECT_DOUBLE_EQ(program->startAngle2[1] + program->startAngle1[1], (-605 - 90) * DEG);

    // Set by the program, or by another tool writing the field.
    field("txtArm1Rot0")->setText(",25");
    leave("txtArm1Rot0");
    EXPECT_DOUBLE_EQ(program->startRate1[1], 0.25 * 2 * PI);
    field("txtArm1L")->setText(".5e3");
    program->cmdShow_Click();
    EXPECT_DOUBLE_EQ(program->params.arm1.length, 0.5);
}

// ----------------------------------------------------------------------------------------------
// Refresh

TEST_F(EntryTest, ARefreshClearsTheChartArea) {
    select("opt_pos_t");
    program->cmdStart_Click();
    ticks(30);
    ASSERT_GT(colouredPixels(chart()), 0);
    leave("txtArm1Rot0");
    EXPECT_EQ(colouredPixels(chart()), 0);
}

TEST_F(EntryTest, ARefreshScalesTheBarsByTheNewStartsEnergies) {
    // The lowest energy the arms can have: the counterweight end straight down, or arm 2's
    // axle straight down with extra weight 2 straight below it.
    const trindel::ModelParams& p = program->params;
    const double g = 9.8;
    const double low =
        std::min(-(p.arm1.extraPos * p.arm1.extraMass + p.counterMass * p.arm1.halfLength) * g,
                 (-p.arm2.extraPos - p.arm1.halfLength) * p.arm2.extraMass * g -
                     p.arm1.halfLength * p.arm2.mass * g);
    const double highBefore = program->energyMax;
    field("txtArm1Rot0")->setText("1.5");
    field("txtArm2Pos0")->setText("180");
    leave("txtArm1Rot0");
    const double a1 = (40 - 90) * DEG, a2 = (180 - 90) * DEG - a1;
    const trindel::EnergySet e = trindel::computeEnergies(program->coefficients, program->params,
                                                          a1, a2, 1.5 * 2 * PI, 0.3 * 2 * PI);
    // The top of the scale lies as far above the new start's total as the lowest energy lies
    // below zero.
    EXPECT_DOUBLE_EQ(program->energyMin, low);
    EXPECT_NEAR(program->energyMax, e.Etot - 2 * low, 1e-12);
    ASSERT_GT(program->energyMax - highBefore, 1.0);
    const int bottom = ctl<DrawingSurface>("picEnergy")->scaleHeight();
    double top = e.Etot - 2 * low;
    const int y0 = trindel::pix(bottom, 0, low, top, 0.0);
    const int v = trindel::pix(bottom, 0, low, top, e.Etot);
    EXPECT_EQ(ctl<QWidget>("box_Etot")->y(), std::min(v, y0));
    EXPECT_EQ(ctl<QWidget>("box_Etot")->height(), std::abs(v - y0));
    EXPECT_EQ(ctl<trindel::ui::LineControl>("xAxis")->y1(), y0);
}
