// The three layouts of the main window, built offscreen: every control the program reaches by
// name exists with its kind, container, place, caption and initial state, and the form is
// tidy in every view (nothing overlaps, nothing sticks out of its frame, nothing is clipped).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/layouts.h"
#include "qtapp.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/surface.h"

using trindel::LayoutId;
using trindel::layoutSpec;
using trindel::ui::DrawingSurface;
using trindel::ui::Form;
using trindel::ui::LineControl;
using trindel::ui::ShapeControl;

namespace {

// What the window's tables fix for one layout, written out again here so that a slip in
// either copy shows.
struct Expected {
    // The id also selects the specification the form is built from, so these figures and the built
    // form describe the same layout. The tables below fill this struct by position, so a field
    // added or moved here must move in all three, or a later number lands silently under the wrong
    // name.
    LayoutId id;
    // The form's object name, and also the suffix of the parameterised test names, so it must stay
    // unique among the layouts and hold only letters, digits and underscores.
    const char* name;
    QSize size;
    // Top of the arms view whenever another panel is shown beside it. It is not the top the form
    // opens with: in W800 picTrindel starts at 8 and goes to 10 once a view has been selected.
    int sidePanelTop;
    std::map<std::string, QRect> places;  // left, top, width, height in the window
    // Opening positions of the two scroll bars, on their scale of 0 to 100.
    int scrollArm1, scrollArm2;
    // Left edges of the nine energy bars, in the order of the bars array in
    // EnergyBarsStandUnderTheirCaptions. Both are read with the same index, so they must be
    // reordered together.
    std::array<int, 9> barLefts;
    // ekHeadTop is the top of the "E_k" head alone, which sits one pixel below the other heads in
    // W800 and W1024 (19 against 18) and level with them in W1200.
    int energyYAxisBottom, energyXAxisRight, ekHeadTop;
    // End ticks of the chart's axes. Heights grow downwards, so the minimum of the y axis has the
    // larger number: in W800 yTickMin is 190 and yTickMax is 48.
    int xTickMin, xTickMax, yTickMin, yTickMax;
    // Ends of the chart's axes, which reach a little past the end ticks: in W800 the x axis runs
    // from 40 to 384 round ticks at 52 and 372.
    int xAxisX1, xAxisX2, yAxisTop, yAxisBottom;
    // Listed one by one because the spacing is not even in every layout: W1200 steps 66, 166, 267,
    // 366, 467, and in W800 the fourth tick is at 376 while xTickMax is at 372. The labels start 4
    // to 8 pixels left of their ticks.
    std::array<int, 4> tickColumns, tickLabelLefts;
    int lblXMinLeft, lblXMaxLeft, lblYMaxTop, lblYMinTop, lblYAxisTop, lblXAxisLeft;
    // Place of the legend frame within the chart's canvas, not within the window. The legend
    // figures after it are relative to this frame in turn.
    QRect frameInfo;
    std::array<int, 4> legendTops;
    int legendBoxLeft;
    QSize legendBox;
    // One left edge per row, since the rows need not line up: W1024 and W1200 set the last two
    // labels two pixels further right than the first two.
    std::array<int, 4> legendLabelLefts;
};

// The values follow the field order of Expected. In this layout neighbouring places may share a
// row of pixels: Frame_Param covers rows 0 to 232 and Frame_StartV starts at row 232.
// NothingOverlapsInAnyView allows for such a meeting.
const Expected W800{
    LayoutId::w800,
    "frmTrindel800",
    {774, 567},
    10,
    {
        {"Frame_Param", {8, 0, 265, 233}},
        {"Frame_StartV", {8, 232, 265, 145}},
        {"Frame1", {176, 376, 97, 49}},
        {"chk_RealTime", {24, 384, 97, 17}},
        {"chk_butterfly", {24, 400, 97, 17}},
        {"chk_trail", {123, 384, 51, 17}},
        {"frame_charts", {16, 424, 233, 129}},
        {"frame_start_butterfly", {8, 416, 129, 145}},
        {"frame_graph_butterfly", {160, 428, 113, 133}},
        {"picTrindel", {352, 8, 329, 305}},
        {"picEnergy", {288, 360, 329, 161}},
        {"frameEnergy", {624, 384, 145, 100}},
        {"picGraph", {280, 327, 489, 233}},
        {"picTorus", {370, 336, 297, 208}},
    },
    0,
    1,
    {48, 72, 96, 120, 160, 184, 224, 248, 288},
    144,
    320,
    19,
    52,
    372,
    190,
    48,
    40,
    384,
    32,
    195,
    {132, 212, 292, 376},
    {128, 208, 288, 368},
    40,
    360,
    40,
    187,
    8,
    400,
    {384, 56, 97, 78},
    {8, 24, 40, 56},
    8,
    {17, 9},
    {32, 32, 32, 32},
};

// The last two legend rows are 23 pixels apart while the first ones are 24 apart (8, 32, 56, 79),
// so the tops can't be replaced by a start and a step.
const Expected W1024{
    LayoutId::w1024,
    "frmTrindel1024",
    {873, 713},
    10,
    {
        {"Frame_Param", {24, 0, 265, 241}},
        {"Frame_StartV", {24, 248, 265, 169}},
        {"Frame1", {24, 432, 121, 65}},
        {"chk_RealTime", {160, 448, 97, 17}},
        {"chk_butterfly", {160, 472, 97, 17}},
        {"chk_trail", {160, 495, 97, 17}},
        {"frame_charts", {32, 512, 233, 177}},
        {"frame_start_butterfly", {24, 512, 129, 177}},
        {"frame_graph_butterfly", {160, 512, 105, 177}},
        {"picTrindel", {360, 8, 450, 401}},
        {"picEnergy", {304, 480, 385, 177}},
        {"frameEnergy", {696, 520, 154, 100}},
        {"picGraph", {320, 435, 537, 266}},
        {"picTorus", {376, 424, 417, 280}},
    },
    0,
    1,
    {48, 72, 96, 120, 168, 192, 240, 264, 320},
    144,
    352,
    19,
    68,
    388,
    224,
    40,
    56,
    400,
    32,
    232,
    {148, 228, 308, 388},
    {144, 224, 304, 384},
    56,
    376,
    32,
    216,
    8,
    416,
    {416, 48, 105, 102},
    {8, 32, 56, 79},
    8,
    {17, 17},
    {32, 32, 34, 34},
};

// The only layout here that opens both scroll bars in the middle, at 50, and the only one whose
// Frame1 carries Label49. Tests that depend on such differences ask for LayoutId::w1200 by name.
const Expected W1200{
    LayoutId::w1200,
    "frmTrindel1200",
    {928, 892},
    30,
    {
        {"Frame_Param", {24, 32, 265, 273}},
        {"Frame_StartV", {24, 320, 265, 193}},
        {"Frame1", {24, 552, 121, 81}},
        {"chk_RealTime", {169, 572, 97, 17}},
        {"chk_butterfly", {169, 595, 97, 17}},
        {"chk_trail", {169, 618, 97, 17}},
        {"frame_charts", {27, 656, 241, 177}},
        {"frame_start_butterfly", {25, 641, 129, 177}},
        {"frame_graph_butterfly", {168, 642, 105, 177}},
        {"picTrindel", {320, 22, 561, 505}},
        {"picEnergy", {321, 601, 385, 177}},
        {"frameEnergy", {741, 639, 154, 100}},
        {"picGraph", {296, 560, 609, 320}},
        {"picTorus", {384, 552, 450, 320}},
    },
    50,
    50,
    {48, 72, 96, 120, 168, 192, 240, 264, 320},
    168,
    352,
    18,
    66,
    467,
    266,
    41,
    51,
    476,
    35,
    276,
    {166, 267, 366, 467},
    {160, 262, 361, 461},
    54,
    454,
    37,
    260,
    9,
    482,
    {504, 88, 97, 102},
    {8, 32, 56, 79},
    10,
    {17, 17},
    {32, 32, 34, 34},
};

const Expected& expectedFor(LayoutId id) {
    // There is no default label, so a compiler that checks switches over enums can point out a
    // layout added without a case here. Until it has one, such a layout would be compared with
    // W1200.
    switch (id) {
        case LayoutId::w800:
            return W800;
        case LayoutId::w1024:
            return W1024;
        case LayoutId::w1200:
            break;
    }
    // The w1200 case breaks to this return, which gives the function a result on every path, even
    // for a value outside the enumerators.
    return W1200;
}

// The controls the program reaches by name, by kind.
const std::vector<const char*> TEXT_BOXES = {
    "txtArm1L",    "txtArm1W",       "txtArm1Mass",    "txtArm1m",       "txtArm1k",
    "txtArm1bigM", "txtGraphTime",   "txtArm2L",       "txtArm2W",       "txtArm2Mass",
    "txtArm2m",    "txtArm2k",       "txtArm1Pos0",    "txtArm2Pos0",    "txtArm1Rot0",
    "txtArm2Rot0", "txtDiffPosArm1", "txtDiffPosArm2", "txtDiffRotArm1", "txtDiffRotArm2",
};
// The cells of the energy table that hold numbers. Apart from the labels below because they have a
// fixed look and open empty, which EnergyTableIsAGridOfHeadsAndValueCells checks.
const std::vector<const char*> VALUE_LABELS = {"lblEk1",   "lblEp1", "lblEtot1", "lblEk2", "lblEp2",
                                               "lblEtot2", "lblEk",  "lblEp",    "lblEtot"};
// The parentheses in names such as "lblx(0)" are part of the object name. Lookups compare the
// whole string, so the name must be written exactly like this.
const std::vector<const char*> LABELS = {
    "Label4",  "lbl_xMin",     "lbl_xMax",     "lbl_yMin",   "lbl_yMax",    "lblx(0)", "lblx(1)",
    "lblx(2)", "lblx(3)",      "lbl_xAxis",    "lbl_yAxis",  "lblBox1",     "lblBox2", "lblBox3",
    "lblBox4", "lblTorusArm1", "lblTorusArm2", "lblMessage", "lblLyapunov",
};
// InitialStates walks this list too and expects a bold font on cmdShow and cmdStop alone, so a new
// bold button needs a change there as well.
const std::vector<const char*> BUTTONS = {"cmdStart", "cmdPaus", "cmdStop", "cmdDefault",
                                          "cmdShow"};
const std::vector<const char*> CHECK_BOXES = {"chk_RealTime", "chk_butterfly", "chk_trail",
                                              "chk_backside", "chk_circles"};
// The options stand in three frames and Qt makes radio buttons under one parent exclusive, so one
// is checked per frame at the start. InitialStates names those three and expects the others in
// this list to be unchecked.
const std::vector<const char*> OPTIONS = {
    "opt_PosAbs",    "opt_PosRel",  "opt_Energy",  "opt_pos_t",     "opt_w_t",
    "opt_E1_E2",     "opt_Ek_Ep",   "opt_Ekp12",   "opt_None",      "opt_pos2_pos1",
    "opt_w2_w1",     "opt_torus",   "opt_w1_pos1", "opt_w2_pos2",   "opt_diff_pos1",
    "opt_diff_pos2", "opt_diff_w1", "opt_diff_w2", "opt_diff_dist",
};
const std::vector<const char*> SCROLL_BARS = {"scr_m1Pos", "scr_m2Pos"};
const std::vector<const char*> FRAMES = {
    "Frame_Param",           "Frame_StartV",          "Frame1",      "frame_charts",
    "frame_start_butterfly", "frame_graph_butterfly", "frameEnergy", "Frame_Info"};
// The two buffers are hidden when the window opens and have no place in the tables. Only their
// sizes are tied, each to the surface it is named after.
const std::vector<const char*> SURFACES = {"picTrindel", "picTrinBuf", "picEnergy",
                                           "picGraph",   "picTorus",   "picTorusBuffer"};
// The first nine are the energy bars and the last four the coloured boxes of the legend. Their
// sizes and colours are checked by the tests for those two groups.
const std::vector<const char*> SHAPES = {"box_Ek1", "box_Ep1", "box_Ek2", "box_Ep2",  "box_E1",
                                         "box_E2",  "box_Ek",  "box_Ep",  "box_Etot", "box1",
                                         "box2",    "box3",    "box4"};
// The names differ from one another in small ways: xAxis and yAxis belong to the energy diagram,
// x_axis and y_axis to the chart.
const std::vector<const char*> LINES = {"xAxis",    "yAxis",    "xTickMin", "xTickMax",
                                        "yTickMin", "yTickMax", "xTick(0)", "xTick(1)",
                                        "xTick(2)", "xTick(3)", "x_axis",   "y_axis"};

// Which container holds each named control ("" is the window).
const std::map<std::string, std::string> CONTAINERS = {
    {"Frame_Param", ""},
    {"txtArm1L", "Frame_Param"},
    {"txtArm1W", "Frame_Param"},
    {"txtArm1Mass", "Frame_Param"},
    {"txtArm1m", "Frame_Param"},
    {"txtArm1k", "Frame_Param"},
    {"txtArm1bigM", "Frame_Param"},
    {"txtGraphTime", "Frame_Param"},
    {"txtArm2L", "Frame_Param"},
    {"txtArm2W", "Frame_Param"},
    {"txtArm2Mass", "Frame_Param"},
    {"txtArm2m", "Frame_Param"},
    {"txtArm2k", "Frame_Param"},
    {"scr_m1Pos", "Frame_Param"},
    {"scr_m2Pos", "Frame_Param"},
    {"cmdDefault", "Frame_Param"},
    {"cmdShow", "Frame_Param"},
    {"Frame_StartV", ""},
    {"txtArm1Pos0", "Frame_StartV"},
    {"txtArm2Pos0", "Frame_StartV"},
    {"txtArm1Rot0", "Frame_StartV"},
    {"txtArm2Rot0", "Frame_StartV"},
    {"Label4", "Frame_StartV"},
    {"cmdStart", "Frame_StartV"},
    {"cmdPaus", "Frame_StartV"},
    {"cmdStop", "Frame_StartV"},
    {"Frame1", ""},
    {"opt_PosAbs", "Frame1"},
    {"opt_PosRel", "Frame1"},
    {"chk_RealTime", ""},
    {"chk_butterfly", ""},
    {"chk_trail", ""},
    {"frame_charts", ""},
    {"opt_Energy", "frame_charts"},
    {"opt_pos_t", "frame_charts"},
    {"opt_w_t", "frame_charts"},
    {"opt_E1_E2", "frame_charts"},
    {"opt_Ek_Ep", "frame_charts"},
    {"opt_Ekp12", "frame_charts"},
    {"opt_None", "frame_charts"},
    {"opt_pos2_pos1", "frame_charts"},
    {"opt_w2_w1", "frame_charts"},
    {"opt_torus", "frame_charts"},
    {"opt_w1_pos1", "frame_charts"},
    {"opt_w2_pos2", "frame_charts"},
    {"frame_start_butterfly", ""},
    {"txtDiffPosArm1", "frame_start_butterfly"},
    {"txtDiffPosArm2", "frame_start_butterfly"},
    {"txtDiffRotArm1", "frame_start_butterfly"},
    {"txtDiffRotArm2", "frame_start_butterfly"},
    {"frame_graph_butterfly", ""},
    {"opt_diff_pos1", "frame_graph_butterfly"},
    {"opt_diff_pos2", "frame_graph_butterfly"},
    {"opt_diff_w1", "frame_graph_butterfly"},
    {"opt_diff_w2", "frame_graph_butterfly"},
    {"opt_diff_dist", "frame_graph_butterfly"},
    {"picTrindel", ""},
    {"picTrinBuf", ""},
    {"picEnergy", ""},
    {"box_Ek1", "picEnergy"},
    {"box_Ep1", "picEnergy"},
    {"box_Ek2", "picEnergy"},
    {"box_Ep2", "picEnergy"},
    {"box_E1", "picEnergy"},
    {"box_E2", "picEnergy"},
    {"box_Ek", "picEnergy"},
    {"box_Ep", "picEnergy"},
    {"box_Etot", "picEnergy"},
    {"xAxis", "picEnergy"},
    {"yAxis", "picEnergy"},
    {"frameEnergy", ""},
    {"lblEk1", "frameEnergy"},
    {"lblEp1", "frameEnergy"},
    {"lblEtot1", "frameEnergy"},
    {"lblEk2", "frameEnergy"},
    {"lblEp2", "frameEnergy"},
    {"lblEtot2", "frameEnergy"},
    {"lblEk", "frameEnergy"},
    {"lblEp", "frameEnergy"},
    {"lblEtot", "frameEnergy"},
    {"picGraph", ""},
    {"Frame_Info", "picGraph"},
    {"box1", "Frame_Info"},
    {"box2", "Frame_Info"},
    {"box3", "Frame_Info"},
    {"box4", "Frame_Info"},
    {"lblBox1", "Frame_Info"},
    {"lblBox2", "Frame_Info"},
    {"lblBox3", "Frame_Info"},
    {"lblBox4", "Frame_Info"},
    {"lbl_xMin", "picGraph"},
    {"lbl_xMax", "picGraph"},
    {"lbl_yMin", "picGraph"},
    {"lbl_yMax", "picGraph"},
    {"lblx(0)", "picGraph"},
    {"lblx(1)", "picGraph"},
    {"lblx(2)", "picGraph"},
    {"lblx(3)", "picGraph"},
    {"lbl_xAxis", "picGraph"},
    {"lbl_yAxis", "picGraph"},
    {"lblLyapunov", "picGraph"},
    {"xTickMin", "picGraph"},
    {"xTickMax", "picGraph"},
    {"yTickMin", "picGraph"},
    {"yTickMax", "picGraph"},
    {"xTick(0)", "picGraph"},
    {"xTick(1)", "picGraph"},
    {"xTick(2)", "picGraph"},
    {"xTick(3)", "picGraph"},
    {"x_axis", "picGraph"},
    {"y_axis", "picGraph"},
    {"picTorus", ""},
    {"chk_backside", "picTorus"},
    {"chk_circles", "picTorus"},
    {"lblTorusArm1", "picTorus"},
    {"lblTorusArm2", "picTorus"},
    {"picTorusBuffer", ""},
    {"lblMessage", ""},
};

// Captions that are the same in every layout.
const std::map<std::string, QString> CAPTIONS = {
    {"Frame_Param", "Parametrar"},
    {"Frame_StartV", "Startvärden"},
    {"frame_charts", "Visa"},
    {"frame_start_butterfly", "Startvärden"},
    {"frame_graph_butterfly", "Visa"},
    {"frameEnergy", ""},
    {"cmdDefault", "Standard"},
    {"cmdShow", "Visa"},
    {"cmdStart", "&Start"},
    {"cmdPaus", "&Paus"},
    {"cmdStop", "St&opp"},
    {"opt_PosAbs", "Absolut"},
    {"opt_PosRel", "Relativ"},
    {"chk_RealTime", "Löp&ande"},
    {"chk_butterfly", "&Fjärileffekt"},
    {"chk_trail", "Sp&år"},
    {"opt_Energy", "Energi"},
    {"opt_pos_t", "Läge(tid)"},
    {"opt_w_t", "Rotation(tid)"},
    {"opt_E1_E2", "E1(t)   E2(t)"},
    {"opt_Ek_Ep", "Ek(t)   Ep(t)"},
    {"opt_Ekp12", "Ekp12 (t)"},
    {"opt_None", "Bara pendel"},
    {"opt_pos2_pos1", "Läge2(läge1)"},
    {"opt_w2_w1", "Rot.2(rot.1)"},
    {"opt_torus", "Läge på torus"},
    {"opt_w1_pos1", "Rot.1(läge1)"},
    {"opt_w2_pos2", "Rot.2(läge2)"},
    {"opt_diff_pos1", "Arm1"},
    {"opt_diff_pos2", "Arm2"},
    {"opt_diff_w1", "Arm1"},
    {"opt_diff_w2", "Arm2"},
    {"opt_diff_dist", "Avstånd"},
    {"chk_backside", "Baksida"},
    {"chk_circles", "Hjälplinjer"},
    {"lblTorusArm1", "Arm1"},
    {"lblTorusArm2", "Arm2"},
    {"lblBox1", "Arm1"},
    {"lblBox2", "Arm2"},
    {"lblBox3", "Totalt"},
    {"lblBox4", "Ek"},
    // The chart writes its own axis labels; the window opens with them empty.
    {"lbl_xMin", ""},
    {"lbl_xMax", ""},
    {"lbl_yMin", ""},
    {"lbl_yMax", ""},
    {"lblx(0)", ""},
    {"lblx(1)", ""},
    {"lblx(2)", ""},
    {"lblx(3)", ""},
    {"lbl_xAxis", ""},
    {"lbl_yAxis", ""},
    {"lblMessage", ""},
};

// Works for the three kinds of widget that carry a caption. The text comes back raw, with its
// ampersands, so the tests also fix which letter is the Alt key.
QString captionOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(w))
        return frame->title();
    // Not an empty string, because an empty caption is a valid expectation for several controls.
    // qobject_cast passes null through, so a control that was not found also ends here and fails
    // the comparison instead of crashing.
    return "?";
}

