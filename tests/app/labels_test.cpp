// Labels lying on the pictures: the chart's tick and end labels hide the curves under them;
// the torus's arc labels let the torus show through.

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "program_fixture.h"
#include "ui/controls.h"

namespace {

constexpr QRgb RED = qRgb(255, 0, 0);

// Pixels of the given colour inside a rectangle of an image.
int count(const QImage& image, const QRect& r, QRgb colour) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixel(x, y) == colour;
    }
    return n;
}

}  // namespace

class SurfaceLabelTest : public ProgramTest {
  protected:
    // Strokes a red line through the middle of every row of a label on a surface, as a
    // curve would cross it, and returns the surface as the screen shows it there.
    QImage crossed(trindel::ui::DrawingSurface* surface, const QLabel* label) {
        const QRect r = label->geometry();
        surface->setDrawWidth(1);
        for (int y = r.top(); y <= r.bottom(); ++y)
            surface->line(r.left() - 3, y, r.right() + 3, y, trindel::ui::rgb(255, 0, 0));
        return surface->canvas()->grab().toImage();
    }
};

// Every label that a chart shows on its picture: the tick labels of a time chart, the end
// labels of a phase chart, and the axis captions.
TEST_F(SurfaceLabelTest, ChartTickAndEndLabelsHideTheCurvesUnderThem) {
    auto* picGraph = ctl<trindel::ui::DrawingSurface>("picGraph");
    program->cmdStart_Click();
    int checked = 0;
    for (const char* view : {"opt_pos_t", "opt_pos2_pos1", "opt_w1_pos1"}) {
        ctl<QRadioButton>(view)->click();
        for (const QLabel* label :
             picGraph->canvas()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const std::string name = label->objectName().toStdString();
            const QRect r = label->geometry();
            const QImage shown = crossed(picGraph, label);
            EXPECT_EQ(count(shown, r, RED), 0) << view << " " << name;
            EXPECT_EQ(QColor(shown.pixel(r.topLeft())), QColor(224, 224, 224)) << name;
            // The line is there, just beside the label.
            EXPECT_EQ(shown.pixel(r.left() - 2, r.center().y()), RED) << view << " " << name;
            ++checked;
        }
    }
    // Four tick labels, two end labels at least in each phase chart, the axis captions.
    EXPECT_GE(checked, 4 + 2 + 2 + 3 * 2);
}

TEST_F(SurfaceLabelTest, TheTorusArcLabelsLetTheTorusShowThrough) {
    program->cmdStart_Click();
    ctl<QRadioButton>("opt_torus")->click();
    program->cmdPaus_Click();  // the arcs and their labels are shown while paused
    auto* picTorus = ctl<trindel::ui::DrawingSurface>("picTorus");
    for (const char* name : {"lblTorusArm1", "lblTorusArm2"}) {
        const QLabel* label = ctl<QLabel>(name);
        ASSERT_TRUE(label->isVisible()) << name;
        const QRect r = label->geometry();
        // Red shows between the letters.
        EXPECT_GT(count(crossed(picTorus, label), r, RED), r.width() * r.height() / 4) << name;
    }
}

namespace {

// Captions a chart label had in the window's design, before any chart wrote it: none of them
// is a value or a caption, so none may ever be seen or heard.
const QStringList PLACEHOLDERS = {"yMax", "yMin", "xMin", "xMax",  "x0",
                                  "x1",   "x2",   "x3",   "xAxis", "y"};

struct Screen {
    QSize size;
    const char* name;
};

class ChartLabelsBeforeStart : public ProgramTest, public ::testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { start(GetParam().size); }

    // Every label on the chart as it is shown and as a screen reader is given it.
    void expectNoPlaceholder(const char* view) const {
        const auto* picGraph = ctl<trindel::ui::DrawingSurface>("picGraph");
        ASSERT_TRUE(picGraph->isVisible()) << view;
        for (QLabel* label : picGraph->findChildren<QLabel*>()) {
            const std::string name = label->objectName().toStdString();
            EXPECT_FALSE(PLACEHOLDERS.contains(label->text())) << view << " " << name;
            QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(label);
            ASSERT_NE(ai, nullptr) << name;
            EXPECT_FALSE(PLACEHOLDERS.contains(ai->text(QAccessible::Name))) << view << " " << name;
        }
        // The axis caption is centred on its axis by its own height, though the window
        // opened with it empty.
        const auto* caption = ctl<QLabel>("lbl_xAxis");
        EXPECT_EQ(caption->y(),
                  ctl<trindel::ui::LineControl>("x_axis")->y1() - caption->height() / 2)
            << view;
        // No block has given the ends of the axes a value yet.
        for (const char* end : {"lbl_yMin", "lbl_yMax", "lbl_xMin", "lbl_xMax"})
            EXPECT_EQ(ctl<QLabel>(end)->text(), "") << view << " " << end;
    }
};

}  // namespace

