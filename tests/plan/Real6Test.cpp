// Real6Test.cpp - the six-byte real: the byte examples, exact decoding,
// rounding to nearest, the edges of the format; and the record layout.
#include "plan/Real6.h"
#include "plan/PlanFile.h"
#include "plan/QRVREC.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace {

Real6 bytes(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4,
            std::uint8_t b5) {
    return Real6{{b0, b1, b2, b3, b4, b5}};
}

struct ByteExample {
    const char* name;
    double value;
    Real6 real;
};

class Real6Examples : public testing::TestWithParam<ByteExample> {};

TEST_P(Real6Examples, EncodesToTheGivenBytes) {
    EXPECT_EQ(Real6::from_double(GetParam().value), GetParam().real);
}

TEST_P(Real6Examples, DecodesToTheNearestDouble) {
    // The stored value is the six-byte real nearest the decimal: within half a
    // unit of its last place (2^-39 relative), and encoding it again is stable.
    const double decoded = GetParam().real.to_double();
    EXPECT_NEAR(decoded, GetParam().value, std::fabs(GetParam().value) * std::ldexp(1.0, -39));
    EXPECT_EQ(Real6::from_double(decoded), GetParam().real);
}

INSTANTIATE_TEST_SUITE_P(
    ByteExamples, Real6Examples,
    testing::Values(ByteExample{"five", 5.0, bytes(0x83, 0x00, 0x00, 0x00, 0x00, 0x20)},
                    ByteExample{"hundred", 100.0, bytes(0x87, 0x00, 0x00, 0x00, 0x00, 0x48)},
                    ByteExample{"five_hundred", 500.0, bytes(0x89, 0x00, 0x00, 0x00, 0x00, 0x7A)},
                    ByteExample{"sentinel", -999.12, bytes(0x8A, 0x7B, 0x14, 0xAE, 0xC7, 0xF9)}),
    [](const testing::TestParamInfo<ByteExample>& row) { return std::string(row.param.name); });

TEST(Real6, ExactValuesDecodeExactly) {
    EXPECT_EQ(bytes(0x83, 0, 0, 0, 0, 0x20).to_double(), 5.0);
    EXPECT_EQ(bytes(0x81, 0, 0, 0, 0, 0x80).to_double(), -1.0);
    EXPECT_EQ(bytes(0x80, 0, 0, 0, 0, 0x00).to_double(), 0.5);
    // All 39 fraction bits set: 2 - 2^-39, exact in a double.
    EXPECT_EQ(bytes(0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F).to_double(), 2.0 - std::ldexp(1.0, -39));
}

TEST(Real6, ZeroExponentIsZeroWhateverTheOtherBytes) {
    EXPECT_EQ(bytes(0x00, 0x12, 0x34, 0x56, 0x78, 0xFF).to_double(), 0.0);
    EXPECT_EQ(Real6::from_double(0.0), Real6{});
    EXPECT_EQ(Real6::from_double(-0.0), Real6{});
}

TEST(Real6, RoundsToNearestTiesToEven) {
    const double one = 1.0;
    const double ulp = std::ldexp(1.0, -39);
    // A quarter unit rounds down, three quarters round up.
    EXPECT_EQ(Real6::from_double(one + ulp / 4).to_double(), one);
    EXPECT_EQ(Real6::from_double(one + 3 * ulp / 4).to_double(), one + ulp);
    // Halfway: to the even fraction.
    EXPECT_EQ(Real6::from_double(one + ulp / 2).to_double(), one);
    EXPECT_EQ(Real6::from_double(one + 3 * ulp / 2).to_double(), one + 2 * ulp);
    // Rounding up out of the fraction carries into the exponent.
    EXPECT_EQ(Real6::from_double(2.0 - ulp / 4), bytes(0x82, 0, 0, 0, 0, 0));
}

TEST(Real6, OutOfRangeSaturatesOrVanishes) {
    const Real6 huge = Real6::from_double(1e300);
    EXPECT_EQ(huge.bytes[0], 0xFF);
    EXPECT_FALSE(huge.negative());
    EXPECT_TRUE(Real6::from_double(-1e300).negative());
    EXPECT_EQ(Real6::from_double(1e-300), Real6{});
    EXPECT_EQ(Real6::from_double(std::nan("")), Real6{});
    EXPECT_EQ(Real6::from_double(std::ldexp(1.0, -128)), bytes(0x01, 0, 0, 0, 0, 0));
}