// The labels of a container, by caption, in creation order.
std::vector<QLabel*> labelsIn(const QWidget* container, const QString& caption) {
    // Only direct children count, so labels in a nested frame are left out. For a drawing surface
    // the caller must pass its canvas, as holder() returns it, since the labels are children of
    // the canvas. The pointers still belong to the form.
    std::vector<QLabel*> found;
    for (QLabel* label : container->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        // The match is exact, including ampersands and spaces: "Arm 1" in the input frames and
        // "Arm1" in the legend are different captions.
        if (label->text() == caption)
            found.push_back(label);
    }
    return found;
}

// Builds a new form for each test and layout, so a test may change texts, visibility or positions
// without affecting the next one. The helpers find controls by object name and report a missing
// one with that name.
class LayoutTest : public ::testing::TestWithParam<LayoutId> {
  protected:
    void SetUp() override {
        // Must come before the form: Qt can't create a widget until the application object exists.
        qtApp();
        form = std::make_unique<Form>(layoutSpec(GetParam()), nullptr);
    }

    const Expected& expected() const { return expectedFor(GetParam()); }

    QWidget* widget(const char* name) const {
        QWidget* w = form->control<QWidget>(name);
        // An EXPECT because gtest's ASSERT macros only work in functions returning void. The test
        // therefore goes on with a null pointer, and callers that use the result at once rely on
        // the name being one that EveryNamedControlExistsWithItsKind has in its lists.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The same lookup as widget(), but typed, so that callers can read the end points x1, y1, x2
    // and y2.
    LineControl* line(const char* name) const {
        LineControl* l = form->control<LineControl>(name);
        EXPECT_NE(l, nullptr) << name;
        return l;
    }
    // The widget that holds controls placed in a container: a surface's canvas, else itself.
    QWidget* holder(const std::string& container) const {
        // The empty name stands for the window itself, as in CONTAINERS.
        if (container.empty())
            return form.get();
        QWidget* w = form->control<QWidget>(QString::fromStdString(container));
        // Controls on a surface are children of its canvas, so comparing their parent with the
        // surface would fail. For a frame, or for a name that was not found, the cast gives null
        // and the widget itself is returned.
        if (auto* surface = qobject_cast<DrawingSurface*>(w))
            return surface->canvas();
        return w;
    }

    // Owns the window and, through Qt's parent links, its controls. Pointers handed out by the
    // helpers are valid until the test ends.
    std::unique_ptr<Form> form;
};

TEST_P(LayoutTest, WindowHasItsNameCaptionSizeAndFont) {
    EXPECT_EQ(form->objectName(), expected().name);
    EXPECT_EQ(form->windowTitle(), "Trindeln");
    EXPECT_EQ(form->size(), expected().size);
    // Compared with the layout's own specification and not with Expected, so the point size is the
    // one figure here that has no second copy in this test.
    EXPECT_EQ(form->font().pointSizeF(), layoutSpec(GetParam()).fontPointSize);
    // The window's font reaches every control, also inside the borderless legend frame.
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Only the size is compared, not the whole font, because some controls are bold on
        // purpose, such as cmdStop and the heads of the energy table.
        EXPECT_EQ(w->font().pointSizeF(), form->font().pointSizeF())
            << w->objectName().toStdString();
    }
}

