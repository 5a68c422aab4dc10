#pragma once
// The chart area of the 1024 layout, built from a small layout table with the real Form, and
// the model state a chart reads. Tests fill the trajectory block by hand, so that every curve
// is known in advance.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>

#include "charts/chart.h"
#include "model/numbers.h"
#include "model/params.h"
#include "model/ranges.h"
#include "param_name.h"
#include "qtapp.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/surface.h"

namespace trindel::charts::testing {

inline constexpr double TURN = 6.2831853;

using ::qtApp;

// picGraph and its controls at the places of the 1024 layout, and the option buttons that
// choose the chart.
inline ui::LayoutSpec chartLayout() {
    using ui::ControlKind;
    const unsigned label = ui::AUTOSIZE;
    ui::LayoutSpec layout{"frmTrindel1024", "Trindeln", 1024, 768, 8.0, {}};
    auto add = [&layout](ui::ControlSpec c) { layout.controls.push_back(c); };
    add({"frame_charts", ControlKind::frame, "", "Visa", 10, 10, 200, 300});
    const char* chartOptions[] = {"opt_Energy",    "opt_None",  "opt_torus", "opt_pos_t",
                                  "opt_pos2_pos1", "opt_w_t",   "opt_w2_w1", "opt_w1_pos1",
                                  "opt_w2_pos2",   "opt_E1_E2", "opt_Ek_Ep", "opt_Ekp12"};
    int top = 20;
    for (const char* name : chartOptions) {
        add({name, ControlKind::option, "frame_charts", name, 10, top, 150, 20,
             std::string_view(name) == "opt_Energy" ? unsigned(ui::CHECKED) : 0u});
        top += 22;
    }
    add({"frame_graph_butterfly", ControlKind::frame, "", "Visa", 220, 10, 200, 120});
    const char* butterflyOptions[] = {"opt_diff_pos1", "opt_diff_pos2", "opt_diff_w1",
                                      "opt_diff_w2", "opt_diff_dist"};
    top = 20;
    for (const char* name : butterflyOptions) {
        add({name, ControlKind::option, "frame_graph_butterfly", name, 10, top, 150, 20,
             std::string_view(name) == "opt_diff_pos1" ? unsigned(ui::CHECKED) : 0u});
        top += 22;
    }
    add({"picGraph", ControlKind::surface, "", "", 320, 435, 537, 266});
    // Lines: left, top, width, height are x1, y1, x2, y2.
    add({"xTickMin", ControlKind::line, "picGraph", "", 68, 221, 68, 228});
    add({"xTickMax", ControlKind::line, "picGraph", "", 388, 221, 388, 228});
    add({"yTickMax", ControlKind::line, "picGraph", "", 65, 40, 72, 40});
    add({"yTickMin", ControlKind::line, "picGraph", "", 65, 224, 72, 224});
    add({"x_axis", ControlKind::line, "picGraph", "", 56, 131, 400, 131});
    add({"y_axis", ControlKind::line, "picGraph", "", 68, 232, 68, 32});
    const int tickColumns[] = {148, 228, 308, 388};
    const int labelLefts[] = {144, 224, 304, 384};
    const char* ticks[] = {"xTick(0)", "xTick(1)", "xTick(2)", "xTick(3)"};
    const char* tickLabels[] = {"lblx(0)", "lblx(1)", "lblx(2)", "lblx(3)"};
    for (int i = 0; i < 4; ++i) {
        add({ticks[i], ControlKind::line, "picGraph", "", tickColumns[i], 128, tickColumns[i],
             135});
        add({tickLabels[i], ControlKind::label, "picGraph", QStringLiteral("x%1").arg(i),
             labelLefts[i], 137, 0, 0, label});
    }
    add({"lbl_xMin", ControlKind::label, "picGraph", "xMin", 56, 137, 0, 0, label});
    add({"lbl_xMax", ControlKind::label, "picGraph", "xMax", 376, 137, 0, 0, label});
    add({"lbl_yMax", ControlKind::label, "picGraph", "yMax", 30, 32, 0, 0, label});
    add({"lbl_yMin", ControlKind::label, "picGraph", "yMin", 30, 216, 0, 0, label});
    add({"lbl_yAxis", ControlKind::label, "picGraph", "y", 60, 8, 0, 0, label});
    add({"lbl_xAxis", ControlKind::label, "picGraph", "xAxis", 416, 124, 0, 0, label});
    add({"Frame_Info", ControlKind::plainFrame, "picGraph", "", 416, 48, 105, 102});
    add({"lblLyapunov", ControlKind::label, "picGraph", "", 158, 8, 230, 14,
         ui::HIDDEN | ui::RIGHT});
    const int rowTops[] = {8, 32, 56, 79};
    const int labelLeft[] = {32, 32, 34, 34};
    const char* boxes[] = {"box1", "box2", "box3", "box4"};
    const char* boxLabels[] = {"lblBox1", "lblBox2", "lblBox3", "lblBox4"};
    const char* captions[] = {"Arm1", "Arm2", "Totalt", "Ek"};
    const ui::Colour fills[] = {ui::rgb(0, 64, 64), ui::rgb(128, 0, 128), ui::rgb(192, 64, 0),
                                ui::rgb(0, 192, 192)};
    for (int r = 0; r < 4; ++r) {
        add({boxes[r], ControlKind::shape, "Frame_Info", "", 8, rowTops[r], 17, 17, 0, "",
             fills[r]});
        add({boxLabels[r], ControlKind::label, "Frame_Info", captions[r], labelLeft[r], rowTops[r],
             0, 0, label});
    }
    return layout;
}

// The kind's name as the code spells it, for test names and messages.
inline std::string kindName(ChartKind kind) {
    static const char* const names[] = {
        "none",    "pos_t",   "pos2_pos1", "w_t",       "w2_w1",   "E1_E2",   "Ek_Ep",    "Ekp12",
        "w1_pos1", "w2_pos2", "diff_pos1", "diff_pos2", "diff_w1", "diff_w2", "diff_dist"};
    return names[static_cast<int>(kind)];
}

// How arm 2 is measured, as the option buttons say it.
inline std::string measureName(bool posAbs) {
    return posAbs ? "Absolut" : "Relativ";
}

// A chart kind with arm 2 measured one way.
struct KindCase {
    ChartKind kind;
    bool posAbs;
};

inline std::string describe(const KindCase& c) {
    return kindName(c.kind) + " " + measureName(c.posAbs);
}

// One layout window with its chart controls and the chart state the controller keeps.
struct ChartWindow {
    ChartWindow() : form(std::make_unique<ui::Form>(chartLayout(), nullptr)) {
        controls = ChartControls::find(*form);
    }
    void redraw(const ChartRun& run, const QLocale& locale = QLocale::c()) {
        redrawChart(controls, frame, pens, energies, run, locale);
    }
    void tick(const ChartRun& run, std::int32_t k) {
        plotChartTick(controls, frame, pens, energies, run, k);
    }
    QImage image() const { return controls.picGraph->image(); }
    int height() const { return controls.picGraph->scaleHeight(); }
    void select(const char* option) { form->control<QRadioButton>(option)->setChecked(true); }
    QLabel* label(const char* name) const { return form->control<QLabel>(name); }

