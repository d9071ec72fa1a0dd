// AddChecks.h - the Add of the data-entry dialog without the window: the
// choice of the item name, the four checks with their messages in the order
// of the steps (all four always run), the conversions, the confirmation box,
// and the commit of a confirmed item into the working plan.
//
// evaluate_add takes any texts (of any length) and never fails; the dialog
// passes the texts as its fields hand them over.
#pragma once

#include "dataentry/AddInput.h"
#include "dataentry/AddOutcome.h"
#include "plan/WorkingPlan.h"

#include <string_view>

// The format of the confirmation text.
inline constexpr const char* CONFIRMATION_FORMAT =
    "Item:%#9s\r\nStart:%#9s\r\nAmt:%#9s\r\n%% Chg:%9s\r\nYears:%#9s";

// Whether the name comes from a combo box: field 103 is empty, or the cursor
// is on a new position (after the last item).
[[nodiscard]] bool add_reads_combo(std::string_view name_field, int cursor, int session_count);

// The name, the checks and the conversions of one Add, and the confirmation.
[[nodiscard]] AddOutcome evaluate_add(const AddInput& input);

// Stores a confirmed item into slot CURRECORD (kept within 1 to 100): the
// plan grows to that slot when it lies after the last item, ISDIRTY and
// recal are set, and the cursor moves to the next slot, never beyond 100.
// Answers the slot written.
int commit_item(WorkingPlan& plan, bool& recal, const AddOutcome& outcome, bool income);