TEST_P(LayoutTest, EveryNamedControlExistsWithItsKind) {
    // Runs one kind check over a list of names. isKind may return a pointer or a bool, since only
    // its truth is used. The ASSERT leaves just this lambda, so a missing name skips the rest of
    // its own list while the other lists are still checked.
    auto expectKind = [&](const std::vector<const char*>& names, auto isKind, const char* kind) {
        for (const char* name : names) {
            QObject* object = form->findChild<QObject*>(name);
            ASSERT_NE(object, nullptr) << name;
            EXPECT_TRUE(isKind(object)) << name << " is not a " << kind;
            // A lookup by name returns a single object, so a second control with the same name
            // would go unnoticed in the other tests. This count is what rules it out.
            EXPECT_EQ(form->findChildren<QObject*>(name).size(), 1) << name << " twice";
        }
    };
    expectKind(
        TEXT_BOXES, [](QObject* o) { return qobject_cast<QLineEdit*>(o); }, "text box");
    expectKind(
        VALUE_LABELS, [](QObject* o) { return qobject_cast<QLabel*>(o); }, "label");
    expectKind(
        LABELS, [](QObject* o) { return qobject_cast<QLabel*>(o); }, "label");
    expectKind(
        BUTTONS, [](QObject* o) { return qobject_cast<QPushButton*>(o); }, "button");
    expectKind(
        CHECK_BOXES, [](QObject* o) { return qobject_cast<QCheckBox*>(o); }, "check box");
    expectKind(
        OPTIONS, [](QObject* o) { return qobject_cast<QRadioButton*>(o); }, "option button");
    expectKind(
        SCROLL_BARS,
        [](QObject* o) {
            // Here the kind includes the set-up: a bar that is vertical or has another range fails
            // just like a widget of another class. The opening values 0, 1 and 50 in the tables
            // only make sense on this range.
            auto* bar = qobject_cast<QScrollBar*>(o);
            return bar && bar->orientation() == Qt::Horizontal && bar->minimum() == 0 &&
                   bar->maximum() == 100;
        },
        "horizontal scroll bar 0..100");
    expectKind(
        FRAMES, [](QObject* o) { return qobject_cast<QGroupBox*>(o); }, "frame");
    expectKind(
        SURFACES, [](QObject* o) { return qobject_cast<DrawingSurface*>(o); }, "surface");
    expectKind(
        SHAPES, [](QObject* o) { return qobject_cast<ShapeControl*>(o); }, "shape");
    expectKind(
        LINES,
        [](QObject* o) {
            // property() gives an invalid QVariant for a name the object does not have, so this
            // makes sure that the line's ends can also be reached through Qt's property system and
            // not just through the C++ getters.
            return qobject_cast<LineControl*>(o) && o->property("x1").isValid() &&
                   o->property("y2").isValid();
        },
        "line");
    // The form's own accessor and a search by name must lead to the same timer, and it must not
    // run before something starts it.
    auto* timer = form->findChild<QTimer*>("timer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(form->timer(), timer);
    EXPECT_FALSE(timer->isActive());
    // Only the 1200 layout heads Frame1's options with a label.
    EXPECT_EQ(form->control<QLabel>("Label49") != nullptr, GetParam() == LayoutId::w1200);
}

TEST_P(LayoutTest, ControlsLieInTheirContainers) {
    for (const auto& [name, container] : CONTAINERS) {
        QObject* object = form->findChild<QObject*>(QString::fromStdString(name));
        ASSERT_NE(object, nullptr) << name;
        // The direct parent must match, not just some ancestor. For box_Ek1 that is the canvas of
        // picEnergy, for lblEk1 the frame frameEnergy itself, and for Frame_Param the form.
        EXPECT_EQ(object->parent(), holder(container)) << name << " not in '" << container << "'";
    }
    if (GetParam() == LayoutId::w1200) {
        EXPECT_EQ(widget("Label49")->parentWidget(), widget("Frame1"));
    }
}

TEST_P(LayoutTest, FramesAndPanelsStandWhereTheTablesPutThem) {
    // geometry() is relative to the parent. The names in places all have the window as their
    // parent, so the numbers can be read as window coordinates. The check covers the opening
    // state, before a change of view moves the arms.
    for (const auto& [name, place] : expected().places)
        EXPECT_EQ(widget(name.c_str())->geometry(), place) << name;
    EXPECT_EQ(widget("picTrinBuf")->size(), widget("picTrindel")->size());
    EXPECT_EQ(widget("picTorusBuffer")->size(), widget("picTorus")->size());
}

TEST_P(LayoutTest, ChartControlsHaveTheirDesignGeometry) {
    const Expected& e = expected();
    // One coordinate is enough for the position of a tick: x for those on the horizontal axis, y
    // for those on the vertical one. The loops below make sure that the other end agrees.
    EXPECT_EQ(line("xTickMin")->x1(), e.xTickMin);
    EXPECT_EQ(line("xTickMax")->x1(), e.xTickMax);
    EXPECT_EQ(line("yTickMin")->y1(), e.yTickMin);
    EXPECT_EQ(line("yTickMax")->y1(), e.yTickMax);
    // Ticks across their axis: vertical on the horizontal axis and the other way round.
    for (const char* name :
         {"xTickMin", "xTickMax", "xTick(0)", "xTick(1)", "xTick(2)", "xTick(3)"}) {
        EXPECT_EQ(line(name)->x1(), line(name)->x2()) << name;
        // Strictly less, so a tick of zero length fails, and so does one whose ends are swapped.
        EXPECT_LT(line(name)->y1(), line(name)->y2()) << name;
    }
    for (const char* name : {"yTickMin", "yTickMax"}) {
        EXPECT_EQ(line(name)->y1(), line(name)->y2()) << name;
        EXPECT_LT(line(name)->x1(), line(name)->x2()) << name;
    }
    LineControl* xAxis = line("x_axis");
    EXPECT_EQ(xAxis->x1(), e.xAxisX1);
    EXPECT_EQ(xAxis->x2(), e.xAxisX2);
    EXPECT_EQ(xAxis->y1(), xAxis->y2());
    LineControl* yAxis = line("y_axis");
    // The vertical axis runs upwards: its first point is the bottom one, 195 in W800, and its
    // second the top one, 32. The energy diagram's yAxis runs the other way.
    EXPECT_EQ(yAxis->y1(), e.yAxisBottom);
    EXPECT_EQ(yAxis->y2(), e.yAxisTop);
    EXPECT_EQ(yAxis->x1(), yAxis->x2());
    const char* ticks[] = {"xTick(0)", "xTick(1)", "xTick(2)", "xTick(3)"};
    const char* tickLabels[] = {"lblx(0)", "lblx(1)", "lblx(2)", "lblx(3)"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(line(ticks[i])->x1(), e.tickColumns[i]) << i;
        EXPECT_EQ(widget(tickLabels[i])->x(), e.tickLabelLefts[i]) << i;
    }
    EXPECT_EQ(widget("lbl_xMin")->x(), e.lblXMinLeft);
    EXPECT_EQ(widget("lbl_xMax")->x(), e.lblXMaxLeft);
    EXPECT_EQ(widget("lbl_yMax")->y(), e.lblYMaxTop);
    EXPECT_EQ(widget("lbl_yMin")->y(), e.lblYMinTop);
    EXPECT_EQ(widget("lbl_yAxis")->y(), e.lblYAxisTop);
    EXPECT_EQ(widget("lbl_xAxis")->x(), e.lblXAxisLeft);
    EXPECT_EQ(widget("Frame_Info")->geometry(), e.frameInfo);
    // Axis and legend labels size themselves to their captions.
    for (const char* name : {"lbl_xMin", "lbl_xMax", "lbl_yMin", "lbl_yMax", "lblx(0)", "lbl_xAxis",
                             "lbl_yAxis", "lblBox1", "lblBox4"}) {
        auto* label = form->control<QLabel>(name);
        // The axis labels open empty, so for them this compares the size with the hint of an empty
        // label. The two legend labels are the ones here that test it with text.
        EXPECT_EQ(label->size(), label->sizeHint()) << name;
    }
}

TEST_P(LayoutTest, LegendRowsHaveTheirPlacesAndColours) {
    const Expected& e = expected();
    const char* boxes[] = {"box1", "box2", "box3", "box4"};
    const char* labels[] = {"lblBox1", "lblBox2", "lblBox3", "lblBox4"};
    // The same colours return in the energy bars: the "Arm1" row matches the bars of arm 1, "Arm2"
    // those of arm 2, "Totalt" the Etot bar and "Ek" the Ek bar. A change of colour has to be made
    // in both tests.
    const trindel::ui::Colour colours[] = {0x404000, 0x800080, 0x0040C0, 0xC0C000};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* box = form->control<ShapeControl>(boxes[i]);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->geometry(), QRect(QPoint(e.legendBoxLeft, e.legendTops[i]), e.legendBox))
            << boxes[i];
        EXPECT_EQ(box->fillColour(), colours[i]) << boxes[i];
        QWidget* label = widget(labels[i]);
        EXPECT_EQ(label->x(), e.legendLabelLefts[i]) << labels[i];
        // Beside its rectangle: the rows do not run into each other.
        EXPECT_LT(std::abs(label->geometry().center().y() - box->geometry().center().y()), 3)
            << labels[i];
    }
}