    std::unique_ptr<ui::Form> form;
    ChartControls controls;
    ChartFrame frame;
    PenSet pens;
    EnergySet energies;
};

// A state of copy 1 or 2 as the block holds it: internal angles (from the horizontal, arm 2
// relative to arm 1) and rates in rad/s.
struct State {
    double angle1, angle2, rate1, rate2;
};

// The internal angle of an arm standing `turns` revolutions from the plumb line.
inline double angleOfTurns(double turns) {
    return turns * TURN - PI / 2;
}

class ChartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        qtApp();
        window = std::make_unique<ChartWindow>();
        ASSERT_TRUE(window->controls.complete());
        setDefaultParameters(params);
        params.arm1.extraPos = params.arm1.halfLength / 2;
        params.arm2.extraPos = params.arm2.halfLength / 2;
        params.graphTime = 10.0;
        coefficients = computeCoefficients(params);
        fill(10000, [](std::int32_t) { return State{0.3, 1.0, 3.0, -2.0}; });
    }

    // Fills samples 0..steps of both copies with the same motion.
    void fill(std::int32_t steps, const std::function<State(std::int32_t)>& motion) {
        block.resize(steps);
        for (int copy = 1; copy <= 2; ++copy) {
            for (std::int32_t s = 0; s <= steps; ++s)
                put(copy, s, motion(s));
        }
    }
    void put(int copy, std::int32_t s, const State& st) {
        block.angle1(copy, s) = st.angle1;
        block.angle2(copy, s) = st.angle2;
        block.rate1(copy, s) = st.rate1;
        block.rate2(copy, s) = st.rate2;
    }
    // A few turns of both arms over the block, at uneven rates so the curves cross.
    void fillSwinging(std::int32_t steps) {
        fill(steps, [](std::int32_t s) {
            const double t = s * 0.001;
            return State{-PI / 2 + 2.5 * std::sin(0.9 * t) + 0.3 * t, 1.7 * std::cos(2.3 * t),
                         2.25 * std::cos(0.9 * t) + 0.3, -3.91 * std::sin(2.3 * t)};
        });
    }
    void scanRanges(bool butterflyOn = false) {
        EnergySet last;
        computeChartRanges(ranges, last, block, coefficients, params, block.blockSteps(),
                           butterflyOn);
    }

    // A run in the middle of the first block, the whole block drawn at once.
    ChartRun runOf(ChartKind kind) const {
        ChartRun run;
        run.block = &block;
        run.ranges = &ranges;
        run.coefficients = &coefficients;
        run.params = &params;
        run.blockCount = 1;
        run.blockSteps = block.blockSteps();
        run.samplesPerTick = 20;
        run.ticksPerBlock = roundHalfEven(params.graphTime / 0.02);
        run.neverStarted = false;
        run.realTime = false;
        run.kind = kind;
        return run;
    }

    static int countColour(const QImage& image, ui::Colour colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                n += ui::fromQColor(QColor(image.pixel(x, y))) == colour;
        }
        return n;
    }
    // Pixels of anything but the background, in columns x0..x1 (inclusive).
    static int countDrawn(const QImage& image, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = std::max(0, x0); x <= std::min(image.width() - 1, x1); ++x)
                n += ui::fromQColor(QColor(image.pixel(x, y))) != ui::SURFACE_BACKGROUND;
        }
        return n;
    }

    std::unique_ptr<ChartWindow> window;
    ModelParams params;
    Coefficients coefficients;
    TrajectoryBlock block;
    ChartRanges ranges;
};

}  // namespace trindel::charts::testing
