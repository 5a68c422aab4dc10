#pragma once
// The program's numeric conventions: its value of pi, the one rounding rule, integer
// division, the mapping of a value onto a pixel range, and the number texts of the fields.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace trindel {

// The program works with this nine-digit pi everywhere, never the full-precision one, so
// that every derived constant (PI / 2 = 1.570796325, 2 * PI = 6.2831853) is reproducible.
inline constexpr double PI = 3.14159265;
inline constexpr double GRAVITY = 9.8;

// Rounds to the nearest integer, halves to even. NaN gives 0; values beyond the 32-bit range
// (infinities included) saturate at INT32_MIN or INT32_MAX.
std::int32_t roundHalfEven(double value);

// Integer division: both operands rounded with roundHalfEven, then the quotient truncated
// toward zero. A divisor that rounds to 0 gives 0; INT32_MIN / -1 saturates at INT32_MAX.
std::int32_t intDiv(double dividend, double divisor);

// Maps xy from mini..maxi onto pixDown..pixUp (pixDown may exceed pixUp). A range narrower
// than 0.00001 is first widened by raising maxi, and the caller's maxi keeps that value.
// The result saturates to the 32-bit range; a NaN position or range maps to pixDown.
std::int32_t pix(std::int32_t pixDown, std::int32_t pixUp, double mini, double& maxi, double xy);

// A 64-bit whole number held to the 32-bit range: sums and differences of pixel positions
// saturate instead of wrapping round.
std::int32_t saturate32(std::int64_t value);

inline double Min2(double a, double b) {
    return a < b ? a : b;
}
inline double Max2(double a, double b) {
    return a > b ? a : b;
}
inline double Min4(double a, double b, double c, double d) {
    return Min2(Min2(a, b), Min2(c, d));
}
inline double Max4(double a, double b, double c, double d) {
    return Max2(Max2(a, b), Max2(c, d));
}

// Reads a field's text (UTF-8) as one number, whatever the locale: blanks around it, an
// optional sign ("+", "-" or the minus sign U+2212), digits with at most one decimal point
// ("." or ","), digits on at least one side of it, and an optional exponent ("e" or "E", an
// optional sign, digits). Any other text, an empty one included, is no number: nullopt. A
// number too large for a double reads as plus or minus infinity, one too small as zero.
std::optional<double> readNumber(std::string_view text);

// Whether a character typed first into a field starts a new number rather than editing the
// one shown: a digit, a sign or a decimal point (UTF-8, one character).
bool beginsNumber(std::string_view typed);

// Writes a value for a field: "." as the decimal point, up to 15 significant digits, and a
// leading blank unless the value is negative (670 gives " 670", -20 gives "-20").
std::string numberText(double value);

// Writes a whole number of tenths for a field with its one decimal, blank or minus first as
// numberText does: 400 gives " 40.0", -5 gives "-0.5", 0 gives " 0.0".
std::string tenthsText(std::int32_t tenths);

// Equal bit for bit, byte by byte: -0 is not 0, a NaN equals the same NaN. Only for types
// without padding, whose bytes are all value.
template <class T>
bool sameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace trindel
