// The window as a screen reader is given it, through Qt's accessibility interfaces: the tree of
// objects it can walk, and the events it hears while the program is used and while it runs.

#include <QAccessible>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/layouts.h"
#include "model/numbers.h"
#include "program_fixture.h"
#include "ui/access.h"
#include "ui/form.h"

using trindel::ui::DrawingSurface;

namespace {

QAccessibleInterface* accessOf(const QObject* object) {
    return QAccessible::queryAccessibleInterface(const_cast<QObject*>(object));
}

// Every event Qt hands to the screen reader, while one of these is alive.
class EventLog {
  public:
    struct Event {
        QObject* object;
        QAccessible::Event type;
        qint64 ms;  // wall time since the log began
    };
    EventLog() {
        events().clear();
        clock().start();
        QAccessible::installUpdateHandler(&EventLog::record);
    }
    ~EventLog() { QAccessible::installUpdateHandler(nullptr); }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    static std::vector<Event>& events() {
        static std::vector<Event> all;
        return all;
    }
    // Events of one kind on one object (any object when nullptr).
    int count(QAccessible::Event type, const QObject* object = nullptr) const {
        int n = 0;
        for (const Event& e : events())
            n += e.type == type && (!object || e.object == object);
        return n;
    }
    // Events on an object or anything inside it.
    int countWithin(const QObject* object) const {
        int n = 0;
        for (const Event& e : events()) {
            for (const QObject* o = e.object; o; o = o->parent()) {
                if (o == object) {
                    ++n;
                    break;
                }
            }
        }
        return n;
    }
    void clear() { events().clear(); }
    // The most events heard within one wall second, counted from the log's beginning.
    static int mostInOneSecond() {
        std::map<qint64, int> perSecond;
        int most = 0;
        for (const Event& e : events())
            most = std::max(most, ++perSecond[e.ms / 1000]);
        return most;
    }
    // What was heard, for a failure's message: kind and object of each event.
    static std::string heard() {
        std::string all;
        for (const Event& e : events()) {
            all += std::to_string(e.ms) + " ms: " + std::to_string(e.type) + " " +
                   (e.object ? e.object->objectName().toStdString() : std::string("?")) + "\n";
        }
        return all;
    }

  private:
    static QElapsedTimer& clock() {
        static QElapsedTimer started;
        return started;
    }
    static void record(QAccessibleEvent* event) {
        events().push_back({event->object(), event->type(), clock().elapsed()});
    }
};

// Qt hands events on only while a screen reader listens: on a display with an accessibility
// bus, as the suite's run under a virtual display has (TRINDEL_READER_BUS=1). The offscreen
// runs have neither, and skip the tests that listen.
bool readerListening() {
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return false;
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
}

#define LISTEN_OR_SKIP()                                                               \
    do {                                                                               \
        if (!readerListening()) {                                                      \
            if (qEnvironmentVariableIsSet("TRINDEL_READER_BUS"))                       \
                FAIL() << "no accessibility bus to hand events to";                    \
            GTEST_SKIP() << "events reach a screen reader only with a display and an " \
                            "accessibility bus";                                       \
        }                                                                              \
    } while (false)

// Degrees from the plumb line, as the start fields take them, of an arm at `angle` radians
// from the horizontal; whole, within -179..180.
int plumbDegrees(double angle) {
    const double degrees = angle * 180 / trindel::PI + 90;
    long whole = std::lround(degrees) % 360;
    if (whole <= -180)
        whole += 360;
    if (whole > 180)
        whole -= 360;
    return static_cast<int>(whole);
}

QString signedDegrees(int degrees) {
    return degrees < 0 ? QString::fromUtf8("\u2212%1°").arg(-degrees)
                       : QString::fromUtf8("%1°").arg(degrees);
}

QString armsWordsFor(int arm1, int arm2) {
    return QStringLiteral("Arm 1 %1, arm 2 %2").arg(signedDegrees(arm1), signedDegrees(arm2));
}

// Every object a screen reader reaches from the window, walking down from it.
void walk(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& out) {
    out.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i))
            walk(child, out);
    }
}

