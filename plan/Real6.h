// Real6.h - the six-byte real of plan records and plan files: an exponent
// byte biased by 129, a 39-bit fraction and a sign bit, converted to and from
// double (decoding is exact; encoding rounds to nearest, ties to even).
#pragma once

#include <array>
#include <cstdint>

struct Real6 {
    // Byte 0: exponent (0 means the value 0). Bytes 1..5: a little-endian
    // 40-bit field, fraction in its low 39 bits, sign in its top bit. Real6{}
    // is 0 (no member initialiser, so that the record stays a packable POD).
    std::array<std::uint8_t, 6> bytes;

    // The exact value. A zero exponent byte means 0 whatever the other bytes hold.
    [[nodiscard]] double to_double() const;

    // The nearest six-byte real. Values too small for the format become 0,
    // values too large saturate to the largest magnitude of their sign, and a
    // NaN becomes 0.
    [[nodiscard]] static Real6 from_double(double value);

    // The 39-bit fraction and the sign, read from bytes 1..5.
    [[nodiscard]] std::uint64_t fraction() const;
    [[nodiscard]] bool negative() const { return (bytes[5] & 0x80) != 0; }

    friend bool operator==(const Real6&, const Real6&) = default;
};

static_assert(sizeof(Real6) == 6, "the six-byte real is six bytes");
static_assert(alignof(Real6) == 1, "the six-byte real needs no alignment");
