// Projection.cpp - the thirty-year projection.
#include "projection/Projection.h"

#include "plan/DeleteMarker.h"

#include <algorithm>
#include <cmath>

// Computes thirty years of monthly amounts for each plan item and condenses them into totals and
// averages. CALCULATE clears and fills one row of B per slot through project_item, adds it to the
// income or expense total, then derives DIFF and the indicators from those totals. The results
// live in one static instance that keeps its values between runs, so sums must be reset before
// they are added to.
ProjectionResults& projection_results() {
    static ProjectionResults results;
    return results;
}

double grow_one_year(double v, double g) {
    const double grown = v * g + v;
    // A yearly change below -100 % would turn the amount's sign, and an
    // expense into an income: an amount that would fall below 0 is 0.
    return grown < 0.0 ? 0.0 : grown;
}

namespace {

// Fills row (already zero) with the item's monthly amounts; an item that
// contributes nothing leaves it zero.
void project_item(const QRVREC& item, const WorkingPlan& plan, YearRow& row) {
    if (is_deleted_ignore_case(item)) {
        return;
    }
    const int start_year = item.STARTYEAR;
    const int num_years = item.NUMYEARS;
    if (start_year < plan.CURRENTYEAR || num_years <= 0) {
        return;
    }
    const double g = item.PERCHG.to_double() / 100.0;
    // Index of the item's first year in the row: a start in 2027 with YRS 2025 gives 2. It is
    // negative when the span begins after the item does.
    int k = start_year - plan.YRS;
    if (k > SPAN_YEARS - 1) {
        return;
    }
    int n = 0;
    if (k < 0) {
        const int d = plan.YRS - start_year;
        // Years left once the span begins. With YRS 2030, a start in 2027 and 5 years, d is 3 and
        // n is 2, so the amount grows three times before it lands in row[0].
        n = num_years - d;
        double v = std::fabs(item.STARTAMT.to_double());
        for (int r = 0; r < d; ++r) {
            v = grow_one_year(v, g);
        }
        row[0] = v;
        k = 0;
    } else {
        n = num_years;
        row[static_cast<std::size_t>(k)] = std::fabs(item.STARTAMT.to_double());
    }
    const int e = std::min(k + n - 1, SPAN_YEARS - 1);
    // Happens only when the item ended before YRS: 3 years from 2027 with YRS 2030 give n = 0 and
    // e = -1, so the amount just stored is removed.
    if (e < 0) {
        row[0] = 0.0;
    }
    // B[i][j] = B[i][j - 1] * g + B[i][j - 1], never below 0, the previous
    // year kept at hand.
    double v = row[static_cast<std::size_t>(k)];
    for (int j = k + 1; j <= e; ++j) {
        v = grow_one_year(v, g);
        row[static_cast<std::size_t>(j)] = v;
    }
}

} // namespace

bool CALCULATE(ProjectionResults& results, const WorkingPlan& plan) {
    if (plan.SESSIONCOUNT <= 0) {
        return false;
    }
    results.KBEGIN = 0;
    results.IND30 = 0;
    results.SUM123 = 0;
    results.INSUM.fill(0.0);
    results.EXSUM.fill(0.0);
    results.DIFF.fill(0.0);

    // Slots count from 1, and the cap keeps i inside B, which has MAXFILESIZE + 1 rows.
    const int count = std::min<int>(plan.SESSIONCOUNT, MAXFILESIZE);
    for (int i = 1; i <= count; ++i) {
        const QRVREC& item = plan.DATALIST[static_cast<std::size_t>(i)];
        YearRow& row = results.B[static_cast<std::size_t>(i)];
        row.fill(0.0);
        project_item(item, plan, row);
        YearRow& sum = item.IN_EXCODE != 0 ? results.INSUM : results.EXSUM;
        for (std::size_t j = 0; j < SPAN_YEARS; ++j) {
            sum[j] += row[j];
        }
    }

    for (std::size_t j = 0; j < SPAN_YEARS; ++j) {
        results.DIFF[j] = results.INSUM[j] - results.EXSUM[j];
        results.IND30 += results.DIFF[j];
        results.SUM123 += results.DIFF[j];
        // SUM123 is emptied after each ten years, so each indicator gets only its own decade;
        // IND30 runs through all thirty.
        if (j == 9) {
            results.IND1 = results.SUM123;
            results.SUM123 = 0;
        } else if (j == 19) {
            results.IND2 = results.SUM123;
            results.SUM123 = 0;
        } else if (j == 29) {
            results.IND3 = results.SUM123;
            results.SUM123 = 0;
        }
    }
    results.IND30 /= 30;
    results.IND1 /= 10;
    results.IND2 /= 10;
    results.IND3 /= 10;

    results.AGE = static_cast<std::int16_t>(plan.CURRENTYEAR - plan.BIRTHYEAR);
    // For example, birth year 1960, CURRENTYEAR 2025 and YRS 2027 give AGE 65 and AGERPT 67. The
    // view window restarts at KBEGIN 0, so its two values equal AGERPT and YRS.
    results.AGERPT = static_cast<std::int16_t>(plan.YRS - plan.CURRENTYEAR + results.AGE);
    results.AGERPT10 = results.AGERPT;
    results.YRS10 = plan.YRS;
    results.CALCULATIONDONE = 1;

    results.RECAL = false;
    return true;
}
