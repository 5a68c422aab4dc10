// What a screen reader is told: every field and scroll bar is named by the label the window
// shows beside it, with its arm, and the drawing surfaces are pictures named by what they show
// as the view changes. Checked through Qt's accessibility interfaces, in all three layouts.

#include <QAccessible>
#include <QGroupBox>
#include <set>

#include "app/layouts.h"
#include "program_fixture.h"
#include "ui/controls.h"

using trindel::LayoutId;
using trindel::ui::DrawingSurface;

namespace {

QString spokenName(const QWidget* widget) {
    QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
    return ai ? ai->text(QAccessible::Name) : QString();
}

// A label's text as it is heard: no mnemonic ampersand, single blanks, no closing colon.
QString heard(const QString& caption) {
    QString text = QString(caption).remove(u'&').simplified();
    return text.endsWith(u':') ? text.chopped(1) : text;
}

// The screens on which each layout opens.
struct Screen {
    LayoutId layout;
    QSize size;
};
const Screen SCREENS[] = {
    {LayoutId::w800, {800, 600}}, {LayoutId::w1024, {1024, 768}}, {LayoutId::w1200, {1280, 1024}}};

class AccessibilityTest : public ProgramTest, public ::testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        start(GetParam().size);
        ASSERT_EQ(program->layout, GetParam().layout);
    }
    QString nameOf(const char* control) const { return spokenName(ctl<QWidget>(control)); }
    // A surface's name, if it is given to screen readers as a picture.
    QString pictureNamed(const char* surface) const {
        QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(ctl<QWidget>(surface));
        return ai && ai->role() == QAccessible::Graphic ? ai->text(QAccessible::Name)
                                                        : QStringLiteral("(no picture)");
    }
    void select(const char* option) { ctl<QRadioButton>(option)->click(); }
};

}  // namespace

TEST_P(AccessibilityTest, FieldsAndScrollBarsAreNamedByTheirLabelAndArm) {
    // Written out in full, as a screen reader says them.
    EXPECT_EQ(nameOf("txtArm1L"), QString::fromUtf8("Längd (mm), arm 1"));
    EXPECT_EQ(nameOf("scr_m2Pos"), QString::fromUtf8("Läge, arm 2"));
    EXPECT_EQ(nameOf("txtGraphTime"), "GrafTid (s)");  // of neither arm
    EXPECT_EQ(nameOf("txtDiffRotArm1"), "Diff. i rotation (grad/s), arm 1");

    // Each from the label beside it (or the caption over its pair), so that a caption that
    // differs between layouts is followed too.
    struct Named {
        const char* control;
        const char* label;
        int arm;  // 0: neither
    };
    const Named named[] = {
        {"txtArm1L", "lblArm1Length", 1},
        {"txtArm1W", "lblArm1Width", 1},
        {"txtArm1Mass", "lblArm1Mass", 1},
        {"txtArm1m", "lblArm1Extra", 1},
        {"scr_m1Pos", "lblArm1ExtraPos", 1},
        {"txtArm1k", "lblArm1Friction", 1},
        {"txtArm1bigM", "lblArm1Counter", 1},
        {"txtGraphTime", "lblGraphTime", 0},
        {"txtArm2L", "lblArm2Length", 2},
        {"txtArm2W", "lblArm2Width", 2},
        {"txtArm2Mass", "lblArm2Mass", 2},
        {"txtArm2m", "lblArm2Extra", 2},
        {"scr_m2Pos", "lblArm2ExtraPos", 2},
        {"txtArm2k", "lblArm2Friction", 2},
        {"txtArm1Pos0", "lblStartPos", 1},
        {"txtArm2Pos0", "lblStartPos", 2},
        {"txtArm1Rot0", "Label4", 1},
        {"txtArm2Rot0", "Label4", 2},
        {"txtDiffPosArm1", "lblDiffPos", 1},
        {"txtDiffPosArm2", "lblDiffPos", 2},
        {"txtDiffRotArm1", "lblDiffRot", 1},
        {"txtDiffRotArm2", "lblDiffRot", 2},
        {"opt_diff_pos1", "lblDiffPosition", 1},
        {"opt_diff_pos2", "lblDiffPosition", 2},
        {"opt_diff_w1", "lblDiffRotation", 1},
        {"opt_diff_w2", "lblDiffRotation", 2},
    };
    for (const Named& n : named) {
        SCOPED_TRACE(n.control);
        QString expected = heard(ctl<QLabel>(n.label)->text());
        if (n.arm > 0)
            expected += QStringLiteral(", arm %1").arg(n.arm);
        EXPECT_EQ(nameOf(n.control), expected);
    }
    EXPECT_EQ(nameOf("Label4") == QString::fromUtf8("Rotation kring axel(varv/s)"),
              GetParam().layout == LayoutId::w1200);
}