TEST_P(LayoutTest, EnergyBarsStandUnderTheirCaptions) {
    const Expected& e = expected();
    struct Bar {
        const char* name;
        const char* caption;
        trindel::ui::Colour colour;
    };
    // The order must be that of barLefts. The first six colours tell the arms apart, while the
    // three bars of the whole pendulum have a colour each.
    const Bar bars[] = {
        {"box_Ek1", "Ek1", 0x404000}, {"box_Ep1", "Ep1", 0x404000}, {"box_Ek2", "Ek2", 0x800080},
        {"box_Ep2", "Ep2", 0x800080}, {"box_E1", "E1", 0x404000},   {"box_E2", "E2", 0x800080},
        {"box_Ek", "Ek", 0xC0C000},   {"box_Ep", "Ep", 0xFF8080},   {"box_Etot", "Etot", 0x0040C0},
    };
    // The captions are children of the canvas, and labelsIn looks at direct children only, so the
    // surface itself would give no matches.
    QWidget* canvas = holder("picEnergy");
    for (std::size_t i = 0; i < 9; ++i) {
        auto* box = form->control<ShapeControl>(bars[i].name);
        ASSERT_NE(box, nullptr) << bars[i].name;
        // Only the left edge varies with the layout. All nine bars open with the same top, width
        // and height, so they end at the same row, 112.
        EXPECT_EQ(box->geometry(), QRect(e.barLefts[i], 48, 17, 65)) << bars[i].name;
        EXPECT_EQ(box->fillColour(), bars[i].colour) << bars[i].name;
        const std::vector<QLabel*> captions = labelsIn(canvas, bars[i].caption);
        // Exactly one label per caption: two would leave it open which of them stands over the
        // bar. As an ASSERT it also protects the access to captions[0].
        ASSERT_EQ(captions.size(), 1u) << bars[i].caption;
        const QRect caption = captions[0]->geometry();
        EXPECT_EQ(caption.top(), 48 - 16) << bars[i].caption;
        // The caption must span the whole width of its bar. A bar at 48 covers columns 48 to 64,
        // so its caption starts at 48 or before and ends at 64 or after.
        EXPECT_LE(caption.left(), box->x()) << bars[i].caption;
        EXPECT_GE(caption.right(), box->geometry().right()) << bars[i].caption;
    }
    const std::vector<QLabel*> title = labelsIn(canvas, "Energi");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0]->pos(), QPoint(8, 0));
    LineControl* yAxis = line("yAxis");
    // Packs both end points into one comparison. A QRect made from two points keeps them as given,
    // without sorting, so an axis with its ends swapped would fail.
    EXPECT_EQ(QRect(QPoint(yAxis->x1(), yAxis->y1()), QPoint(yAxis->x2(), yAxis->y2())),
              QRect(QPoint(24, 16), QPoint(24, e.energyYAxisBottom)));
    LineControl* xAxis = line("xAxis");
    EXPECT_EQ(xAxis->x1(), 16);
    EXPECT_EQ(xAxis->x2(), e.energyXAxisRight);
    EXPECT_EQ(xAxis->y1(), xAxis->y2());
}