TEST_P(ChartLabelsBeforeStart, NoChartShowsOrSpeaksAPlaceholder) {
    for (const char* view : {"opt_pos_t", "opt_pos2_pos1", "opt_w_t", "opt_w2_w1", "opt_E1_E2",
                             "opt_Ek_Ep", "opt_Ekp12", "opt_w1_pos1", "opt_w2_pos2"}) {
        select(view);
        expectNoPlaceholder(view);
    }
    ctl<QCheckBox>("chk_butterfly")->click();
    expectNoPlaceholder("opt_diff_pos1");
    for (const char* view : {"opt_diff_pos2", "opt_diff_w1", "opt_diff_w2", "opt_diff_pos1"}) {
        select(view);
        expectNoPlaceholder(view);
    }
}

// After Stop a chart keeps its last block's end values, but no other chart takes them.
TEST_P(ChartLabelsBeforeStart, AfterStopOnlyTheChartOfTheLastBlockKeepsItsEndValues) {
    select("opt_pos_t");
    ctl<QPushButton>("cmdStart")->click();
    ticks(30);
    ctl<QPushButton>("cmdStop")->click();
    const QString yMax = ctl<QLabel>("lbl_yMax")->text();
    const QString yMin = ctl<QLabel>("lbl_yMin")->text();
    ASSERT_FALSE(yMax.isEmpty() && yMin.isEmpty());
    select("opt_Ekp12");
    for (const char* end : {"lbl_yMin", "lbl_yMax", "lbl_xMin", "lbl_xMax"})
        EXPECT_EQ(ctl<QLabel>(end)->text(), "") << "opt_Ekp12 " << end;
    select("opt_pos_t");
    ctl<QPushButton>("cmdStart")->click();
    ticks(30);
    ctl<QPushButton>("cmdStop")->click();
    ctl<QCheckBox>("chk_butterfly")->click();
    for (const char* view : {"opt_diff_pos1", "opt_diff_dist"}) {
        select(view);
        for (const char* end : {"lbl_yMin", "lbl_yMax", "lbl_xMin", "lbl_xMax"})
            EXPECT_EQ(ctl<QLabel>(end)->text(), "") << view << " " << end;
    }
}

// A chart label without a caption is hidden: an empty one shown would still cover what the
// chart draws under it, a gap in an axis or a curve. Each chart before its first Start,
// running, paused and after Stop.
TEST_P(ChartLabelsBeforeStart, NoEmptyLabelIsShownOnAChart) {
    const auto* picGraph = ctl<trindel::ui::DrawingSurface>("picGraph");
    const auto expectNoneEmpty = [&](const char* view, const char* moment) {
        for (const QLabel* label : picGraph->findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            EXPECT_FALSE(label->text().isEmpty())
                << view << " " << moment << " " << label->objectName().toStdString();
        }
    };
    const auto throughARun = [&](const char* view) {
        select(view);
        expectNoneEmpty(view, "before Start");
        ctl<QPushButton>("cmdStart")->click();
        ticks(30);
        expectNoneEmpty(view, "running");
        ctl<QPushButton>("cmdPaus")->click();
        expectNoneEmpty(view, "paused");
        ctl<QPushButton>("cmdStop")->click();
        expectNoneEmpty(view, "stopped");
    };
    for (const char* view : {"opt_pos_t", "opt_w2_w1", "opt_Ekp12"})
        throughARun(view);
    ctl<QCheckBox>("chk_butterfly")->click();
    for (const char* view : {"opt_diff_pos1", "opt_diff_dist"})
        throughARun(view);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ChartLabelsBeforeStart,
                         ::testing::Values(Screen{{800, 600}, "frmTrindel800"},
                                           Screen{{1024, 768}, "frmTrindel1024"},
                                           Screen{{1280, 1024}, "frmTrindel1200"}),
                         [](const auto& info) { return std::string(info.param.name); });
