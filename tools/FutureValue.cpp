// FutureValue.cpp - the future value tool's calculation.
#include "tools/FutureValue.h"

#include "tools/NumberFormat.h"
#include "tools/NumberReader.h"
#include "tools/ToolControls.h"
#include "tools/ToolReal.h"

#include <cmath>
#include <cstdint>

namespace {

// Field 105 shows 8 characters: values from 99,999,999 up are refused, and
// so are values below -9,999,999, which would need a ninth character.
constexpr ToolReal kValueHigh = 99'999'999.0L;
constexpr ToolReal kValueLow = -9'999'999.0L;
constexpr std::size_t kValueWidth = 8;

} // namespace

ToolOutcome future_value_setup() {
    ToolOutcome setup;
    setup.write(ID_FVPAYMENT, "100", 6);
    setup.write(ID_FVINTEREST, "5.0", 5);
    setup.write(ID_FVYEARS, "10", 3);
    setup.write(ID_FVPAYS, "12", 3);
    return setup;
}

ToolOutcome calculate_future_value(const FutureValueInput& input) {
    ToolOutcome steps;

    const ToolReal payment = read_real(text_as_read(input.payment, kBufferAmount));
    std::int16_t years = read_integer(text_as_read(input.years, kBufferCount));
    std::int16_t m = read_integer(text_as_read(input.payments_per_year, kBufferCount));
    ToolReal annual_rate = read_real(text_as_read(input.annual_rate, kBufferRate));

    if (annual_rate <= 0.0L || annual_rate >= 100.0L) {
        steps.show("Must be > 0 and < 100", "Annual Interest Rate Error");
        annual_rate = 1.0L;
    }
    if (years < 1 || years > 99) {
        steps.show("Must be in range 1 - 99", "# of Years Error");
        years = 1;
    }
    if (m < 1 || m > 365) {
        steps.show("Must be in range 1 - 365", "# of Payments / Year Error");
        m = 1;
    }

    const ToolReal i = annual_rate / 100.0L / m;
    const long n = static_cast<long>(years) * m; // at most 99 * 365 = 36,135

    // G = (1 + i) ^ N by repeated multiplication. The largest accepted inputs
    // give about 10^43, well inside the range of ToolReal.
    ToolReal growth = 1.0L + i;
    for (long k = 1; k <= n - 1; ++k)
        growth *= 1.0L + i;
    ToolReal value = (growth - 1.0L) / i * payment;

    // Written so that a result that is not a number fails the range test too.
    if (!(value < kValueHigh && std::round(value) >= kValueLow)) {
        steps.show("Calculation exceeds limits of program", "Calculation Range Error");
        value = 0.0L;
    }
    steps.write(ID_FVVALUE, fit_field(format_whole(value, kValueWidth), kValueWidth, kValueWidth), 10);
    return steps;
}
