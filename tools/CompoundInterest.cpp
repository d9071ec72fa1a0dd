// CompoundInterest.cpp - the compound interest tool's calculation.
#include "tools/CompoundInterest.h"

#include "fieldtext/NumberFormat.h"
#include "fieldtext/NumberReader.h"
#include "tools/PaymentTerms.h"
#include "tools/ToolControls.h"
#include "tools/ToolReal.h"

#include <cmath>
#include <cstdint>

namespace {

// Largest total shown in field 104 (8 characters). A total of fewer than
// -9,999,999 would need a ninth character and is refused the same way.
constexpr ToolReal TOTAL_HIGH = 99'999'999.0L;
constexpr ToolReal TOTAL_LOW = -9'999'999.0L;
// Largest monthly amount shown in field 109 and handed over (6 characters).
constexpr ToolReal MONTHLY_HIGH = 999'999.0L;
constexpr ToolReal MONTHLY_LOW = -99'999.0L;

constexpr std::size_t TOTAL_WIDTH = 8;
constexpr std::size_t MONTHLY_WIDTH = 6;

} // namespace

ToolOutcome compound_interest_setup(int current_record) {
    ToolOutcome setup;
    setup.write(ID_CIAMOUNT, "10000", 6);
    setup.write(ID_CIRATE, "5.0", 5);
    setup.write(ID_CIYEARS, "10", 3);
    setup.write(ID_CIPAYYEARS, "5", 3);
    setup.write(ID_CIPAYRATE, "5.0", 3);
    setup.write(ID_CIRECORD, std::to_string(current_record), 3);
    return setup;
}

CompoundInterestOutcome calculate_compound_interest(const CompoundInterestInput& input) {
    CompoundInterestOutcome outcome;
    ToolOutcome& steps = outcome.steps;

    const ToolReal start_amount = read_real(text_as_read(input.start_amount, BUFFER_AMOUNT));
    ToolReal annual_rate = read_real(text_as_read(input.annual_rate, BUFFER_RATE));
    std::int16_t years = read_integer(text_as_read(input.years, BUFFER_COUNT));
    std::int16_t payout_years = read_integer(text_as_read(input.payout_years, BUFFER_COUNT));
    ToolReal payout_rate = read_real(text_as_read(input.payout_rate, BUFFER_RATE));

    if (annual_rate <= 0.0L || annual_rate >= 100.0L) {
        steps.show("Must be > 0 and < 100", "Annual Interest Rate Error");
        annual_rate = 1.0L;
    }
    if (payout_rate <= 0.0L || payout_rate >= 100.0L) {
        steps.show("Must be > 0 and < 100", "Method Interest Rate Error");
        payout_rate = 1.0L;
    }
    if (years < 0 || years > 100) {
        steps.show("Must be between 0 and 100", "Number of Years Error");
        years = 1;
    }
    if (!input.do_interest && (payout_years < 1 || payout_years > 99)) {
        steps.show("Must be between 1 and 99", "Method Number of Years Error");
        payout_years = 1;
    }

    // Yearly compounding. With at most 100 years at under 100 % a start amount
    // of six characters grows to below 10^37: always finite.
    const ToolReal r = annual_rate / 100.0L;
    ToolReal total = start_amount;
    for (int k = 1; k <= years; ++k)
        total = total * r + total;

    const ToolReal total_shown = std::round(total);
    if (total > TOTAL_HIGH || total_shown < TOTAL_LOW) {
        steps.show("Amount Exceeds Limit", "Total Amount Error");
        total = 0.0L;
    }
    steps.write(ID_CITOTAL, fit_field(format_whole(total, TOTAL_WIDTH), TOTAL_WIDTH, TOTAL_WIDTH), 6);

    const ToolReal p = payout_rate / 100.0L;
    ToolReal monthly = 0.0L;
    if (input.do_interest) {
        monthly = std::round(total * p / 12.0L);
    } else {
        // G = (1 + p) ^ payout years by repeated multiplication. p is at least
        // 10^-6 (the smallest rate five characters can hold), so G > 1 and
        // the divisor is positive.
        const ToolReal growth = repeated_growth(p, payout_years);
        monthly = std::round(total / ((1.0L - 1.0L / growth) / p) / 12.0L);
    }
    // Written so that a result that is not a number fails the range test too.
    if (!(monthly <= MONTHLY_HIGH && monthly >= MONTHLY_LOW)) {
        steps.show("Amount Exceeds Limit", "Monthly $ Amount Error");
        monthly = 0.0L;
    }
    outcome.CISUM = monthly;
    outcome.S109 = format_whole(monthly, MONTHLY_WIDTH);
    steps.write(ID_CIMONTHLY, outcome.S109, 6);
    return outcome;
}
