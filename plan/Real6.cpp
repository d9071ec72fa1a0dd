// Real6.cpp - conversions between the six-byte real and double.
#include "plan/Real6.h"

#include <bit>
#include <cmath>

namespace {

constexpr int EXPONENT_BIAS = 129;
constexpr int FRACTION_BITS = 39;
constexpr std::uint64_t FRACTION_MASK = (std::uint64_t{1} << FRACTION_BITS) - 1;

Real6 pack(unsigned exponent, std::uint64_t fraction, bool negative) {
    Real6 r;
    r.bytes[0] = static_cast<std::uint8_t>(exponent);
    std::uint64_t field = fraction & FRACTION_MASK;
    if (negative) {
        field |= std::uint64_t{1} << FRACTION_BITS;
    }
    for (int i = 0; i < 5; ++i) {
        r.bytes[static_cast<std::size_t>(i) + 1] = static_cast<std::uint8_t>(field >> (8 * i));
    }
    return r;
}

} // namespace

std::uint64_t Real6::fraction() const {
    std::uint64_t field = 0;
    for (int i = 4; i >= 0; --i) {
        field = (field << 8) | bytes[static_cast<std::size_t>(i) + 1];
    }
    return field & FRACTION_MASK;
}

double Real6::to_double() const {
    if (bytes[0] == 0) {
        return 0.0;
    }
    // 2^(e - 129) * (1 + f / 2^39) is a normal double whose biased exponent is
    // e - 129 + 1023 and whose 52-bit fraction is f followed by 13 zero bits:
    // assembled directly, exactly.
    const std::uint64_t exponent = static_cast<std::uint64_t>(bytes[0]) - EXPONENT_BIAS + 1023;
    const std::uint64_t bits =
        (negative() ? std::uint64_t{1} << 63 : 0) | (exponent << 52) | (fraction() << (52 - FRACTION_BITS));
    return std::bit_cast<double>(bits);
}

Real6 Real6::from_double(double value) {
    if (std::isnan(value) || value == 0.0) {
        return Real6{};
    }
    const bool neg = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (std::isinf(magnitude)) {
        return pack(255, FRACTION_MASK, neg);
    }
    // magnitude = m * 2^p with m in [0.5, 1), so magnitude = (2m) * 2^(p - 1)
    // with 2m in [1, 2): exponent byte p - 1 + 129.
    int p = 0;
    const double m = std::frexp(magnitude, &p);
    // Below the smallest magnitude 2^-128 the choice is between 2^-128 and 0,
    // decided on the value itself, before any rounding of its fraction: from
    // 2^-129 up it lies nearer to 2^-128 (or halfway), smaller values become 0.
    const int unrounded = p - 1 + EXPONENT_BIAS;
    if (unrounded < 1) {
        return unrounded == 0 ? pack(1, 0, neg) : Real6{};
    }
    // The fraction of 2m as a 52-bit integer (exact: 2m - 1 has at most 52 bits).
    const auto full = static_cast<std::uint64_t>(std::ldexp(2.0 * m - 1.0, 52));
    constexpr int DROPPED = 52 - FRACTION_BITS;
    constexpr std::uint64_t HALF = std::uint64_t{1} << (DROPPED - 1);
    std::uint64_t fraction = full >> DROPPED;
    const std::uint64_t rest = full & ((std::uint64_t{1} << DROPPED) - 1);
    if (rest > HALF || (rest == HALF && (fraction & 1) != 0)) {
        ++fraction;
    }
    int exponent = unrounded;
    if (fraction > FRACTION_MASK) { // rounded up to the next power of two
        fraction = 0;
        ++exponent;
    }
    if (exponent > 255) {
        return pack(255, FRACTION_MASK, neg);
    }
    return pack(static_cast<unsigned>(exponent), fraction, neg);
}
