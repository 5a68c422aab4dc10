#pragma once
// A picture surface: a bordered panel holding a persistent image that the program draws on
// with lines and circles. Controls placed on the surface (labels, shapes, line controls) are
// children of canvas() and use the inner pixel coordinates of the image; they lie over the
// drawing and are never erased by clear().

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

    // The drawing area in pixels: the outer size less the border.
    int scaleWidth() const { return image().width(); }
    int scaleHeight() const { return image().height(); }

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
    // A circle outlined in the fore colour (or the given colour) and, with the solid fill
    // style, filled with the fill colour. A negative radius draws nothing.
    void circle(int x, int y, int radius);
    void circle(int x, int y, int radius, Colour outline);

    // Shows another surface's image (sizes may differ: the image is copied as it is).
    void assignImage(const DrawingSurface& source);

    // The persistent image, sized to the drawing area (hidden surfaces included).
    const QImage& image() const;
    Colour pixel(int x, int y) const { return fromQColor(QColor(image().pixel(x, y))); }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Qt delivers resize events to hidden widgets only when they are shown, so the image
    // follows the widget's size here instead.
    void syncSize() const;
    // Drawing goes through one painter, opened at the first stroke and closed as soon as
    // the image is read (shown, copied or inspected): thousands of strokes in a row, as the
    // torus's spans are, then cost one painter instead of one each.
    QPainter& painter();
    void endPainting() const;

    QWidget* canvas_;
    mutable QImage image_;
    mutable std::unique_ptr<QPainter> painter_;
    int drawWidth_ = 1;
    FillStyle fillStyle_ = FillStyle::hollow;
    Colour fillColour_ = BLACK;
    Colour foreColour_ = BLACK;
};

}  // namespace trindel::ui
