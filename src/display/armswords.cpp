#include "display/armswords.h"

#include <QCoreApplication>
#include <cmath>

#include "model/numbers.h"

namespace trindel::display {

namespace {

struct ArmsView {
    Q_DECLARE_TR_FUNCTIONS(ArmsView)
};

// Degrees from the plumb line of an arm pointing at `angle` from the horizontal, with its sign
// as the reader says it.
QString degrees(double angle) {
    double d = std::remainder(angle * 180 / PI + 90, 360.0);
    std::int32_t whole = roundHalfEven(d);
    if (whole <= -180)
        whole += 360;
    const QString number = QString::number(std::abs(whole));
    return whole < 0 ? QStringLiteral("\u2212") + number : number;
}

}  // namespace

QString armsWords(double a1, double a2) {
    const double a = a1 + a2;
    if (!std::isfinite(a1) || !std::isfinite(a))
        return ArmsView::tr("Armarnas läge kan inte visas");
    return ArmsView::tr("Arm 1 %1°, arm 2 %2°").arg(degrees(a1), degrees(a));
}

}  // namespace trindel::display
