// Labels lying on the pictures: the chart's tick and end labels hide the curves under them;
// the torus's arc labels let the torus show through.

#include <QLabel>

#include "program_fixture.h"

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
