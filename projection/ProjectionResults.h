// ProjectionResults.h - the results of the thirty-year projection: one row of
// monthly amounts per slot, the yearly totals and net income, the indicators,
// the ages, the ten-year view window and the flags; and the program-wide
// instance.
#pragma once

#include "plan/WorkingPlan.h"

#include <array>
#include <cstdint>

// Years of the projection; year index j stands for the calendar year YRS + j.
constexpr int SPAN_YEARS = 30;

using YearRow = std::array<double, SPAN_YEARS>;

struct ProjectionResults {
    std::array<YearRow, MAXFILESIZE + 1> B{}; // row i = slot i (row 0 unused), dollars per month
    YearRow INSUM{};                          // total income per year
    YearRow EXSUM{};                          // total expense per year
    YearRow DIFF{};                           // net monthly income: INSUM - EXSUM
    double IND30 = 0;                         // mean of DIFF over the 30 years
    double IND1 = 0;                          // mean over indices 0..9
    double IND2 = 0;                          // mean over indices 10..19
    double IND3 = 0;                          // mean over indices 20..29
    double SUM123 = 0;                        // running sum for IND1..IND3; 0 after each run
    std::int16_t AGE = 0;                     // CURRENTYEAR - BIRTHYEAR
    std::int16_t AGERPT = 0;                  // age in the first year of the span
    std::int16_t KBEGIN = 0;                  // first year index of the ten-year window: 0, 10 or 20
    std::int16_t YRS10 = 0;                   // YRS + KBEGIN
    std::int16_t AGERPT10 = 0;                // AGERPT + KBEGIN
    std::int16_t CALCULATIONDONE = 0;         // 1 after the first projection with items
    bool RECAL = false;                       // the data-entry dialog asks for a new projection
};

// The one set of projection results of the program.
[[nodiscard]] ProjectionResults& projection_results();
