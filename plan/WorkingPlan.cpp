// WorkingPlan.cpp - the program-wide working plan, the template item and SETARRAY.
#include "plan/WorkingPlan.h"

#include <algorithm>

// Keeps the program's one working plan and puts it into its start-up state. The instance is built
// on the first call and the same reference is returned each time after. Starting a plan sets the
// years first, then fills the slots with the template item.
WorkingPlan& working_plan() {
    static WorkingPlan plan;
    return plan;
}

namespace {

// 500.0 and 5.0 as six-byte reals, spelled out so that resetting the slots
// costs no conversions.
constexpr Real6 TEMPLATE_AMOUNT{{0x89, 0x00, 0x00, 0x00, 0x00, 0x7A}};
constexpr Real6 TEMPLATE_CHANGE{{0x83, 0x00, 0x00, 0x00, 0x00, 0x20}};

} // namespace

void write_template_item(QRVREC& item, std::int16_t yrs) {
    item.ITEMNAME[0] = ' ';
    item.ITEMNAME[1] = '\0';
    item.STARTYEAR = yrs;
    item.NUMYEARS = 50;
    item.STARTAMT = TEMPLATE_AMOUNT;
    item.PERCHG = TEMPLATE_CHANGE;
    item.IN_EXCODE = 1;
}

void SETARRAY(WorkingPlan& plan, int start) {
    // A start of 0 begins at slot 1, because index 0 stays unused; a start of 100 skips the loop.
    for (int i = std::max(start, 1); i <= MAXFILESIZE - 1; ++i) {
        write_template_item(plan.DATALIST[static_cast<std::size_t>(i)], plan.YRS);
    }
}

void start_working_plan(WorkingPlan& plan, std::int16_t current_year) {
    plan.CURRENTYEAR = current_year;
    plan.YRS = current_year;
    plan.YRSMIN = current_year;
    plan.YRSMAX = static_cast<std::int16_t>(current_year + 50);
    plan.CURRECORD = 1;
    // Must follow the YRS assignment above, since each slot takes its STARTYEAR from plan.YRS.
    SETARRAY(plan, 1);
    plan.SESSIONCOUNT = 0;
    plan.ISDIRTY = false;
    plan.ISNEWFILE = true;
    plan.PWNAME[0] = '\0';
}

std::int16_t clamp_cursor(int record) {
    // Clamping comes before narrowing: 70000 gives 100, whereas casting first would wrap it to
    // 4464.
    return static_cast<std::int16_t>(std::clamp(record, 1, MAXFILESIZE));
}
