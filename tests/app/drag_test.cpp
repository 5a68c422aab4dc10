// Dragging the arms into place with the mouse: real mouse events on the arms view, at places
// worked out here from the arms' lengths, widths and angles, in every layout and at device
// pixel ratios 1 and 2.

#include <QAccessible>
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <cstring>

#include "program_fixture.h"

namespace {

using trindel::PI;
using trindel::ui::DrawingSurface;

struct DragCase {
    QSize screen;
    qreal ratio;
    const char* name;
};
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

// The arms' sizes as "Standard" gives them, in metres.
constexpr double H1 = 0.670 / 2, H2 = 0.680 / 2, W1 = 0.075;

// A field's angle text: degrees with one decimal, brought into -180 < d <= 180, a blank
// before it unless it is negative.
QString angleText(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d > 180)
        d -= 360;
    if (d <= -180)
        d += 360;
    const double tenths = std::nearbyint(d * 10);
    const QString digits = QString::number(std::fabs(tenths) / 10, 'f', 1);
    return (tenths < 0 ? "-" : " ") + digits;
}

// The model's angle for an angle in degrees from the plumb line.
double modelAngle(double degrees) {
    return (degrees - 90) * PI / 180;
}

class DragTest : public ProgramTest, public ::testing::WithParamInterface<DragCase> {
  protected:
    void SetUp() override { open(); }
    void open() {
        start(GetParam().screen);
        if (GetParam().ratio != 1) {
            for (DrawingSurface* s : program->mainForm->findChildren<DrawingSurface*>())
                s->setRatioOverride(GetParam().ratio);
            QCoreApplication::sendPostedEvents();
        }
    }

