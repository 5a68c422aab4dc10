// The scroll bar's thumb shows the value, and the keyboard moves it.

#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVBoxLayout>
#include <string>

#include "qtapp.h"
#include "ui/controls.h"

using trindel::ui::ScrollBar;

namespace {

struct Track {
    QRect groove, thumb;
};

// Where the bar's style draws the track and the thumb.
Track trackOf(const ScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.subControls = QStyle::SC_All;
    const QStyle* style = bar.style();
    return {style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &bar),
            style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar)};
}

void press(QWidget* w, Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

}  // namespace

// The bars of the layouts are 90 pixels wide.
class ScrollBarTest : public ::testing::TestWithParam<int> {};

TEST_P(ScrollBarTest, TheThumbTravelsTheTrackFromZeroToHundred) {
    qtApp();
    ScrollBar bar;
    bar.resize(GetParam(), 16);
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 100);

    bar.setValue(0);
    const Track low = trackOf(bar);
    // A thumb short enough to leave most of the track to travel over.
    EXPECT_LE(low.thumb.width() * 4, low.groove.width());
    EXPECT_EQ(low.thumb.left(), low.groove.left());

    bar.setValue(100);
    const Track high = trackOf(bar);
    EXPECT_EQ(high.thumb.right(), high.groove.right());

    bar.setValue(50);
    const Track middle = trackOf(bar);
    EXPECT_NEAR(middle.thumb.center().x(), middle.groove.center().x(), 1);

    // And the bar draws it there: the pictures at 0 and at 100 differ at both ends of the
    // track.
    bar.setValue(0);
    const QImage atLow = bar.grab().toImage();
    bar.setValue(100);
    const QImage atHigh = bar.grab().toImage();
    const int y = low.groove.center().y();
    auto differs = [&](int x) { return atLow.pixel(x, y) != atHigh.pixel(x, y); };
    EXPECT_TRUE(differs(low.thumb.center().x()));
    EXPECT_TRUE(differs(high.thumb.center().x()));
}

INSTANTIATE_TEST_SUITE_P(Widths, ScrollBarTest, ::testing::Values(90, 200),
                         [](const auto& info) { return std::to_string(info.param) + "px"; });

TEST(ScrollBar, TabReachesItAndTheKeysMoveIt) {
    qtApp();
    ScrollBar bar;
    EXPECT_TRUE(bar.focusPolicy() & Qt::TabFocus);
    bar.setValue(50);
    press(&bar, Qt::Key_Right);
    EXPECT_EQ(bar.value(), 51);
    press(&bar, Qt::Key_Left);
    press(&bar, Qt::Key_Left);
    EXPECT_EQ(bar.value(), 49);
    press(&bar, Qt::Key_PageDown);
    EXPECT_EQ(bar.value(), 39);
    press(&bar, Qt::Key_PageUp);
    press(&bar, Qt::Key_PageUp);
    EXPECT_EQ(bar.value(), 59);
    press(&bar, Qt::Key_End);
    EXPECT_EQ(bar.value(), 100);
    press(&bar, Qt::Key_Right);
    EXPECT_EQ(bar.value(), 100);
    press(&bar, Qt::Key_Home);
    EXPECT_EQ(bar.value(), 0);
}

// The style draws no focus mark on a bar, so the bar draws its own: there exactly while the
// bar has the keyboard focus, and gone again when the focus moves on.
TEST(ScrollBar, ShowsTheFocusMarkExactlyWhileItHasTheKeyboardFocus) {
    qtApp();
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* bar = new ScrollBar(&window);
    field->setGeometry(0, 0, 90, 20);
    bar->setGeometry(0, 30, 90, 16);
    bar->setValue(50);
    // The same bar as the style alone paints it, which Tab passes by.
    auto* plain = new QScrollBar(Qt::Horizontal, &window);
    plain->setStyle(bar->style());
    plain->setRange(bar->minimum(), bar->maximum());
    plain->setValue(bar->value());
    plain->setFocusPolicy(Qt::NoFocus);
    plain->setGeometry(0, 50, 90, 16);
    window.resize(100, 70);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(bar->grab().toImage(), plain->grab().toImage());
    // The focus moves as the user moves it, with Tab, so the style shows focus marks.
    auto tab = [] {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
        QApplication::processEvents();
    };
    tab();
    ASSERT_TRUE(bar->hasFocus());
    const QImage focused = bar->grab().toImage();
    tab();
    ASSERT_FALSE(bar->hasFocus());
    const QImage after = bar->grab().toImage();
    const QImage unmarked = plain->grab().toImage();

    // The mark runs round the bar's edge, over the track and the thumb alike.
    int marked = 0;
    for (int x = 0; x < focused.width(); ++x) {
        for (const int y : {0, focused.height() - 1})
            marked += focused.pixel(x, y) != unmarked.pixel(x, y);
    }
    EXPECT_GT(marked, focused.width());
    EXPECT_EQ(after, unmarked);
}
