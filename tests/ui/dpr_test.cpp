// Surfaces at a device pixel ratio above 1: drawing stays in logical pixels, the kept image
// has the finer pixels, and what reads or copies it knows which is which.

#include <gtest/gtest.h>

#include <QPainter>
#include <QtMath>

#include "devicepixels.h"
#include "qtapp.h"
#include "ui/surface.h"

using trindel::ui::Colour;
using trindel::ui::DrawingSurface;
using trindel::ui::rgb;
using trindel::ui::SURFACE_BACKGROUND;
using trindel::ui::toQColor;

namespace {

using namespace devicepixels;

constexpr int kWidth = 100, kHeight = 80;
constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kGreen = rgb(0, 160, 0);

// A hidden surface with a drawing area of kWidth x kHeight at the given ratio.
struct Surface {
    explicit Surface(qreal ratio) {
        s.setGeometry(0, 0, kWidth + 2 * DrawingSurface::BORDER,
                      kHeight + 2 * DrawingSurface::BORDER);
        s.setRatioOverride(ratio);
    }
    QApplication& app = qtApp();
    DrawingSurface s;
};

// The same strokes on any surface.
void drawDiagonalsAndCircles(DrawingSurface& s) {
    s.line(5, 70, 95, 10, kRed);
    s.setDrawWidth(3);
    s.line(10, 10, 60, 75, kGreen);
    s.setDrawWidth(1);
    s.setFillStyle(DrawingSurface::FillStyle::solid);
    s.setFillColour(kGreen);
    s.circle(70, 50, 12);
}

}  // namespace