class ScreenReaderTest : public ProgramTest {
  protected:
    std::vector<QAccessibleInterface*> tree() const {
        std::vector<QAccessibleInterface*> all;
        walk(accessOf(program->mainForm.get()), all);
        return all;
    }
    std::set<const QObject*> reachable() const {
        std::set<const QObject*> objects;
        for (QAccessibleInterface* node : tree())
            objects.insert(node->object());
        return objects;
    }
    QString armsDescription() const {
        return accessOf(ctl<QWidget>("picTrindel"))->text(QAccessible::Description);
    }
    void setStartAngles(const char* arm1, const char* arm2) {
        field("txtArm1Pos0")->setText(arm1);
        program->txtArm1Pos0_LostFocus();
        field("txtArm2Pos0")->setText(arm2);
        program->txtArm2Pos0_LostFocus();
    }
    // What the arms view shows while running: the sample being played.
    QString wordsOfThePlayedSample() const {
        const double a1 = program->block.angle1(1, program->playIndex);
        const double a2 = program->block.angle2(1, program->playIndex);
        return armsWordsFor(plumbDegrees(a1), plumbDegrees(a1 + a2));
    }
};

// The screens on which each layout opens.
struct Screen {
    trindel::LayoutId layout;
    QSize size;
};
// The last is smaller than the smallest window, whose controls then scroll.
const Screen SCREENS[] = {{trindel::LayoutId::w800, {800, 600}},
                          {trindel::LayoutId::w1024, {1024, 768}},
                          {trindel::LayoutId::w1200, {1280, 1024}},
                          {trindel::LayoutId::w800, {960, 540}}};

class ScreenReaderLayoutTest : public ScreenReaderTest,
                               public ::testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        start(GetParam().size);
        ASSERT_EQ(program->layout, GetParam().layout);
    }
};

}  // namespace

TEST_F(ScreenReaderTest, TheWindowIsAWindowAndTheSurfacesArePictures) {
    QAccessibleInterface* window = accessOf(program->mainForm.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), program->mainForm->windowTitle());
    for (const char* name : {"picTrindel", "picEnergy", "picGraph", "picTorus"}) {
        SCOPED_TRACE(name);
        QAccessibleInterface* picture = accessOf(ctl<QWidget>(name));
        EXPECT_EQ(picture->role(), QAccessible::Graphic);
        EXPECT_FALSE(picture->text(QAccessible::Name).isEmpty());
    }
}

// Each child's parent is the object that lists it, at the place it is listed, so that a reader
// can walk up as well as down.
TEST_P(ScreenReaderLayoutTest, TheTreeHoldsTogetherInEveryView) {
    // On the smallest screen the reader walks through the scrolling area to the controls.
    const trindel::ui::LayoutSpec& window = trindel::layoutSpec(GetParam().layout);
    EXPECT_EQ(program->mainForm->scrollArea() != nullptr,
              GetParam().size.width() < window.width || GetParam().size.height() < window.height);
    for (const char* option : {"opt_Energy", "opt_pos_t", "opt_torus", "opt_None"}) {
        select(option);
        SCOPED_TRACE(option);
        for (QAccessibleInterface* node : tree()) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                ASSERT_NE(child, nullptr);
                EXPECT_EQ(child->parent(), node);
                EXPECT_EQ(node->indexOfChild(child), i);
            }
        }
    }
}

struct ArmsCase {
    const char* arm1;
    const char* arm2;
    int degrees1, degrees2;  // as they are told: whole, within -179..180
};

class ArmsWordsTest : public ScreenReaderTest, public ::testing::WithParamInterface<ArmsCase> {};

TEST_P(ArmsWordsTest, TheArmsViewSaysWhereTheArmsAre) {
    const ArmsCase& c = GetParam();
    setStartAngles(c.arm1, c.arm2);
    EXPECT_EQ(armsDescription(), armsWordsFor(c.degrees1, c.degrees2));
}

INSTANTIATE_TEST_SUITE_P(
    Angles, ArmsWordsTest,
    ::testing::Values(ArmsCase{"55", "-20", 55, -20}, ArmsCase{"0", "180", 0, 180},
                      ArmsCase{"-180", "90.4", 180, 90}, ArmsCase{"400", "-200", 40, 160},
                      ArmsCase{"-0.4", "719.6", 0, 0}, ArmsCase{"-179.6", "-540", 180, 180}),
    [](const auto& info) { return nameOf(info.param.arm1) + "_" + nameOf(info.param.arm2); });

