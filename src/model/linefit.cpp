#include "model/linefit.h"

#include <cmath>

namespace trindel {

bool LineFit::add(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    ++n_;
    const double n = static_cast<double>(n_);
    const double dx = x - meanX_;
    meanX_ += dx / n;
    meanY_ += (y - meanY_) / n;
    // The old deviation of x times the new deviations: exact updates of both co-moments.
    sxx_ += dx * (x - meanX_);
    sxy_ += dx * (y - meanY_);
    if (n_ == 1) {
        firstX_ = lastX_ = x;
    } else {
        firstX_ = x < firstX_ ? x : firstX_;
        lastX_ = x > lastX_ ? x : lastX_;
    }
    return true;
}

double LineFit::slope() const {
    if (n_ < 2 || !(sxx_ > 0.0))
        return 0.0;
    return sxy_ / sxx_;
}

}  // namespace trindel
