#include "ui/surface.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "model/numbers.h"
#include "ui/controls.h"

namespace trindel::ui {

namespace {

// The inner area of a surface: paints the persistent image, then the line controls lying on
// it. Child widgets (labels, shapes) paint over both.
class Canvas : public QWidget {
  public:
    Canvas(DrawingSurface* surface) : QWidget(surface), surface_(surface) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, surface_->image());
        for (const LineControl* line : findChildren<LineControl*>(Qt::FindDirectChildrenOnly)) {
            if (!line->isVisible())
                continue;
            painter.setPen(QPen(toQColor(line->colour()), line->width()));
            painter.drawLine(line->x1(), line->y1(), line->x2(), line->y2());
        }
    }

  private:
    DrawingSurface* surface_;
};

// Liang-Barsky clipping of a segment to a box, in doubles so that no coordinate overflows.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double lo, double hiX,
                 double hiY) {
    double t0 = 0.0, t1 = 1.0;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - lo, hiX - x1, y1 - lo, hiY - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1)
            return false;
    }
    const double ox = x1, oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

}  // namespace

DrawingSurface::DrawingSurface(QWidget* parent) : QFrame(parent), canvas_(new Canvas(this)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BORDER);
    canvas_->move(BORDER, BORDER);
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(toQColor(SURFACE_BACKGROUND));
}

DrawingSurface::~DrawingSurface() = default;

QPainter& DrawingSurface::painter() {
    syncSize();
    if (!painter_)
        painter_ = std::make_unique<QPainter>(&image_);
    return *painter_;
}

void DrawingSurface::endPainting() const {
    painter_.reset();
}

void DrawingSurface::syncSize() const {
    const QSize inner(std::max(1, width() - 2 * BORDER), std::max(1, height() - 2 * BORDER));
    if (inner == image_.size())
        return;
    endPainting();
    QImage grown(inner, QImage::Format_RGB32);
    grown.fill(toQColor(SURFACE_BACKGROUND));
    QPainter(&grown).drawImage(0, 0, image_);
    image_ = grown;
    canvas_->resize(inner);
}

const QImage& DrawingSurface::image() const {
    endPainting();
    syncSize();
    return image_;
}

void DrawingSurface::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    syncSize();
}

void DrawingSurface::clear() {
    endPainting();
    syncSize();
    image_.fill(toQColor(SURFACE_BACKGROUND));
    canvas_->update();
}

void DrawingSurface::setDrawWidth(double width) {
    drawWidth_ = std::clamp(roundHalfEven(width), 1, 1000);
}

void DrawingSurface::line(int x1, int y1, int x2, int y2, Colour colour) {
    syncSize();
    double ax = x1, ay = y1, bx = x2, by = y2;
    const double margin = drawWidth_ + 2.0;
    if (!clipSegment(ax, ay, bx, by, -margin, image_.width() + margin, image_.height() + margin)) {
        return;
    }
    QPainter& p = painter();
    QPen pen(toQColor(colour), drawWidth_);
    pen.setCapStyle(drawWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
    p.setPen(pen);
    p.drawLine(QPointF(ax, ay), QPointF(bx, by));
    canvas_->update();
}

void DrawingSurface::circle(int x, int y, int radius) {
    circle(x, y, radius, foreColour_);
}

void DrawingSurface::circle(int x, int y, int radius, Colour outline) {
    if (radius < 0)
        return;
    syncSize();
    // A circle that cannot touch the image is skipped; this also keeps huge radii and far-off
    // centres out of the rasteriser.
    const double reach = static_cast<double>(radius) + drawWidth_;
    if (x + reach < 0 || y + reach < 0 || x - reach > image_.width() ||
        y - reach > image_.height() || radius > 100000) {
        return;
    }
    QPainter& p = painter();
    p.setPen(QPen(toQColor(outline), drawWidth_));
    p.setBrush(fillStyle_ == FillStyle::solid ? QBrush(toQColor(fillColour_)) : QBrush());
    p.drawEllipse(QPoint(x, y), radius, radius);
    canvas_->update();
}

void DrawingSurface::assignImage(const DrawingSurface& source) {
    const QImage& picture = source.image();
    painter().drawImage(0, 0, picture);
    canvas_->update();
}

}  // namespace trindel::ui