TEST_P(LayoutTest, EnergyTableIsAGridOfHeadsAndValueCells) {
    QWidget* frame = widget("frameEnergy");
    // Columns are 32 apart and rows 16, while the cells are 33 by 17, so neighbours share one line
    // of pixels and their borders merge. The first cell covers columns 10 to 42 and the second
    // starts at 42.
    const int columns[] = {10, 42, 74, 106}, rows[] = {18, 34, 50, 66};
    // The first row and the first column hold captions, the rest object names. The loop relies on
    // that split: heads are unnamed and found by their text, value cells are empty and found by
    // name.
    const QString heads[4][4] = {{"(J)", "E_k", "E_p", "E_tot"},
                                 {"Arm1", "lblEk1", "lblEp1", "lblEtot1"},
                                 {"Arm2", "lblEk2", "lblEp2", "lblEtot2"},
                                 {"Båda", "lblEk", "lblEp", "lblEtot"}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const QString& cell = heads[r][c];
            QLabel* label = nullptr;
            if (r == 0 || c == 0) {
                const std::vector<QLabel*> found = labelsIn(frame, cell);
                ASSERT_EQ(found.size(), 1u) << cell.toStdString();
                label = found[0];
                EXPECT_TRUE(label->font().bold()) << cell.toStdString();
            } else {
                label = form->control<QLabel>(cell);
                ASSERT_NE(label, nullptr) << cell.toStdString();
                EXPECT_EQ(label->text(), "");
                // Without automatic filling Qt would not paint the palette's background, so the
                // white colour checked next needs this flag to show.
                EXPECT_TRUE(label->autoFillBackground());
                EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white));
                EXPECT_EQ(label->frameShape(), QFrame::Box);
            }
            EXPECT_EQ(label->alignment(), Qt::AlignCenter) << cell.toStdString();
            // The "E_k" head alone has its own top from the table. The other cells take the row's.
            const int top = cell == "E_k" ? expected().ekHeadTop : rows[r];
            EXPECT_EQ(label->geometry(), QRect(columns[c], top, 33, 17)) << cell.toStdString();
        }
    }
}

