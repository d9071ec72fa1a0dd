// Real6Fuzz.cpp - fuzz target: the six-byte real. Any six bytes decode to a
// finite value (zero when the exponent byte is zero) and encode back to the
// same bytes; every double in the format's range encodes to a six-byte real
// within half a unit in the last place of the 39-bit fraction (ties to even);
// values outside the range become 0 or saturate with their sign.
#include "FuzzCheck.h"

#include "plan/Real6.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr int FRACTION_BITS = 39;
// The smallest and the largest magnitude: 2^-128 and (2 - 2^-39) * 2^126.
const double SMALLEST = std::ldexp(1.0, -128);
const double LARGEST = std::ldexp(2.0 - std::ldexp(1.0, -FRACTION_BITS), 126);
const Real6 LARGEST_REAL6{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}};

void check_bytes(const Real6& r) {
    const double value = r.to_double();
    FUZZ_CHECK(std::isfinite(value), "a six-byte real decoded to a value that is not finite");
    if (r.bytes[0] == 0) {
        FUZZ_CHECK(value == 0.0 && !std::signbit(value), "a zero exponent byte did not decode to 0");
        return;
    }
    FUZZ_CHECK(value != 0.0, "a non-zero exponent byte decoded to 0");
    FUZZ_CHECK(std::signbit(value) == r.negative(), "the sign bit was lost in decoding");
    FUZZ_CHECK(std::fabs(value) >= SMALLEST && std::fabs(value) <= LARGEST,
               "decoded outside the format's range");
    FUZZ_CHECK(Real6::from_double(value) == r, "decode then encode did not give the same six bytes");
}

void check_value(double x) {
    const Real6 r = Real6::from_double(x);
    const double y = r.to_double();
    FUZZ_CHECK(std::isfinite(y), "an encoded value decodes to a value that is not finite");
    if (std::isnan(x)) {
        FUZZ_CHECK(r == Real6{}, "NaN did not become 0");
        return;
    }
    const double magnitude = std::fabs(x);
    if (magnitude > LARGEST) {
        Real6 expected = LARGEST_REAL6;
        if (std::signbit(x)) {
            expected.bytes[5] |= 0x80;
        }
        // Values up to half a unit above the largest round down to it; the
        // rest saturate to it: either way the largest magnitude, same sign.
        FUZZ_CHECK(r == expected, "a value beyond the range did not saturate with its sign");
        return;
    }
    if (magnitude < SMALLEST) {
        if (magnitude >= SMALLEST / 2) {
            FUZZ_CHECK(std::fabs(y) == SMALLEST && std::signbit(y) == std::signbit(x),
                       "a value from 2^-129 up did not round to 2^-128");
        } else {
            FUZZ_CHECK(r == Real6{}, "a value below 2^-129 did not become 0");
        }
        return;
    }
    if (x == 0.0) {
        FUZZ_CHECK(r == Real6{}, "0 did not encode to all zero bytes");
        return;
    }
    // In range: half a unit in the last place of x's binade.
    const double half_ulp = std::ldexp(1.0, std::ilogb(x) - FRACTION_BITS - 1);
    const double error = std::fabs(y - x);
    FUZZ_CHECK(std::signbit(y) == std::signbit(x), "the sign was lost in encoding");
    FUZZ_CHECK(error <= half_ulp, "decode(encode(x)) is more than half a unit in the last place from x");
    if (error == half_ulp) {
        FUZZ_CHECK((r.fraction() & 1) == 0, "a tie did not round to even");
    }
    check_bytes(r);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every window of six bytes as a six-byte real.
    for (std::size_t k = 0; k + 6 <= size && k < 64; ++k) {
        Real6 r;
        std::memcpy(r.bytes.data(), data + k, 6);
        check_bytes(r);
    }
    // Every eight bytes as a double, as they stand ...
    for (std::size_t k = 0; k + 8 <= size && k < 64; k += 8) {
        double x = 0.0;
        std::memcpy(&x, data + k, sizeof x);
        check_value(x);
    }
    // ... and as a double built to lie in or near the format's range: two
    // bytes of exponent (2^-140 to 2^140) and sign, six of fraction bits.
    for (std::size_t k = 0; k + 8 <= size && k < 64; k += 8) {
        const unsigned head = data[k] | (static_cast<unsigned>(data[k + 1]) << 8);
        std::uint64_t bits = 0;
        for (int i = 2; i < 8; ++i) {
            bits = (bits << 8) | data[k + static_cast<std::size_t>(i)];
        }
        const double fraction = 1.0 + std::ldexp(static_cast<double>(bits), -48);
        const int exponent = static_cast<int>(head % 281) - 140;
        const double x = std::ldexp(fraction, exponent);
        check_value((head & 0x8000) != 0 ? -x : x);
    }
    return 0;
}
