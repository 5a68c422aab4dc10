#include "ui/surface.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "model/numbers.h"
#include "ui/controls.h"

namespace trindel::ui {

namespace {

int mouseButtons(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// The inner area of a surface: paints the persistent image, then the line controls lying on
// it. Child widgets (labels, shapes) paint over both. The pointer's events on it are the
// surface's, in the image's logical pixels.
class Canvas : public QWidget {
  public:
    Canvas(DrawingSurface* surface) : QWidget(surface), surface_(surface) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPointF at = event->position();
        emit surface_->mouseDown(mouseButtons(event->button()), shiftState(event->modifiers()),
                                 at.x(), at.y());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPointF at = event->position();
        emit surface_->mouseMove(mouseButtons(event->buttons()), shiftState(event->modifiers()),
                                 at.x(), at.y());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPointF at = event->position();
        emit surface_->mouseUp(mouseButtons(event->button()), shiftState(event->modifiers()),
                               at.x(), at.y());
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QImage& image = surface_->deviceImage();
        if (image.isNull()) {
            painter.fillRect(rect(), toQColor(SURFACE_BACKGROUND));
        } else {
            painter.drawImage(QPointF(0, 0), image);
        }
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

// Ratios beyond what any screen has would only cost memory.
constexpr qreal MAX_RATIO = 4.0;

int deviceLength(int logical, qreal ratio) {
    return static_cast<int>(std::ceil(logical * ratio - 1e-9));
}

// The device pixel at the centre of logical pixel `logical`; -1, which no image has, for a
// pixel beyond any image.
int devicePixel(int logical, qreal ratio) {
    const double device = std::floor((logical + 0.5) * ratio);
    return device < 0 || device > std::numeric_limits<int>::max() ? -1 : static_cast<int>(device);
}

QImage makeImage(int width, int height) {
    return QImage(width, height, QImage::Format_RGB32);
}

DrawingSurface::ImageMaker imageMaker = makeImage;

}  // namespace

DrawingSurface::ImageMaker DrawingSurface::setImageMaker(ImageMaker maker) {
    return std::exchange(imageMaker, maker ? maker : makeImage);
}

DrawingSurface::DrawingSurface(QWidget* parent) : QFrame(parent), canvas_(new Canvas(this)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BORDER);
    canvas_->move(BORDER, BORDER);
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(toQColor(SURFACE_BACKGROUND));
    adopt(size_, screenRatio());
}

DrawingSurface::~DrawingSurface() = default;

QPainter* DrawingSurface::painter() {
    syncSize();
    if (!painter_) {
        syncRatio();
        if (image_.isNull())
            return nullptr;
        painter_ = std::make_unique<QPainter>(&image_);
        // One repaint shows every stroke of this painter: the canvas's paint reads the image,
        // which closes the painter, so a later stroke opens a new one and asks again.
        canvas_->update();
    }
    return painter_.get();
}

void DrawingSurface::endPainting() const {
    painter_.reset();
}

QSize DrawingSurface::innerSize() const {
    return {std::max(1, width() - 2 * BORDER), std::max(1, height() - 2 * BORDER)};
}

qreal DrawingSurface::screenRatio() const {
    const qreal ratio = ratioOverride_ > 0 ? ratioOverride_ : devicePixelRatioF();
    // Below 1 the picture would lose logical pixels; the screen scales it down instead.
    return std::isfinite(ratio) ? std::clamp(ratio, 1.0, MAX_RATIO) : 1.0;
}

bool DrawingSurface::adopt(QSize size, qreal ratio) const {
    // An image that could not be allocated is asked for again whenever the surface is used,
    // so that the surface draws again as soon as there is memory for it.
    if (size == size_ && ratio == ratio_ && !image_.isNull())
        return false;
    endPainting();
    QImage next = imageMaker(deviceLength(size.width(), ratio), deviceLength(size.height(), ratio));
    if (!next.isNull()) {
        next.setDevicePixelRatio(ratio);
        next.fill(toQColor(SURFACE_BACKGROUND));
        // Drawn at its logical size: unchanged at the same ratio, else scaled pixel by pixel.
        if (!image_.isNull())
            QPainter(&next).drawImage(QPointF(0, 0), image_);
    }
    image_ = next;
    size_ = size;
    const bool newRatio = ratio != ratio_;
    ratio_ = ratio;
    offset_ = ratio == 1.0 ? 0.0 : 0.5;
    canvas_->resize(size);
    canvas_->update();
    return newRatio;
}

void DrawingSurface::syncSize() const {
    adopt(innerSize(), ratio_);
}

void DrawingSurface::syncRatio() {
    if (adopt(innerSize(), screenRatio()))
        emit ratioChanged();
}

void DrawingSurface::setRatioOverride(qreal ratio) {
    ratioOverride_ = std::isfinite(ratio) && ratio > 0 ? ratio : 0.0;
    syncRatio();
}

int DrawingSurface::scaleWidth() const {
    syncSize();
    return size_.width();
}

int DrawingSurface::scaleHeight() const {
    syncSize();
    return size_.height();
}

const QImage& DrawingSurface::deviceImage() const {
    endPainting();
    syncSize();
    return image_;
}

QImage DrawingSurface::image() const {
    const QImage& device = deviceImage();
    if (ratio_ == 1.0 || device.isNull())
        return device;
    QImage logical(size_, QImage::Format_RGB32);
    for (int y = 0; y < size_.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(
            device.constScanLine(std::min(devicePixel(y, ratio_), device.height() - 1)));
        auto* to = reinterpret_cast<QRgb*>(logical.scanLine(y));
        for (int x = 0; x < size_.width(); ++x)
            to[x] = from[std::min(devicePixel(x, ratio_), device.width() - 1)];
    }
    return logical;
}

Colour DrawingSurface::pixel(int x, int y) const {
    const QImage& device = deviceImage();
    if (device.isNull())
        return SURFACE_BACKGROUND;
    return fromQColor(QColor(device.pixel(devicePixel(x, ratio_), devicePixel(y, ratio_))));
}

bool DrawingSurface::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal)
        syncRatio();
    return QFrame::event(event);
}