TEST_F(ScreenReaderTest, ArmsWordsFollowARunAtMostOnceASecond) {
    LISTEN_OR_SKIP();
    const QWidget* arms = ctl<QWidget>("picTrindel");
    program->cmdStart_Click();
    EventLog log;
    QElapsedTimer clock;
    clock.start();
    // A few hundred ticks, each drawing the arms somewhere else: far more changes than seconds.
    for (int i = 0; i < 300; ++i) {
        ticks(1);
        // A reader that asks is given where the arms are now.
        ASSERT_EQ(armsDescription(), wordsOfThePlayedSample()) << "tick " << i;
        QCoreApplication::processEvents();
    }
    const qint64 elapsed = clock.elapsed();
    const int told = log.count(QAccessible::DescriptionChanged, arms);
    EXPECT_LE(told, 1 + elapsed / trindel::ui::PICTURE_WORDS_INTERVAL_MS);

    // Paused, the last words are told once the second is over.
    program->cmdPaus_Click();
    log.clear();
    QTest::qWait(trindel::ui::PICTURE_WORDS_INTERVAL_MS + 200);
    EXPECT_LE(log.count(QAccessible::DescriptionChanged, arms), 1);
    EXPECT_EQ(armsDescription(), wordsOfThePlayedSample());
}

// A refresh after a quiet second is told at once; one that follows within the second is told
// when the second is over, with the words of the arms as they are then.
TEST_F(ScreenReaderTest, ArmsWordsOfARefreshAreToldAtOnceOrWhenTheSecondIsOver) {
    LISTEN_OR_SKIP();
    const QWidget* arms = ctl<QWidget>("picTrindel");
    EventLog log;
    QTest::qWait(trindel::ui::PICTURE_WORDS_INTERVAL_MS + 100);
    log.clear();
    setStartAngles("10", "20");
    EXPECT_EQ(log.count(QAccessible::DescriptionChanged, arms), 1);
    setStartAngles("30", "-40");
    setStartAngles("50", "-60");
    EXPECT_EQ(log.count(QAccessible::DescriptionChanged, arms), 1);
    EXPECT_EQ(armsDescription(), armsWordsFor(50, -60));
    QTest::qWait(trindel::ui::PICTURE_WORDS_INTERVAL_MS + 100);
    EXPECT_EQ(log.count(QAccessible::DescriptionChanged, arms), 2);
    EXPECT_EQ(armsDescription(), armsWordsFor(50, -60));
}

// A change that comes when the second is over is told at once, and the words waiting for the
// end of that second are not told again after it.
TEST_F(ScreenReaderTest, ArmsWordsWaitingForTheSecondAreToldOnlyOnce) {
    LISTEN_OR_SKIP();
    const QWidget* arms = ctl<QWidget>("picTrindel");
    EventLog log;
    QTest::qWait(trindel::ui::PICTURE_WORDS_INTERVAL_MS + 100);
    log.clear();
    setStartAngles("10", "20");  // told, and arm 2's change waits for the second to end
    // The second ends while the program is busy, before the wait is over in the event loop.
    QThread::msleep(trindel::ui::PICTURE_WORDS_INTERVAL_MS + 100);
    setStartAngles("30", "-40");
    const int told = log.count(QAccessible::DescriptionChanged, arms);
    QCoreApplication::processEvents();
    QTest::qWait(100);
    EXPECT_EQ(log.count(QAccessible::DescriptionChanged, arms), told);
    EXPECT_EQ(armsDescription(), armsWordsFor(30, -40));
}

