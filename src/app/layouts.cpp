#include "app/layouts.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>
#include <vector>

#include <QCoreApplication>

#include "ui/surface.h"

namespace trindel {

namespace {

using ui::ControlKind;
using ui::ControlSpec;

// The captions are written in Swedish and translated as the table is built, in the language
// installed at the time.
struct frmTrindel {
    Q_DECLARE_TR_FUNCTIONS(frmTrindel)
};

struct Rect {
    int left, top, width, height;
};

// What the three windows fix: the window's size, the places of the frames and panels, the
// captions that differ, the energy panel's bars and the chart's design geometry. The inside
// of every frame is derived from its size by the builders below, the same way in each layout.
struct Places {
    const char* name;
    int width, height;
    Rect frameParam, frameStartV, frame1, chkRealTime, chkButterfly, chkTrail, frameCharts,
        frameStartButterfly, frameGraphButterfly, picTrindel, picEnergy, frameEnergy, picGraph,
        picTorus;
    int scrollArm1, scrollArm2;  // the values the scroll bars are created with
    bool longCaptions;           // "Arm2" with "Läge och rotation", and the long Label4

    // Energy panel.
    std::array<int, 9> barLefts;
    int energyAxisBottom, energyAxisRight;
    int ekHeadTop;

    // Chart: reference marks (x1 or y1), axis line ends, ticks, labels and the legend.
    int xTickMin, xTickMax, yTickMin, yTickMax;
    int axisLeft, axisRight, axisTop, axisBottom;  // x_axis x1..x2, y_axis y2..y1
    std::array<int, 4> tickColumns, tickLabelLefts;
    int lblXMinLeft, lblXMaxLeft, lblYMaxTop, lblYMinTop, lblYAxisTop, lblXAxisLeft;
    Rect frameInfo;
    std::array<int, 4> legendTops;
    int legendBoxLeft, legendBoxHeight, legendLabelLeft, legendLowLabelLeft;