    DrawingSurface* view() const { return ctl<DrawingSurface>("picTrindel"); }
    QWidget* canvas() const { return view()->canvas(); }

    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, canvas()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &event);
    }
    void press(QPointF at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void moveTo(QPointF at, Qt::MouseButtons held = Qt::LeftButton) {
        send(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void release(QPointF at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, {}); }
    // Press, one move on the way and the move to the end, release there.
    void drag(QPointF from, QPointF to) {
        press(from);
        moveTo((from + to) / 2);
        moveTo(to);
        release(to);
    }
    Qt::CursorShape pointer() const { return canvas()->cursor().shape(); }

    // The view's geometry, from its size and the arms' lengths.
    double scale() const { return (H1 + H2) * 2.5 / view()->scaleWidth(); }
    QPointF pivot() const {
        return {double(view()->scaleWidth() / 2), double(view()->scaleHeight() / 2)};
    }
    // `metres` from `from` in direction `angle` (y up on the screen).
    QPointF along(QPointF from, double metres, double angle) const {
        return from + QPointF(metres * std::cos(angle), -metres * std::sin(angle)) / scale();
    }
    // Arm 2's axle where the view draws it: half an arm width inside arm 1's far end, in
    // whole pixels.
    QPointF axle2(double a1) const {
        const double r = (H1 - W1 / 2) / scale();
        return pivot() +
               QPointF(-std::nearbyint(r * std::cos(a1)), std::nearbyint(r * std::sin(a1)));
    }
    // (at) turned by `degrees` about (centre), counterclockwise on the screen.
    static QPointF turned(QPointF at, QPointF centre, double degrees) {
        const double r = degrees * PI / 180, c = std::cos(r), s = std::sin(r);
        const QPointF d = at - centre;
        return centre + QPointF(d.x() * c + d.y() * s, -d.x() * s + d.y() * c);
    }
    // A point on arm 1 between its axle and extra weight, and one near arm 2's tip.
    QPointF onArm1(double a1) const { return along(pivot(), 0.3 * H1, a1); }
    QPointF onArm2(double a1, double a) const { return along(axle2(a1), 0.8 * H2, a); }

    void expectAngles(const QString& arm1, const QString& arm2) const {
        EXPECT_EQ(field("txtArm1Pos0")->text(), arm1);
        EXPECT_EQ(field("txtArm2Pos0")->text(), arm2);
        // The angles in force are those the fields show, read as any field is.
        const double a1 = modelAngle(arm1.toDouble());
        EXPECT_TRUE(trindel::sameBits(program->startAngle1[1], a1));
        EXPECT_TRUE(trindel::sameBits(program->startAngle2[1], modelAngle(arm2.toDouble()) - a1));
    }
};

const double START_A1 = modelAngle(40), START_A = modelAngle(-20);

TEST_P(DragTest, ArmOneTurnsAboutItsAxleAndArmTwoKeepsItsDirection) {
    for (double degrees : {30.0, 150.0, -75.3}) {
        SCOPED_TRACE(degrees);
        open();
        const QImage before = arms();
        const QPointF from = onArm1(START_A1);
        drag(from, turned(from, pivot(), degrees));
        expectAngles(angleText(40 + degrees), "-20");
        EXPECT_NE(arms(), before);
        EXPECT_EQ(program->blockCount, 0);
    }
}

TEST_P(DragTest, ArmTwoTurnsAboutItsOwnAxleAndArmOneStays) {
    for (double degrees : {-45.0, 170.2}) {
        SCOPED_TRACE(degrees);
        open();
        const QPointF from = onArm2(START_A1, START_A);
        drag(from, turned(from, axle2(START_A1), degrees));
        expectAngles(" 40", angleText(-20 + degrees));
    }
}

// A screen reader is told where the dragged arms are, in the whole degrees of the fields.
TEST_P(DragTest, TheArmsViewSaysWhereTheDraggedArmsAre) {
    const auto spoken = [this] {
        return QAccessible::queryAccessibleInterface(view())->text(QAccessible::Description);
    };
    const auto fromFields = [this] {
        const auto degrees = [this](const char* name) {
            const long d = std::lround(field(name)->text().toDouble());
            return d < 0 ? QString::fromUtf8("\u2212%1°").arg(-d) : QString::fromUtf8("%1°").arg(d);
        };
        return QStringLiteral("Arm 1 %1, arm 2 %2")
            .arg(degrees("txtArm1Pos0"), degrees("txtArm2Pos0"));
    };
    const QPointF from1 = onArm1(START_A1);
    drag(from1, turned(from1, pivot(), 33.3));
    ASSERT_NE(field("txtArm1Pos0")->text(), " 40");
    EXPECT_EQ(spoken(), fromFields());

    const double a1 = modelAngle(field("txtArm1Pos0")->text().toDouble());
    const QPointF from2 = onArm2(a1, START_A);
    drag(from2, turned(from2, axle2(a1), -61.6));
    ASSERT_NE(field("txtArm2Pos0")->text(), "-20");
    EXPECT_EQ(spoken(), fromFields());
}

// Arm 2's axle lies on both arms: arm 2, drawn on top, is the one taken.
TEST_P(DragTest, WhereTheArmsOverlapArmTwoIsTaken) {
    const QPointF axle = axle2(START_A1);
    const QPointF from = axle + (onArm2(START_A1, START_A) - axle) * 0.05;
    drag(from, turned(from, axle, 60));
    expectAngles(" 40", angleText(40));
}

TEST_P(DragTest, APressOffTheArmsChangesNothing) {
    const QImage before = arms();
    const double a1 = program->startAngle1[1], a2 = program->startAngle2[1];
    for (QPointF from : {QPointF(5, 5), pivot() + QPointF(0, view()->scaleHeight() / 2.0 - 3),
                         along(pivot(), -0.8 * H1, START_A1 + PI / 2)}) {
        drag(from, QPointF(15, 15));
        EXPECT_EQ(pointer(), Qt::ArrowCursor);
    }
    EXPECT_EQ(field("txtArm1Pos0")->text(), " 40");
    EXPECT_EQ(field("txtArm2Pos0")->text(), "-20");
    EXPECT_TRUE(trindel::sameBits(program->startAngle1[1], a1));
    EXPECT_TRUE(trindel::sameBits(program->startAngle2[1], a2));
    EXPECT_EQ(arms(), before);
}

// Only the left button drags: the right and middle buttons neither grab an arm nor end a
// paused run.
TEST_P(DragTest, OnlyTheLeftButtonDrags) {
    const QImage before = arms();
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(int(button));
        const QPointF from = onArm1(START_A1), to = turned(from, pivot(), 50);
        send(QEvent::MouseButtonPress, from, button, button);
        EXPECT_NE(pointer(), Qt::ClosedHandCursor);
        moveTo(to, button);
        moveTo(to, button | Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, button, {});
        expectAngles(" 40", "-20");
        EXPECT_EQ(arms(), before);
    }

    program->cmdStart_Click();
    ticks(37);
    program->cmdPaus_Click();
    const double a1 = program->block.angle1(1, program->playIndex);
    const QPointF from = onArm1(a1);
    send(QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, from, Qt::RightButton, {});
    EXPECT_TRUE(program->paused);
    EXPECT_EQ(program->blockCount, 1);
    expectAngles(" 40", "-20");
}