TEST_P(LayoutTest, CaptionsAreTheWindowsOwn) {
    for (const auto& [name, caption] : CAPTIONS)
        EXPECT_EQ(captionOf(widget(name.c_str())), caption) << name;
    const bool wide = GetParam() == LayoutId::w1200;
    // Frame1, Label4 and Label49 are kept out of CAPTIONS because their text, or their presence,
    // depends on the layout.
    EXPECT_EQ(captionOf(widget("Frame1")), wide ? "Arm2" : "Läge arm2");
    EXPECT_EQ(captionOf(widget("Label4")),
              wide ? "&Rotation kring axel(varv/s)" : "&Rotation (varv/s)");
    if (wide) {
        EXPECT_EQ(captionOf(widget("Label49")), "Läge och rotation");
    }

    // The unnamed labels of the input frames, with the field each one serves.
    struct Labelled {
        const char* container;
        QString caption;
        int count;
    };
    // The counts are exact, so an extra label fails just like a missing one. Two means one per arm
    // in Frame_Param, and one per quantity, position and rotation, in the start value frames. The
    // counterweight label occurs once, for arm 1 only.
    const Labelled labelled[] = {
        {"Frame_Param", "Arm 1", 1},
        {"Frame_Param", "Arm 2", 1},
        {"Frame_Param", "Längd (mm)", 2},
        {"Frame_Param", "Bredd (mm)", 2},
        {"Frame_Param", "Massa (g)", 2},
        {"Frame_Param", "Extravikt (g)", 2},
        {"Frame_Param", "Läge", 2},
        {"Frame_Param", "Friktion (1/s)", 2},
        {"Frame_Param", "Motvikt (g)", 1},
        {"Frame_Param", "&GrafTid (s)", 1},
        {"Frame_StartV", "&Läge i grader, räknat från lodlinjen", 1},
        {"Frame_StartV", "Arm 1", 2},
        {"Frame_StartV", "Arm 2", 2},
        {"frame_start_butterfly", "&Differens i läge (grader):", 1},
        {"frame_start_butterfly", "Diff. i  rotation (grad/s):", 1},
        {"frame_start_butterfly", "Arm 1", 2},
        {"frame_start_butterfly", "Arm 2", 2},
        {"frame_graph_butterfly", "Position", 1},
        {"frame_graph_butterfly", "Rotation", 1},
    };
    for (const Labelled& l : labelled) {
        EXPECT_EQ(labelsIn(widget(l.container), l.caption).size(), static_cast<size_t>(l.count))
            << l.container << ": " << l.caption.toStdString();
    }
}

// A label beside or above a field is the one the field's row or column pairs it with.
TEST_P(LayoutTest, EachFieldStandsBesideItsLabel) {
    struct Pair {
        const char* field;
        QString caption;
        bool above;  // the label heads the field's column instead of standing left of it
    };
    const Pair pairs[] = {
        {"txtArm1L", "Längd (mm)", false},     {"txtArm1W", "Bredd (mm)", false},
        {"txtArm1Mass", "Massa (g)", false},   {"txtArm1m", "Extravikt (g)", false},
        {"scr_m1Pos", "Läge", false},          {"txtArm1k", "Friktion (1/s)", false},
        {"txtArm1bigM", "Motvikt (g)", false}, {"txtGraphTime", "&GrafTid (s)", false},
        {"txtArm2L", "Längd (mm)", false},     {"txtArm2W", "Bredd (mm)", false},
        {"txtArm2Mass", "Massa (g)", false},   {"txtArm2m", "Extravikt (g)", false},
        {"scr_m2Pos", "Läge", false},          {"txtArm2k", "Friktion (1/s)", false},
        {"txtArm1Pos0", "Arm 1", false},       {"txtArm2Pos0", "Arm 2", false},
        {"txtArm1Rot0", "Arm 1", false},       {"txtArm2Rot0", "Arm 2", false},
        {"txtDiffPosArm1", "Arm 1", true},     {"txtDiffPosArm2", "Arm 2", true},
        {"txtDiffRotArm1", "Arm 1", true},     {"txtDiffRotArm2", "Arm 2", true},
    };
    for (const Pair& p : pairs) {
        QWidget* field = widget(p.field);
        const QRect f = field->geometry();
        int matches = 0;
        // Several labels in a frame share a caption, such as the two "Längd (mm)" in Frame_Param,
        // so the text alone can't tell which label belongs to the field. The distance decides, and
        // exactly one may qualify.
        for (QLabel* label : labelsIn(field->parentWidget(), p.caption)) {
            const QRect l = label->geometry();
            // right() is the last column inside a rectangle, so a difference of 1 means touching.
            // A label ending at column 87 with a field starting at 92 gives 5 and passes, while
            // one that starts at 96 gives 9 and does not. The centres must lie on the same row.
            const bool beside = !p.above && l.right() < f.left() && f.left() - l.right() <= 8 &&
                                l.center().y() == f.center().y();
            // The same idea turned upright: at most 4 from the label's last row to the field's
            // first, with both starting at the same column.
            const bool above = p.above && l.bottom() < f.top() && f.top() - l.bottom() <= 4 &&
                               l.left() == f.left();
            matches += beside || above;
        }
        EXPECT_EQ(matches, 1) << p.field;
    }
    // The arm 1 column above the arm 2 column, rows aligned across them.
    EXPECT_LT(widget("txtArm1L")->x(), widget("txtArm2L")->x());
    EXPECT_EQ(widget("txtArm1L")->y(), widget("txtArm2L")->y());
    EXPECT_EQ(widget("txtArm1k")->y(), widget("txtArm2k")->y());
    // The two fields lie in different frames, so these are positions within each frame. As
    // Frame_Param and Frame_StartV have the same left edge in all three tables, the fields line up
    // in the window too.
    EXPECT_EQ(widget("txtArm1L")->x(), widget("txtArm1Pos0")->x());
    // Field order down a column follows the list of parameters.
    const char* column[] = {"txtArm1L",  "txtArm1W", "txtArm1Mass", "txtArm1m",
                            "scr_m1Pos", "txtArm1k", "txtArm1bigM", "txtGraphTime"};
    // Compares each field with the one before it. The strict comparison also fails when two of
    // them stand in the same row.
    for (std::size_t i = 1; i < std::size(column); ++i)
        EXPECT_LT(widget(column[i - 1])->y(), widget(column[i])->y()) << column[i];
}