TEST_P(ScreenReaderLayoutTest, TheEnergyTableIsOneTableOfItsLabels) {
    QAccessibleInterface* table = accessOf(ctl<QWidget>("frameEnergy"));
    ASSERT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 3);
    ASSERT_EQ(grid->columnCount(), 3);
    const char* const cells[3][3] = {{"lblEk1", "lblEp1", "lblEtot1"},
                                     {"lblEk2", "lblEp2", "lblEtot2"},
                                     {"lblEk", "lblEp", "lblEtot"}};
    const char* const rowHeads[3] = {"lblHeadArm1", "lblHeadArm2", "lblHeadBoth"};
    const char* const columnHeads[3] = {"lblHeadEk", "lblHeadEp", "lblHeadEtot"};
    EXPECT_EQ(ctl<QLabel>(rowHeads[2])->text(), QString::fromUtf8("Båda"));
    EXPECT_EQ(ctl<QLabel>(columnHeads[2])->text(), "E_tot");

    // A run changes the values: the table reads what the labels show at that moment.
    for (int round = 0; round < 2; ++round) {
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(grid->rowDescription(r), ctl<QLabel>(rowHeads[r])->text());
            for (int c = 0; c < 3; ++c) {
                SCOPED_TRACE(cells[r][c]);
                QAccessibleInterface* cell = grid->cellAt(r, c);
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->role(), QAccessible::Cell);
                EXPECT_EQ(cell->text(QAccessible::Name), ctl<QLabel>(cells[r][c])->text());
                QAccessibleTableCellInterface* place = cell->tableCellInterface();
                ASSERT_NE(place, nullptr);
                EXPECT_EQ(place->rowIndex(), r);
                EXPECT_EQ(place->columnIndex(), c);
                ASSERT_EQ(place->rowHeaderCells().size(), 1);
                EXPECT_EQ(place->rowHeaderCells()[0]->text(QAccessible::Name),
                          ctl<QLabel>(rowHeads[r])->text());
                ASSERT_EQ(place->columnHeaderCells().size(), 1);
                EXPECT_EQ(place->columnHeaderCells()[0]->text(QAccessible::Name),
                          ctl<QLabel>(columnHeads[c])->text());
                EXPECT_EQ(grid->columnDescription(c), ctl<QLabel>(columnHeads[c])->text());
                EXPECT_EQ(place->table(), table);
                EXPECT_EQ(cell->parent(), table);
            }
        }
        program->cmdStart_Click();
        ticks(37);
    }

    // The table's own labels are not given to a reader on their own.
    const std::set<const QObject*> objects = reachable();
    EXPECT_TRUE(objects.count(ctl<QWidget>("frameEnergy")));
    for (const QObject* label : ctl<QWidget>("frameEnergy")->findChildren<QLabel*>())
        EXPECT_FALSE(objects.count(label)) << label->objectName().toStdString();
}

TEST_F(ScreenReaderTest, ARunSendsTheReaderAtMostAFewUpdatesASecond) {
    LISTEN_OR_SKIP();
    for (const char* option : {"opt_Energy", "opt_pos_t", "opt_torus"}) {
        SCOPED_TRACE(option);
        select(option);
        program->cmdStart_Click();
        EventLog log;
        QElapsedTimer clock;
        clock.start();
        // Two and a half seconds of playing, and more than one block in the chart views.
        for (int i = 0; i < 125; ++i) {
            ticks(1);
            QCoreApplication::processEvents();
        }
        const qint64 seconds = 1 + clock.elapsed() / 1000;
        // The energy table changes with every tick, and tells nobody.
        EXPECT_EQ(log.countWithin(ctl<QWidget>("frameEnergy")), 0);
        // Arms, captions and the odd chart label at a block end: a few a second.
        EXPECT_LE(static_cast<qint64>(log.events().size()), 5 * seconds)
            << log.events().size() << " events in " << clock.elapsed() << " ms";
        program->cmdStop_Click();
    }
}

// A run at any graph time, in each view, with the picture drawn as it plays or ahead of it.
struct RunCase {
    const char* graphTime;
    const char* view;  // the option that chooses it
    bool butterfly;
    bool asItPlays;  // "Löpande"
};

class ScreenReaderRunTest : public ScreenReaderTest,
                            public ::testing::WithParamInterface<std::tuple<const char*, RunCase>> {
};

