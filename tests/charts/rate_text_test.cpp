// The growth rate as the distance chart writes it, for rates near zero on either side.

#include <QLocale>
#include <cmath>

#include <gtest/gtest.h>

#include "charts/divergence.h"

namespace trindel::charts::testing {
namespace {

struct NearZero {
    double lambda;  // 1/s
    const char* name;
};

class RateText : public ::testing::TestWithParam<NearZero> {};

// Copies whose distance grows (or shrinks) as exp(lambda t) from 1 s to 4 s.
LyapunovFit fitOf(double lambda) {
    LyapunovFit fit;
    for (std::int64_t s = 1000; s <= 4000; s += 20)
        fit.addTick(s, 1e-3 * std::exp(lambda * static_cast<double>(s) * 0.001));
    return fit;
}

// Two decimals as the chart writes them, worked out from the rate's size: a rate under half a
// hundredth either way is written "0.00", with no sign; a larger one keeps its sign.
QString expectedRate(double lambda, QChar separator) {
    const double hundredths = std::round(std::fabs(lambda) * 100);
    const bool negative = lambda < 0 && hundredths > 0;
    const QString digits = QStringLiteral("%1%2%3")
                               .arg(static_cast<int>(hundredths) / 100)
                               .arg(separator)
                               .arg(static_cast<int>(hundredths) % 100, 2, 10, QLatin1Char('0'));
    return (negative ? QStringLiteral("-") : QString()) + digits;
}

TEST_P(RateText, AShrinkingRateShownAsZeroHasNoSign) {
    const double lambda = GetParam().lambda;
    const LyapunovFit fit = fitOf(lambda);
    ASSERT_TRUE(fit.ready());
    ASSERT_NEAR(fit.exponent(), lambda, 1e-9);
    for (const auto& [locale, separator] :
         {std::pair{QLocale::c(), QChar('.')},
          std::pair{QLocale(QLocale::Swedish, QLocale::Sweden), QChar(',')}}) {
        // No doubling time: the distance does not grow, or grows too slowly to be shown.
        EXPECT_EQ(lyapunovText(fit, locale),
                  QStringLiteral("λ ≈ %1 1/s").arg(expectedRate(lambda, separator)))
            << separator.toLatin1();
    }
}

INSTANTIATE_TEST_SUITE_P(BelowAndAboveHalfAHundredth, RateText,
                         ::testing::Values(NearZero{-0.004, "minus0_004"},
                                           NearZero{-0.0001, "minus0_0001"},
                                           NearZero{-0.006, "minus0_006"},
                                           NearZero{-0.25, "minus0_25"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trindel::charts::testing
