// ToolControls.h - control identifiers of the four tool dialogs
// ("Dialog_3" to "Dialog_6") and the sizes the tools read and write their
// fields with. The full control tables are in tools/ToolDialogs.md.
#pragma once

#include <cstddef>

// Compound interest, "Dialog_3".
constexpr int ID_CIAMOUNT = 101;
constexpr int ID_CIRATE = 102;
constexpr int ID_CIYEARS = 103;
constexpr int ID_CITOTAL = 104;
constexpr int ID_CIINTEREST = 105;
constexpr int ID_CIANNUITY = 106;
constexpr int ID_CIPAYYEARS = 107;
constexpr int ID_CIPAYRATE = 108;
constexpr int ID_CIMONTHLY = 109;
constexpr int ID_CIYES = 110;
constexpr int ID_CINO = 111;
constexpr int ID_CIRECORD = 112;
constexpr int ID_CICALCULATE = 113;

// Future value of an annuity, "Dialog_4".
constexpr int ID_FVPAYMENT = 101;
constexpr int ID_FVYEARS = 102;
constexpr int ID_FVPAYS = 103;
constexpr int ID_FVINTEREST = 104;
constexpr int ID_FVVALUE = 105;
constexpr int ID_FVCALCULATE = 106;

// Loan, "Dialog_5".
constexpr int ID_LOAMT = 101;
constexpr int ID_LOYEARS = 102;
constexpr int ID_LOPAYS = 103;
constexpr int ID_LOINTEREST = 104;
constexpr int ID_LOMOPAY = 105;
constexpr int ID_LOTOTINT = 106;
constexpr int ID_LOTOTPAY = 107;
constexpr int ID_LOAVGINT = 108;
constexpr int ID_LOINTPER = 109;
constexpr int ID_LOCALCULATE = 110;

// Mortality, "Dialog_6".
constexpr int ID_ALIVE1 = 101;
constexpr int ID_ALIVE2 = 102;
constexpr int ID_PROBABILITY = 103;
constexpr int ID_MOCALCULATE = 104;

// Help context numbers: each tool's Help button has its context's number as
// its identifier.
constexpr int HC_CIHELP = 150;
constexpr int HC_FVHELP = 151;
constexpr int HC_LOHELP = 152;
constexpr int HC_MOHELP = 153;

// GETTEXT buffer sizes (terminator included) of the fields Calculate reads.
constexpr std::size_t BUFFER_AMOUNT = 7; // start amount, payment, loan amount
constexpr std::size_t BUFFER_RATE = 6;   // every interest rate
constexpr std::size_t BUFFER_COUNT = 4;  // years, payments per year, ages