// However often blocks end and captions change, a reader hears a few updates a second, and
// one that asks is given what the window shows now.
TEST_P(ScreenReaderRunTest, ARunAtAnyGraphTimeSendsAFewUpdatesASecond) {
    LISTEN_OR_SKIP();
    const char* graphTime = std::get<0>(GetParam());
    const RunCase& c = std::get<1>(GetParam());
    field("txtGraphTime")->setText(graphTime);
    program->txtGraphTime_LostFocus();
    if (c.butterfly)
        select("chk_butterfly");
    select(c.view);
    if (!c.asItPlays)
        select("chk_RealTime");
    ASSERT_EQ(ctl<QCheckBox>("chk_RealTime")->isChecked(), c.asItPlays);
    const bool chartShown =
        std::string(c.view) != "opt_Energy" && std::string(c.view) != "opt_torus";
    const QWidget* picture = ctl<QWidget>(chartShown ? "picGraph" : "picTorus");
    const auto* estimate = ctl<QLabel>("lblLyapunov");
    EventLog log;
    program->cmdStart_Click();
    ASSERT_TRUE(running()) << program->message().toStdString();
    const std::size_t atStart = log.events().size();
    const QString estimateAtStart = estimate->text();
    // Four seconds of playing: at the shortest graph times a block ends at every tick or every
    // few, and the distance's growth rate is estimated anew at every tick once it has begun.
    // Steps of a millisecond, twenty to a tick: a block ends at the first tick that reaches
    // its last step.
    const long steps = std::lround(std::atof(graphTime) * 1000);
    const int ticksPerBlock = static_cast<int>(std::max(1L, (steps + 19) / 20));
    const bool distance = std::string(c.view) == "opt_diff_dist";
    // The rate is first estimated after two seconds of the run; a block shorter than a tick
    // plays less than a tick's time.
    const int ticks = distance ? 400 : 200;
    for (int i = 0; i < ticks; ++i) {
        if (!c.asItPlays)
            program->waitForNextBlock();
        this->ticks(1);
        QCoreApplication::processEvents();
    }
    ASSERT_GE(program->blockCount, 1 + ticks / ticksPerBlock);
    if (distance) {
        ASSERT_NE(estimate->text(), estimateAtStart);  // the rate has been changing
    }

    // No caption on a picture tells of its new text, not even at Start.
    for (const QLabel* caption : picture->findChildren<QLabel*>())
        EXPECT_EQ(log.count(QAccessible::NameChanged, caption), 0)
            << caption->objectName().toStdString();
    // Once Start has shown what it shows, a few updates in any second.
    std::map<qint64, int> perSecond;
    int most = 0;
    for (std::size_t i = atStart; i < log.events().size(); ++i)
        most = std::max(most, ++perSecond[log.events()[i].ms / 1000]);
    EXPECT_LE(most, 5) << EventLog::heard();

    // A reader that asks is given what the window shows now: each caption's text, and the
    // chart's captions in reading order as its description.
    std::vector<const QLabel*> shownCaptions;
    for (const QLabel* caption : picture->findChildren<QLabel*>()) {
        if (caption->isVisible() && !caption->text().trimmed().isEmpty())
            shownCaptions.push_back(caption);
    }
    const std::set<const QObject*> objects = reachable();
    for (const QLabel* caption : shownCaptions) {
        SCOPED_TRACE(caption->objectName().toStdString());
        EXPECT_TRUE(objects.count(caption));
        EXPECT_EQ(accessOf(caption)->text(QAccessible::Name), caption->text());
    }
    if (chartShown) {
        std::stable_sort(shownCaptions.begin(), shownCaptions.end(), [&](auto* a, auto* b) {
            const QPoint p = a->mapTo(picture, QPoint(0, 0)), q = b->mapTo(picture, QPoint(0, 0));
            return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
        });
        QStringList texts;
        for (const QLabel* caption : shownCaptions)
            texts << caption->text().trimmed();
        EXPECT_EQ(accessOf(picture)->text(QAccessible::Description), texts.join(", "));
        // What changed is told, the last of it when the second is over. Paused, so that the
        // second is the run's last.
        const int toldInRun = log.count(QAccessible::DescriptionChanged, picture);
        program->cmdPaus_Click();
        log.clear();
        QTest::qWait(trindel::ui::PICTURE_WORDS_INTERVAL_MS + 100);
        const int toldAfter = log.count(QAccessible::DescriptionChanged, picture);
        EXPECT_LE(toldAfter, 1);
        EXPECT_GE(toldInRun + toldAfter, 1);
    }
    program->cmdStop_Click();
}

const RunCase RUN_VIEWS[] = {
    {"", "opt_pos_t", false, true},     {"", "opt_w2_w1", false, true},
    {"", "opt_Energy", false, true},    {"", "opt_torus", false, true},
    {"", "opt_diff_pos1", true, true},  {"", "opt_diff_dist", true, true},
    {"", "opt_pos_t", false, false},    {"", "opt_torus", false, false},
    {"", "opt_diff_dist", true, false},
};

INSTANTIATE_TEST_SUITE_P(GraphTimes, ScreenReaderRunTest,
                         ::testing::Combine(::testing::Values("0.013", "0.02", "0.5", "2", "10"),
                                            ::testing::ValuesIn(RUN_VIEWS)),
                         [](const auto& info) {
                             const RunCase& c = std::get<1>(info.param);
                             return nameOf(std::get<0>(info.param)) + "_" + c.view +
                                    (c.butterfly ? "_butterfly" : "") +
                                    (c.asItPlays ? "" : "_ahead");
                         });

