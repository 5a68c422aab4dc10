#include "display/trail.h"

#include <QPoint>
#include <algorithm>

#include "display/arms.h"
#include "model/numbers.h"

namespace trindel::display {

namespace {

std::int32_t channel(std::int32_t from, std::int32_t to, double f) {
    return roundHalfEven(from + (to - from) * f);
}

std::int32_t red(ui::Colour c) {
    return static_cast<std::int32_t>(c & 0xFF);
}
std::int32_t green(ui::Colour c) {
    return static_cast<std::int32_t>((c >> 8) & 0xFF);
}
std::int32_t blue(ui::Colour c) {
    return static_cast<std::int32_t>((c >> 16) & 0xFF);
}

}  // namespace

bool tipOf(const ArmsGeometry& geometry, const ModelParams& params, double a1, double a2,
           PixelPoint& tip) {
    const ArmPose arm2 = arm2Pose(geometry, params, a1, params.arm1.halfLength, a2,
                                  params.arm2.halfLength, params.arm2.extraPos);
    if (!arm2.drawn)
        return false;
    tip = arm2.weightEnd;
    return true;
}

Trail::Trail() : ring_(static_cast<std::size_t>(SIZE)) {}

void Trail::clear() {
    count_ = 0;
}

void Trail::push(Point p) {
    ring_[static_cast<std::size_t>(count_ % SIZE)] = p;
    ++count_;
}

void Trail::add(PixelPoint tip) {
    push({tip, true});
}

void Trail::addGap() {
    push({{}, false});
}

void Trail::follow(const TrajectoryBlock& block, std::int32_t first, std::int32_t last,
                   const ArmsGeometry& geometry, const ModelParams& params) {
    if (block.copies() < 1)
        return;
    first = std::max(first, 0);
    last = std::min(last, block.blockSteps());
    // Older samples than the trail holds would only be overwritten.
    if (std::int64_t{last} - first >= SIZE)
        first = last - static_cast<std::int32_t>(SIZE) + 1;
    for (std::int32_t s = first; s <= last; ++s) {
        PixelPoint tip{};
        if (tipOf(geometry, params, block.angle1(1, s), block.angle2(1, s), tip)) {
            add(tip);
        } else {
            addGap();
        }
    }
}

ui::Colour Trail::colourAt(std::int32_t age) {
    const double f = std::clamp(static_cast<double>(age) / SPAN, 0.0, 1.0);
    const ui::Colour from = ARM2_COLOUR, to = ui::SURFACE_BACKGROUND;
    return ui::rgb(channel(red(from), red(to), f), channel(green(from), green(to), f),
                   channel(blue(from), blue(to), f));
}

// Oldest first, so the fresher part lies over the older where the path crosses itself. Each
// band of samples is one polyline in one colour: a tick's worth of the path costs one stroke.
void Trail::draw(ui::DrawingSurface& surface) const {
    if (count_ < 2)
        return;
    const std::int64_t newest = count_ - 1;
    const std::int64_t oldest = std::max<std::int64_t>(0, count_ - SIZE);
    surface.setDrawWidth(WIDTH);
    QPoint points[BAND + 1];
    std::int64_t n = oldest;
    while (n < newest) {
        // The band of samples n..end, ending at a multiple of BAND or at the tip.
        const std::int64_t end = std::min(newest, (n / BAND + 1) * BAND);
        const ui::Colour colour = colourAt(static_cast<std::int32_t>(newest - end));
        int used = 0;
        const auto stroke = [&] {
            if (used > 1)
                surface.polyline(points, used, colour);
            used = 0;
        };
        for (std::int64_t k = n; k <= end; ++k) {
            const Point& p = sample(k);
            if (!p.valid) {
                stroke();
                continue;
            }
            const QPoint point(p.at.x, p.at.y);
            // A slow tip stays on one pixel for many samples: one point does for them all.
            if (used == 0 || points[used - 1] != point)
                points[used++] = point;
        }
        stroke();
        n = end;
    }
    surface.setDrawWidth(1);
}

}  // namespace trindel::display
