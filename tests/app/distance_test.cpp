// Butterfly mode's distance chart in the window: the growth rate fitted tick by tick since
// Start, over block ends, and what resets it.

#include <QLocale>
#include <cmath>
#include <vector>

#include "app/translation.h"
#include "charts/divergence.h"
#include "program_fixture.h"

namespace {

constexpr double PI = trindel::PI;

double reduced(double a) {
    while (a > PI)
        a -= 2 * PI;
    while (a <= -PI)
        a += 2 * PI;
    return a;
}

// The distance of the copies' arm directions at the sample the window shows.
double shownDistance(const trindel::frmProgram& p) {
    const trindel::TrajectoryBlock& b = p.block;
    const std::int32_t s = p.playIndex;
    const double d1 = reduced(b.angle1(2, s) - b.angle1(1, s));
    const double d2 = reduced(b.angle1(2, s) + b.angle2(2, s) - b.angle1(1, s) - b.angle2(1, s));
    return std::sqrt(d1 * d1 + d2 * d2);
}

struct Tick {
    double t, d;
};

// Least squares of ln d on t over the ticks from 1 s on, up to the first at which d reaches
// 0.1; plain sums in long double.
struct ExpectedFit {
    double lambda = 0;
    double span = 0;  // s between the first and last tick in the fit
};
ExpectedFit fitOf(const std::vector<Tick>& ticks) {
    long double n = 0, st = 0, sy = 0, stt = 0, sty = 0;
    double first = -1, last = -1;
    for (const Tick& k : ticks) {
        if (k.d >= 0.1)
            break;
        if (k.t < 1.0 - 1e-9 || k.d == 0)
            continue;
        const long double y = std::log(static_cast<long double>(k.d));
        n += 1;
        st += k.t;
        sy += y;
        stt += static_cast<long double>(k.t) * k.t;
        sty += k.t * y;
        if (first < 0)
            first = k.t;
        last = k.t;
    }
    return {static_cast<double>((n * sty - st * sy) / (n * stt - st * st)), last - first};
}

QString expectedText(double lambda) {
    const auto two = [](double v) { return QString::number(v, 'f', 2); };
    QString text = QString("λ ≈ %1 1/s").arg(two(lambda));
    if (lambda >= 0.005)
        text += QString(", fördubblingstid %1 s").arg(two(std::log(2.0) / lambda));
    return text;
}

class DistanceView : public ProgramTest {
  protected:
    void butterflyDistance() {
        select("chk_butterfly");
        select("opt_diff_dist");
    }
    QLabel* estimate() const { return ctl<QLabel>("lblLyapunov"); }
    // Ticks as the window plays them, with the distance shown at each, time since Start.
    void play(int n, std::vector<Tick>& ticks) {
        for (int i = 0; i < n; ++i) {
            program->timer_Timer();
            ticks.push_back({program->elapsedMs / 1000.0, shownDistance(*program)});
        }
    }
};

// A graph time of 2 s: the fit runs on over four block ends, counting time since Start.
TEST_F(DistanceView, TheFitCarriesOverBlockEnds) {
    field("txtGraphTime")->setText("2");
    for (const char* diff : {"txtDiffPosArm1", "txtDiffPosArm2", "txtDiffRotArm1"})
        field(diff)->setText("0.01");
    butterflyDistance();
    program->cmdStart_Click();
    std::vector<Tick> ticks = {{0.0, shownDistance(*program)}};
    play(149, ticks);
    EXPECT_EQ(estimate()->text(), "λ: –");  // 1 .. 2.98 s is less than 2 s of ticks
    play(351, ticks);
    ASSERT_EQ(program->blockCount, 6);
    const ExpectedFit expected = fitOf(ticks);
    ASSERT_GE(expected.span, 2.0 + 2 * 2.0);  // over at least two block ends
    EXPECT_NEAR(program->lyapunov.exponent(), expected.lambda, 1e-9);
    EXPECT_FALSE(estimate()->isHidden());
    EXPECT_EQ(estimate()->text(), expectedText(expected.lambda));
}

// The fit runs whichever butterfly chart is shown, so that the distance chart chosen later
// shows the estimate since Start; the other charts do not show it.
TEST_F(DistanceView, TheEstimateCountsBehindTheOtherChartsAndShowsWithTheDistance) {
    select("chk_butterfly");
    program->cmdStart_Click();
    std::vector<Tick> ticks = {{0.0, shownDistance(*program)}};
    play(200, ticks);
    EXPECT_TRUE(estimate()->isHidden());
    select("opt_diff_dist");
    EXPECT_FALSE(estimate()->isHidden());
    const ExpectedFit expected = fitOf(ticks);
    ASSERT_GE(expected.span, 2.0);
    EXPECT_EQ(estimate()->text(), expectedText(expected.lambda));
    select("opt_diff_w1");
    EXPECT_TRUE(estimate()->isHidden());
}

// Start, Stop and switching butterfly mode begin the fit afresh.
TEST_F(DistanceView, StartStopAndButterflyModeResetTheFit) {
    butterflyDistance();
    const auto playFourSeconds = [this] {
        program->cmdStart_Click();
        ticks(200);
        ASSERT_NE(estimate()->text(), "λ: –");
    };
    playFourSeconds();
    program->cmdStart_Click();
    EXPECT_EQ(program->lyapunov.ticksUsed(), 0);
    EXPECT_EQ(estimate()->text(), "λ: –");
    ticks(60);
    EXPECT_EQ(program->lyapunov.ticksUsed(), 11);  // 1.00 .. 1.20 s

    playFourSeconds();
    program->cmdStop_Click();
    EXPECT_EQ(program->lyapunov.ticksUsed(), 0);
    EXPECT_EQ(estimate()->text(), "λ: –");

    playFourSeconds();
    select("chk_butterfly");
    select("chk_butterfly");
    select("opt_diff_dist");
    EXPECT_EQ(program->lyapunov.ticksUsed(), 0);
    EXPECT_EQ(estimate()->text(), "λ: –");
}

// "Visa" during a run goes on with other parameters: another pendulum, whose growth rate is
// fitted afresh from the sample shown, as from a Start there.
TEST_F(DistanceView, VisaDuringARunFitsAfreshFromTheSampleShown) {
    butterflyDistance();
    program->cmdStart_Click();
    ticks(150);
    ASSERT_NE(estimate()->text(), "λ: –");
    field("txtArm2Mass")->setText("600");
    ctl<QPushButton>("cmdShow")->click();
    ASSERT_GT(program->blockCount, 0);
    EXPECT_EQ(program->lyapunov.ticksUsed(), 0);
    EXPECT_EQ(estimate()->text(), "λ: –");
    const int visaAt = program->elapsedMs;
    std::vector<Tick> ticks = {{0.0, shownDistance(*program)}};
    for (int i = 0; i < 160; ++i) {
        program->timer_Timer();
        ticks.push_back({(program->elapsedMs - visaAt) / 1000.0, shownDistance(*program)});
    }
    const ExpectedFit expected = fitOf(ticks);
    ASSERT_GE(expected.span, 2.0);
    EXPECT_NEAR(program->lyapunov.exponent(), expected.lambda, 1e-9);
    EXPECT_EQ(estimate()->text(), expectedText(expected.lambda));
}

// Copies without differences: nothing drawn, whole block or real time, and the chart says
// why.
TEST_F(DistanceView, IdenticalCopiesDrawNothingAndSaySo) {
    for (const char* diff :
         {"txtDiffPosArm1", "txtDiffPosArm2", "txtDiffRotArm1", "txtDiffRotArm2"})
        field(diff)->setText("0");
    butterflyDistance();
    for (bool realTime : {true, false}) {
        ctl<QCheckBox>("chk_RealTime")->setChecked(realTime);
        program->cmdStart_Click();
        ticks(120);
        EXPECT_EQ(colouredPixels(chart()), 0) << realTime;
        EXPECT_EQ(estimate()->text(), "Kopiorna är lika: avståndet är 0.") << realTime;
        EXPECT_EQ(program->lyapunov.ticksUsed(), 0);
    }
}

// In every layout the estimate's longest text fits its label, inside the chart and clear of
// the axis caption and the legend.
class DistanceLayouts : public DistanceView, public ::testing::WithParamInterface<QSize> {
  protected:
    void SetUp() override { start(GetParam()); }
    void TearDown() override { trindel::installTranslation(qtApp(), QLocale::c()); }
};

// A fit whose ticks from 1 s to 3 s grow at exactly `lambda`.
trindel::charts::LyapunovFit fitWithRate(double lambda) {
    trindel::charts::LyapunovFit fit;
    for (std::int64_t s = 1000; s <= 3000; s += 20)
        fit.addTick(s, 1e-12 * std::exp(lambda * (s - 1000) * 0.001));
    return fit;
}

TEST_P(DistanceLayouts, TheEstimateFitsBesideTheAxisCaptionInBothLanguages) {
    butterflyDistance();
    QLabel* label = estimate();
    // The longest texts: the longest doubling time shown (the smallest rate shown above
    // 0,00), a wide negative rate, and the note of identical copies.
    for (const char* language : {"sv_SE", "en_US"}) {
        trindel::installTranslation(qtApp(), QLocale(QString::fromLatin1(language)));
        const QLocale locale(QString::fromLatin1(language));
        for (const QString& text : {trindel::charts::lyapunovText(fitWithRate(0.00500001), locale),
                                    trindel::charts::lyapunovText(fitWithRate(-10), locale),
                                    trindel::charts::identicalCopiesText()}) {
            label->setText(text);
            EXPECT_LE(label->sizeHint().width(), label->width())
                << language << ": " << text.toStdString();
        }
    }
    const auto* graph = ctl<trindel::ui::DrawingSurface>("picGraph");
    EXPECT_TRUE(QRect(0, 0, graph->scaleWidth(), graph->scaleHeight()).contains(label->geometry()));
    for (const char* other : {"lbl_yAxis", "Frame_Info", "lbl_yMax"}) {
        EXPECT_FALSE(label->geometry().intersects(ctl<QWidget>(other)->geometry())) << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DistanceLayouts,
                         ::testing::Values(QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)),
                         [](const auto& info) { return std::to_string(info.param.width()); });

}  // namespace
