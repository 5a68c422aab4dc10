// The smallest window on a free area of just its own size, or just its own size one way: it
// fits, so its controls do not scroll.

#include <QScrollArea>

#include "program_fixture.h"

namespace {

constexpr QMargins FRAME(4, 20, 4, 5);

// The smallest layout's size, as the controls have it when they scroll on a screen too small.
QSize smallestWindow() {
    qtApp();
    trindel::frmProgram program;
    program.Form_Load(QRect(0, 0, 640, 400), FRAME);
    const auto* content = program.mainForm->findChild<QWidget*>("formContent");
    return content ? content->size() : QSize();
}

TEST(WindowFit, AFreeAreaOfExactlyTheWindowsSizeTakesItWithoutScrolling) {
    const QSize whole = smallestWindow();
    ASSERT_FALSE(whole.isEmpty());
    const QSize exact = whole.grownBy(FRAME);
    for (const QSize free : {exact, exact + QSize(0, 40), exact + QSize(40, 0)}) {
        SCOPED_TRACE(testing::Message() << free.width() << " x " << free.height());
        trindel::frmProgram program;
        program.Form_Load(QRect(QPoint(0, 0), free), FRAME);
        EXPECT_EQ(program.mainForm->findChild<QScrollArea*>(), nullptr);
        EXPECT_EQ(program.mainForm->size(), whole);
    }
}

}  // namespace