// The "Läge" rows: the short caption keeps the room it needs and no more, and the bar takes
// the rest of the row, up to where the fields above it end, so that its thumb has room to
// travel.
TEST_P(LayoutTest, PositionBarsTakeTheRowBesideTheirCaption) {
    for (const char* arm : {"1", "2"}) {
        SCOPED_TRACE(arm);
        const QString n = QString::fromLatin1(arm);
        auto* caption = form->control<QLabel>("lblArm" + n + "ExtraPos");
        QWidget* bar = form->control<QWidget>("scr_m" + n + "Pos");
        QWidget* above = form->control<QWidget>("txtArm" + n + "m");
        QWidget* aboveCaption = form->control<QWidget>("lblArm" + n + "Extra");
        // Guards the four pointers together, since everything below uses them without a further
        // check.
        ASSERT_TRUE(caption && bar && above && aboveCaption);
        const QRect c = caption->geometry(), b = bar->geometry();
        const int needed = caption->sizeHint().width();
        EXPECT_EQ(c.left(), aboveCaption->x());
        // The width is held from both sides: enough for the text in the current font, and at most
        // 8 pixels more, so that room not needed here goes to the bar.
        EXPECT_GE(c.width(), needed);
        EXPECT_LE(c.width(), needed + 8);
        EXPECT_GT(b.left(), c.right());
        // Between 1 and 4 from the caption's last column to the bar's first, so the two may touch
        // but not overlap.
        EXPECT_LE(b.left() - c.right(), 4);
        EXPECT_EQ(b.right(), above->geometry().right());
        EXPECT_GE(b.width(), 85);
    }
}

TEST_P(LayoutTest, InitialStates) {
    // The cast works for check boxes and options alike, as both are QAbstractButton. The name must
    // belong to one of them, because the result is used without a check.
    auto checked = [&](const char* name) {
        return qobject_cast<QAbstractButton*>(widget(name))->isChecked();
    };
    for (const char* name : {"opt_Energy", "opt_PosRel", "opt_diff_pos1", "chk_RealTime",
                             "chk_backside", "chk_circles"})
        EXPECT_TRUE(checked(name)) << name;
    for (const char* name : OPTIONS) {
        const std::string n = name;
        if (n != "opt_Energy" && n != "opt_PosRel" && n != "opt_diff_pos1") {
            EXPECT_FALSE(checked(name)) << name;
        }
    }
    EXPECT_FALSE(checked("chk_butterfly"));
    EXPECT_FALSE(checked("chk_trail"));

    // isHidden() and not isVisible(): in a window that has not been shown, isVisible() is false
    // for all children, while isHidden() still tells which ones would stay away when the window
    // appears.
    for (const char* name : {"picGraph", "picTorus", "frame_start_butterfly",
                             "frame_graph_butterfly", "picTrinBuf", "picTorusBuffer"})
        EXPECT_TRUE(widget(name)->isHidden()) << name;
    for (const char* name :
         {"Frame_Param", "Frame_StartV", "Frame1", "chk_RealTime", "chk_butterfly", "chk_trail",
          "frame_charts", "picTrindel", "picEnergy", "frameEnergy", "lblMessage"})
        EXPECT_FALSE(widget(name)->isHidden()) << name;

    const Expected& e = expected();
    EXPECT_EQ(form->control<QScrollBar>("scr_m1Pos")->value(), e.scrollArm1);
    EXPECT_EQ(form->control<QScrollBar>("scr_m2Pos")->value(), e.scrollArm2);

    for (const char* name : TEXT_BOXES) {
        auto* box = form->control<QLineEdit>(name);
        EXPECT_EQ(box->text(), "") << name;
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::white)) << name;
    }
    for (const char* name : BUTTONS) {
        const std::string n = name;
        EXPECT_EQ(widget(name)->font().bold(), n == "cmdShow" || n == "cmdStop") << name;
    }
    EXPECT_TRUE(form->control<QLabel>("lblTorusArm1")->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(form->control<QLabel>("lblTorusArm2")->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(form->control<QLabel>("lblMessage")->text(), "");
}

// Each Alt key belongs to one control of the window. (While paused, "&Fortsätt" takes the
// place of "&Paus" and shares Alt+F with "&Fjärileffekt"; the keyboard tests cover that.)
TEST_P(LayoutTest, NoTwoControlsShareAMnemonic) {
    std::map<QChar, std::string> owners;
    // Labels count as well as buttons, since a label with a buddy also takes an Alt key. Widgets
    // of other kinds leave the text empty and so add no key; titles of group boxes are not
    // examined.
    for (QWidget* w : form->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
        }
        // The bound leaves out the last character, so an ampersand at the very end is never
        // followed past the text.
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != u'&')
                continue;
            // A doubled ampersand stands for a literal one in Qt. Stepping over both keeps the
            // second from being read as the start of a key.
            if (text[i + 1] == u'&') {
                ++i;
                continue;
            }
            // Alt keys do not depend on case, so they are stored in lower case: "&Start" gives s
            // and "St&opp" gives o, and another caption with "&S" would collide with the first.
            const QChar key = text[i + 1].toLower();
            const std::string name = w->objectName().toStdString();
            // emplace leaves an existing entry alone and returns it, so the message can name both
            // the newcomer and the control that had the key first.
            const auto [at, fresh] = owners.emplace(key, name);
            EXPECT_TRUE(fresh) << name << " shares its key with " << at->second;
        }
    }
    // Taken from "Sp&år". This also shows that the loop really collected keys, and that a letter
    // outside ASCII came through intact. Without it the test would pass if no captions were found
    // at all.
    EXPECT_EQ(owners.count(QChar(u'å')), 1u);
}

TEST_P(LayoutTest, MnemonicLabelsFocusTheirFields) {
    struct Buddy {
        const char* container;
        QString caption;
        const char* field;
    };
    const Buddy buddies[] = {
        {"Frame_Param", "&GrafTid (s)", "txtGraphTime"},
        {"Frame_StartV", "&Läge i grader, räknat från lodlinjen", "txtArm1Pos0"},
        {"frame_start_butterfly", "&Differens i läge (grader):", "txtDiffPosArm1"},
    };
    for (const Buddy& b : buddies) {
        const std::vector<QLabel*> found = labelsIn(widget(b.container), b.caption);
        ASSERT_EQ(found.size(), 1u) << b.caption.toStdString();
        // Pressing a label's Alt key makes Qt move the focus to its buddy. A label without one
        // would underline a letter that leads nowhere.
        EXPECT_EQ(found[0]->buddy(), widget(b.field)) << b.caption.toStdString();
    }
    // Looked up by name because its caption differs between the layouts, unlike the three captions
    // above.
    EXPECT_EQ(form->control<QLabel>("Label4")->buddy(), widget("txtArm1Rot0"));
}

// The views the program switches between: which panels and frames are shown, and where the
// arms view stands.
enum class View { energy, none, chart, torus, butterfly };

