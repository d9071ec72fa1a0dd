// CursorRules.h - where the data-entry buttons move the cursor, and how Find
// matches a name. The cursor always stays within the slots 1 to 100.
#pragma once

#include "plan/WorkingPlan.h"

#include <cstdint>
#include <string_view>

// "&First": slot 1.
[[nodiscard]] std::int16_t cursor_first();
// "La&st": the last item; slot 1 when the plan has none.
[[nodiscard]] std::int16_t cursor_last(int session_count);
// "For&ward": one on, but never beyond 99 (a cursor at 99 or 100 stays).
[[nodiscard]] std::int16_t cursor_forward(int cursor);
// "&Back": one back while above 1.
[[nodiscard]] std::int16_t cursor_back(int cursor);
// "&Go To...": the typed text read as a whole number k; k when
// 1 <= k <= session_count, else the cursor as it was.
[[nodiscard]] std::int16_t cursor_go_to(int cursor, std::string_view typed, int session_count);
// After a commit into slot n: the next slot, but never beyond slot 100.
[[nodiscard]] std::int16_t cursor_after_commit(int committed);

// Find's match rule: the first m characters of name and text agree, m being
// the smaller of 8 and the text's length + 1 (so a short text matches only
// a whole name), with the letters A to Z taken without regard to case and
// no other character folded.
[[nodiscard]] bool find_matches(std::string_view name, std::string_view text);
// The first record from 1 to session_count whose name matches, or 0.
[[nodiscard]] std::int16_t find_record(const SlotArray& slots, int session_count, std::string_view text);
