#pragma once
// A picture surface: a bordered panel holding a persistent image that the program draws on
// with lines and circles. Controls placed on the surface (labels, shapes, line controls) are
// children of canvas() and use the inner pixel coordinates of the image; they lie over the
// drawing and are never erased by clear().
//
// Everything is drawn in logical pixels. The image is kept at the device pixel ratio of the
// surface's screen, so on a high-density screen lines and circles are drawn at the screen's
// own resolution; at ratio 1 a device pixel is a logical pixel.

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <memory>

#include "ui/colour.h"

namespace trindel::ui {

class LineControl;

class DrawingSurface : public QFrame {
    Q_OBJECT
  public:
    static constexpr int BORDER = 2;
    enum class FillStyle { solid = 0, hollow = 1 };

    explicit DrawingSurface(QWidget* parent = nullptr);
    ~DrawingSurface() override;

    // The drawing area in logical pixels: the outer size less the border.
    int scaleWidth() const;
    int scaleHeight() const;

    // Parent for the controls that lie on the surface.
    QWidget* canvas() const { return canvas_; }

    void clear();
    // Pen width for what follows; a fractional width is rounded, below 1 counts as 1.
    void setDrawWidth(double width);
    int drawWidth() const { return drawWidth_; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillColour(Colour colour) { fillColour_ = colour; }
    Colour fillColour() const { return fillColour_; }
    void setForeColour(Colour colour) { foreColour_ = colour; }
    Colour foreColour() const { return foreColour_; }

    // A segment in the current draw width. Far-off end points are clipped first, so any
    // 32-bit coordinates are safe.
    void line(int x1, int y1, int x2, int y2, Colour colour);
    // Segments through `count` points in a row, in the current draw width and joined round.
    // One stroke for the lot, so that a long path costs one pen rather than one per segment.
    void polyline(const QPoint* points, int count, Colour colour);
    // A circle outlined in the fore colour (or the given colour) and, with the solid fill
    // style, filled with the fill colour. A negative radius draws nothing.
    void circle(int x, int y, int radius);
    void circle(int x, int y, int radius, Colour outline);
    // Fills the pixels x1..x2 (either order) of row y: one logical pixel high at any ratio,
    // so that what is painted row by row covers exactly the logical pixels it names.
    void fillRow(int y, int x1, int x2, Colour colour);

    // Shows another surface's image (sizes may differ: the image is copied as it is).
    void assignImage(const DrawingSurface& source);

    // The picture in logical pixels, sized to the drawing area (hidden surfaces included).
    // At ratio 1 it is the kept image itself; at other ratios each pixel is the device pixel
    // at its centre.
    QImage image() const;
    // The colour of logical pixel (x, y), read the same way.
    Colour pixel(int x, int y) const;
    // The kept image in device pixels; its devicePixelRatio() is the surface's ratio.
    const QImage& deviceImage() const;

    // Device pixels per logical pixel of the kept image.
    qreal pictureRatio() const { return ratio_; }
    // Keeps the image at this ratio whatever the screen says (offscreen tests, whose screen
    // has ratio 1); 0 follows the screen again.
    void setRatioOverride(qreal ratio);

    // Makes the device images of all surfaces; a null image is an allocation refused (memory
    // short, or a size beyond what an image can hold). Replaceable so that a refusal can be
    // tried out at will; returns the maker it replaces.
    using ImageMaker = QImage (*)(int width, int height);
    static ImageMaker setImageMaker(ImageMaker maker);

  signals:
    // The pointer over the drawing area, in its logical pixels: pressed, moved (buttons held
    // or not) and released. `button` is 1 left, 2 right, 4 middle (in a move, the buttons
    // held); `shift` is 1 Shift, 2 Ctrl, 4 Alt.
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    // The image was re-created at another ratio, as when the window moves to a screen of
    // another density. What it showed has been scaled over; drawing it again makes it sharp.
    void ratioChanged();

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QSize innerSize() const;
    qreal screenRatio() const;
    // Re-creates the image for a new size or ratio, keeping what it showed (scaled pixel by
    // pixel when the ratio changes), and an image that could not be allocated, at its next
    // use. True when the ratio changed.
    bool adopt(QSize size, qreal ratio) const;
    // Qt delivers resize events to hidden widgets only when they are shown, so the image
    // follows the widget's size here instead.
    void syncSize() const;
    // The screen's ratio is taken up where drawing starts and when the screen changes.
    void syncRatio();
    // Drawing goes through one painter, opened at the first stroke and closed as soon as
    // the image is read (shown, copied or inspected): thousands of strokes in a row, as the
    // torus's spans are, then cost one painter instead of one each. None while there is no
    // image to draw on: strokes then draw nothing.
    QPainter* painter();
    void endPainting() const;

    QWidget* canvas_;
    mutable QImage image_;
    mutable QSize size_{1, 1};
    mutable qreal ratio_ = 1.0;
    // Unscaled, Qt draws an aliased stroke on the pixels below and right of its points;
    // scaled, it centres the stroke on them. This shift puts the finer pixels where the
    // logical ones are.
    mutable qreal offset_ = 0.0;
    qreal ratioOverride_ = 0.0;
    mutable std::unique_ptr<QPainter> painter_;
    int drawWidth_ = 1;
    FillStyle fillStyle_ = FillStyle::hollow;
    Colour fillColour_ = BLACK;
    Colour foreColour_ = BLACK;
};

}  // namespace trindel::ui
