// The trail of arm 2's tip ("Spår"): its pixels lie on the path the tip took over the last
// two seconds, worked out here from the samples played and the arms' geometry; it fades with
// age, goes on across block ends, and Start, Stop, a refresh, a drag, ticking the box again and
// "Visa" during a run clear it. Unticked, the arms view is the arms alone, bit for bit.

#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "display/arms.h"
#include "program_fixture.h"

namespace {

using trindel::PI;
using trindel::ui::DrawingSurface;

struct TrailCase {
    QSize screen;
    qreal ratio;
    double graphTime;
    const char* name;
};
void PrintTo(const TrailCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr double H1 = 0.670 / 2, H2 = 0.680 / 2, W1 = 0.075;
constexpr int TWO_SECONDS = 2000;  // samples
// Arm 2's colour and the view's background, as the trail fades from one into the other.
const QColor TIP(128, 0, 128), BACKGROUND(224, 224, 224);

struct Angles {
    double a1, a2;
};

class TrailTest : public ProgramTest, public ::testing::WithParamInterface<TrailCase> {
  protected:
    void SetUp() override { open(); }
    void open() {
        start(GetParam().screen);
        for (DrawingSurface* s : program->mainForm->findChildren<DrawingSurface*>())
            s->setRatioOverride(GetParam().ratio);
        QCoreApplication::sendPostedEvents();
        field("txtGraphTime")->setText(QString::number(GetParam().graphTime));
        played.clear();
        blocksSeen = 0;
    }
    DrawingSurface* view() const { return ctl<DrawingSurface>("picTrindel"); }
    void trail(bool on) {
        if (ctl<QCheckBox>("chk_trail")->isChecked() != on)
            ctl<QCheckBox>("chk_trail")->click();
    }

    // Copy 1's samples since Start, each block's as it comes.
    void startRun() {
        program->cmdStart_Click();
        played.clear();
        blocksSeen = 0;
        record();
    }
    void record() {
        if (program->blockCount == blocksSeen)
            return;
        for (std::int32_t s = played.empty() ? 0 : 1; s <= program->blockSteps; ++s)
            played.push_back({program->block.angle1(1, s), program->block.angle2(1, s)});
        blocksSeen = program->blockCount;
    }
    void play(int n) {
        for (int i = 0; i < n; ++i) {
            program->timer_Timer();
            record();
        }
    }
    // The sample shown now, counted from Start.
    std::int64_t now() const {
        return std::int64_t{program->blockCount - 1} * program->blockSteps + program->playIndex;
    }

    // The arms alone at these angles, drawn on surfaces like the view's.
    QImage armsAlone(Angles a) const {
        DrawingSurface buffer, shown;
        for (DrawingSurface* s : {&buffer, &shown}) {
            s->setGeometry(view()->geometry());
            s->setFillStyle(DrawingSurface::FillStyle::solid);
            s->setRatioOverride(GetParam().ratio);
        }
        std::int32_t x = 0, y = 0;
        trindel::display::drawArms(buffer, shown,
                                   {view()->scaleWidth(), view()->scaleHeight(),
                                    view()->scaleWidth() / 2, view()->scaleHeight() / 2, scale()},
                                   program->params, a.a1, a.a2, x, y);
        return shown.image();
    }
    Angles shownNow() const {
        return {program->block.angle1(1, program->playIndex),
                program->block.angle2(1, program->playIndex)};
    }
    Angles starting() const { return {program->startAngle1[1], program->startAngle2[1]}; }

    double scale() const { return (H1 + H2) * 2.5 / view()->scaleWidth(); }
    // Where the view draws arm 2's tip: the axle in whole pixels half an arm width inside arm
    // 1's far end, and the tip half arm 2's length from it along its direction.
    QPointF tip(Angles a) const {
        const double s = scale(), r = (H1 - W1 / 2) / s, h = H2 / s, d = a.a1 + a.a2;
        const double ax = view()->scaleWidth() / 2 - std::nearbyint(r * std::cos(a.a1));
        const double ay = view()->scaleHeight() / 2 + std::nearbyint(r * std::sin(a.a1));
        return {ax + std::nearbyint(h * std::cos(d)), ay - std::nearbyint(h * std::sin(d))};
    }

    struct Nearest {
        double distance;
        std::int64_t age;  // samples behind the sample shown
    };
    // The nearest point of the tip's path over samples first..last.
    Nearest nearestOnPath(QPointF p, std::int64_t first, std::int64_t last) const {
        Nearest best{std::numeric_limits<double>::infinity(), 0};
        QPointF a = tip(played[static_cast<std::size_t>(first)]);
        for (std::int64_t k = first + 1; k <= last; ++k) {
            const QPointF b = tip(played[static_cast<std::size_t>(k)]);
            const QPointF d = b - a;
            const double l2 = QPointF::dotProduct(d, d);
            const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / l2, 0.0, 1.0) : 0;
            const QPointF q = a + t * d;
            const double dist = std::hypot(p.x() - q.x(), p.y() - q.y());
            if (dist < best.distance)
                best = {dist, last - k};
            a = b;
        }
        return best;
    }
    // The pixels in which the view differs from the arms alone: the trail's.
    static std::vector<QPoint> trailPixels(const QImage& withTrail, const QImage& alone) {
        std::vector<QPoint> pixels;
        for (int y = 0; y < alone.height(); ++y) {
            for (int x = 0; x < alone.width(); ++x) {
                if (withTrail.pixel(x, y) != alone.pixel(x, y))
                    pixels.push_back({x, y});
            }
        }
        return pixels;
    }
    // Every trail pixel lies on the tip's path over samples from..now, within the half width of
    // the stroke and a pixel; returns the pixels.
    // It lies under the arms: only the background and the stand give way to it.
    struct TrailPixel {
        QPoint at;
        Nearest onPath;
    };
    std::vector<TrailPixel> expectTrailOnPath(std::int64_t from) {
        const QImage alone = armsAlone(shownNow());
        std::vector<TrailPixel> found;
        for (const QPoint& p : trailPixels(arms(), alone)) {
            const QColor under = alone.pixelColor(p);
            EXPECT_TRUE(under == BACKGROUND || under == QColor(192, 64, 0))
                << p.x() << "," << p.y();
            const Nearest n = nearestOnPath(QPointF(p), std::max<std::int64_t>(from, 0), now());
            EXPECT_LE(n.distance, 1.5) << p.x() << "," << p.y();
            found.push_back({p, n});
        }
        return found;
    }
    // How far a colour has faded from arm 2's towards the background, 0 to 1.
    static double fadeOf(QColor c) {
        return double(c.green() - TIP.green()) / (BACKGROUND.green() - TIP.green());
    }

    std::vector<Angles> played;
    std::int32_t blocksSeen = 0;
};

// The tip's path over the last two seconds, and nothing older: pixels on it, fading from arm
// 2's colour at the tip into the background two seconds back.
TEST_P(TrailTest, TickedTheTrailIsThePathOfTheLastTwoSeconds) {
    trail(true);
    startRun();
    // Past 3 s: the path older than two seconds is there to be left out.
    while (now() < 3000)
        play(1);
    const std::vector<TrailPixel> pixels = expectTrailOnPath(now() - TWO_SECONDS);
    EXPECT_GT(pixels.size(), 100u);
    const QImage image = arms();
    double freshest = 1, oldest = 0;
    int matching = 0;
    for (const auto& [p, n] : pixels) {
        const QColor c = image.pixelColor(p);
        // On the way from arm 2's colour to the background.
        EXPECT_EQ(c.red(), c.blue());
        const double f = fadeOf(c);
        EXPECT_GE(f, 0.0);
        EXPECT_LE(f, 1.0);
        EXPECT_NEAR(c.red(), TIP.red() + f * (BACKGROUND.red() - TIP.red()), 1.0);
        freshest = std::min(freshest, f);
        oldest = std::max(oldest, f);
        // As faded as the path is old where it lies (a tick's worth either way; where the path
        // crosses itself the nearest point may be of another age).
        matching += std::fabs(f - double(n.age) / TWO_SECONDS) <= 0.02;
    }
    EXPECT_LT(freshest, 0.1);
    EXPECT_GT(oldest, 0.8);
    EXPECT_GT(matching, static_cast<int>(pixels.size() * 8 / 10));
}

TEST_P(TrailTest, UntickedTheArmsViewIsTheArmsAlone) {
    startRun();
    for (int i = 0; i < 60; ++i) {
        play(1);
        ASSERT_EQ(arms(), armsAlone(shownNow())) << "tick " << i + 1;
    }
    // Ticked for a while, then unticked: the trail goes at once, while paused as well.
    trail(true);
    play(20);
    ASSERT_NE(arms(), armsAlone(shownNow()));
    program->cmdPaus_Click();
    trail(false);
    EXPECT_EQ(arms(), armsAlone(shownNow()));
    program->cmdPaus_Click();
    play(3);
    EXPECT_EQ(arms(), armsAlone(shownNow()));
}

TEST_P(TrailTest, StartStopARefreshAndADragClearIt) {
    trail(true);
    startRun();
    play(120);
    ASSERT_NE(arms(), armsAlone(shownNow()));

    // Start during a run starts a new trail: only the path since then.
    startRun();
    play(10);
    EXPECT_FALSE(expectTrailOnPath(0).empty());
    play(90);

    // A refresh during the run shows the starting position; the trail begins again from the
    // sample shown when the next tick comes.
    const std::int64_t refreshedAt = now();
    leave("txtArm1Rot0");
    EXPECT_EQ(arms(), armsAlone(starting()));
    play(1);
    expectTrailOnPath(refreshedAt);

    // Stop shows the starting position, without a trail.
    play(50);
    program->cmdStop_Click();
    EXPECT_EQ(arms(), armsAlone(starting()));

    // A drag: the paused run ends at the angles shown, without the trail.
    startRun();
    play(60);
    program->cmdPaus_Click();
    const Angles shown = shownNow();
    const double s = scale();
    const QPointF onArm1(view()->scaleWidth() / 2 + 0.3 * H1 * std::cos(shown.a1) / s,
                         view()->scaleHeight() / 2 - 0.3 * H1 * std::sin(shown.a1) / s);
    QMouseEvent press(QEvent::MouseButtonPress, onArm1, view()->canvas()->mapToGlobal(onArm1),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view()->canvas(), &press);
    EXPECT_EQ(program->blockCount, 0);
    EXPECT_EQ(arms(), armsAlone(starting()));
}

// Ticking the box again, and a new friction shown during the run ("Visa"), each start a new
// trail from the sample shown: nothing of the path before is drawn.
TEST_P(TrailTest, TickingTheBoxAgainAndVisaStartANewTrail) {
    trail(true);
    startRun();
    play(120);
    ASSERT_NE(arms(), armsAlone(shownNow()));
    trail(false);
    play(30);
    const std::int64_t tickedAt = now();
    trail(true);
    EXPECT_EQ(arms(), armsAlone(shownNow()));
    play(10);
    EXPECT_FALSE(expectTrailOnPath(tickedAt).empty());

    field("txtArm1k")->setText("0.1");
    ctl<QPushButton>("cmdShow")->click();
    ASSERT_TRUE(running());
    EXPECT_EQ(arms(), armsAlone(shownNow()));
}

const TrailCase CASES[] = {
    {QSize(800, 600), 1, 0.5, "w800_blocks_of_half_a_second"},
    {QSize(1024, 768), 1, 0.5, "w1024_blocks_of_half_a_second"},
    {QSize(1280, 1024), 1, 0.5, "w1200_blocks_of_half_a_second"},
    {QSize(1024, 768), 2, 0.5, "w1024_ratio2"},
    {QSize(1024, 768), 1, 10, "w1024_blocks_of_ten_seconds"},
    {QSize(1024, 768), 1, 0.013, "w1024_every_tick_a_block_end"},
};

INSTANTIATE_TEST_SUITE_P(Runs, TrailTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
