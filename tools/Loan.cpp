// Loan.cpp - the loan tool's calculation.
#include "tools/Loan.h"

#include "fieldtext/NumberFormat.h"
#include "fieldtext/NumberReader.h"
#include "tools/PaymentTerms.h"
#include "tools/ToolControls.h"
#include "tools/ToolReal.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr ToolReal PAYMENT_LIMIT = 99'999.0L;
// The totals are refused from 9,999,999 up, and from -9,999,999 down.
constexpr ToolReal TOTAL_LIMIT = 9'999'999.0L;

// Results are right-aligned to 6 characters and keep all their digits; the
// fields show 12 characters, more than any result within the limits needs.
constexpr std::size_t RESULT_WIDTH = 6;
constexpr std::size_t RESULT_ROOM = 12;
constexpr int RESULT_LIMIT = 6;

// The schedule is unstable: a rounding error of step k grows with the
// interest still to come, up to (1 + i)^N, and all of it lands in the last
// payment. To know whether the totals can be trusted the schedule also runs
// in a type of far greater precision (113-bit fraction against 64). Their
// rounding errors differ by a factor of about 2^49, so where the two agree
// to a tenth of a cent both are right to the cent. Where they disagree the
// growth has swamped at least the shorter run, and the results come from the
// sums the schedule adds up to in exact arithmetic (exact_schedule).
__extension__ typedef __float128 CheckReal;
constexpr ToolReal SCHEDULE_TOLERANCE = 0.0005L;

std::string result_text(ToolReal value) {
    return fit_field(format_cents(value, RESULT_WIDTH), RESULT_WIDTH, RESULT_ROOM);
}

template <typename Real> struct Schedule {
    Real total_interest = 0;
    Real total_paid = 0;
    Real last_payment = 0;
};

// The repayment schedule, payment by payment; the last payment clears the
// balance exactly.
template <typename Real> Schedule<Real> run_schedule(Real amount, Real i, long n, Real payment) {
    Schedule<Real> schedule;
    Real balance = amount;
    for (long k = 1; k <= n; ++k) {
        const Real interest = balance * i;
        if (k == n)
            payment = interest + balance;
        const Real principal = payment - interest;
        balance -= principal;
        schedule.total_interest += interest;
        schedule.total_paid += payment;
    }
    schedule.last_payment = payment;
    return schedule;
}

bool within_limits(ToolReal total) {
    return total < TOTAL_LIMIT && total > -TOTAL_LIMIT;
}

// The two runs agree: finite, and apart by less than the tolerance (a
// result that is not a number fails the test too).
bool agree(ToolReal value, CheckReal check) {
    const CheckReal difference = static_cast<CheckReal>(value) - check;
    const CheckReal tolerance = static_cast<CheckReal>(SCHEDULE_TOLERANCE);
    return std::isfinite(value) && difference < tolerance && difference > -tolerance;
}

bool agree(const Schedule<ToolReal>& schedule, const Schedule<CheckReal>& check) {
    return agree(schedule.total_interest, check.total_interest) &&
           agree(schedule.total_paid, check.total_paid) && agree(schedule.last_payment, check.last_payment);
}

CheckReal check_growth(CheckReal rate, long count) {
    CheckReal growth = 1;
    for (long k = 1; k <= count; ++k) {
        growth *= 1 + rate;
    }
    return growth;
}

// The schedule in exact arithmetic, from the sums it comes to rather than
// payment by payment, so that no rounding error is carried forward: the
// principal repaid adds up to the amount, since the last payment clears the
// balance, so the total interest is the total paid less the amount. With the
// level payment amount / F every payment, the last included, is that payment;
// with a substitute payment p the balance before the last payment is
// amount * g' - p * (g' - 1) / i, g' = (1 + i) ^ (N - 1), and the last payment
// is that balance with one period's interest. Neither form subtracts nearly
// equal large numbers where it is used: the level payment needs no
// subtraction beyond 1 - 1/g, and a substitute payment is far from the level
// payment, so the balance it leaves is not a small difference of large terms.
Schedule<CheckReal> exact_schedule(CheckReal amount, CheckReal i, long n, bool level_payment,
                                   CheckReal payment) {
    Schedule<CheckReal> schedule;
    if (level_payment) {
        const CheckReal growth = check_growth(i, n);
        schedule.last_payment = amount * i / (1 - 1 / growth);
        schedule.total_paid = schedule.last_payment * static_cast<CheckReal>(n);
    } else {
        const CheckReal growth = check_growth(i, n - 1);
        const CheckReal balance = amount * growth - payment * (growth - 1) / i;
        schedule.last_payment = balance * (1 + i);
        schedule.total_paid = payment * static_cast<CheckReal>(n - 1) + schedule.last_payment;
    }
    schedule.total_interest = schedule.total_paid - amount;
    return schedule;
}