TEST_F(ScreenReaderTest, ARefusalIsAnnouncedAndClearingItIsSilent) {
    LISTEN_OR_SKIP();
    const auto* line = ctl<QLabel>("lblMessage");
    EXPECT_FALSE(reachable().count(line));  // empty, it says nothing
    EventLog log;

    field("txtArm1L")->setText("-5");
    program->txtArm1L_LostFocus();
    ASSERT_FALSE(program->message().isEmpty());
    EXPECT_EQ(log.count(QAccessible::Alert, line), 1);
    EXPECT_EQ(log.count(QAccessible::ObjectShow, line), 1);
    QAccessibleInterface* alert = accessOf(line);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_EQ(alert->text(QAccessible::Name), program->message());
    EXPECT_TRUE(reachable().count(line));

    // The same refusal once more is not announced again.
    program->txtArm1L_LostFocus();
    EXPECT_EQ(log.count(QAccessible::Alert, line), 1);

    // Another one is.
    const QString first = program->message();
    field("txtArm1L")->setText("670");
    field("txtArm2Mass")->setText("-1");
    program->txtArm2Mass_LostFocus();
    ASSERT_NE(program->message(), first);
    ASSERT_FALSE(program->message().isEmpty());
    EXPECT_EQ(log.count(QAccessible::Alert, line), 2);
    EXPECT_EQ(alert->text(QAccessible::Name), program->message());

    // Put right, the line clears without a word and leaves the tree.
    log.clear();
    field("txtArm2Mass")->setText("100");
    program->txtArm2Mass_LostFocus();
    ASSERT_TRUE(program->message().isEmpty());
    EXPECT_EQ(log.countWithin(line), 0);
    EXPECT_FALSE(reachable().count(line));
}

// A reader is given what a sighted user sees: no hidden control, no label without text, in
// each view the window shows.
TEST_P(ScreenReaderLayoutTest, NothingInvisibleIsExposed) {
    for (const char* option :
         {"opt_Energy", "opt_pos_t", "opt_w2_w1", "opt_torus", "opt_None", "chk_butterfly"}) {
        select(option);
        SCOPED_TRACE(option);
        int widgets = 0;
        for (QAccessibleInterface* node : tree()) {
            const auto* widget = qobject_cast<const QWidget*>(node->object());
            if (!widget)
                continue;
            ++widgets;
            SCOPED_TRACE(widget->objectName().toStdString());
            EXPECT_TRUE(widget->isVisible());
            EXPECT_FALSE(node->state().invisible);
            if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                EXPECT_FALSE(label->text().trimmed().isEmpty());
            }
        }
        // And what can be seen is there: every shown field is reached.
        for (const auto* box : program->mainForm->findChildren<trindel::ui::TextBox*>()) {
            if (box->isVisible()) {
                EXPECT_TRUE(reachable().count(box)) << box->objectName().toStdString();
            }
        }
        EXPECT_GT(widgets, 0);
    }
}

// What a reader can go to and use has a name to say: the fields, buttons, options, check
// boxes and scroll bars, the scrolling area's own bars on a small screen included.
TEST_P(ScreenReaderLayoutTest, EveryControlAReaderReachesHasAName) {
    const std::set<QAccessible::Role> controls = {
        QAccessible::EditableText, QAccessible::PushButton, QAccessible::CheckBox,
        QAccessible::RadioButton,  QAccessible::ScrollBar,  QAccessible::Graphic,
        QAccessible::Table,        QAccessible::Window};
    for (const char* option : {"opt_Energy", "opt_pos_t", "opt_torus", "chk_butterfly"}) {
        select(option);
        SCOPED_TRACE(option);
        for (QAccessibleInterface* node : tree()) {
            if (controls.count(node->role())) {
                EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty())
                    << "role " << node->role() << " of "
                    << (node->object() ? node->object()->objectName().toStdString() : "?");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScreenReaderLayoutTest, ::testing::ValuesIn(SCREENS),
                         [](const auto& info) {
                             return std::string(trindel::layoutSpec(info.param.layout).name) + "_" +
                                    std::to_string(info.param.size.width());
                         });
