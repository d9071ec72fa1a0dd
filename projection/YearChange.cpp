// YearChange.cpp - bringing the items of a plan made in an earlier year forward.
#include "projection/YearChange.h"

#include "plan/DeleteMarker.h"
#include "projection/Projection.h"

#include <algorithm>
#include <cmath>

// Finds items that began in an earlier year but still run, and rewrites them to begin in
// CURRENTYEAR. Counting and moving share this one test, so the count matches what a move would
// change. A moved item no longer passes it, so a second run moves nothing.
bool began_before_current_year(const QRVREC& item, const WorkingPlan& plan) {
    const int start = item.STARTYEAR;
    const int last = start + item.NUMYEARS - 1;
    return !is_deleted_ignore_case(item) && start < plan.CURRENTYEAR && last >= plan.CURRENTYEAR;
}

int items_begun_before_current_year(const WorkingPlan& plan) {
    int count = 0;
    const int last = std::min<int>(plan.SESSIONCOUNT, MAXFILESIZE);
    for (int i = 1; i <= last; ++i) {
        if (began_before_current_year(plan.DATALIST[static_cast<std::size_t>(i)], plan)) {
            ++count;
        }
    }
    return count;
}

int bring_items_forward(WorkingPlan& plan) {
    int moved = 0;
    const int last = std::min<int>(plan.SESSIONCOUNT, MAXFILESIZE);
    for (int i = 1; i <= last; ++i) {
        QRVREC& item = plan.DATALIST[static_cast<std::size_t>(i)];
        if (!began_before_current_year(item, plan)) {
            continue;
        }
        // An item from 2020 with 10 years, moved in 2025, has 5 passed and 5 left and still ends
        // in 2029. The test above guarantees at least one remaining year.
        const int passed = plan.CURRENTYEAR - item.STARTYEAR;
        const double start = item.STARTAMT.to_double();
        const double g = item.PERCHG.to_double() / 100.0;
        double v = std::fabs(start);
        for (int year = 0; year < passed; ++year) {
            v = grow_one_year(v, g);
        }
        // Growth works on the absolute amount, so the sign is put back here: -200 at 10 % over 2
        // years becomes -242.
        item.STARTAMT = Real6::from_double(std::copysign(v, start));
        item.STARTYEAR = plan.CURRENTYEAR;
        item.NUMYEARS = static_cast<std::int16_t>(item.NUMYEARS - passed);
        ++moved;
    }
    if (moved > 0) {
        plan.ISDIRTY = true;
    }
    return moved;
}
