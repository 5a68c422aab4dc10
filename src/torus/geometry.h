#pragma once
// The torus that carries the state of the two arms: arm 1's angle runs round the ring, arm 2's
// round the tube. Its mesh of 200 x 80 cells, the tilt towards the viewer, the orthographic
// projection onto the panel, and the mapping of a state to a point, a pixel and a cell.
// Everything here is built once at start-up and read-only afterwards.

#include <cstdint>
#include <vector>

#include "model/numbers.h"

namespace trindel::torus {

inline constexpr double ringStep = PI / 100;  // mesh step of the ring angle u (rad)
inline constexpr double tubeStep = PI / 40;   // mesh step of the tube angle v (rad)
inline constexpr double tiltAngle = PI / 6;   // the torus leans this far towards the viewer
inline constexpr double ringRadius = 3.0;     // torus axis to the centre line of the tube
inline constexpr double tubeRadius = 1.0;
inline constexpr std::int32_t panelMargin = 20;  // free pixels between torus and panel edge

struct Vec3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

struct Pixel {
    std::int32_t x = 0, y = 0;  // column and row
};

struct TorusAngles {
    double u = 0.0, v = 0.0;  // ring and tube angle (rad)
};

struct CellIndex {
    std::int32_t i = 0, j = 0;  // ring and tube index
};

// One mesh cell. The geometric fields are set by the mesh pass, the drawing fields (spans and
// colour) by the shading pass; normal and box only for cells that face the viewer.
struct TorusCell {
    double normalX = 0.0, normalY = 0.0, normalZ = 0.0;
    bool visible = false;
    // All zero for a back-facing cell: every test against a box is strict, so such a box
    // holds no point.
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    double centreX = 0.0, centreY = 0.0, centreZ = 0.0;
    std::int32_t spanTop = 0;   // pixel row of the top corner
    std::int32_t spanRows = 0;  // rows from the top corner down to the bottom corner
    // Entry r is the column of one outline chain on row spanTop + r; spanRows entries each.
    std::vector<std::int32_t> spanLeft, spanRight;
    std::uint32_t colour = 0;  // 0x00BBGGRR
};

// The union of the front-facing cell boxes of one ring column.
struct ColumnBox {
    double minX = 1000.0, maxX = -1000.0, minY = 1000.0, maxY = -1000.0;
};

struct TorusModel {
    std::int32_t ringSteps = 0;  // 200
    std::int32_t tubeSteps = 0;  // 80
    double viewRotation[3][3] = {};
    std::vector<Vec3> meshPoint;  // tilted mesh nodes, ring index major
    double torusMinX = 0.0, torusMaxX = 0.0, torusMinY = 0.0, torusMaxY = 0.0;
    std::int32_t torusLeftPix = 0, torusRightPix = 0, torusBottomPix = 0, torusTopPix = 0;
    std::vector<TorusCell> torusCell;  // ring index major
    std::vector<ColumnBox> columnBox;  // one per ring index
    float surfaceHue = 0.0f;           // degrees
    float surfaceSaturation = 0.0f;    // 0..1

    // Whether the tables exist, so that a cell can be looked up.
    bool ready() const {
        return ringSteps > 0 && tubeSteps > 0 &&
               torusCell.size() ==
                   static_cast<std::size_t>(ringSteps) * static_cast<std::size_t>(tubeSteps) &&
               meshPoint.size() == torusCell.size();
    }
    std::size_t flat(std::int32_t i, std::int32_t j) const {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(tubeSteps) +
               static_cast<std::size_t>(j);
    }
    Vec3& mesh(std::int32_t i, std::int32_t j) { return meshPoint[flat(i, j)]; }
    const Vec3& mesh(std::int32_t i, std::int32_t j) const { return meshPoint[flat(i, j)]; }
    TorusCell& cell(std::int32_t i, std::int32_t j) { return torusCell[flat(i, j)]; }
    const TorusCell& cell(std::int32_t i, std::int32_t j) const { return torusCell[flat(i, j)]; }
};

// Model coordinates of the untilted torus: the ring lies in the x-z plane round the y axis,
// (0, 0) is the point (4, 0, 0) on the outer equator, v = PI/2 the top of the tube.
Vec3 torusPoint(double u, double v);

// The rotation about the x axis by tiltAngle.
void initTilt(TorusModel& model);
Vec3 tiltPoint(const TorusModel& model, const Vec3& p);

// The pixel frame of a panel of that scale size, with the margin on every side.
void setPixelFrame(TorusModel& model, int scaleWidth, int scaleHeight);

// Sizes the mesh and cell tables (ringSteps x tubeSteps) and the column boxes, all cleared.
void allocateTables(TorusModel& model);

// Fills meshPoint and the view ranges (each range starts from 0) and makes every cell visible.
void buildMesh(TorusModel& model);

// Column and row of a view point (x', y'); the two directions are scaled independently, so
// the torus fills the panel less its margin. Any input gives a 32-bit pixel (pix saturates).
Pixel torusPixel(const TorusModel& model, double x, double y);
inline Pixel torusPixel(const TorusModel& model, const Vec3& p) {
    return torusPixel(model, p.x, p.y);
}

// Where a state lands: u is arm 1's angle, v arm 2's angle relative to arm 1 or, with
// posAbs, arm 2's angle from the plumb line (theta2 + theta1 + PI/2).
TorusAngles torusAngles(double theta1, double theta2, bool posAbs);

// The cell whose corner A is the mesh node nearest to (u, v). Angles of any size map into the
// table: the turns are removed in floating point before anything becomes an integer, and a
// non-finite angle gives index 0. Before the tables exist the answer is (0, 0).
CellIndex torusCellIndex(const TorusModel& model, double u, double v);

// An angle reduced to one turn of the program's 2 * PI, in [0, 2 * PI]. The mesh repeats
// after 2 * PI, so reducing before the projection keeps a point of many turns on the node
// that torusCellIndex chooses; the reduction itself is exact.
double wrapTurn(double angle);

}  // namespace trindel::torus