bool finite(CheckReal value) {
    return value == value && value - value == 0;
}

} // namespace

ToolOutcome loan_setup() {
    ToolOutcome setup;
    setup.write(ID_LOAMT, "10000", 6);
    setup.write(ID_LOINTEREST, "8.0", 5);
    setup.write(ID_LOYEARS, "5", 3);
    setup.write(ID_LOPAYS, "12", 3);
    return setup;
}

ToolOutcome calculate_loan(const LoanInput& input) {
    ToolOutcome steps;

    const ToolReal amount = read_real(text_as_read(input.amount, BUFFER_AMOUNT));
    const PaymentTerms terms =
        read_payment_terms(input.annual_rate, input.years, input.payments_per_year, steps);
    const ToolReal i = terms.rate_per_payment();
    const long n = terms.payments();

    // g = (1 + i) ^ N; at most about 10^43, which ToolReal holds.
    const ToolReal growth = repeated_growth(i, n);

    bool level_payment = true;
    ToolReal factor = (1.0L - 1.0L / growth) / i;
    if (!(factor > 0.0L)) {
        steps.show("Cannot do this set of parameters", "Calculation Error");
        factor = 1.0L;
        level_payment = false;
    }

    ToolReal payment = amount / factor;
    if (!(payment >= 0.0L && payment < PAYMENT_LIMIT)) {
        steps.show("Your Payment exceeds $99,999 or is < $0", "Calculation Range Error");
        payment = 1.0L;
        level_payment = false;
    }
    const std::string payment_text = result_text(payment);

    Schedule<ToolReal> schedule = run_schedule(amount, i, n, payment);
    const Schedule<CheckReal> check = run_schedule(static_cast<CheckReal>(amount), static_cast<CheckReal>(i),
                                                   n, static_cast<CheckReal>(payment));
    bool reliable = agree(schedule, check);
    if (!reliable) {
        // The growth has swamped both runs; the sums of the schedule give its
        // exact result.
        const Schedule<CheckReal> exact =
            exact_schedule(static_cast<CheckReal>(amount), static_cast<CheckReal>(i), n, level_payment,
                           static_cast<CheckReal>(payment));
        reliable = finite(exact.total_interest) && finite(exact.total_paid) && finite(exact.last_payment);
        schedule.total_interest = static_cast<ToolReal>(exact.total_interest);
        schedule.total_paid = static_cast<ToolReal>(exact.total_paid);
        schedule.last_payment = static_cast<ToolReal>(exact.last_payment);
    }
    ToolReal total_interest = schedule.total_interest;
    ToolReal total_paid = schedule.total_paid;
    payment = schedule.last_payment;

    if (!within_limits(total_interest) || !within_limits(total_paid) || !reliable) {
        steps.show("Calculation exceeds limits of program", "Calculation Range Error");
        total_interest = 0.0L;
        total_paid = 0.0L;
    }

    const ToolReal average_interest = total_interest / static_cast<ToolReal>(n);
    std::string percentage_text = NO_PERCENTAGE;
    if (payment != 0.0L)
        percentage_text = result_text(average_interest / payment * 100.0L);

    steps.write(ID_LOMOPAY, payment_text, RESULT_LIMIT);
    steps.write(ID_LOTOTINT, result_text(total_interest), RESULT_LIMIT);
    steps.write(ID_LOTOTPAY, result_text(total_paid), RESULT_LIMIT);
    steps.write(ID_LOAVGINT, result_text(average_interest), RESULT_LIMIT);
    steps.write(ID_LOINTPER, percentage_text, RESULT_LIMIT);
    return steps;
}
