// A screen smaller than even the smallest layout, as 1920 x 1080 at 200 % is (960 x 540): the
// window takes the free area and the controls, placed as the layout places them, scroll in it.

#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include "program_fixture.h"

namespace {

constexpr QSize W800(774, 567);
constexpr QMargins FRAME(4, 20, 4, 5);

}  // namespace

class SmallScreenTest : public ProgramTest {
  protected:
    void SetUp() override { open(QRect(0, 0, 960, 540)); }
    void open(QRect free) {
        qtApp();
        available = free;
        program = std::make_unique<trindel::frmProgram>();
        program->Form_Load(available, FRAME);
        // The area places its bars once the window's layout has run.
        QApplication::processEvents();
    }
    QScrollArea* area() const { return program->mainForm->scrollArea(); }
    // Whether all of `w` lies in the part of the controls that the area shows.
    bool inView(const QWidget* w) const {
        const QWidget* viewport = area()->viewport();
        const QRect r(w->mapTo(viewport, QPoint(0, 0)), w->size());
        return viewport->rect().contains(r);
    }
    QRect available;
};

TEST_F(SmallScreenTest, TheWindowTakesTheFreeAreaAndItsControlsScroll) {
    const QWidget& window = *program->mainForm;
    const QSize room = available.size().shrunkBy(FRAME);
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    // As high as the area allows; as wide as the controls and the bar beside them.
    EXPECT_EQ(window.size(), QSize(W800.width() + bar, room.height()));
    EXPECT_TRUE(available.contains(window.geometry().marginsAdded(FRAME)));
    EXPECT_EQ(window.objectName(), "frmTrindel800");
    ASSERT_NE(area(), nullptr);
    // The controls keep the layout's places.
    QWidget* controls = area()->widget();
    EXPECT_EQ(controls->size(), W800);
    EXPECT_EQ(ctl<QWidget>("picTrindel")->parentWidget(), controls);
    EXPECT_EQ(area()->verticalScrollBar()->maximum(), W800.height() - area()->viewport()->height());
    EXPECT_EQ(area()->horizontalScrollBar()->maximum(), 0);

    // Scrolled down, the lowest of the controls comes into view.
    QWidget* lowest = nullptr;
    for (QWidget* w : controls->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible() && (!lowest || w->geometry().bottom() > lowest->geometry().bottom()))
            lowest = w;
    }
    ASSERT_NE(lowest, nullptr);
    EXPECT_GT(lowest->geometry().bottom(), area()->viewport()->height());
    EXPECT_FALSE(inView(lowest)) << lowest->objectName().toStdString();
    area()->verticalScrollBar()->setValue(area()->verticalScrollBar()->maximum());
    EXPECT_TRUE(inView(lowest)) << lowest->objectName().toStdString();

    // The arms view alone stands in the middle of the controls' height, not the window's.
    select("opt_None");
    auto* arms = ctl<trindel::ui::DrawingSurface>("picTrindel");
    EXPECT_EQ(arms->y(), (W800.height() - arms->scaleWidth()) / 2);

    // Everything still works as before: a refusal reaches the message line.
    auto* message = ctl<QLabel>("lblMessage");
    field("txtGraphTime")->setText("0");
    leave("txtGraphTime");
    EXPECT_FALSE(message->text().isEmpty());
}

// Tab brings each control it reaches into view, across and down.
TEST_F(SmallScreenTest, TabScrollsTheFocusIntoView) {
    open(QRect(0, 0, 480, 360));
    QWindow* handle = program->mainForm->windowHandle();
    handle->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(handle));
    field("txtArm1L")->setFocus();
    int reached = 0, beyondFirstView = 0;
    const QSize firstView = area()->viewport()->size();
    for (int i = 0; i < 80; ++i) {
        QWidget* before = QApplication::focusWidget();
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(before, &tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (focus == field("txtArm1L"))
            break;
        ++reached;
        // The area is no stop of its own: the focus goes from control to control.
        ASSERT_TRUE(area()->widget()->isAncestorOf(focus)) << focus->metaObject()->className();
        EXPECT_TRUE(inView(focus)) << focus->objectName().toStdString();
        const QPoint corner =
            focus->mapTo(area()->widget(), QPoint(focus->width(), focus->height()));
        beyondFirstView += corner.x() > firstView.width() || corner.y() > firstView.height();
    }
    // Some of what Tab reaches lies beyond what the window first shows.
    EXPECT_GT(reached, 10);
    EXPECT_GT(beyondFirstView, 0);
}

// Where the smallest window fits, nothing scrolls.
TEST(SmallScreen, AWindowThatFitsDoesNotScroll) {
    qtApp();
    for (const QRect free : {QRect(0, 0, 960, 540 + FRAME.top() + FRAME.bottom() + 30),
                             QRect(0, 0, 1366, 768), QRect(0, 0, 1920, 1040)}) {
        trindel::frmProgram program;
        program.Form_Load(free, FRAME);
        EXPECT_EQ(program.mainForm->scrollArea(), nullptr) << free.height();
        EXPECT_EQ(program.mainForm->findChild<QScrollArea*>(), nullptr);
    }
}
