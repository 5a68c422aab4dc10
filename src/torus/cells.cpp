#include "torus/cells.h"

#include <algorithm>
#include <cmath>

#include "torus/colourmodel.h"

namespace trindel::torus {

namespace {

// An outline taller than this cannot come from a panel on any screen; such a cell (only a
// degenerate pixel frame makes one) gets no spans instead of an allocation of that size.
constexpr std::int64_t kMaxSpanRows = 1 << 16;

std::uint32_t channelByte(float channel) {
    // The clamp only matters for inputs outside 0..1; it keeps each channel in its own byte.
    return static_cast<std::uint32_t>(std::clamp(roundHalfEven(channel * 255.0f), 0, 255));
}

// One edge of a chain: a column per pixel row from its start row down to the row above its
// end row, written from entry `offset` on. Edges that are horizontal or climb add nothing.
// Entries past the end of the chain's table are dropped.
void walkEdge(const Pixel& from, const Pixel& to, std::vector<std::int32_t>& entries,
              std::int64_t& offset) {
    if (to.y <= from.y)
        return;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const double slope = (static_cast<double>(to.x) - from.x) / static_cast<double>(dy);
    const std::int64_t room = static_cast<std::int64_t>(entries.size()) - offset;
    const std::int64_t rows = std::min(dy, std::max<std::int64_t>(room, 0));
    for (std::int64_t r = 0; r < rows; ++r) {
        const std::int64_t column = from.x + std::int64_t{roundHalfEven(r * slope)};
        entries[static_cast<std::size_t>(offset + r)] = saturate32(column);
    }
    offset += dy;
}

bool strictlyInside(double minX, double maxX, double minY, double maxY, double x, double y) {
    return x > minX && x < maxX && y > minY && y < maxY;
}

// Whether some cell on the outer side of ring column k covers the tested centre and lies
// nearer the viewer.
bool columnHides(const TorusModel& model, std::int32_t k, const TorusCell& tested) {
    const ColumnBox& box = model.columnBox[static_cast<std::size_t>(k)];
    if (!strictlyInside(box.minX, box.maxX, box.minY, box.maxY, tested.centreX, tested.centreY))
        return false;
    const std::int32_t t = model.tubeSteps;
    for (std::int32_t l = 3 * t / 4; l <= 5 * t / 4 - 1; ++l) {
        const TorusCell& cover = model.cell(k, l % t);
        if (strictlyInside(cover.minX, cover.maxX, cover.minY, cover.maxY, tested.centreX,
                           tested.centreY) &&
            cover.centreZ > tested.centreZ) {
            return true;
        }
    }
    return false;
}

Vec3 unitNormal(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 e{b.x - a.x, b.y - a.y, b.z - a.z};  // along u
    const Vec3 f{c.x - a.x, c.y - a.y, c.z - a.z};  // along v
    const Vec3 n{e.y * f.z - e.z * f.y, e.z * f.x - e.x * f.z, e.x * f.y - e.y * f.x};
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    return {n.x / length, n.y / length, n.z / length};
}

void growColumn(ColumnBox& box, const TorusCell& cell) {
    if (cell.minX < box.minX)
        box.minX = cell.minX;
    if (cell.maxX > box.maxX)
        box.maxX = cell.maxX;
    if (cell.minY < box.minY)
        box.minY = cell.minY;
    if (cell.maxY > box.maxY)
        box.maxY = cell.maxY;
}

// Centre, and for a front-facing cell normal, colour, spans and box.
void shadeCell(TorusModel& model, std::int32_t i, std::int32_t j) {
    const std::int32_t iNext = (i + 1) % model.ringSteps;
    const std::int32_t jNext = (j + 1) % model.tubeSteps;
    const Vec3 a = model.mesh(i, j);
    const Vec3 b = model.mesh(iNext, j);
    const Vec3 c = model.mesh(i, jNext);
    const Vec3 d = model.mesh(iNext, jNext);
    TorusCell& cell = model.cell(i, j);
    cell.centreX = (b.x + a.x + c.x + d.x) / 4;
    cell.centreY = (b.y + a.y + c.y + d.y) / 4;
    cell.centreZ = (b.z + a.z + c.z + d.z) / 4;
    const Vec3 n = unitNormal(a, b, c);
    if (!(n.z > 0.0)) {
        cell.visible = false;  // faces away from the viewer
        return;
    }
    cell.normalX = n.x;
    cell.normalY = n.y;
    cell.normalZ = n.z;
    cell.colour = shadeColour(model, n, lightDirection);
    scanCell(model, i, j, a, b, c, d);
    cell.minX = Min4(a.x, b.x, c.x, d.x);
    cell.maxX = Max4(a.x, b.x, c.x, d.x);
    cell.minY = Min4(a.y, b.y, c.y, d.y);
    cell.maxY = Max4(a.y, b.y, c.y, d.y);
    growColumn(model.columnBox[static_cast<std::size_t>(i)], cell);
}

}  // namespace

std::uint32_t shadeColour(const TorusModel& model, const Vec3& n, const Vec3& light) {
    const double d = n.x * light.x + n.y * light.y + n.z * light.z;
    const float lightness = static_cast<float>((d * 7 + 2) / 15);
    const modCol::Rgb c = modCol::HlsToRgb(model.surfaceHue, lightness, model.surfaceSaturation);
    return channelByte(c.r) + 256u * channelByte(c.g) + 65536u * channelByte(c.b);
}

void scanCell(TorusModel& model, std::int32_t i, std::int32_t j, const Vec3& a, const Vec3& b,
              const Vec3& c, const Vec3& d) {
    // The corners in their order round the cell, then rotated to start at the top corner
    // (smallest row; the first of equal rows).
    const Pixel corner[4] = {torusPixel(model, a), torusPixel(model, b), torusPixel(model, d),
                             torusPixel(model, c)};
    int top = 0;
    for (int k = 1; k < 4; ++k) {
        if (corner[k].y < corner[top].y)
            top = k;
    }
    Pixel s[4];
    for (int k = 0; k < 4; ++k)
        s[k] = corner[(top + k) % 4];
    const std::int32_t bottomRow = std::max({s[0].y, s[1].y, s[2].y, s[3].y});
    std::int64_t rows = std::int64_t{bottomRow} - s[0].y;
    if (rows > kMaxSpanRows)
        rows = 0;

    TorusCell& cell = model.cell(i, j);
    cell.spanTop = s[0].y;
    cell.spanRows = static_cast<std::int32_t>(rows);
    cell.spanLeft.assign(static_cast<std::size_t>(rows), s[0].x);
    cell.spanRight.assign(static_cast<std::size_t>(rows), s[0].x);
    std::int64_t offset = 0;
    for (int k = 1; k <= 3; ++k)
        walkEdge(s[k - 1], s[k], cell.spanLeft, offset);
    offset = 0;
    for (int k = 3; k >= 1; --k)
        walkEdge(s[(k + 1) % 4], s[k], cell.spanRight, offset);
}

void hideOccluded(TorusModel& model) {
    const std::int32_t r = model.ringSteps;
    const std::int32_t t = model.tubeSteps;
    for (std::int32_t i = 0; i <= r / 2 - 1; ++i) {
        // The near quarter of the ring on the same side (right or left) as the far cell.
        const std::int32_t firstK = i < r / 4 ? 3 * r / 4 : r / 2;
        const std::int32_t lastK = i < r / 4 ? r - 1 : 3 * r / 4 - 1;
        for (std::int32_t j = t / 4 - 1; j <= 3 * t / 4 - 1; ++j) {
            TorusCell& tested = model.cell(i, j);
            for (std::int32_t k = firstK; k <= lastK; ++k) {
                if (columnHides(model, k, tested)) {
                    tested.visible = false;
                    break;
                }
            }
        }
    }
}

void buildTorus(TorusModel& model, int scaleWidth, int scaleHeight) {
    const modCol::Hls base = modCol::RgbToHls(192.0f / 256.0f, 64.0f / 256.0f, 0.0f / 256.0f);
    model.surfaceHue = base.h;
    model.surfaceSaturation = base.s;
    setPixelFrame(model, scaleWidth, scaleHeight);
    allocateTables(model);
    initTilt(model);
    buildMesh(model);
    for (std::int32_t i = 0; i < model.ringSteps; ++i) {
        model.columnBox[static_cast<std::size_t>(i)] = ColumnBox{};
        for (std::int32_t j = 0; j < model.tubeSteps; ++j)
            shadeCell(model, i, j);
    }
    hideOccluded(model);
}

}  // namespace trindel::torus
