#include "model/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace trindel {

namespace {

constexpr double kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();

std::int32_t saturate(double whole) {
    if (whole <= kInt32Min)
        return std::numeric_limits<std::int32_t>::min();
    if (whole >= kInt32Max)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
}

// The nearest whole number, halves to even, still as a double (NaN and infinities pass
// through). Beyond 2^52 every double is already whole.
double nearestEven(double value) {
    if (!(std::fabs(value) < 4503599627370496.0))
        return value;
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5)
        return below + 1.0;
    if (fraction == 0.5)
        return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    return below;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The minus sign U+2212 in UTF-8: what a Swedish locale writes for a negative number.
constexpr std::string_view TYPOGRAPHIC_MINUS = "\xE2\x88\x92";

// The text with the two ways people write numbers under a Swedish locale turned into the
// program's own: a comma between two digits is the decimal point, and the typographic minus
// is "-". A comma anywhere else still ends the number.
std::string withPlainSignsAndPoint(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, TYPOGRAPHIC_MINUS.size()) == TYPOGRAPHIC_MINUS) {
            plain += '-';
            i += TYPOGRAPHIC_MINUS.size() - 1;
        } else if (text[i] == ',' && i > 0 && isDigit(text[i - 1]) && i + 1 < text.size() &&
                   isDigit(text[i + 1])) {
            plain += '.';
        } else {
            plain += text[i];
        }
    }
    return plain;
}

double readPlainNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const std::size_t start = i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    // Decimal exponent of the first significant digit, to tell overflow from underflow.
    long long leadExponent = 0;
    bool seenSignificant = false;
    long long integerDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
        if (text[i] != '0' || seenSignificant) {
            if (!seenSignificant)
                leadExponent = 0;
            seenSignificant = true;
            ++integerDigits;
        }
        ++i;
    }
    if (seenSignificant)
        leadExponent = integerDigits - 1;
    bool anyDigit = i > mantissaStart;
    if (i < text.size() && text[i] == '.') {
        ++i;
        long long position = -1;
        while (i < text.size() && isDigit(text[i])) {
            if (!seenSignificant && text[i] != '0') {
                seenSignificant = true;
                leadExponent = position;
            }
            --position;
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit)
        return 0.0;
    std::size_t end = i;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) {
                if (exponent < 1'000'000'000)
                    exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (expNegative)
                exponent = -exponent;
            end = j;
        }
    }
    double value = 0.0;
    const char* first = text.data() + (text[start] == '+' ? start + 1 : start);
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        const bool overflow = seenSignificant && leadExponent + exponent > 0;
        const double magnitude = overflow ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -magnitude : magnitude;
    }
    if (ec != std::errc() || ptr != last)
        return 0.0;
    return value;
}

}  // namespace

std::int32_t roundHalfEven(double value) {
    if (std::isnan(value))
        return 0;
    return saturate(nearestEven(value));
}

std::int32_t intDiv(double dividend, double divisor) {
    const std::int64_t a = roundHalfEven(dividend);
    const std::int64_t b = roundHalfEven(divisor);
    if (b == 0)
        return 0;
    return saturate32(a / b);
}

std::int32_t pix(std::int32_t pixDown, std::int32_t pixUp, double mini, double& maxi, double xy) {
    // A NaN range is not narrow: it is left as it is and maps everything to pixDown.
    if (std::fabs(maxi - mini) < 0.00001)
        maxi = mini + 0.00001;
    const double span = static_cast<double>(pixUp) - static_cast<double>(pixDown);
    const double offset = nearestEven((xy - mini) / (maxi - mini) * span);
    if (std::isnan(offset))
        return pixDown;
    // Saturate only the sum: an offset beyond 32 bits may still land on the surface from a
    // pixDown at the other end of the range.
    return saturate(offset + static_cast<double>(pixDown));
}

std::int32_t saturate32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

double readNumber(std::string_view text) {
    return readPlainNumber(withPlainSignsAndPoint(text));
}

std::string numberText(double value) {
    if (value == 0.0)
        value = 0.0;  // no "-0"
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string digits(buffer, result.ptr);
    return std::signbit(value) ? digits : " " + digits;
}

}  // namespace trindel