    // The message line for refused input: a free strip that no view covers.
    Rect message;
};

const Places PLACES_800{
    .name = "frmTrindel800",
    .width = 774,
    .height = 567,
    .frameParam = {8, 0, 265, 233},
    .frameStartV = {8, 232, 265, 145},
    // Narrower than its neighbours' frames, to leave "Spår" room beside "Löpande".
    .frame1 = {176, 376, 97, 49},
    .chkRealTime = {24, 384, 97, 17},
    .chkButterfly = {24, 400, 97, 17},
    .chkTrail = {123, 384, 51, 17},
    .frameCharts = {16, 424, 233, 129},
    .frameStartButterfly = {8, 416, 129, 145},
    .frameGraphButterfly = {160, 428, 113, 133},
    .picTrindel = {352, 8, 329, 305},
    .picEnergy = {288, 360, 329, 161},
    .frameEnergy = {624, 384, 145, 100},
    .picGraph = {280, 327, 489, 233},
    .picTorus = {370, 336, 297, 208},
    .scrollArm1 = 0,
    .scrollArm2 = 1,
    .longCaptions = false,
    .barLefts = {48, 72, 96, 120, 160, 184, 224, 248, 288},
    .energyAxisBottom = 144,
    .energyAxisRight = 320,
    .ekHeadTop = 19,
    .xTickMin = 52,
    .xTickMax = 372,
    .yTickMin = 190,
    .yTickMax = 48,
    .axisLeft = 40,
    .axisRight = 384,
    .axisTop = 32,
    .axisBottom = 195,
    .tickColumns = {132, 212, 292, 376},
    .tickLabelLefts = {128, 208, 288, 368},
    .lblXMinLeft = 40,
    .lblXMaxLeft = 360,
    .lblYMaxTop = 40,
    .lblYMinTop = 187,
    .lblYAxisTop = 8,
    .lblXAxisLeft = 400,
    .frameInfo = {384, 56, 97, 78},
    .legendTops = {8, 24, 40, 56},
    .legendBoxLeft = 8,
    .legendBoxHeight = 9,
    .legendLabelLeft = 32,
    .legendLowLabelLeft = 32,
    // Right of the arms view, above the chart and the energy table.
    .message = {686, 10, 82, 150},
};

const Places PLACES_1024{
    .name = "frmTrindel1024",
    .width = 873,
    .height = 713,
    .frameParam = {24, 0, 265, 241},
    .frameStartV = {24, 248, 265, 169},
    .frame1 = {24, 432, 121, 65},
    .chkRealTime = {160, 448, 97, 17},
    .chkButterfly = {160, 472, 97, 17},
    .chkTrail = {160, 495, 97, 17},
    .frameCharts = {32, 512, 233, 177},
    .frameStartButterfly = {24, 512, 129, 177},
    .frameGraphButterfly = {160, 512, 105, 177},
    .picTrindel = {360, 8, 450, 401},
    .picEnergy = {304, 480, 385, 177},
    .frameEnergy = {696, 520, 154, 100},
    .picGraph = {320, 435, 537, 266},
    .picTorus = {376, 424, 417, 280},
    .scrollArm1 = 0,
    .scrollArm2 = 1,
    .longCaptions = false,
    .barLefts = {48, 72, 96, 120, 168, 192, 240, 264, 320},
    .energyAxisBottom = 144,
    .energyAxisRight = 352,
    .ekHeadTop = 19,
    .xTickMin = 68,
    .xTickMax = 388,
    .yTickMin = 224,
    .yTickMax = 40,
    .axisLeft = 56,
    .axisRight = 400,
    .axisTop = 32,
    .axisBottom = 232,
    .tickColumns = {148, 228, 308, 388},
    .tickLabelLefts = {144, 224, 304, 384},
    .lblXMinLeft = 56,
    .lblXMaxLeft = 376,
    .lblYMaxTop = 32,
    .lblYMinTop = 216,
    .lblYAxisTop = 8,
    .lblXAxisLeft = 416,
    .frameInfo = {416, 48, 105, 102},
    .legendTops = {8, 32, 56, 79},
    .legendBoxLeft = 8,
    .legendBoxHeight = 17,
    .legendLabelLeft = 32,
    .legendLowLabelLeft = 34,
    // Under the view options, left of the chart and the energy bars.
    .message = {24, 692, 280, 20},
};

const Places PLACES_1200{
    .name = "frmTrindel1200",
    .width = 928,
    .height = 892,
    .frameParam = {24, 32, 265, 273},
    .frameStartV = {24, 320, 265, 193},
    .frame1 = {24, 552, 121, 81},
    .chkRealTime = {169, 572, 97, 17},
    .chkButterfly = {169, 595, 97, 17},
    .chkTrail = {169, 618, 97, 17},
    .frameCharts = {27, 656, 241, 177},
    .frameStartButterfly = {25, 641, 129, 177},
    .frameGraphButterfly = {168, 642, 105, 177},
    .picTrindel = {320, 22, 561, 505},
    .picEnergy = {321, 601, 385, 177},
    .frameEnergy = {741, 639, 154, 100},
    .picGraph = {296, 560, 609, 320},
    .picTorus = {384, 552, 450, 320},
    .scrollArm1 = 50,
    .scrollArm2 = 50,
    .longCaptions = true,
    .barLefts = {48, 72, 96, 120, 168, 192, 240, 264, 320},
    .energyAxisBottom = 168,
    .energyAxisRight = 352,
    .ekHeadTop = 18,
    .xTickMin = 66,
    .xTickMax = 467,
    .yTickMin = 266,
    .yTickMax = 41,
    .axisLeft = 51,
    .axisRight = 476,
    .axisTop = 35,
    .axisBottom = 276,
    .tickColumns = {166, 267, 366, 467},
    .tickLabelLefts = {160, 262, 361, 461},
    .lblXMinLeft = 54,
    .lblXMaxLeft = 454,
    .lblYMaxTop = 37,
    .lblYMinTop = 260,
    .lblYAxisTop = 9,
    .lblXAxisLeft = 482,
    .frameInfo = {504, 88, 97, 102},
    .legendTops = {8, 32, 56, 79},
    .legendBoxLeft = 10,
    .legendBoxHeight = 17,
    .legendLabelLeft = 32,
    .legendLowLabelLeft = 34,
    // Under the view options, left of the chart and the energy bars.
    .message = {24, 840, 265, 48},
};

// The frames are small, so the font is too: at 7.5 points the longest captions fit their
// frames and the bold headings of the energy table fit their 33-pixel cells.
constexpr double FONT_POINTS = 7.5;

// Inside a frame: content starts below the caption and keeps clear of the border.
constexpr int CAPTION = 17;
constexpr int FOOT = 2;
constexpr int SIDE = 6;

// Heights of the rows inside the frames.
constexpr int ROW = 20;        // text boxes, buttons and the labels beside them
constexpr int TEXT = 14;       // a line of text above other controls
constexpr int TWO_LINES = 24;  // a caption that wraps onto a second line
constexpr int OPTION = 16;     // option buttons and check boxes
constexpr int BUTTON_WIDTH = 80;
constexpr int INDENT = 8;  // options under a heading

// The columns that the parameter and starting-value frames share: label and field of arm 1,
// then label and field of arm 2.
struct Columns {
    int labelLeft[2], fieldLeft[2], labelWidth, fieldWidth;
};

Columns columnsOf(int frameWidth) {
    constexpr int gap = 9, labelWidth = 66, labelGap = 2;
    const int column = (frameWidth - 2 * SIDE - gap) / 2;
    Columns c{};
    for (int i = 0; i < 2; ++i) {
        c.labelLeft[i] = SIDE + i * (column + gap);
        c.fieldLeft[i] = c.labelLeft[i] + labelWidth + labelGap;
    }
    c.labelWidth = labelWidth;
    c.fieldWidth = column - labelWidth - labelGap;
    return c;
}

// Tops for blocks of the given heights spread down a frame, with equal gaps above, between
// and below them.
std::vector<int> spread(int first, int last, const std::vector<int>& heights) {
    const int used = std::accumulate(heights.begin(), heights.end(), 0);
    const int gaps = static_cast<int>(heights.size()) + 1;
    const int gap = std::max(0, (last - first - used) / gaps);
    std::vector<int> tops;
    int y = first + gap;
    for (int h : heights) {
        tops.push_back(y);
        y += h + gap;
    }
    return tops;
}

// Tops of the rows of a frame of the given height.
std::vector<int> rowsOf(const Rect& frame, const std::vector<int>& heights) {
    return spread(CAPTION, frame.height - FOOT, heights);
}

class Builder {
  public:
    void add(const char* name, ControlKind kind, const char* container, const QString& caption,
             Rect r, unsigned flags = 0, const char* buddy = "", ui::Colour colour = 0) {
        controls_.push_back({name, kind, container, caption, r.left, r.top, r.width, r.height,
                             flags, buddy, colour});
    }
    void label(const char* name, const char* container, const QString& caption, Rect r,
               unsigned flags = 0, const char* buddy = "") {
        add(name, ControlKind::label, container, caption, r, flags, buddy);
    }
    void field(const char* name, const char* container, Rect r) {
        add(name, ControlKind::textBox, container, "", r, ui::WHITE);
    }
    void option(const char* name, const char* container, const QString& caption, Rect r,
                unsigned flags = 0) {
        add(name, ControlKind::option, container, caption, r, flags);
    }
    void line(const char* name, const char* container, int x1, int y1, int x2, int y2) {
        add(name, ControlKind::line, container, "", {x1, y1, x2, y2});
    }
    // What screen readers say for the control added last.
    void nameLast(const QString& name) { controls_.back().accessibleName = name; }
    std::vector<ControlSpec> take() { return std::move(controls_); }

