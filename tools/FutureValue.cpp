// FutureValue.cpp - the future value tool's calculation.
#include "tools/FutureValue.h"

#include "fieldtext/NumberFormat.h"
#include "fieldtext/NumberReader.h"
#include "tools/PaymentTerms.h"
#include "tools/ToolControls.h"
#include "tools/ToolReal.h"

#include <cmath>
#include <cstdint>

namespace {

// Field 105 shows 8 characters: values from 99,999,999 up are refused, and
// so are values below -9,999,999, which would need a ninth character.
constexpr ToolReal VALUE_HIGH = 99'999'999.0L;
constexpr ToolReal VALUE_LOW = -9'999'999.0L;
constexpr std::size_t VALUE_WIDTH = 8;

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

    const ToolReal payment = read_real(text_as_read(input.payment, BUFFER_AMOUNT));
    const PaymentTerms terms =
        read_payment_terms(input.annual_rate, input.years, input.payments_per_year, steps);
    const ToolReal i = terms.rate_per_payment();

    // G = (1 + i) ^ N. The largest accepted inputs give about 10^43, well
    // inside the range of ToolReal.
    const ToolReal growth = repeated_growth(i, terms.payments());
    ToolReal value = (growth - 1.0L) / i * payment;

    // Written so that a result that is not a number fails the range test too.
    if (!(value < VALUE_HIGH && std::round(value) >= VALUE_LOW)) {
        steps.show("Calculation exceeds limits of program", "Calculation Range Error");
        value = 0.0L;
    }
    steps.write(ID_FVVALUE, fit_field(format_whole(value, VALUE_WIDTH), VALUE_WIDTH, VALUE_WIDTH), 10);
    return steps;
}