// At ratio 1 nothing changes: a surface draws exactly what Qt's plain strokes on a logical
// image give, with the pens the program has always used (square ends at width 1, round ends
// above), and a row is what a one-pixel line along it covers.
TEST(SurfaceRatio, AtRatioOneDrawsWhatPlainStrokesOnTheLogicalImageDraw) {
    struct Line {
        int x1, y1, x2, y2, width;
    };
    const Line lines[] = {{5, 70, 95, 10, 1},
                          {10, 10, 60, 75, 3},
                          {0, 40, 99, 40, 2},
                          {50, 5, 50, 5, 1},
                          {20, 75, 80, 60, 6}};
    struct Circle {
        int x, y, radius;
        bool solid;
    };
    const Circle circles[] = {{70, 50, 12, true}, {25, 25, 7, false}, {90, 70, 1, true}};
    struct Row {
        int y, x1, x2;
    };
    const Row rows[] = {{3, 10, 40}, {4, 40, 10}, {5, 60, 60}};

    Surface surface(1);
    DrawingSurface& s = surface.s;
    QImage reference(kWidth, kHeight, QImage::Format_RGB32);
    reference.fill(toQColor(SURFACE_BACKGROUND));
    QPainter p(&reference);
    for (const Line& l : lines) {
        s.setDrawWidth(l.width);
        s.line(l.x1, l.y1, l.x2, l.y2, kRed);
        QPen pen(toQColor(kRed), l.width);
        pen.setCapStyle(l.width > 1 ? Qt::RoundCap : Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    s.setDrawWidth(1);
    s.setFillColour(kGreen);
    for (const Circle& c : circles) {
        s.setFillStyle(c.solid ? DrawingSurface::FillStyle::solid
                               : DrawingSurface::FillStyle::hollow);
        s.circle(c.x, c.y, c.radius, kRed);
        p.setPen(QPen(toQColor(kRed), 1));
        p.setBrush(c.solid ? QBrush(toQColor(kGreen)) : QBrush());
        p.drawEllipse(QPoint(c.x, c.y), c.radius, c.radius);
    }
    for (const Row& r : rows) {
        s.fillRow(r.y, r.x1, r.x2, kGreen);
        QPen pen(toQColor(kGreen), 1);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(QPointF(r.x1, r.y), QPointF(r.x2, r.y));
    }
    p.end();
    EXPECT_EQ(s.deviceImage(), reference);
    EXPECT_EQ(s.image(), reference);
}

TEST(SurfaceRatio, KeepsTheLogicalSizeWithFinerPixels) {
    for (const qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
        Surface surface(ratio);
        const DrawingSurface& s = surface.s;
        EXPECT_EQ(s.pictureRatio(), ratio);
        EXPECT_EQ(s.scaleWidth(), kWidth);
        EXPECT_EQ(s.scaleHeight(), kHeight);
        EXPECT_EQ(s.deviceImage().size(), QSize(qCeil(kWidth * ratio), qCeil(kHeight * ratio)));
        EXPECT_EQ(s.deviceImage().devicePixelRatio(), ratio);
        EXPECT_EQ(s.image().size(), QSize(kWidth, kHeight));
        EXPECT_EQ(coloursOf(s.deviceImage()), std::set<QRgb>{toQColor(SURFACE_BACKGROUND).rgb()});
    }
}

TEST(SurfaceRatio, RowsAndStraightLinesCoverTheSameLogicalPixelsAtRatioTwo) {
    Surface one(1), two(2);
    for (DrawingSurface* s : {&one.s, &two.s}) {
        s->fillRow(20, 30, 12, kRed);  // either order
        s->fillRow(21, 50, 50, kGreen);
        s->fillRow(79, -5, 1000, kRed);  // clipped to the area
        s->line(10, 40, 90, 40, kGreen);
        s->line(60, 5, 60, 70, kRed);
        s->circle(30, 60, 0);  // a dot: one logical pixel
    }
    EXPECT_EQ(one.s.pixel(12, 20), kRed);
    EXPECT_EQ(one.s.pixel(50, 21), kGreen);
    EXPECT_EQ(offBlocks(two.s.deviceImage(), one.s.image(), 2), 0);
    EXPECT_EQ(two.s.image(), one.s.image());
}

TEST(SurfaceRatio, SlantedLinesAndCirclesAreDrawnAtDevicePixels) {
    Surface one(1), two(2);
    drawDiagonalsAndCircles(one.s);
    drawDiagonalsAndCircles(two.s);
    const QImage device = two.s.deviceImage();
    // A picture drawn at ratio 1 and blown up would be all whole blocks.
    EXPECT_GT(mixedBlocks(device), 150);
    // Crisp: the same colours as at ratio 1, none blended at the edges.
    EXPECT_EQ(coloursOf(device), coloursOf(one.s.image()));
    // In the same places: read logically, only edge pixels differ.
    const QImage reference = one.s.image();
    EXPECT_GT(edgePixels(reference), 300);
    EXPECT_LT(differingPixels(two.s.image(), reference), edgePixels(reference) / 2);
}

TEST(SurfaceRatio, ANewRatioKeepsThePictureAndSaysSo) {
    Surface surface(1);
    DrawingSurface& s = surface.s;
    drawDiagonalsAndCircles(s);
    const QImage before = s.image();
    int changed = 0;
    QObject::connect(&s, &DrawingSurface::ratioChanged, [&changed] { ++changed; });

    s.setRatioOverride(2);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(s.pictureRatio(), 2.0);
    EXPECT_EQ(s.deviceImage().size(), QSize(2 * kWidth, 2 * kHeight));
    EXPECT_EQ(offBlocks(s.deviceImage(), before, 2), 0);  // scaled pixel by pixel

    s.setRatioOverride(2);  // the same ratio again re-creates nothing
    EXPECT_EQ(changed, 1);

    s.setRatioOverride(0);  // the offscreen screen's own ratio
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(s.pictureRatio(), 1.0);
    EXPECT_EQ(s.image(), before);

    // Drawing after the change is at the new ratio.
    s.setRatioOverride(2);
    s.clear();
    s.line(5, 70, 95, 10, kRed);
    EXPECT_GT(mixedBlocks(s.deviceImage()), 20);
}

TEST(SurfaceRatio, ImagesCopiedBetweenRatiosLandInTheSameLogicalPlaces) {
    Surface one(1), two(2);
    for (int y = 0; y < kHeight; y += 3)
        two.s.fillRow(y, y, y + 20, kRed);
    one.s.assignImage(two.s);
    EXPECT_EQ(one.s.image(), two.s.image());

    Surface target(2);
    target.s.assignImage(one.s);
    EXPECT_EQ(offBlocks(target.s.deviceImage(), one.s.image(), 2), 0);

    // At the same ratio the device pixels are copied as they are.
    Surface slanted(2), copy(2);
    drawDiagonalsAndCircles(slanted.s);
    copy.s.assignImage(slanted.s);
    EXPECT_EQ(copy.s.deviceImage(), slanted.s.deviceImage());
}

// Run by ctest at QT_SCALE_FACTOR 1 and 2: without an override a surface takes its screen's
// ratio, hidden or shown.
TEST(ScreenRatio, SurfacesFollowTheScreen) {
    qtApp();
    const qreal screen = qApp->devicePixelRatio();
    QWidget window;
    window.resize(300, 200);
    auto* shown = new DrawingSurface(&window);
    shown->setGeometry(10, 10, 104, 84);
    DrawingSurface hidden;
    hidden.setGeometry(0, 0, 104, 84);
    window.show();
    shown->line(5, 70, 95, 10, kRed);
    for (const DrawingSurface* s : {shown, &hidden}) {
        EXPECT_EQ(s->pictureRatio(), screen);
        EXPECT_EQ(s->deviceImage().width(), qCeil(100 * screen));
        EXPECT_EQ(s->scaleWidth(), 100);
    }
    if (screen >= 2) {
        EXPECT_GT(mixedBlocks(shown->deviceImage()), 20);
    }
}

// Fractional scaling: an area of odd sides is no whole number of device pixels, and the image
// is rounded up so that it covers all of it. Painted to its edge, the last logical row and
// column and the device pixels that lie in them, the partly covered ones too, take the colour.
TEST(SurfaceRatio, AnOddAreaAtAFractionalRatioIsCoveredToItsLastRowAndColumn) {
    constexpr int width = 101, height = 77;
    for (const qreal ratio : {1.25, 1.5, 1.75}) {
        SCOPED_TRACE(ratio);
        qtApp();
        DrawingSurface s;
        s.setGeometry(0, 0, width + 2 * DrawingSurface::BORDER,
                      height + 2 * DrawingSurface::BORDER);
        s.setRatioOverride(ratio);
        const QSize device(qCeil(width * ratio), qCeil(height * ratio));
        ASSERT_EQ(s.deviceImage().size(), device);
        EXPECT_GE(s.deviceImage().deviceIndependentSize().width(), width);
        EXPECT_GE(s.deviceImage().deviceIndependentSize().height(), height);
        for (int y = 0; y < height; ++y)
            s.fillRow(y, width - 1, width - 1, kRed);
        s.fillRow(height - 1, 0, width - 1, kGreen);
        for (int y = 0; y < height - 1; ++y)
            EXPECT_EQ(s.pixel(width - 1, y), kRed) << "row " << y;
        for (int x = 0; x < width; ++x)
            EXPECT_EQ(s.pixel(x, height - 1), kGreen) << "column " << x;
        const QImage& image = s.deviceImage();
        std::set<QRgb> lastColumn, lastRow;
        for (int y = 0; y < qFloor((height - 1) * ratio); ++y)
            lastColumn.insert(image.pixel(device.width() - 1, y));
        for (int x = 0; x < device.width(); ++x)
            lastRow.insert(image.pixel(x, device.height() - 1));
        EXPECT_EQ(lastColumn, std::set<QRgb>{toQColor(kRed).rgb()});
        EXPECT_EQ(lastRow, std::set<QRgb>{toQColor(kGreen).rgb()});
    }
}
