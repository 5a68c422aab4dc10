// "Baksida" and "Hjälplinjer" on the torus panel: however often they are clicked while the run
// stands still, the panel shows what a run that had the boxes so from the beginning shows at
// the same tick. Each case clicks the boxes of one program with the mouse and compares its
// panel with a second program whose boxes were set before the torus view was first shown.

#include <QTest>
#include <string>
#include <vector>

#include "app/layouts.h"
#include "param_name.h"
#include "program_fixture.h"
#include "torus/geometry.h"

namespace {

using trindel::PI;
using trindel::ui::DrawingSurface;
namespace torus = trindel::torus;

enum class Moment { beforeStart, stopped, paused };

struct BoxCase {
    const char* name;
    Moment moment;
    bool realTime;
    std::vector<const char*> clicks;  // in order, each a box clicked once
};

struct Screen {
    trindel::LayoutId layout;
    QSize size;
};

const Screen SCREENS[] = {{trindel::LayoutId::w800, {800, 600}},
                          {trindel::LayoutId::w1024, {1024, 768}},
                          {trindel::LayoutId::w1200, {1280, 1024}}};

const BoxCase CASES[] = {
    {"paused, lines off", Moment::paused, true, {"chk_circles"}},
    {"paused, back off", Moment::paused, true, {"chk_backside"}},
    {"paused, both off", Moment::paused, true, {"chk_circles", "chk_backside"}},
    {"paused, both off and on again",
     Moment::paused,
     true,
     {"chk_backside", "chk_circles", "chk_circles", "chk_backside"}},
    {"paused, lines off and on", Moment::paused, true, {"chk_circles", "chk_circles"}},
    {"paused, both off, lines on",
     Moment::paused,
     true,
     {"chk_circles", "chk_backside", "chk_circles"}},
    {"paused without real time, back off", Moment::paused, false, {"chk_backside"}},
    {"paused without real time, both off and on",
     Moment::paused,
     false,
     {"chk_circles", "chk_backside", "chk_backside", "chk_circles"}},
    {"stopped, back off", Moment::stopped, true, {"chk_backside"}},
    {"stopped, back off and on", Moment::stopped, true, {"chk_backside", "chk_backside"}},
    {"stopped, both off, lines on",
     Moment::stopped,
     true,
     {"chk_backside", "chk_circles", "chk_circles"}},
    {"before Start, back off", Moment::beforeStart, true, {"chk_backside"}},
    {"before Start, lines off and on",
     Moment::beforeStart,
     true,
     {"chk_circles", "chk_backside", "chk_circles"}},
};

struct Param {
    Screen screen;
    BoxCase box;
};

std::string describe(const Param& p) {
    return std::string(trindel::layoutSpec(p.screen.layout).name) + " " + p.box.name;
}

constexpr int TICKS = 60;  // where the runs pause or stop: 1.2 s into the first block

class TorusBoxes : public ProgramTest, public ::testing::WithParamInterface<Param> {
  protected:
    void SetUp() override {
        start(GetParam().screen.size);
        ASSERT_EQ(program->layout, GetParam().screen.layout);
        qtApp();
        second = std::make_unique<trindel::frmProgram>();
        second->Form_Load(GetParam().screen.size);
    }

    template <class T>
    static T* in(trindel::frmProgram& p, const char* name) {
        return p.mainForm->control<T>(QString::fromLatin1(name));
    }
    static QImage panel(trindel::frmProgram& p) {
        return in<DrawingSurface>(p, "picTorus")->image();
    }

    // A starting angle of arm 1, in whole degrees from the plumb line, at which the starting
    // state lies on the back of the torus (arm 2 stays at its default -20 degrees), so that
    // the start marker is a ring while "Baksida" is ticked.
    int arm1DegreesOnTheBack() const {
        const torus::TorusModel& m = program->torusModel;
        for (int degrees = 0; degrees < 360; degrees += 10) {
            const double a1 = (degrees - 90) * PI / 180;
            const double a2 = (-20 - 90) * PI / 180 - a1;
            const torus::TorusAngles a = torus::torusAngles(a1, a2, false);
            const torus::CellIndex c =
                torus::torusCellIndex(m, torus::wrapTurn(a.u), torus::wrapTurn(a.v));
            if (!m.cell(c.i, c.j).visible)
                return degrees;
        }
        return -1;
    }

    // The starting angle typed into the field and taken as leaving the field takes it.
    static void setArm1Start(trindel::frmProgram& p, int degrees) {
        QLineEdit* f = in<QLineEdit>(p, "txtArm1Pos0");
        f->setText(QString::number(degrees));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f, &out);
    }

    // Brings a program to the moment of the case in the torus view.
    static void reach(trindel::frmProgram& p, const BoxCase& c) {
        if (!c.realTime)
            in<QCheckBox>(p, "chk_RealTime")->click();
        in<QRadioButton>(p, "opt_torus")->click();
        if (c.moment == Moment::beforeStart)
            return;
        p.cmdStart_Click();
        for (int i = 0; i < TICKS; ++i)
            p.timer_Timer();
        p.waitForNextBlock();
        if (c.moment == Moment::paused) {
            p.cmdPaus_Click();
        } else {
            p.cmdStop_Click();
        }
    }

    std::unique_ptr<trindel::frmProgram> second;
};

TEST_P(TorusBoxes, ThePanelIsWhatARunWithTheBoxesSoFromTheStartShows) {
    const BoxCase& c = GetParam().box;
    const int onTheBack = arm1DegreesOnTheBack();
    ASSERT_GE(onTheBack, 0);
    // The start marker on the back, where "Baksida" decides whether it shows, in both.
    setArm1Start(*program, onTheBack);
    setArm1Start(*second, onTheBack);

    // The boxes as the clicks leave them, set in the second program before its torus view is
    // first drawn.
    bool circles = true, backside = true;
    for (const char* box : c.clicks)
        (std::string(box) == "chk_circles" ? circles : backside) ^= true;
    ASSERT_FALSE(in<QCheckBox>(*second, "chk_circles")->isVisible());
    in<QCheckBox>(*second, "chk_circles")->setChecked(circles);
    in<QCheckBox>(*second, "chk_backside")->setChecked(backside);
    reach(*second, c);

    reach(*program, c);
    const QImage before = panel(*program);
    for (const char* box : c.clicks) {
        auto* check = ctl<QCheckBox>(box);
        ASSERT_TRUE(check->isVisible()) << box;
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, check->rect().center());
    }
    ASSERT_EQ(ctl<QCheckBox>("chk_circles")->isChecked(), circles);
    ASSERT_EQ(ctl<QCheckBox>("chk_backside")->isChecked(), backside);

    const QImage after = panel(*program);
    const QImage expected = panel(*second);
    // A case whose boxes end where they began shows the same picture again.
    if (circles && backside) {
        EXPECT_EQ(before, expected);
    } else {
        EXPECT_NE(before, expected) << "the boxes change nothing to compare";
    }
    EXPECT_EQ(after, expected);
    for (const char* label : {"lblTorusArm1", "lblTorusArm2"}) {
        EXPECT_EQ(ctl<QWidget>(label)->isVisible(), in<QWidget>(*second, label)->isVisible())
            << label;
        EXPECT_EQ(ctl<QWidget>(label)->pos(), in<QWidget>(*second, label)->pos()) << label;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TorusBoxes, ::testing::ValuesIn([] {
                             std::vector<Param> params;
                             for (const Screen& s : SCREENS) {
                                 for (const BoxCase& c : CASES)
                                     params.push_back({s, c});
                             }
                             return params;
                         }()),
                         DescribedName());

}  // namespace
