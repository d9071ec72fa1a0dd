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

// Whether an Add begins a new item: the dialog shows a new position, or the
// user chose or typed a name in a combo box since the slot was shown while
// the name field still shows the item's name (on an item a typed or emptied
// name field is a change of that item).
[[nodiscard]] bool starts_new_item(bool new_position, bool name_chosen, bool name_field_as_shown);

// The box an Add shows, storing nothing, when it begins a new item and every
// slot holds one.
[[nodiscard]] DataEntryMessage plan_full_message();

// The name, the checks and the conversions of one Add, and the confirmation.
// A field the dialog showed (input.shown) and the user left as it was keeps
// the stored value (kept_*), which its text may show rounded or cut; every
// other text is read. A text that passes a field's character test but is not
// one number ("1.2.3", "1-2") gets that test's message.
[[nodiscard]] AddOutcome evaluate_add(const AddInput& input);

// Stores a confirmed item into slot CURRECORD (kept within 1 to 100): the
// plan grows to that slot when it lies after the last item, ISDIRTY and
// recal are set, and the cursor moves to the next slot, never beyond 100.
// Answers the slot written.
int commit_item(WorkingPlan& plan, bool& recal, const AddOutcome& outcome, bool income);