TEST_P(AccessibilityTest, EveryFieldAndScrollBarHasANameOfItsOwn) {
    std::set<QString> names;
    int controls = 0;
    for (const QWidget* w : program->mainForm->findChildren<QWidget*>()) {
        if (!qobject_cast<const trindel::ui::TextBox*>(w) && !qobject_cast<const QScrollBar*>(w))
            continue;
        SCOPED_TRACE(w->objectName().toStdString());
        ++controls;
        EXPECT_FALSE(spokenName(w).isEmpty());
        EXPECT_FALSE(spokenName(w).contains(u'&'));
        names.insert(spokenName(w));
    }
    EXPECT_EQ(controls, 22);  // 20 text boxes, 2 scroll bars
    EXPECT_EQ(names.size(), std::size_t(controls));
}

TEST_P(AccessibilityTest, SurfacesSayWhatTheyShowAsTheViewChanges) {
    EXPECT_EQ(pictureNamed("picTrindel"), "Pendelns armar");
    EXPECT_EQ(pictureNamed("picEnergy"), "Energistaplar");
    EXPECT_EQ(pictureNamed("picTorus"), QString::fromUtf8("Läge på torus"));

    struct Chart {
        const char* option;
        const char* description;
    };
    const Chart charts[] = {
        {"opt_pos_t", "Diagram: Läge(tid)"},      {"opt_w_t", "Diagram: Rotation(tid)"},
        {"opt_E1_E2", "Diagram: E1(t) E2(t)"},    {"opt_Ek_Ep", "Diagram: Ek(t) Ep(t)"},
        {"opt_Ekp12", "Diagram: Ekp12 (t)"},      {"opt_pos2_pos1", "Diagram: Läge2(läge1)"},
        {"opt_w2_w1", "Diagram: Rot.2(rot.1)"},   {"opt_w1_pos1", "Diagram: Rot.1(läge1)"},
        {"opt_w2_pos2", "Diagram: Rot.2(läge2)"},
    };
    for (const Chart& c : charts) {
        select(c.option);
        EXPECT_EQ(pictureNamed("picGraph"), QString::fromUtf8(c.description)) << c.option;
    }
    // Butterfly mode charts both copies by the quantity its own options choose.
    ctl<QCheckBox>("chk_butterfly")->click();
    EXPECT_EQ(pictureNamed("picGraph"),
              QString::fromUtf8("Diagram: Fjärileffekt, Position, arm 1"));
    select("opt_diff_w2");
    EXPECT_EQ(pictureNamed("picGraph"),
              QString::fromUtf8("Diagram: Fjärileffekt, Rotation, arm 2"));
    ctl<QCheckBox>("chk_butterfly")->click();
    EXPECT_EQ(pictureNamed("picGraph"), QString::fromUtf8("Diagram: Rot.2(läge2)"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, AccessibilityTest, ::testing::ValuesIn(SCREENS),
                         [](const auto& info) {
                             return std::string(trindel::layoutSpec(info.param.layout).name);
                         });