// During a drag, a move that holds no button (one the window system makes up when what lies
// under a still pointer changes) leaves the arm where it is; the next real move goes on.
TEST_P(DragTest, AMoveWithNoButtonHeldDoesNotTurnTheArm) {
    const QPointF from = onArm1(START_A1);
    press(from);
    moveTo(turned(from, pivot(), 70), {});
    expectAngles(" 40", "-20");
    const QPointF to = turned(from, pivot(), 20);
    moveTo(to);
    release(to);
    expectAngles(angleText(60), "-20");
}

TEST_P(DragTest, WhileARunPlaysThePointerDoesNothing) {
    program->cmdStart_Click();
    ticks(10);
    const double a1 = program->block.angle1(1, program->playIndex);
    const QImage shown = arms();
    const QPointF from = onArm1(a1);
    moveTo(from, {});
    EXPECT_EQ(pointer(), Qt::ArrowCursor);
    drag(from, turned(from, pivot(), 40));
    EXPECT_TRUE(running());
    EXPECT_EQ(program->blockCount, 1);
    EXPECT_EQ(program->playIndex, 10 * program->samplesPerTick);
    EXPECT_EQ(field("txtArm1Pos0")->text(), " 40");
    EXPECT_EQ(field("txtArm2Pos0")->text(), "-20");
    EXPECT_EQ(arms(), shown);
}

// The run ends as Stop ends it, from the angles the paused view shows; the rates stay as
// typed, and the drag goes on from there.
TEST_P(DragTest, WhilePausedAPressEndsTheRunAtTheAnglesShown) {
    program->cmdStart_Click();
    ticks(37);
    program->cmdPaus_Click();
    const double a1 = program->block.angle1(1, program->playIndex);
    const double a = a1 + program->block.angle2(1, program->playIndex);
    const QString shown1 = angleText(a1 * 180 / PI + 90), shown2 = angleText(a * 180 / PI + 90);

    const QPointF from = onArm2(a1, a);
    moveTo(from, {});
    EXPECT_EQ(pointer(), Qt::OpenHandCursor);
    press(from);
    EXPECT_FALSE(program->paused);
    EXPECT_EQ(program->blockCount, 0);
    EXPECT_FALSE(running());
    EXPECT_EQ(caption(), "Trindeln");
    EXPECT_EQ(ctl<QPushButton>("cmdPaus")->text(), "&Paus");
    expectAngles(shown1, shown2);
    EXPECT_EQ(field("txtArm1Rot0")->text(), "-0.3");
    EXPECT_EQ(field("txtArm2Rot0")->text(), "0.3");
    EXPECT_TRUE(trindel::sameBits(program->startRate1[1], -0.3 * 2 * PI));
    EXPECT_TRUE(trindel::sameBits(program->startRate2[1], 0.3 * 2 * PI));

    // Arm 2 turns about its axle where the paused arm 1 put it.
    const QPointF axle = axle2(modelAngle(shown1.toDouble()));
    const QPointF to = turned(from, axle, 25);
    moveTo(to);
    release(to);
    expectAngles(shown1, angleText(shown2.toDouble() + 25));
}

// The drag ends in the field: typing what it shows and leaving the field gives the same view
// and the same energies, to the bit.
TEST_P(DragTest, TheDraggedAngleIsTheOneTypedIn) {
    struct Case {
        const char* field;
        double degrees;
    };
    for (const Case c : {Case{"txtArm1Pos0", 123.4}, Case{"txtArm2Pos0", -61.7}}) {
        SCOPED_TRACE(c.field);
        open();
        const bool arm1 = std::strcmp(c.field, "txtArm1Pos0") == 0;
        const QPointF from = arm1 ? onArm1(START_A1) : onArm2(START_A1, START_A);
        drag(from, turned(from, arm1 ? pivot() : axle2(START_A1), c.degrees));
        const QString text = field(c.field)->text();
        const QImage dragged = arms();
        const trindel::EnergySet energies = program->energies;
        const double a1 = program->startAngle1[1], a2 = program->startAngle2[1];

        open();
        for (QChar ch : text.trimmed()) {
            const Qt::Key key = ch == '-'   ? Qt::Key_Minus
                                : ch == '.' ? Qt::Key_Period
                                : ch == ' ' ? Qt::Key_Space
                                            : Qt::Key(Qt::Key_0 + ch.digitValue());
            type(c.field, key, QString(ch));
        }
        leave(c.field);
        ASSERT_EQ(field(c.field)->text().trimmed(), text.trimmed());
        EXPECT_EQ(arms(), dragged);
        EXPECT_TRUE(trindel::sameBits(program->energies, energies));
        EXPECT_TRUE(trindel::sameBits(program->startAngle1[1], a1));
        EXPECT_TRUE(trindel::sameBits(program->startAngle2[1], a2));
    }
}

