// YearChange.h - plans made in an earlier year. An item that began before
// the current year is left out of the projection, however many of its years
// remain; bringing it forward makes it begin in the current year with the
// amount it has grown to by then and the years it has left.
#pragma once

#include "plan/WorkingPlan.h"

// Whether slot item began before the current year and is still in effect in
// it: STARTYEAR < CURRENTYEAR <= STARTYEAR + NUMYEARS - 1, and not deleted.
[[nodiscard]] bool began_before_current_year(const QRVREC& item, const WorkingPlan& plan);

// The number of items of slots 1 to SESSIONCOUNT that began before the
// current year and are still in effect in it.
[[nodiscard]] int items_begun_before_current_year(const WorkingPlan& plan);

// Brings every such item forward to CURRENTYEAR: STARTYEAR = CURRENTYEAR,
// STARTAMT = the amount grown once a year for each year passed as the
// projection grows it (its sign kept), NUMYEARS = the years that remain.
// Items whose years have all passed, deleted items and items that begin in
// the current year or later are left as they are. Marks the plan changed
// when an item moved; answers the number of items moved.
int bring_items_forward(WorkingPlan& plan);
