// PaymentTerms.cpp - the shared reading and checks of the payment terms.
#include "tools/PaymentTerms.h"

#include "fieldtext/NumberReader.h"
#include "tools/ToolControls.h"

// Turns three field texts into terms that callers can divide by: after the checks the rate is
// above 0 and both counts are at least 1. The checks are independent, so one call can queue three
// boxes, ahead of whatever the caller adds to steps.
PaymentTerms read_payment_terms(const std::string& annual_rate, const std::string& years,
                                const std::string& payments_per_year, ToolOutcome& steps) {
    PaymentTerms terms;
    terms.years = read_integer(text_as_read(years, BUFFER_COUNT));
    terms.payments_per_year = read_integer(text_as_read(payments_per_year, BUFFER_COUNT));
    terms.annual_rate = read_real(text_as_read(annual_rate, BUFFER_RATE));

    if (terms.annual_rate <= 0.0L || terms.annual_rate >= 100.0L) {
        steps.show("Must be > 0 and < 100", "Annual Interest Rate Error");
        terms.annual_rate = 1.0L;
    }
    if (terms.years < 1 || terms.years > 99) {
        steps.show("Must be in range 1 - 99", "# of Years Error");
        terms.years = 1;
    }
    if (terms.payments_per_year < 1 || terms.payments_per_year > 365) {
        steps.show("Must be in range 1 - 365", "# of Payments / Year Error");
        terms.payments_per_year = 1;
    }
    return terms;
}

// The first factor is already in growth, hence count - 1 rounds: 0.05 and 3 give 1.05, 1.1025,
// 1.157625.
ToolReal repeated_growth(ToolReal rate, long count) {
    ToolReal growth = 1.0L + rate;
    for (long k = 1; k <= count - 1; ++k) {
        growth *= 1.0L + rate;
    }
    return growth;
}
