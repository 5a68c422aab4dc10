// The energy bars as the window draws them, in every layout: each bar on the scale from the
// bottom row up to the row under the captions, and no bar reaching into a caption however large
// its energy. Checked on the pixels of the bar panel.

#include <QTest>
#include <array>
#include <cmath>

#include "program_fixture.h"
#include "ui/colour.h"
#include "ui/controls.h"

namespace {

using trindel::ui::ShapeControl;

const char* const BARS[9] = {"box_Ek1", "box_Ep1", "box_Ek2", "box_Ep2", "box_E1",
                             "box_E2",  "box_Ek",  "box_Ep",  "box_Etot"};
const char* const CAPTIONS[9] = {"lblBarEk1", "lblBarEp1", "lblBarEk2", "lblBarEp2", "lblBarE1",
                                 "lblBarE2",  "lblBarEk",  "lblBarEp",  "lblBarEtot"};

class EnergyBarsTest : public ProgramTest, public ::testing::WithParamInterface<QSize> {
  protected:
    void SetUp() override { start(GetParam()); }

    QWidget* panel() const { return ctl<QWidget>("picEnergy"); }
    QImage panelImage() const { return panel()->grab().toImage(); }
    // A control's rectangle in the panel's own pixels (border included).
    QRect onPanel(const QWidget* w) const {
        return QRect(w->mapTo(panel(), QPoint(0, 0)), w->size());
    }

    // Replaces a field's text key by key, as typed, and takes it with a click on "Visa".
    void typeAndShow(const char* name, const QString& text) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(field(name), &in);
        for (QChar ch : text)
            type(name, Qt::Key(ch.toUpper().unicode()), QString(ch));
        leave(name);
        ASSERT_EQ(field(name)->text(), text);
        QPushButton* show = ctl<QPushButton>("cmdShow");
        QTest::mouseClick(show, Qt::LeftButton, {}, show->rect().center());
        ASSERT_TRUE(program->message().isEmpty()) << program->message().toStdString();
    }

    // The energies of the bars, in the order of BARS.
    std::array<double, 9> energies() const {
        const auto& e = program->energies;
        return {e.Ek1, e.Ep1, e.Ek2, e.Ep2, e.E1, e.E2, e.Ek, e.Ep, e.Etot};
    }

    // Every caption over the bars shows its text and not one pixel of any bar.
    void expectCaptionsClear(const QImage& image) const {
        for (int i = 0; i < 9; ++i) {
            const QLabel* caption = ctl<QLabel>(CAPTIONS[i]);
            SCOPED_TRACE(caption->text().toStdString());
            const QRect r = onPanel(caption) & image.rect();
            int text = 0, bar = 0;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    text += c.lightness() < 100 && c.saturation() < 40;
                    for (const char* name : BARS)
                        bar += c == trindel::ui::toQColor(ctl<ShapeControl>(name)->fillColour());
                }
            }
            EXPECT_GT(text, 3);
            EXPECT_EQ(bar, 0);
        }
    }

    // The rows of each bar on the scale: energyMin at the panel's bottom row, energyMax at the
    // row under the captions, rounded to the nearer row, halves to even.
    void expectBarsOnTheScale(const QImage& image) const {
        const QWidget* canvas = ctl<QWidget>(BARS[0])->parentWidget();
        const int bottom = canvas->height();
        int top = 0;
        for (const char* name : CAPTIONS)
            top = std::max(top, ctl<QLabel>(name)->geometry().bottom() + 1);
        ASSERT_GT(top, 0);
        const double lo = program->energyMin, hi = program->energyMax;
        const auto row = [&](double e) {
            return bottom + static_cast<int>(std::nearbyint((e - lo) / (hi - lo) * (top - bottom)));
        };
        const int y0 = std::clamp(row(0.0), top, bottom);
        const std::array<double, 9> e = energies();
        for (int i = 0; i < 9; ++i) {
            const ShapeControl* bar = ctl<ShapeControl>(BARS[i]);
            SCOPED_TRACE(testing::Message() << BARS[i] << " " << e[i] << " J");
            const int v = std::clamp(row(e[i]), top, bottom);
            EXPECT_EQ(bar->y(), std::min(v, y0));
            EXPECT_EQ(bar->y() + bar->height(), std::max(v, y0));
            // On the panel: the bar's colour from its top row, and none in the row above it.
            if (bar->height() < 3)
                continue;
            const QPoint centre = onPanel(bar).center();
            const int first = onPanel(bar).top();
            const QColor fill = trindel::ui::toQColor(bar->fillColour());
            EXPECT_EQ(image.pixelColor(centre.x(), first + 1), fill);
            EXPECT_NE(image.pixelColor(centre.x(), first - 1), fill);
        }
    }
};

// A moderate spin: Ek and Etot come near the top of the scale, under their captions.
TEST_P(EnergyBarsTest, BarsNearTheTopOfTheScaleLeaveTheirCaptionsReadable) {
    typeAndShow("txtArm1Rot0", "2");
    const QImage image = panelImage();
    expectBarsOnTheScale(image);
    expectCaptionsClear(image);
    // Etot is the highest bar and stands more than half the scale above the zero line.
    const ShapeControl* total = ctl<ShapeControl>("box_Etot");
    EXPECT_GT(total->height(),
              (ctl<ShapeControl>("box_Ep1")->y() - ctl<QLabel>("lblBarEtot")->y()) / 2);
}

// Absurd masses and a spin the integration cannot follow: the bars stand on the scale, as tall
// as the plotting area at most, and every caption stays readable, stopped and running.
TEST_P(EnergyBarsTest, AbsurdEnergiesLeaveEveryCaptionReadable) {
    const struct {
        const char* field;
        const char* text;
    } cases[] = {{"txtArm1Mass", "1e30"}, {"txtArm1Mass", "1e308"}, {"txtArm1Rot0", "1e6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " = " << c.text);
        typeAndShow(c.field, c.text);
        QImage image = panelImage();
        expectBarsOnTheScale(image);
        expectCaptionsClear(image);
        program->cmdStart_Click();
        ticks(5);
        image = panelImage();
        expectBarsOnTheScale(image);
        expectCaptionsClear(image);
        program->cmdStop_Click();
        typeAndShow(c.field, field(c.field) == field("txtArm1Mass") ? "438" : "-0.3");
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, EnergyBarsTest,
                         ::testing::Values(QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return "Screen" + std::to_string(info.param.width());
                         });

}  // namespace
