#include "torus/geometry.h"

#include <algorithm>
#include <cmath>

namespace trindel::torus {

namespace {

// The index of a mesh node nearest to angle / step, reduced to 0..steps - 1. The quotient is
// reduced by whole turns first (fmod is exact), so no angle, however large, overflows the
// 32-bit rounding; for an even count of steps this keeps the halves-to-even rule intact.
std::int32_t nodeIndex(double angle, double step, std::int32_t steps) {
    const double turnsLeft = std::fmod(angle / step, static_cast<double>(steps));
    std::int32_t index = roundHalfEven(turnsLeft) % steps;
    if (index < 0)
        index += steps;
    return index;
}

}  // namespace

Vec3 torusPoint(double u, double v) {
    const double t = std::cos(v) * tubeRadius + ringRadius;
    return {std::cos(u) * t, std::sin(v) * tubeRadius, -t * std::sin(u)};
}

void initTilt(TorusModel& model) {
    const double c = std::cos(tiltAngle);
    const double s = std::sin(tiltAngle);
    const double rotation[3][3] = {{1.0, 0.0, 0.0}, {0.0, c, -s}, {0.0, s, c}};
    std::copy(&rotation[0][0], &rotation[0][0] + 9, &model.viewRotation[0][0]);
}

Vec3 tiltPoint(const TorusModel& model, const Vec3& p) {
    const auto& m = model.viewRotation;
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z,
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
}

void setPixelFrame(TorusModel& model, int scaleWidth, int scaleHeight) {
    model.torusLeftPix = panelMargin;
    model.torusRightPix = std::max(scaleWidth, 0) - panelMargin;
    model.torusBottomPix = std::max(scaleHeight, 0) - panelMargin;
    model.torusTopPix = panelMargin;
}

void allocateTables(TorusModel& model) {
    model.ringSteps = roundHalfEven(2 * PI / ringStep);
    model.tubeSteps = roundHalfEven(2 * PI / tubeStep);
    const auto cells =
        static_cast<std::size_t>(model.ringSteps) * static_cast<std::size_t>(model.tubeSteps);
    model.meshPoint.assign(cells, Vec3{});
    model.torusCell.assign(cells, TorusCell{});
    model.columnBox.assign(static_cast<std::size_t>(model.ringSteps), ColumnBox{});
}

void buildMesh(TorusModel& model) {
    model.torusMinX = model.torusMaxX = model.torusMinY = model.torusMaxY = 0.0;
    for (std::int32_t i = 0; i < model.ringSteps; ++i) {
        for (std::int32_t j = 0; j < model.tubeSteps; ++j) {
            // Each angle is a fresh product, so the last nodes carry no summed rounding.
            const Vec3 p = tiltPoint(model, torusPoint(i * ringStep, j * tubeStep));
            model.mesh(i, j) = p;
            if (p.x < model.torusMinX)
                model.torusMinX = p.x;
            if (p.x > model.torusMaxX)
                model.torusMaxX = p.x;
            if (p.y < model.torusMinY)
                model.torusMinY = p.y;
            if (p.y > model.torusMaxY)
                model.torusMaxY = p.y;
            model.cell(i, j).visible = true;
        }
    }
}

Pixel torusPixel(const TorusModel& model, double x, double y) {
    // pix may widen a range narrower than 0.00001; the torus ranges are about 8 and 5 wide, so
    // working on copies loses nothing and keeps the model read-only.
    double maxX = model.torusMaxX;
    double maxY = model.torusMaxY;
    return {pix(model.torusLeftPix, model.torusRightPix, model.torusMinX, maxX, x),
            pix(model.torusBottomPix, model.torusTopPix, model.torusMinY, maxY, y)};
}

TorusAngles torusAngles(double theta1, double theta2, bool posAbs) {
    if (posAbs)
        return {theta1, theta2 + theta1 + PI / 2};
    return {theta1, theta2};
}

CellIndex torusCellIndex(const TorusModel& model, double u, double v) {
    if (model.ringSteps <= 0 || model.tubeSteps <= 0)
        return {};
    return {nodeIndex(u, ringStep, model.ringSteps), nodeIndex(v, tubeStep, model.tubeSteps)};
}

double wrapTurn(double angle) {
    const double turn = 2 * PI;
    const double rest = std::fmod(angle, turn);
    return rest < 0.0 ? rest + turn : rest;
}

}  // namespace trindel::torus
