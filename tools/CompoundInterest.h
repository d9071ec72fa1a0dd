// CompoundInterest.h - the compound interest tool's calculation: a start
// amount grown by yearly compound interest, and the monthly payout of the
// total as interest only or as an annuity over a number of years.
#pragma once

#include "tools/ToolOutcome.h"

#include <string>

// The field texts as they stand in the dialog, and the payout method.
struct CompoundInterestInput {
    std::string start_amount = "10000"; // field 101
    std::string annual_rate = "5.0";    // field 102, percent
    std::string years = "10";           // field 103
    std::string payout_years = "5";     // field 107
    std::string payout_rate = "5.0";    // field 108, percent
    bool do_interest = true;            // DOINTEREST
};

struct CompoundInterestOutcome {
    ToolOutcome steps;  // boxes and the writes of fields 104 and 109, in order
    double CISUM = 0.0; // the monthly amount, for the program-wide state
    std::string S109;   // its text as written into field 109
};

// The texts SETUPWINDOW puts into the fields, with their typing limits, in
// order; current_record is CURRECORD, shown in field 112.
[[nodiscard]] ToolOutcome compound_interest_setup(int current_record);

// One press of Calculate. The caller stores CISUM and S109 into
// compound_interest_state after replaying the steps.
[[nodiscard]] CompoundInterestOutcome calculate_compound_interest(const CompoundInterestInput& input);
