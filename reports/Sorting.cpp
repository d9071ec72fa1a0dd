// Sorting.cpp - the sort of the working plan (a stable bubble sort of each
// group in SORTLIST, copied back over DATALIST).
#include "reports/Sorting.h"

#include "plan/DeleteMarker.h"
#include "plan/WorkingPlan.h"
#include "reports/ViewState.h"

#include <algorithm>
#include <cstring>

std::int16_t SORTCODE = 0;

namespace {

bool out_of_order(const QRVREC& a, const QRVREC& b) {
    switch (SORTCODE) {
    case 1: // all 17 bytes of the name fields, as unsigned character codes
        return std::memcmp(a.ITEMNAME, b.ITEMNAME, NAME_FIELD_SIZE) > 0;
    case 2:
        return a.STARTYEAR > b.STARTYEAR;
    case 3:
        return a.STARTAMT.to_double() < b.STARTAMT.to_double();
    default:
        return false;
    }
}

void order_group(int first, int last_slot) {
    SlotArray& list = working_plan().SORTLIST;
    for (int last = last_slot; last >= first + 1; --last) {
        for (int i = first; i <= last - 1; ++i) {
            if (out_of_order(list[i], list[i + 1])) {
                EXCHANGE(i);
            }
        }
    }
}

// Copies the items of one kind that are not deleted to SORTLIST from slot j on;
// answers the next free slot.
int collect(bool incomes, int j) {
    WorkingPlan& plan = working_plan();
    const int count = plan.SESSIONCOUNT < MAXFILESIZE ? plan.SESSIONCOUNT : MAXFILESIZE;
    for (int k = 1; k <= count; ++k) {
        const QRVREC& item = plan.DATALIST[k];
        if ((item.IN_EXCODE != 0) == incomes && !is_deleted_exact(item)) {
            plan.SORTLIST[j] = item;
            ++j;
        }
    }
    return j;
}

void sort_by(std::int16_t code) {
    SORTCODE = code;
    SORTING();
}

void select_list(View list) {
    VIEW.REPORTSELECTED = static_cast<std::int16_t>(list);
}

} // namespace

void EXCHANGE(int j) {
    WorkingPlan& plan = working_plan();
    plan.EXCHG = plan.SORTLIST[j];
    plan.SORTLIST[j] = plan.SORTLIST[j + 1];
    plan.SORTLIST[j + 1] = plan.EXCHG;
}

void SORTING() {
    WorkingPlan& plan = working_plan();
    int j = collect(true, 1);
    order_group(1, j - 1);
    const int s = j;
    j = collect(false, j);
    order_group(s, j - 1);

    plan.SESSIONCOUNT = static_cast<std::int16_t>(j - 1);
    for (int k = 1; k <= plan.SESSIONCOUNT; ++k) {
        plan.DATALIST[k] = plan.SORTLIST[k];
    }
    SETARRAY(plan, plan.SESSIONCOUNT + 1);
    // The items closed up: a data-entry cursor beyond them would put the next
    // item past the first free slot and make template items of the slots
    // between. It goes to the first free slot at the furthest.
    plan.CURRECORD = clamp_cursor(std::min<int>(plan.CURRECORD, plan.SESSIONCOUNT + 1));
    plan.ISDIRTY = true;
}

void SORT() {
    sort_by(4);
}
void SORT1() {
    sort_by(1);
}
void SORT2() {
    sort_by(2);
}
void SORT3() {
    sort_by(3);
}

void LISTI() {
    select_list(View::ListIncomes);
}
void LISTE() {
    select_list(View::ListExpenses);
}
void LISTA() {
    select_list(View::ListAll);
}
