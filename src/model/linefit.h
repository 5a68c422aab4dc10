#pragma once
// A least-squares straight line through points that arrive one at a time, kept in a few
// numbers instead of the points themselves.

#include <cstdint>

namespace trindel {

// Running means and co-moments (the updating form of the normal equations): the slope stays
// accurate however far the points lie from the origin and however many there are, where the
// raw sums of x and x squared would cancel each other's digits.
class LineFit {
  public:
    void clear() { *this = LineFit(); }
    // Points that are not finite numbers are refused: false, and the fit is unchanged.
    bool add(double x, double y);
    std::int64_t count() const { return n_; }
    // The least-squares slope dy/dx; 0 with fewer than two points or all at one x.
    double slope() const;
    // Smallest and largest x taken (0 before the first point).
    double firstX() const { return firstX_; }
    double lastX() const { return lastX_; }

  private:
    std::int64_t n_ = 0;
    double meanX_ = 0.0, meanY_ = 0.0;
    double sxx_ = 0.0, sxy_ = 0.0;  // sums of (x - meanX)^2 and (x - meanX)(y - meanY)
    double firstX_ = 0.0, lastX_ = 0.0;
};

}  // namespace trindel
