// PaymentTerms.h - what the future value and loan tools read alike: the
// annual rate, the years and the payments per year, checked in that order
// (each refused value is reported and replaced by 1), and growth by repeated
// multiplication, which the compound interest tool's payout uses too.
#pragma once

#include "tools/ToolOutcome.h"
#include "tools/ToolReal.h"

#include <cstdint>
#include <string>

struct PaymentTerms {
    ToolReal annual_rate = 0.0L; // percent
    std::int16_t years = 0;
    std::int16_t payments_per_year = 0;

    // The interest rate of one payment period.
    ToolReal rate_per_payment() const { return annual_rate / 100.0L / payments_per_year; }
    // The number of payments: at most 99 * 365 = 36,135.
    long payments() const { return static_cast<long>(years) * payments_per_year; }
};

// Reads the three fields as typed and adds each check's message to steps.
PaymentTerms read_payment_terms(const std::string& annual_rate, const std::string& years,
                                const std::string& payments_per_year, ToolOutcome& steps);

// (1 + rate) ^ count for count >= 1, by repeated multiplication in that order.
ToolReal repeated_growth(ToolReal rate, long count);