TEST(Real6, BelowTheSmallestMagnitudeTheNearerOfZeroAndTheSmallestWins) {
    // 2^-129 is halfway between 0 and 2^-128, the smallest magnitude.
    EXPECT_EQ(Real6::from_double(std::ldexp(1.0, -129)), bytes(0x01, 0, 0, 0, 0, 0));
    // Just below it the value is nearer to 0, even though its own fraction
    // would round up to the next power of two.
    EXPECT_EQ(Real6::from_double(std::ldexp(2.0 - std::ldexp(1.0, -40), -130)), Real6{});
    EXPECT_EQ(Real6::from_double(-std::ldexp(2.0 - std::ldexp(1.0, -40), -130)), Real6{});
}

TEST(Real6, TypicalAmountsSurviveTheRoundTripToThePrecisionOfTheFormat) {
    for (const double v : {0.01, 1234.56, -3.3, 99999.99, 0.1, 7.25}) {
        EXPECT_NEAR(Real6::from_double(v).to_double(), v, std::fabs(v) * std::ldexp(1.0, -40)) << v;
    }
}

TEST(HeaderSentinel, RecognisedByValueWithinTheTolerance) {
    EXPECT_TRUE(is_header_sentinel(HEADER_SENTINEL));
    // Truncated instead of rounded: one unit lower.
    EXPECT_TRUE(is_header_sentinel(bytes(0x8A, 0x7A, 0x14, 0xAE, 0xC7, 0xF9)));
    // At the edge of the tolerance, both ways, and just beyond it.
    EXPECT_TRUE(is_header_sentinel(bytes(0x8A, 0x7B - 16, 0x14, 0xAE, 0xC7, 0xF9)));
    EXPECT_TRUE(is_header_sentinel(bytes(0x8A, 0x7B + 16, 0x14, 0xAE, 0xC7, 0xF9)));
    EXPECT_FALSE(is_header_sentinel(bytes(0x8A, 0x7B - 17, 0x14, 0xAE, 0xC7, 0xF9)));
    EXPECT_FALSE(is_header_sentinel(bytes(0x8A, 0x7B + 17, 0x14, 0xAE, 0xC7, 0xF9)));
    // +999.12, a different exponent, and the nearest five-character entries.
    EXPECT_FALSE(is_header_sentinel(bytes(0x8A, 0x7B, 0x14, 0xAE, 0xC7, 0x79)));
    EXPECT_FALSE(is_header_sentinel(bytes(0x8B, 0x7B, 0x14, 0xAE, 0xC7, 0xF9)));
    EXPECT_FALSE(is_header_sentinel(Real6::from_double(-999.0)));
    EXPECT_FALSE(is_header_sentinel(Real6::from_double(-999.1)));
    EXPECT_FALSE(is_header_sentinel(Real6::from_double(5.0)));
}

TEST(QRVRECLayout, FieldsSitAtTheirFileOffsets) {
    QRVREC r{};
    r.STARTYEAR = 0x0102;
    r.NUMYEARS = -2;
    r.STARTAMT = Real6::from_double(500.0);
    r.PERCHG = Real6::from_double(5.0);
    r.IN_EXCODE = 1;
    const auto* b = reinterpret_cast<const std::uint8_t*>(&r);
    EXPECT_EQ(b[17], 0x02);
    EXPECT_EQ(b[18], 0x01);
    EXPECT_EQ(b[19], 0xFE);
    EXPECT_EQ(b[20], 0xFF);
    EXPECT_EQ(b[21], 0x89);
    EXPECT_EQ(b[26], 0x7A);
    EXPECT_EQ(b[27], 0x83);
    EXPECT_EQ(b[32], 0x20);
    EXPECT_EQ(b[33], 0x01);
}

TEST(NameText, ReadsUpToTheTerminatorOrSixteenCharacters) {
    char field[NAME_FIELD_SIZE];
    std::memset(field, 'A', sizeof field); // no terminator anywhere
    EXPECT_EQ(name_text(field), std::string(16, 'A'));
    set_name_text(field, "Rent");
    EXPECT_EQ(name_text(field), "Rent");
    EXPECT_EQ(field[5], 'A'); // bytes after the terminator keep what they held
    set_name_text(field, "A name much longer than sixteen");
    EXPECT_EQ(name_text(field), "A name much long");
    EXPECT_EQ(field[16], '\0');
}

} // namespace