  private:
    std::vector<ControlSpec> controls_;
};

// A control's spoken name: the caption the window shows beside or above it, and the arm
// it belongs to (0 for neither).
QString spoken(const QString& caption, int arm) {
    const QString plain = ui::plainCaption(caption);
    return arm == 0 ? plain : frmTrindel::tr("%1, arm %2").arg(plain).arg(arm);
}

// One row of a parameter column: its label and the field (or scroll bar) beside it.
struct ParamRow {
    const char* label;
    const char* caption;
    const char* field;
    const char* buddy = "";
    bool ofNeitherArm = false;
};
constexpr bool NEITHER_ARM = true;

void addParamColumn(Builder& b, const Places& p, const Columns& c, int column,
                    const std::vector<int>& tops, const std::vector<ParamRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ParamRow& row = rows[i];
        const QString caption = frmTrindel::tr(row.caption);
        const int top = tops[i + 1];
        if (std::string_view(row.field).starts_with("scr_")) {
            // The short caption leaves the bar most of the row, so that its thumb has room
            // to travel.
            constexpr int captionWidth = 30, gap = 2;
            const int left = c.labelLeft[column] + captionWidth + gap;
            b.label(row.label, "Frame_Param", caption,
                    {c.labelLeft[column], top, captionWidth, ROW}, 0, row.buddy);
            const int value = column == 0 ? p.scrollArm1 : p.scrollArm2;
            b.add(row.field, ControlKind::scrollBar, "Frame_Param", QString::number(value),
                  {left, top + 2, c.fieldLeft[column] + c.fieldWidth - left, ROW - 4});
            b.nameLast(spoken(caption, column + 1));
            continue;
        }
        b.label(row.label, "Frame_Param", caption, {c.labelLeft[column], top, c.labelWidth, ROW}, 0,
                row.buddy);
        b.field(row.field, "Frame_Param", {c.fieldLeft[column], top, c.fieldWidth, ROW});
        b.nameLast(spoken(caption, row.ofNeitherArm ? 0 : column + 1));
    }
}

// "Parametrar": arm 1's column with the counterweight and the graph time, arm 2's column
// with the buttons under it.
void addParameters(Builder& b, const Places& p) {
    const Rect& f = p.frameParam;
    b.add("Frame_Param", ControlKind::frame, "", frmTrindel::tr("Parametrar"), f);
    const Columns c = columnsOf(f.width);
    const std::vector<int> tops = rowsOf(f, {TEXT, ROW, ROW, ROW, ROW, ROW, ROW, ROW, ROW});
    const int headWidth = c.labelWidth + c.fieldWidth;
    b.label("lblArm1", "Frame_Param", frmTrindel::tr("Arm 1"),
            {c.labelLeft[0], tops[0], headWidth, TEXT});
    addParamColumn(
        b, p, c, 0, tops,
        {
            {"lblArm1Length", QT_TRANSLATE_NOOP("frmTrindel", "Längd (mm)"), "txtArm1L"},
            {"lblArm1Width", QT_TRANSLATE_NOOP("frmTrindel", "Bredd (mm)"), "txtArm1W"},
            {"lblArm1Mass", QT_TRANSLATE_NOOP("frmTrindel", "Massa (g)"), "txtArm1Mass"},
            {"lblArm1Extra", QT_TRANSLATE_NOOP("frmTrindel", "Extravikt (g)"), "txtArm1m"},
            {"lblArm1ExtraPos", QT_TRANSLATE_NOOP("frmTrindel", "Läge"), "scr_m1Pos"},
            {"lblArm1Friction", QT_TRANSLATE_NOOP("frmTrindel", "Friktion (1/s)"), "txtArm1k"},
            {"lblArm1Counter", QT_TRANSLATE_NOOP("frmTrindel", "Motvikt (g)"), "txtArm1bigM"},
            {"lblGraphTime", QT_TRANSLATE_NOOP("frmTrindel", "&GrafTid (s)"), "txtGraphTime",
             "txtGraphTime", NEITHER_ARM},
        });
    b.label("lblArm2", "Frame_Param", frmTrindel::tr("Arm 2"),
            {c.labelLeft[1], tops[0], headWidth, TEXT});
    addParamColumn(
        b, p, c, 1, tops,
        {
            {"lblArm2Length", QT_TRANSLATE_NOOP("frmTrindel", "Längd (mm)"), "txtArm2L"},
            {"lblArm2Width", QT_TRANSLATE_NOOP("frmTrindel", "Bredd (mm)"), "txtArm2W"},
            {"lblArm2Mass", QT_TRANSLATE_NOOP("frmTrindel", "Massa (g)"), "txtArm2Mass"},
            {"lblArm2Extra", QT_TRANSLATE_NOOP("frmTrindel", "Extravikt (g)"), "txtArm2m"},
            {"lblArm2ExtraPos", QT_TRANSLATE_NOOP("frmTrindel", "Läge"), "scr_m2Pos"},
            {"lblArm2Friction", QT_TRANSLATE_NOOP("frmTrindel", "Friktion (1/s)"), "txtArm2k"},
        });
    // The buttons end where arm 2's fields end.
    const int right = c.fieldLeft[1] + c.fieldWidth;
    const int width = BUTTON_WIDTH + 10;
    b.add("cmdDefault", ControlKind::button, "Frame_Param", frmTrindel::tr("Standard"),
          {right - width, tops[7], width, ROW});
    b.add("cmdShow", ControlKind::button, "Frame_Param",
          frmTrindel::tr("Visa", "applies the parameters"), {right - width, tops[8], width, ROW},
          ui::BOLD);
}

// A caption over a row of two fields, each with its "Arm 1" or "Arm 2" label beside it.
struct StartGroup {
    const char* label;
    QString caption;
    const char* arm1Label;
    const char* arm1Field;
    const char* arm2Label;
    const char* arm2Field;
};

void addStartGroup(Builder& b, const Columns& c, int width, int top, const StartGroup& g) {
    b.label(g.label, "Frame_StartV", g.caption, {SIDE, top, width - 2 * SIDE, TEXT}, 0,
            g.arm1Field);
    const int row = top + TEXT + 1;
    b.label(g.arm1Label, "Frame_StartV", frmTrindel::tr("Arm 1"),
            {c.labelLeft[0], row, c.labelWidth, ROW});
    b.field(g.arm1Field, "Frame_StartV", {c.fieldLeft[0], row, c.fieldWidth, ROW});
    b.nameLast(spoken(g.caption, 1));
    b.label(g.arm2Label, "Frame_StartV", frmTrindel::tr("Arm 2"),
            {c.labelLeft[1], row, c.labelWidth, ROW});
    b.field(g.arm2Field, "Frame_StartV", {c.fieldLeft[1], row, c.fieldWidth, ROW});
    b.nameLast(spoken(g.caption, 2));
}

// "Startvärden": angles and rotation rates of both arms, and the run buttons.
void addStartValues(Builder& b, const Places& p) {
    const Rect& f = p.frameStartV;
    b.add("Frame_StartV", ControlKind::frame, "", frmTrindel::tr("Startvärden"), f);
    const Columns c = columnsOf(f.width);
    const int group = TEXT + 1 + ROW, buttons = ROW + 2;
    const std::vector<int> tops = rowsOf(f, {group, group, buttons});
    addStartGroup(b, c, f.width, tops[0],
                  {"lblStartPos", frmTrindel::tr("&Läge i grader, räknat från lodlinjen"),
                   "lblStartPosArm1", "txtArm1Pos0", "lblStartPosArm2", "txtArm2Pos0"});
    addStartGroup(b, c, f.width, tops[1],
                  {"Label4",
                   p.longCaptions ? frmTrindel::tr("&Rotation kring axel(varv/s)")
                                  : frmTrindel::tr("&Rotation (varv/s)"),
                   "lblStartRotArm1", "txtArm1Rot0", "lblStartRotArm2", "txtArm2Rot0"});
    // Three buttons across the frame, the outer ones flush with the fields' columns.
    const int span = f.width - 2 * SIDE - BUTTON_WIDTH;
    const char* names[] = {"cmdStart", "cmdPaus", "cmdStop"};
    const QString captions[] = {frmTrindel::tr("&Start"), frmTrindel::tr("&Paus"),
                                frmTrindel::tr("St&opp")};
    for (int i = 0; i < 3; ++i) {
        b.add(names[i], ControlKind::button, "Frame_StartV", captions[i],
              {SIDE + i * span / 2, tops[2], BUTTON_WIDTH, buttons},
              i == 2 ? unsigned{ui::BOLD} : 0u);
    }
}

// Arm 2's position, absolute or relative; the 1200 layout heads the options with a label.
void addPositionFrame(Builder& b, const Places& p) {
    const Rect& f = p.frame1;
    b.add("Frame1", ControlKind::frame, "",
          p.longCaptions ? frmTrindel::tr("Arm2") : frmTrindel::tr("Läge arm2"), f);
    const int inner = f.width - 2 * SIDE;
    const int heading = p.longCaptions ? TEXT : 0;
    // The 800 layout's frame is barely two options high.
    const int room = f.height - FOOT - CAPTION - heading;
    const int option = std::min(OPTION, room / 2);
    const std::vector<int> tops =
        p.longCaptions ? rowsOf(f, {heading, option, option}) : rowsOf(f, {option, option});
    std::size_t i = 0;
    if (p.longCaptions)
        b.label("Label49", "Frame1", frmTrindel::tr("Läge och rotation"),
                {SIDE, tops[i++], inner, TEXT});
    const int width = std::min(72, inner - INDENT);
    b.option("opt_PosAbs", "Frame1", frmTrindel::tr("Absolut"),
             {SIDE + INDENT, tops[i++], width, option});
    b.option("opt_PosRel", "Frame1", frmTrindel::tr("Relativ"),
             {SIDE + INDENT, tops[i], width, option}, ui::CHECKED);
}

void addRunChecks(Builder& b, const Places& p) {
    b.add("chk_RealTime", ControlKind::checkBox, "", frmTrindel::tr("Löp&ande"), p.chkRealTime,
          ui::CHECKED);
    b.add("chk_butterfly", ControlKind::checkBox, "", frmTrindel::tr("&Fjärileffekt"),
          p.chkButterfly);
    b.add("chk_trail", ControlKind::checkBox, "", frmTrindel::tr("Sp&år"), p.chkTrail);
}

// The torus view's option, and what the torus panel is said to show.
constexpr const char* TORUS_VIEW = QT_TRANSLATE_NOOP("frmTrindel", "Läge på torus");

// "Visa": the views in two columns of six.
void addViewOptions(Builder& b, const Places& p) {
    const Rect& f = p.frameCharts;
    b.add("frame_charts", ControlKind::frame, "", frmTrindel::tr("Visa", "the views"), f);
    constexpr int gap = 10;
    const int width = (f.width - 2 * SIDE - gap) / 2;
    const std::vector<int> tops = rowsOf(f, std::vector<int>(6, OPTION));
    struct Option {
        const char* name;
        const char* caption;
    };
    const Option columns[2][6] = {
        {{"opt_Energy", QT_TRANSLATE_NOOP("frmTrindel", "Energi")},
         {"opt_pos_t", QT_TRANSLATE_NOOP("frmTrindel", "Läge(tid)")},
         {"opt_w_t", QT_TRANSLATE_NOOP("frmTrindel", "Rotation(tid)")},
         {"opt_E1_E2", QT_TRANSLATE_NOOP("frmTrindel", "E1(t)   E2(t)")},
         {"opt_Ek_Ep", QT_TRANSLATE_NOOP("frmTrindel", "Ek(t)   Ep(t)")},
         {"opt_Ekp12", QT_TRANSLATE_NOOP("frmTrindel", "Ekp12 (t)")}},
        {{"opt_None", QT_TRANSLATE_NOOP("frmTrindel", "Bara pendel")},
         {"opt_pos2_pos1", QT_TRANSLATE_NOOP("frmTrindel", "Läge2(läge1)")},
         {"opt_w2_w1", QT_TRANSLATE_NOOP("frmTrindel", "Rot.2(rot.1)")},
         {"opt_torus", TORUS_VIEW},
         {"opt_w1_pos1", QT_TRANSLATE_NOOP("frmTrindel", "Rot.1(läge1)")},
         {"opt_w2_pos2", QT_TRANSLATE_NOOP("frmTrindel", "Rot.2(läge2)")}},
    };
    for (int col = 0; col < 2; ++col) {
        for (int row = 0; row < 6; ++row) {
            const Option& o = columns[col][row];
            const bool first = col == 0 && row == 0;
            b.option(o.name, "frame_charts", frmTrindel::tr(o.caption),
                     {SIDE + col * (width + gap), tops[row], width, OPTION},
                     first ? unsigned{ui::CHECKED} : 0u);
        }
    }
}

// Butterfly mode's "Startvärden": the differences of copy 2, each caption over the two arms'
// fields with their labels above them (the frame is too narrow for labels beside them).
void addButterflyStart(Builder& b, const Places& p) {
    const Rect& f = p.frameStartButterfly;
    const char* frame = "frame_start_butterfly";
    b.add(frame, ControlKind::frame, "", frmTrindel::tr("Startvärden"), f, ui::HIDDEN);
    constexpr int gap = 6;
    const int inner = f.width - 2 * SIDE;
    const int width = (inner - gap) / 2;
    const int group = TWO_LINES + TEXT + ROW;
    const std::vector<int> tops = rowsOf(f, {group, group});
    // Narrow enough that the captions break at a blank, not inside "(grad/s)".
    constexpr int WRAP_WIDTH = 96;
    struct Group {
        const char* label;
        const char* caption;
        const char* names[4];  // label and field of arm 1, then of arm 2
    };
    const Group groups[2] = {
        {"lblDiffPos",
         QT_TRANSLATE_NOOP("frmTrindel", "&Differens i läge (grader):"),
         {"lblDiffPosArm1", "txtDiffPosArm1", "lblDiffPosArm2", "txtDiffPosArm2"}},
        {"lblDiffRot",
         QT_TRANSLATE_NOOP("frmTrindel", "Diff. i  rotation (grad/s):"),
         {"lblDiffRotArm1", "txtDiffRotArm1", "lblDiffRotArm2", "txtDiffRotArm2"}},
    };
    for (int g = 0; g < 2; ++g) {
        const Group& group = groups[g];
        const QString caption = frmTrindel::tr(group.caption);
        const int top = tops[g];
        b.label(group.label, frame, caption, {SIDE, top, WRAP_WIDTH, TWO_LINES}, ui::WRAP,
                g == 0 ? group.names[1] : "");
        for (int arm = 0; arm < 2; ++arm) {
            const int left = SIDE + arm * (width + gap);
            b.label(group.names[2 * arm], frame,
                    arm == 0 ? frmTrindel::tr("Arm 1") : frmTrindel::tr("Arm 2"),
                    {left, top + TWO_LINES, width, TEXT});
            b.field(group.names[2 * arm + 1], frame, {left, top + TWO_LINES + TEXT, width, ROW});
            b.nameLast(spoken(caption, arm + 1));
        }
    }
}

// Butterfly mode's "Visa": which quantity both copies are charted by.
void addButterflyView(Builder& b, const Places& p) {
    const Rect& f = p.frameGraphButterfly;
    const char* frame = "frame_graph_butterfly";
    b.add(frame, ControlKind::frame, "", frmTrindel::tr("Visa", "the views"), f, ui::HIDDEN);
    const int inner = f.width - 2 * SIDE;
    const int width = std::min(64, inner - INDENT);
    const int group = TEXT + 2 * OPTION;
    const std::vector<int> tops = rowsOf(f, {group, group, OPTION});
    struct Group {
        const char* label;
        const char* caption;
        const char* options[2];  // arm 1's, arm 2's
    };
    const Group groups[2] = {
        {"lblDiffPosition",
         QT_TRANSLATE_NOOP("frmTrindel", "Position"),
         {"opt_diff_pos1", "opt_diff_pos2"}},
        {"lblDiffRotation",
         QT_TRANSLATE_NOOP("frmTrindel", "Rotation"),
         {"opt_diff_w1", "opt_diff_w2"}},
    };
    for (int g = 0; g < 2; ++g) {
        const Group& group = groups[g];
        const QString caption = frmTrindel::tr(group.caption);
        const int top = tops[g];
        b.label(group.label, frame, caption, {SIDE, top, inner, TEXT});
        for (int arm = 0; arm < 2; ++arm) {
            b.option(group.options[arm], frame,
                     arm == 0 ? frmTrindel::tr("Arm1") : frmTrindel::tr("Arm2"),
                     {SIDE + INDENT, top + TEXT + arm * OPTION, width, OPTION},
                     g == 0 && arm == 0 ? unsigned{ui::CHECKED} : 0u);
            // "Arm1" alone would not say which of the two groups it belongs to.
            b.nameLast(spoken(caption, arm + 1));
        }
    }
    // The distance of the two copies belongs to neither arm: an option of its own, below.
    b.option("opt_diff_dist", frame, frmTrindel::tr("Avstånd"),
             {SIDE, tops[2], INDENT + width, OPTION});
}

void addArmsView(Builder& b, const Places& p) {
    b.add("picTrindel", ControlKind::surface, "", "", p.picTrindel);
    b.nameLast(frmTrindel::tr("Pendelns armar"));
    b.add("picTrinBuf", ControlKind::surface, "", "", p.picTrindel, ui::HIDDEN);
}

// The energy bars: nine bars on a common zero line, each under its caption.
void addEnergyBars(Builder& b, const Places& p) {
    const char* pic = "picEnergy";
    b.add(pic, ControlKind::surface, "", "", p.picEnergy);
    b.nameLast(frmTrindel::tr("Energistaplar"));
    b.label("lblEnergy", pic, frmTrindel::tr("Energi"), {8, 0, 48, TEXT});
    struct Bar {
        const char* box;
        const char* label;
        const char* caption;
        ui::Colour colour;
    };
    constexpr ui::Colour arm1 = ui::ARM1_COLOUR, arm2 = ui::ARM2_COLOUR;
    const Bar bars[9] = {
        {"box_Ek1", "lblBarEk1", QT_TRANSLATE_NOOP("frmTrindel", "Ek1"), arm1},
        {"box_Ep1", "lblBarEp1", QT_TRANSLATE_NOOP("frmTrindel", "Ep1"), arm1},
        {"box_Ek2", "lblBarEk2", QT_TRANSLATE_NOOP("frmTrindel", "Ek2"), arm2},
        {"box_Ep2", "lblBarEp2", QT_TRANSLATE_NOOP("frmTrindel", "Ep2"), arm2},
        {"box_E1", "lblBarE1", QT_TRANSLATE_NOOP("frmTrindel", "E1"), arm1},
        {"box_E2", "lblBarE2", QT_TRANSLATE_NOOP("frmTrindel", "E2"), arm2},
        {"box_Ek", "lblBarEk", QT_TRANSLATE_NOOP("frmTrindel", "Ek"), 0xC0C000},
        {"box_Ep", "lblBarEp", QT_TRANSLATE_NOOP("frmTrindel", "Ep"), 0xFF8080},
        {"box_Etot", "lblBarEtot", QT_TRANSLATE_NOOP("frmTrindel", "Etot"), 0x0040C0},
    };
    constexpr int top = 48, height = 65, width = 17, captionWidth = 24;
    for (int i = 0; i < 9; ++i) {
        const int left = p.barLefts[static_cast<std::size_t>(i)];
        // Captions are centred over their bars; neighbours 24 pixels apart just touch.
        b.label(bars[i].label, pic, frmTrindel::tr(bars[i].caption),
                {left + width / 2 - captionWidth / 2, top - 16, captionWidth, 16}, ui::CENTRED);
        b.add(bars[i].box, ControlKind::shape, pic, "", {left, top, width, height}, 0, "",
              bars[i].colour);
    }
    b.line("yAxis", pic, 24, 16, 24, p.energyAxisBottom);
    b.line("xAxis", pic, 16, top + height, p.energyAxisRight, top + height);
}

// The energy table: heads in bold, values in white bordered cells.
void addEnergyTable(Builder& b, const Places& p) {
    const char* frame = "frameEnergy";
    b.add(frame, ControlKind::frame, "", "", p.frameEnergy);
    constexpr int columns[4] = {10, 42, 74, 106}, rows[4] = {18, 34, 50, 66};
    constexpr int width = 33, height = 17;
    constexpr unsigned head = ui::BOLD | ui::CENTRED;
    b.label("lblHeadJ", frame, frmTrindel::tr("(J)"), {columns[0], rows[0], width, height}, head);
    b.label("lblHeadEk", frame, frmTrindel::tr("E_k"), {columns[1], p.ekHeadTop, width, height},
            head);
    b.label("lblHeadEp", frame, frmTrindel::tr("E_p"), {columns[2], rows[0], width, height}, head);
    b.label("lblHeadEtot", frame, frmTrindel::tr("E_tot"), {columns[3], rows[0], width, height},
            head);
    struct Row {
        const char* head;
        const char* caption;
        const char* values[3];
    };
    const Row table[3] = {
        {"lblHeadArm1", QT_TRANSLATE_NOOP("frmTrindel", "Arm1"), {"lblEk1", "lblEp1", "lblEtot1"}},
        {"lblHeadArm2", QT_TRANSLATE_NOOP("frmTrindel", "Arm2"), {"lblEk2", "lblEp2", "lblEtot2"}},
        {"lblHeadBoth", QT_TRANSLATE_NOOP("frmTrindel", "Båda"), {"lblEk", "lblEp", "lblEtot"}},
    };
    for (int r = 0; r < 3; ++r) {
        b.label(table[r].head, frame, frmTrindel::tr(table[r].caption),
                {columns[0], rows[r + 1], width, height}, head);
        for (int c = 0; c < 3; ++c) {
            b.add(table[r].values[c], ControlKind::valueLabel, frame, "",
                  {columns[c + 1], rows[r + 1], width, height});
        }
    }
}

// The chart area with its axes, ticks, captions and legend. Places that the axis layout
// overwrites at every redraw are given as an energy chart would first show them: the
// horizontal axis three quarters down, clear of the legend, and the vertical one at the left
// end of the value frame.
void addChart(Builder& b, const Places& p) {
    const char* pic = "picGraph";
    b.add(pic, ControlKind::surface, "", "", p.picGraph, ui::HIDDEN);
    // Until a chart is drawn; then the chart's own name.
    b.nameLast(frmTrindel::tr("Diagram"));

    const char* info = "Frame_Info";
    b.add(info, ControlKind::plainFrame, pic, "", p.frameInfo);
    struct Legend {
        const char* box;
        const char* label;
        const char* caption;
        ui::Colour colour;
    };
    const Legend legend[4] = {
        {"box1", "lblBox1", QT_TRANSLATE_NOOP("frmTrindel", "Arm1"), ui::ARM1_COLOUR},
        {"box2", "lblBox2", QT_TRANSLATE_NOOP("frmTrindel", "Arm2"), ui::ARM2_COLOUR},
        {"box3", "lblBox3", QT_TRANSLATE_NOOP("frmTrindel", "Totalt"), 0x0040C0},
        {"box4", "lblBox4", QT_TRANSLATE_NOOP("frmTrindel", "Ek"), 0xC0C000},
    };
    constexpr int lineHeight = 12;  // of a label at the window's font
    for (std::size_t i = 0; i < 4; ++i) {
        const int top = p.legendTops[i];
        b.add(legend[i].box, ControlKind::shape, info, "",
              {p.legendBoxLeft, top, 17, p.legendBoxHeight}, 0, "", legend[i].colour);
        const int left = i < 2 ? p.legendLabelLeft : p.legendLowLabelLeft;
        b.label(legend[i].label, info, frmTrindel::tr(legend[i].caption),
                {left, top + (p.legendBoxHeight - lineHeight) / 2, 0, 0}, ui::AUTOSIZE);
    }

    const int axisRow = (p.picGraph.height - 2 * ui::DrawingSurface::BORDER) * 3 / 4;
    const int axisX = p.xTickMin;
    b.line("x_axis", pic, p.axisLeft, axisRow, p.axisRight, axisRow);
    b.line("y_axis", pic, axisX, p.axisBottom, axisX, p.axisTop);
    b.line("xTickMin", pic, p.xTickMin, axisRow - 3, p.xTickMin, axisRow + 4);
    b.line("xTickMax", pic, p.xTickMax, axisRow - 3, p.xTickMax, axisRow + 4);
    b.line("yTickMin", pic, axisX - 3, p.yTickMin, axisX + 4, p.yTickMin);
    b.line("yTickMax", pic, axisX - 3, p.yTickMax, axisX + 4, p.yTickMax);
    const char* ticks[4] = {"xTick(0)", "xTick(1)", "xTick(2)", "xTick(3)"};
    const char* tickLabels[4] = {"lblx(0)", "lblx(1)", "lblx(2)", "lblx(3)"};
    // The tick and end labels, and the axis captions, are written by the chart itself; until a
    // block has values to show they stay empty, so nothing that is no value is ever read.
    for (std::size_t i = 0; i < 4; ++i) {
        b.line(ticks[i], pic, p.tickColumns[i], axisRow - 3, p.tickColumns[i], axisRow + 4);
        b.label(tickLabels[i], pic, "", {p.tickLabelLefts[i], axisRow + 6, 0, 0}, ui::AUTOSIZE);
    }
    b.label("lbl_xMin", pic, "", {p.lblXMinLeft, axisRow + 6, 0, 0}, ui::AUTOSIZE);
    b.label("lbl_xMax", pic, "", {p.lblXMaxLeft, axisRow + 6, 0, 0}, ui::AUTOSIZE);
    // The vertical end labels end 5 pixels left of the axis once their captions are set.
    constexpr int endLabelWidth = 26;
    const int endLeft = axisX - 5 - endLabelWidth;
    b.label("lbl_yMax", pic, "", {endLeft, p.lblYMaxTop, 0, 0}, ui::AUTOSIZE);
    b.label("lbl_yMin", pic, "", {endLeft, p.lblYMinTop, 0, 0}, ui::AUTOSIZE);
    b.label("lbl_xAxis", pic, "", {p.lblXAxisLeft, axisRow - lineHeight / 2, 0, 0}, ui::AUTOSIZE);
    b.label("lbl_yAxis", pic, "", {std::max(10, axisX - 3), p.lblYAxisTop, 0, 0}, ui::AUTOSIZE);
    // The growth rate under the distance chart: on the caption's row, ending over the right
    // end of the value frame, clear of the caption and the legend.
    constexpr int lyapunovWidth = 230;
    b.label("lblLyapunov", pic, "",
            {p.xTickMax - lyapunovWidth, p.lblYAxisTop, lyapunovWidth, lineHeight + 2},
            ui::HIDDEN | ui::RIGHT);
}

// The torus view: its two check boxes in the top corners, within the 20-pixel margin above
// the torus, the arcs' labels near the front-most point of the torus (the torus code moves
// them beside the arcs).
void addTorus(Builder& b, const Places& p) {
    const char* pic = "picTorus";
    b.add(pic, ControlKind::surface, "", "", p.picTorus, ui::HIDDEN);
    b.nameLast(frmTrindel::tr(TORUS_VIEW));
    const int innerWidth = p.picTorus.width - 2 * ui::DrawingSurface::BORDER;
    const int innerHeight = p.picTorus.height - 2 * ui::DrawingSurface::BORDER;
    constexpr int width = 84;
    b.add("chk_backside", ControlKind::checkBox, pic, frmTrindel::tr("Baksida"),
          {4, 2, width, OPTION + 1}, ui::CHECKED);
    b.add("chk_circles", ControlKind::checkBox, pic, frmTrindel::tr("Hjälplinjer"),
          {innerWidth - width - 4, 2, width, OPTION + 1}, ui::CHECKED);
    constexpr unsigned flags = ui::TRANSPARENT | ui::AUTOSIZE;
    b.label("lblTorusArm1", pic, frmTrindel::tr("Arm1"),
            {innerWidth / 2 + 24, innerHeight - 24, 0, 0}, flags);
    b.label("lblTorusArm2", pic, frmTrindel::tr("Arm2"),
            {innerWidth / 2 - 40, innerHeight - 56, 0, 0}, flags);
    b.add("picTorusBuffer", ControlKind::surface, "", "", p.picTorus, ui::HIDDEN);
}

ui::LayoutSpec build(const Places& p) {
    Builder b;
    addParameters(b, p);
    addStartValues(b, p);
    addPositionFrame(b, p);
    addRunChecks(b, p);
    addViewOptions(b, p);
    addButterflyStart(b, p);
    addButterflyView(b, p);
    addArmsView(b, p);
    addEnergyBars(b, p);
    addEnergyTable(b, p);
    addChart(b, p);
    addTorus(b, p);
    b.label("lblMessage", "", "", p.message, ui::WRAP | ui::ALERT);
    b.add("timer", ControlKind::timer, "", "", {0, 0, 0, 0});
    return {p.name, "Trindeln", p.width, p.height, FONT_POINTS, b.take()};
}

}  // namespace

ui::LayoutSpec layoutSpec(LayoutId id) {
    switch (id) {
        case LayoutId::w800:
            return build(PLACES_800);
        case LayoutId::w1024:
            return build(PLACES_1024);
        case LayoutId::w1200:
            break;
    }
    return build(PLACES_1200);
}

LayoutId chooseLayout(QSize available, QMargins frame) {
    LayoutId widest = LayoutId::w1200;
    if (available.width() < 1000) {
        widest = LayoutId::w800;
    } else if (available.width() < 1100) {
        widest = LayoutId::w1024;
    }
    for (LayoutId id : {LayoutId::w1200, LayoutId::w1024}) {
        if (id > widest)
            continue;
        const ui::LayoutSpec window = layoutSpec(id);
        const QSize outer = QSize(window.width, window.height).grownBy(frame);
        if (outer.width() <= available.width() && outer.height() <= available.height())
            return id;
    }
    return LayoutId::w800;
}

}  // namespace trindel