// Adds the switching of views to the fixture and checks the arrangement as a whole rather than
// against the tables. As a suite of its own it does not repeat the tests of LayoutTest, and it
// needs its own instantiation at the end.
class TidyTest : public LayoutTest {
  protected:
    // Sets every panel and the position of the arms on each call, so the result does not depend on
    // the view before it and the views may be tried in any order.
    void show(View view) {
        const bool butterfly = view == View::butterfly;
        // The butterfly view uses the chart's surface too. What sets it apart is the pair of
        // frames that take the place of frame_charts.
        const bool chart = view == View::chart || butterfly;
        widget("picEnergy")->setVisible(view == View::energy);
        widget("frameEnergy")->setVisible(view == View::energy);
        widget("picGraph")->setVisible(chart);
        widget("picTorus")->setVisible(view == View::torus);
        widget("frame_charts")->setVisible(!butterfly);
        widget("frame_start_butterfly")->setVisible(butterfly);
        widget("frame_graph_butterfly")->setVisible(butterfly);
        auto* arms = qobject_cast<DrawingSurface*>(widget("picTrindel"));
        // With no panel beside it, the arms view moves to the middle of the height, reckoned from
        // its scale width. Otherwise it stands at the layout's sidePanelTop. Only the top changes,
        // the left edge is kept.
        const int top = view == View::none ? (form->height() - arms->scaleWidth()) / 2
                                           : expected().sidePanelTop;
        arms->move(arms->x(), top);
    }

    // Shown children of a widget, surfaces' canvases looked through.
    static std::vector<QWidget*> shownChildren(const QWidget* parent) {
        std::vector<QWidget*> children;
        for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Uses the hidden flag, because the form need not be on screen for these tests and
            // isVisible() would then leave the list empty.
            if (!w->isHidden())
                children.push_back(w);
        }
        return children;
    }

    // Overlaps in the window and in its frames. Controls on the surfaces overlap by design
    // (tick labels of time and phase charts share places), and so do the energy table's
    // cells, which share their borders.
    void expectNoOverlaps(const char* view) {
        // The names whose places come from the tables. Only a pair made of two of these may touch
        // by a pixel, which is why the set is needed below.
        std::set<std::string> fixed;
        for (const auto& [name, place] : expected().places)
            fixed.insert(name);
        std::vector<QWidget*> parents = {form.get()};
        // Finds frames at any depth, also those hidden in the current view. Their children do not
        // count as hidden themselves, so the inside of such a frame is checked as well.
        for (QGroupBox* frame : form->findChildren<QGroupBox*>()) {
            const QString name = frame->objectName();
            if (name != "frameEnergy" && name != "Frame_Info")
                parents.push_back(frame);
        }
        for (QWidget* parent : parents) {
            const std::vector<QWidget*> children = shownChildren(parent);
            for (std::size_t i = 0; i < children.size(); ++i) {
                for (std::size_t j = i + 1; j < children.size(); ++j) {
                    const QRect overlap =
                        children[i]->geometry().intersected(children[j]->geometry());
                    if (overlap.isEmpty())
                        continue;
                    const std::string a = children[i]->objectName().toStdString();
                    const std::string b = children[j]->objectName().toStdString();
                    // The window's own places meet with a pixel to spare or none.
                    const bool tablesOwn = fixed.count(a) && fixed.count(b) &&
                                           std::min(overlap.width(), overlap.height()) <= 1;
                    EXPECT_TRUE(tablesOwn) << view << ": " << a << " overlaps " << b;
                }
            }
        }
    }
};

TEST_P(TidyTest, NothingOverlapsInAnyView) {
    const std::pair<View, const char*> views[] = {{View::energy, "energy"},
                                                  {View::none, "arms only"},
                                                  {View::chart, "chart"},
                                                  {View::torus, "torus"},
                                                  {View::butterfly, "butterfly"}};
    for (const auto& [view, name] : views) {
        show(view);
        expectNoOverlaps(name);
    }
}

TEST_P(TidyTest, EveryControlLiesInsideItsContainer) {
    // Covers hidden controls as well, so panels that are not part of the opening view are checked
    // without switching to them.
    for (QWidget* w : form->findChildren<QWidget*>()) {
        QWidget* parent = w->parentWidget();
        if (w->objectName().isEmpty() || !parent)
            continue;  // the surfaces' canvases and the frames' own parts
        QRect room = parent->rect();
        QString container = parent->objectName();
        // The cast is made on the parent's parent because the control's direct parent is the
        // canvas. For children of the window there is no such widget, and the cast of null simply
        // gives null.
        if (auto* surface = qobject_cast<DrawingSurface*>(parent->parentWidget())) {
            // A surface's canvas: its drawing area, sized while hidden too.
            room = QRect(0, 0, surface->scaleWidth(), surface->scaleHeight());
            container = surface->objectName();
        }
        // Frames without a title, such as frameEnergy, keep their whole area. For a titled frame
        // of 265 by 233 with a font height of 15, say, the room is columns 1 to 263 and rows 15 to
        // 231, which leaves out the outermost pixel on the sides and at the bottom.
        if (auto* frame = qobject_cast<QGroupBox*>(parent); frame && !frame->title().isEmpty()) {
            // Clear of the caption above and of the border round the frame.
            room = QRect(1, frame->fontMetrics().height(), frame->width() - 2,
                         frame->height() - frame->fontMetrics().height() - 1);
        }
        EXPECT_TRUE(room.contains(w->geometry()))
            << w->objectName().toStdString() << " sticks out of " << container.toStdString();
    }
}

TEST_P(TidyTest, NoCaptionIsClipped) {
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const std::string name = w->objectName().toStdString();
        auto* label = qobject_cast<QLabel*>(w);
        // A label that wraps can be narrower than its hint without losing text, so what counts is
        // the height its lines need at the present width. Labels on one line and buttons are
        // checked by width.
        if (label && label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
        } else if (label || qobject_cast<QAbstractButton*>(w)) {
            EXPECT_LE(w->sizeHint().width(), w->width()) << name;
        }
    }
    // "&Paus" becomes "&Fortsätt" while paused.
    auto* pause = form->control<QPushButton>("cmdPaus");
    // The longer caption must fit the same button. The form belongs to this test alone, so the
    // text need not be put back.
    pause->setText("&Fortsätt");
    EXPECT_LE(pause->sizeHint().width(), pause->width());
}

TEST_P(TidyTest, MessageLineHoldsARefusalInEveryView) {
    auto* message = form->control<QLabel>("lblMessage");
    message->setText("GrafTid måste ligga mellan 0,001 och 1000 s");
    // Checks the height at the label's real width, so the text may wrap as long as all its lines
    // fit.
    EXPECT_LE(message->heightForWidth(message->width()), message->height());
    for (View view : {View::energy, View::none, View::chart, View::torus, View::butterfly}) {
        show(view);
        // The message is a child of the window, so it is compared with its siblings there. Not
        // even a single shared pixel is accepted here.
        for (QWidget* other : shownChildren(form.get())) {
            if (other != message) {
                EXPECT_FALSE(other->geometry().intersects(message->geometry()))
                    << other->objectName().toStdString();
            }
        }
    }
}

// gtest appends this to the test name while it registers the tests, which gives names like
// Layouts/LayoutTest.InitialStates/frmTrindel800. The tables are already built by then.
std::string layoutName(const ::testing::TestParamInfo<LayoutId>& info) {
    return expectedFor(info.param).name;
}

// A new layout has to be added to this list and the next one, besides its table and its case in
// expectedFor.
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest,
                         ::testing::Values(LayoutId::w800, LayoutId::w1024, LayoutId::w1200),
                         layoutName);
// Instantiating the base fixture does not carry over to the derived one. Without this the tests of
// TidyTest would not run for any layout.
INSTANTIATE_TEST_SUITE_P(Layouts, TidyTest,
                         ::testing::Values(LayoutId::w800, LayoutId::w1024, LayoutId::w1200),
                         layoutName);

}  // namespace
