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

// The minus sign U+2212 in UTF-8: what a Swedish locale writes for a negative number, and
// what some keyboard layouts type for the minus key.
constexpr std::string_view TYPOGRAPHIC_MINUS = "\xE2\x88\x92";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDecimalPoint(char c) {
    return c == '.' || c == ',';
}

// A sign at text[i], taken: '+' or '-' (the typographic minus as '-'), or 0 for none.
char takeSign(std::string_view text, std::size_t& i) {
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        return text[i++];
    if (text.substr(i, TYPOGRAPHIC_MINUS.size()) == TYPOGRAPHIC_MINUS) {
        i += TYPOGRAPHIC_MINUS.size();
        return '-';
    }
    return 0;
}

// The digits at text[i], taken and copied to plain; how many there were.
std::size_t takeDigits(std::string_view text, std::size_t& i, std::string& plain) {
    const std::size_t first = i;
    while (i < text.size() && isDigit(text[i]))
        plain += text[i++];
    return i - first;
}

// The decimal exponent of a mantissa's first significant digit (1 for "12.3", -2 for
// "0.05"); one without any reads as 0.
long long leadingExponent(std::string_view mantissa) {
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return 0;
    return first < point ? static_cast<long long>(point - first) - 1
                         : -static_cast<long long>(first - point);
}

// A value beyond a double's range, told apart by where its first digit lies: beyond 10^308
// it is infinite, below 10^-307 it is zero, of its sign either way.
double outOfRange(std::string_view mantissa, std::string_view exponentDigits, bool negative,
                  bool negativeExponent) {
    long long exponent = 0;
    for (char c : exponentDigits) {
        if (exponent < 1'000'000'000)
            exponent = exponent * 10 + (c - '0');
    }
    if (negativeExponent)
        exponent = -exponent;
    const bool overflow = leadingExponent(mantissa) + exponent > 0;
    const double magnitude = overflow ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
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

std::optional<double> readNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    std::string plain;  // the number as from_chars reads it: "-", digits, ".", "e", sign, digits
    const bool negative = takeSign(text, i) == '-';
    if (negative)
        plain += '-';
    std::size_t digits = takeDigits(text, i, plain);
    if (i < text.size() && isDecimalPoint(text[i])) {
        plain += '.';
        ++i;
        digits += takeDigits(text, i, plain);
    }
    if (digits == 0)
        return std::nullopt;
    const std::size_t mantissaEnd = plain.size();
    bool negativeExponent = false;
    std::size_t exponentStart = plain.size();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        plain += 'e';
        if (const char sign = takeSign(text, i)) {
            plain += sign;
            negativeExponent = sign == '-';
        }
        exponentStart = plain.size();
        if (takeDigits(text, i, plain) == 0)
            return std::nullopt;
    }
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i != text.size())
        return std::nullopt;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        const std::string_view all(plain);
        return outOfRange(all.substr(0, mantissaEnd), all.substr(exponentStart), negative,
                          negativeExponent);
    }
    if (ec != std::errc() || ptr != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

bool beginsNumber(std::string_view typed) {
    if (typed == TYPOGRAPHIC_MINUS)
        return true;
    return typed.size() == 1 &&
           (isDigit(typed[0]) || typed[0] == '+' || typed[0] == '-' || isDecimalPoint(typed[0]));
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

std::string tenthsText(std::int32_t tenths) {
    const std::int64_t magnitude = tenths < 0 ? -std::int64_t{tenths} : std::int64_t{tenths};
    std::string text(1, tenths < 0 ? '-' : ' ');
    text.append(std::to_string(magnitude / 10));
    text.push_back('.');
    text.push_back(static_cast<char>('0' + magnitude % 10));
    return text;
}

}  // namespace trindel
