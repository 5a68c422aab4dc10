#include "charts/divergence.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/numbers.h"

namespace trindel::charts {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double SECONDS_PER_SAMPLE = 0.001;

// The chart's texts share the charts' translation context.
struct Chart {
    Q_DECLARE_TR_FUNCTIONS(Chart)
};

// Two decimals, no grouping, the plain minus sign; only the decimal separator is the
// user's. A value that rounds to zero is written without a sign.
QString twoDecimals(double value, const QLocale& locale) {
    QString text = QString::number(value, 'f', 2);
    if (text == QLatin1String("-0.00"))
        text.remove(0, 1);
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

}  // namespace

double reducedAngle(double angle) {
    if (!std::isfinite(angle))
        return angle;
    // remainder() is exact and lands in [-PI, PI]; the lower end belongs to the upper one.
    const double r = std::remainder(angle, 2 * PI);
    return r <= -PI ? r + 2 * PI : r;
}

double copyDistance(const TrajectoryBlock& b, std::int32_t s) {
    const double d1 = reducedAngle(b.angle1(2, s) - b.angle1(1, s));
    const double d2 =
        reducedAngle((b.angle1(2, s) + b.angle2(2, s)) - (b.angle1(1, s) + b.angle2(1, s)));
    return std::sqrt(d1 * d1 + d2 * d2);
}

double logCopyDistance(const TrajectoryBlock& b, std::int32_t s) {
    const double d = copyDistance(b, s);
    return d > 0.0 ? std::log10(d) : NOT_A_NUMBER;
}

DistanceDecades distanceDecades(const TrajectoryBlock& b, std::int32_t blockSteps,
                                std::int32_t samplesPerTick) {
    DistanceDecades decades;
    if (b.copies() < 2 || samplesPerTick < 1)
        return decades;
    const std::int32_t last = std::min(blockSteps, b.blockSteps());
    double low = 0.0, high = 0.0;
    for (std::int32_t s = 0; s <= last; s += samplesPerTick) {
        const double v = logCopyDistance(b, s);
        if (!std::isfinite(v))
            continue;
        low = decades.apart ? Min2(low, v) : v;
        high = decades.apart ? Max2(high, v) : v;
        decades.apart = true;
        if (s > last - samplesPerTick)
            break;  // the next step would pass the block's end (and the 32-bit range)
    }
    if (!decades.apart)
        return decades;
    decades.low = std::floor(low);
    decades.high = std::ceil(high);
    // A distance of exactly a power of ten spans no decade by itself: it gets the one above.
    if (decades.high <= decades.low)
        decades.high = decades.low + 1.0;
    return decades;
}

void LyapunovFit::addTick(std::int64_t sample, double d) {
    if (closed_ || !std::isfinite(d))
        return;
    if (d >= FAR_APART) {
        closed_ = true;
        return;
    }
    if (sample < FIRST_SAMPLE || !(d > 0.0))
        return;
    if (!fit_.add(static_cast<double>(sample) * SECONDS_PER_SAMPLE, std::log(d)))
        return;
    if (fit_.count() == 1)
        firstSample_ = sample;
    lastSample_ = sample;
}

bool LyapunovFit::ready() const {
    return fit_.count() >= 2 && lastSample_ - firstSample_ >= SPAN_SHOWN;
}

QString lyapunovText(const LyapunovFit& fit, const QLocale& locale) {
    if (!fit.ready())
        return Chart::tr("λ: –");
    const double lambda = fit.exponent();
    const QString rate = Chart::tr("λ ≈ %1 1/s").arg(twoDecimals(lambda, locale));
    // A rate shown as 0,00 has no doubling time worth the name (it would run to hours).
    const bool growing = lambda > 0.0 && QString::number(lambda, 'f', 2) != QLatin1String("0.00");
    if (!growing)
        return rate;
    const double doubling = std::log(2.0) / lambda;
    return Chart::tr("%1, fördubblingstid %2 s").arg(rate, twoDecimals(doubling, locale));
}

QString identicalCopiesText() {
    return Chart::tr("Kopiorna är lika: avståndet är 0.");
}

}  // namespace trindel::charts
