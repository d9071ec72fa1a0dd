// Loan.h - the loan tool's calculation: the level payment of an amortised
// loan, then the whole repayment schedule run payment by payment for the
// total interest, the total paid, the average interest per payment and that
// average as a percentage of the (last) payment.
#pragma once

#include "tools/ToolOutcome.h"

#include <string>

// The field texts as they stand in the dialog.
struct LoanInput {
    std::string amount = "10000";         // field 101
    std::string years = "5";              // field 102
    std::string payments_per_year = "12"; // field 103
    std::string annual_rate = "8.0";      // field 104, percent
};

// The texts SETUPWINDOW puts into the fields, with their typing limits, in order.
[[nodiscard]] ToolOutcome loan_setup();

// One press of Calculate: boxes, then the writes of fields 105 to 109.
[[nodiscard]] ToolOutcome calculate_loan(const LoanInput& input);

// What field 109 shows when the last payment is 0 (a loan of nothing), where
// no percentage of it exists.
inline constexpr const char* NO_PERCENTAGE = "   n/a";
