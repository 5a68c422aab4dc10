/*
 * Draws on surfaces and reads the pixels back to check strokes, clipping, copying, repaints and
 * behaviour when no image can be had. The common fixture gives a hidden surface with a drawing
 * area of 100 x 80. The repaint test shows a surface of its own and counts paint events. The
 * refused-image tests replace the image maker, which all surfaces share, and must put it back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <climits>
#include <cmath>
#include <functional>

#include "qtapp.h"
#include "qtlog.h"
#include "ui/surface.h"

using trindel::ui::BLACK;
using trindel::ui::DrawingSurface;
using trindel::ui::rgb;
using trindel::ui::SURFACE_BACKGROUND;

class SurfaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        qtApp();
        surface.setGeometry(0, 0, 104, 84);  // hidden: never shown in these tests
    }
    // Visits the whole logical area, so a count of 100 * 80 means that no pixel has another
    // colour.
    int countPixels(trindel::ui::Colour colour) const {
        int n = 0;
        for (int y = 0; y < surface.scaleHeight(); ++y) {
            for (int x = 0; x < surface.scaleWidth(); ++x)
                n += surface.pixel(x, y) == colour;
        }
        return n;
    }
    // Members are constructed before SetUp runs, so the application must be made here, ahead of
    // the surface, or the widget would come first.
    QApplication& app = qtApp();
    DrawingSurface surface;
};

TEST_F(SurfaceTest, HiddenSurfaceHasTheInnerSizeAndBackground) {
    EXPECT_EQ(surface.scaleWidth(), 100);
    EXPECT_EQ(surface.scaleHeight(), 80);
    EXPECT_EQ(countPixels(SURFACE_BACKGROUND), 100 * 80);
}

TEST_F(SurfaceTest, LinesUseTheDrawWidthAndClearRemovesThem) {
    const auto red = rgb(255, 0, 0);
    surface.line(10, 40, 90, 40, red);
    EXPECT_EQ(surface.pixel(50, 40), red);
    EXPECT_EQ(surface.pixel(50, 42), SURFACE_BACKGROUND);
    surface.setDrawWidth(4.6);  // rounds to 5
    EXPECT_EQ(surface.drawWidth(), 5);
    surface.line(50, 10, 50, 70, red);
    // Five pixels centred on column 50 reach from 48 to 52, so 52 is red and 54 is untouched.
    EXPECT_EQ(surface.pixel(52, 30), red);
    EXPECT_EQ(surface.pixel(54, 30), SURFACE_BACKGROUND);
    surface.clear();
    EXPECT_EQ(countPixels(SURFACE_BACKGROUND), 100 * 80);
}

// A fill colour alone fills nothing: the first circle keeps the background at its centre and has
// only its black outline, at x = 30 + 8 = 38.
TEST_F(SurfaceTest, CirclesAreFilledOnlyWithTheSolidStyle) {
    const auto fill = rgb(0, 200, 0);
    surface.setFillColour(fill);
    surface.circle(30, 40, 8);
    EXPECT_EQ(surface.pixel(30, 40), SURFACE_BACKGROUND);
    EXPECT_EQ(surface.pixel(38, 40), BLACK);
    surface.setFillStyle(DrawingSurface::FillStyle::solid);
    surface.circle(70, 40, 8);
    EXPECT_EQ(surface.pixel(70, 40), fill);
    EXPECT_EQ(surface.pixel(78, 40), BLACK);
    surface.circle(50, 40, -3);  // a negative radius draws nothing
    EXPECT_EQ(surface.pixel(50, 40), SURFACE_BACKGROUND);
}

TEST_F(SurfaceTest, FarOffCoordinatesAreClippedNotOverflowed) {
    const auto blue = rgb(0, 0, 255);
    surface.line(INT_MIN, 40, INT_MAX, 40, blue);
    EXPECT_EQ(surface.pixel(0, 40), blue);
    EXPECT_EQ(surface.pixel(99, 40), blue);
    surface.line(INT_MIN, INT_MIN, INT_MIN + 5, INT_MAX, blue);  // entirely outside
    surface.circle(INT_MAX, INT_MIN, INT_MAX);
    // Exactly row 40 across 100 columns: the line outside left nothing. The circle is black, so it
    // would show here only by painting over that row.
    EXPECT_EQ(countPixels(blue), 100);
}

TEST_F(SurfaceTest, AssigningAnImageCopiesIt) {
    DrawingSurface other;
    other.setGeometry(0, 0, 104, 84);
    other.line(0, 0, 99, 79, BLACK);
    surface.assignImage(other);
    EXPECT_EQ(surface.image(), other.image());
}

// Strokes are shown by the canvas's next repaint; every stroke after a repaint asks for one.
TEST(SurfaceRepaint, EveryStrokeAfterARepaintIsShown) {
    qtApp();
    struct PaintCounter : QObject {
        int paints = 0;
        // Returning false lets the canvas still handle the event, so counting does not stop the
        // painting.
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    DrawingSurface shown, other;
    shown.setGeometry(0, 0, 104, 84);
    other.setGeometry(0, 0, 104, 84);
    shown.show();
    // Gets the paints of the first showing done before the filter is installed, so that they are
    // not counted.
    QApplication::processEvents();
    shown.canvas()->installEventFilter(&counter);
    const std::pair<const char*, std::function<void()>> strokes[] = {
        {"line", [&] { shown.line(10, 10, 90, 70, BLACK); }},
        {"circle", [&] { shown.circle(50, 40, 10); }},
        {"row", [&] { shown.fillRow(20, 5, 60, BLACK); }},
        {"image", [&] { shown.assignImage(other); }},
        {"two lines",
         [&] {
             // Two strokes with no event processing between them share one repaint.
             shown.line(0, 0, 9, 9, BLACK);
             shown.line(9, 0, 0, 9, BLACK);
         }},
    };
    int expected = 0;
    for (const auto& [name, stroke] : strokes) {
        stroke();
        QApplication::processEvents();
        // One more paint per entry, no fewer and no more, so a stroke that asks for no repaint
        // fails under its own name.
        EXPECT_EQ(counter.paints, ++expected) << name;
    }
}

// An image that cannot be allocated (memory short, or a surface beyond what an image holds):
// the surface keeps its size, draws nothing and logs nothing, and has its picture again at
// the first use after memory is back.
class RefusedImageTest : public SurfaceTest {
  protected:
    // A null image is also what QImage gives when its allocation fails.
    static QImage refuse(int, int) { return {}; }
    // The maker is static and would otherwise go on refusing in later tests. Here it is restored
    // even if an assertion ends the test early.
    void TearDown() override { DrawingSurface::setImageMaker(nullptr); }
    // Every stroke and every read the surface offers.
    void useEveryWay() {
        // Made while the maker refuses, so copying is tried in both directions with images refused
        // on either side.
        DrawingSurface other;
        other.setGeometry(0, 0, 50, 50);
        surface.line(0, 0, 150, 90, rgb(255, 0, 0));
        surface.setFillStyle(DrawingSurface::FillStyle::solid);
        surface.circle(60, 40, 20);
        surface.fillRow(5, 0, 150, BLACK);
        surface.assignImage(other);
        other.assignImage(surface);
        surface.clear();
        EXPECT_EQ(surface.pixel(10, 10), SURFACE_BACKGROUND);
        EXPECT_TRUE(surface.image().isNull());
    }
    QtLog log;
};

TEST_F(RefusedImageTest, DrawsNothingAndLogsNothingThenRecoversAtTheNextUse) {
    for (const qreal ratio : {1.0, 1.5}) {
        SCOPED_TRACE(ratio);
        // Set while images can still be made, so that the refusal first meets the change of size
        // below.
        surface.setRatioOverride(ratio);
        DrawingSurface::setImageMaker(refuse);
        surface.setGeometry(0, 0, 154, 104);
        EXPECT_EQ(surface.scaleWidth(), 150);
        EXPECT_EQ(surface.scaleHeight(), 100);
        EXPECT_TRUE(surface.deviceImage().isNull());
        useEveryWay();
        // Showing the surface also sends it through painting without an image.
        surface.show();
        QApplication::processEvents();
        surface.hide();
        EXPECT_TRUE(log.all().isEmpty()) << log.all().join('\n').toStdString();

        // Memory is back: the same size, not a new one, brings the image.
        DrawingSurface::setImageMaker(nullptr);
        const auto red = rgb(255, 0, 0);
        // This stroke both brings the image back and is drawn on it, from the first column to the
        // last.
        surface.line(0, 50, 149, 50, red);
        // Rounded up as the surface does it: at 1.5 the area of 150 x 100 has 225 x 150 device
        // pixels.
        const QSize device(static_cast<int>(std::ceil(150 * ratio)),
                           static_cast<int>(std::ceil(100 * ratio)));
        EXPECT_EQ(surface.deviceImage().size(), device);
        EXPECT_EQ(surface.pixel(0, 50), red);
        EXPECT_EQ(surface.pixel(149, 50), red);
        EXPECT_EQ(surface.pixel(75, 20), SURFACE_BACKGROUND);
        // Back to the starting size, so that 154 x 104 is a new size again in the next round.
        surface.setGeometry(0, 0, 104, 84);
    }
}