// An open hand over an arm, a closed one while dragging, the arrow elsewhere.
TEST_P(DragTest, ThePointerShowsWhatCanBeGrabbed) {
    const QPointF arm = onArm1(START_A1);
    moveTo(QPointF(5, 5), {});
    EXPECT_EQ(pointer(), Qt::ArrowCursor);
    moveTo(arm, {});
    EXPECT_EQ(pointer(), Qt::OpenHandCursor);
    press(arm);
    EXPECT_EQ(pointer(), Qt::ClosedHandCursor);
    const QPointF to = turned(arm, pivot(), 20);
    moveTo(to);
    EXPECT_EQ(pointer(), Qt::ClosedHandCursor);
    release(to);
    EXPECT_EQ(pointer(), Qt::OpenHandCursor);  // the arm went along with the pointer
    moveTo(onArm2(modelAngle(60), START_A), {});
    EXPECT_EQ(pointer(), Qt::OpenHandCursor);
    moveTo(QPointF(5, 5), {});
    EXPECT_EQ(pointer(), Qt::ArrowCursor);

    // A run that starts or resumes under an open hand turns it back into the arrow.
    moveTo(onArm1(modelAngle(60)), {});
    ASSERT_EQ(pointer(), Qt::OpenHandCursor);
    program->cmdStart_Click();
    EXPECT_EQ(pointer(), Qt::ArrowCursor);
    program->cmdPaus_Click();
    moveTo(onArm1(program->block.angle1(1, program->playIndex)), {});
    ASSERT_EQ(pointer(), Qt::OpenHandCursor);
    program->cmdPaus_Click();
    EXPECT_EQ(pointer(), Qt::ArrowCursor);
}

// The view follows the pointer at most once a tick: a move right after another waits for the
// tick, then shows where the pointer went last.
TEST_P(DragTest, TheViewFollowsAtMostOncePerTick) {
    const QPointF from = onArm1(START_A1);
    press(from);
    moveTo(turned(from, pivot(), 10));
    EXPECT_EQ(field("txtArm1Pos0")->text(), angleText(50));
    const QImage first = arms();
    moveTo(turned(from, pivot(), 20));
    moveTo(turned(from, pivot(), 30));
    EXPECT_EQ(field("txtArm1Pos0")->text(), angleText(50));
    EXPECT_EQ(arms(), first);
    // The tick runs out in the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return field("txtArm1Pos0")->text() == angleText(70); }));
    EXPECT_NE(arms(), first);
    release(turned(from, pivot(), 30));
    expectAngles(angleText(70), "-20");
}

// In butterfly mode copy 2 starts from the dragged angles and the differences, as it does
// from typed ones.
TEST_P(DragTest, ButterflyCopyTwoFollowsThroughTheDifferences) {
    ctl<QCheckBox>("chk_butterfly")->click();
    const QPointF from = onArm1(START_A1);
    drag(from, turned(from, pivot(), -33));
    expectAngles(angleText(7), "-20");
    program->cmdStart_Click();
    const double d = 0.1 * PI / 180;
    EXPECT_TRUE(trindel::sameBits(program->block.angle1(2, 0), program->startAngle1[1] + d));
    EXPECT_TRUE(trindel::sameBits(program->block.angle2(2, 0), program->startAngle2[1] + d));
}

// Fields that a refresh would refuse keep the arms where they are, and say why.
TEST_P(DragTest, RefusedFieldsRefuseTheDrag) {
    field("txtArm1Rot0")->setText("1e300");
    const QImage before = arms();
    const QPointF from = onArm1(START_A1);
    drag(from, turned(from, pivot(), 30));
    EXPECT_EQ(field("txtArm1Pos0")->text(), " 40");
    EXPECT_EQ(arms(), before);
    EXPECT_FALSE(program->message().isEmpty());
}

const DragCase CASES[] = {
    {QSize(800, 600), 1, "w800"},          {QSize(1024, 768), 1, "w1024"},
    {QSize(1280, 1024), 1, "w1200"},       {QSize(800, 600), 2, "w800_ratio2"},
    {QSize(1024, 768), 2, "w1024_ratio2"}, {QSize(1280, 1024), 2, "w1200_ratio2"},
};

INSTANTIATE_TEST_SUITE_P(Layouts, DragTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