void DrawingSurface::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    syncRatio();
}

void DrawingSurface::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    syncRatio();
}

void DrawingSurface::clear() {
    endPainting();
    syncRatio();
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
    if (!clipSegment(ax, ay, bx, by, -margin, size_.width() + margin, size_.height() + margin)) {
        return;
    }
    QPainter* p = painter();
    if (!p)
        return;
    QPen pen(toQColor(colour), drawWidth_);
    pen.setCapStyle(drawWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
    p->setPen(pen);
    p->drawLine(QPointF(ax + offset_, ay + offset_), QPointF(bx + offset_, by + offset_));
}

void DrawingSurface::polyline(const QPoint* points, int count, Colour colour) {
    if (count < 2)
        return;
    syncSize();
    // Points far off the image go segment by segment through the clipping of line().
    const int margin = drawWidth_ + 2;
    const QRect room(-margin, -margin, size_.width() + 2 * margin, size_.height() + 2 * margin);
    if (!std::all_of(points, points + count, [&](const QPoint& p) { return room.contains(p); })) {
        for (int i = 1; i < count; ++i)
            line(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), colour);
        return;
    }
    QPainter* p = painter();
    if (!p)
        return;
    p->setPen(QPen(toQColor(colour), drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(Qt::NoBrush);
    p->translate(offset_, offset_);
    p->drawPolyline(points, count);
    p->translate(-offset_, -offset_);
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
    if (x + reach < 0 || y + reach < 0 || x - reach > size_.width() || y - reach > size_.height() ||
        radius > 100000) {
        return;
    }
    QPainter* p = painter();
    if (!p)
        return;
    p->setPen(QPen(toQColor(outline), drawWidth_));
    p->setBrush(fillStyle_ == FillStyle::solid ? QBrush(toQColor(fillColour_)) : QBrush());
    if (offset_ == 0.0) {
        p->drawEllipse(QPoint(x, y), radius, radius);
    } else {
        p->drawEllipse(QPointF(x + offset_, y + offset_), radius, radius);
    }
}

void DrawingSurface::fillRow(int y, int x1, int x2, Colour colour) {
    syncSize();
    if (y < 0 || y >= size_.height())
        return;
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), size_.width() - 1);
    if (left > right)
        return;
    QPainter* p = painter();
    if (!p)
        return;
    // At a fractional ratio the image ends inside a device pixel that the last logical row
    // and column only partly cover; a span reaching them reaches the image's edge, so that
    // no unpainted seam is left there.
    const qreal rightEdge = right == size_.width() - 1 ? image_.width() / ratio_ : right + 1;
    const qreal bottomEdge = y == size_.height() - 1 ? image_.height() / ratio_ : y + 1;
    p->fillRect(QRectF(left, y, rightEdge - left, bottomEdge - y), toQColor(colour));
}

void DrawingSurface::assignImage(const DrawingSurface& source) {
    const QImage& picture = source.deviceImage();
    // At its logical size: copied as it is at the same ratio, scaled otherwise.
    QPainter* p = painter();
    if (p && !picture.isNull())
        p->drawImage(QPointF(0, 0), picture);
}

}  // namespace trindel::ui
