/*
 * Checks a line fit that takes its points one at a time against a second fit that keeps all points
 * and goes over them twice. The tests also fix its edges: which points it refuses, what it answers
 * while no slope exists, and that clearing empties it.
 */
#include "model/linefit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace trindel {
namespace {

struct Point {
    double x, y;
};

// The slope by the textbook two-pass formula, over all points at once.
double twoPassSlope(const std::vector<Point>& points) {
    long double mx = 0, my = 0;
    for (const Point& p : points) {
        mx += p.x;
        my += p.y;
    }
    mx /= points.size();
    my /= points.size();
    long double sxx = 0, sxy = 0;
    for (const Point& p : points) {
        sxx += (p.x - mx) * (p.x - mx);
        sxy += (p.x - mx) * (p.y - my);
    }
    // Needs at least two different x, or sxx is 0 here.
    return static_cast<double>(sxy / sxx);
}

// Far from the origin, where sums of x and x squared would have lost most of their digits.
TEST(LineFit, SlopeMatchesTheTwoPassFitFarFromTheOrigin) {
    std::vector<Point> points;
    LineFit fit;
    for (int i = 0; i < 5000; ++i) {
        const double x = 1.0e6 + 0.02 * i;
        const double y = -3.0 + 0.37 * (x - 1.0e6) + 0.05 * std::sin(1.7 * i);
        points.push_back({x, y});
        ASSERT_TRUE(fit.add(x, y));
    }
    EXPECT_EQ(fit.count(), 5000);
    EXPECT_NEAR(fit.slope(), twoPassSlope(points), 1e-9);
    EXPECT_DOUBLE_EQ(fit.firstX(), points.front().x);
    EXPECT_DOUBLE_EQ(fit.lastX(), points.back().x);
}

TEST(LineFit, PointsThatAreNoNumbersAreRefusedAndChangeNothing) {
    LineFit fit;
    fit.add(1.0, 2.0);
    fit.add(2.0, 5.0);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Point& bad : {Point{nan, 1.0}, Point{1.0, nan}, Point{inf, 0.0}, Point{0.0, -inf}})
        EXPECT_FALSE(fit.add(bad.x, bad.y));
    // Had a bad point been taken in, the slope would no longer be (5 - 2) / (2 - 1) = 3.
    EXPECT_EQ(fit.count(), 2);
    EXPECT_DOUBLE_EQ(fit.slope(), 3.0);
}

TEST(LineFit, WithoutTwoDistinctXThereIsNoSlope) {
    LineFit fit;
    EXPECT_EQ(fit.slope(), 0.0);
    fit.add(4.0, 1.0);
    EXPECT_EQ(fit.slope(), 0.0);
    // A second point straight above the first: the spread in x is still 0 and the quotient would
    // be 0 / 0, so 0 stands for no slope.
    fit.add(4.0, 9.0);
    EXPECT_EQ(fit.slope(), 0.0);
    fit.clear();
    EXPECT_EQ(fit.count(), 0);
}

}  // namespace
}  // namespace trindel
