// DeleteMarker.h - the deletion marker "**Delete Set**" and the three ways
// the program tests a plan record's name against it.
#pragma once

#include "plan/QRVREC.h"

#include <string_view>

constexpr std::string_view DELETE_MARKER = "**Delete Set**";

// How a reader of the plan compares a name with the marker: exactly (the
// plan-file writer, the sort, Reports 3 and 4), without regard to letter case
// (the projection), or not at all (the item lists show the marker as a name).
enum class MarkerRule { Exact, IgnoreCase, None };

// Whether the first 14 characters of the item's name are the marker under the
// given rule. A longer name that begins with the marker counts as deleted.
[[nodiscard]] bool is_deleted(const QRVREC& item, MarkerRule rule);
[[nodiscard]] bool is_deleted_exact(const QRVREC& item);
[[nodiscard]] bool is_deleted_ignore_case(const QRVREC& item);

// Marks an item deleted: its name becomes the marker; every other field stays.
void mark_deleted(QRVREC& item);
