// SlotTexts.h - how the data-entry dialog shows one slot: the texts that
// UPDATEDIALOG puts into the transfer record and into the kind field.
//
// Numbers are plain (the record numbers, the start year, the years in
// effect), the amount is rounded to whole dollars and right-aligned to 6
// characters, the change has two decimals, is right-aligned to at least 4
// characters and is cut to 5 (so -12.5 shows as "-12.5" and -999 as "-999.").
// A number whose whole part does not fit its field (only a plan file can
// hold one) is shown as a row of '*' filling the field, never as a cut
// number that would read as a different, plausible value.
#pragma once

#include "fieldtext/DIALOGREC.h"
#include "plan/QRVREC.h"

#include <cstddef>
#include <string>

// The field texts of slot record_number, each cut to its field.
void format_slot_record(DIALOGREC& record, const QRVREC& slot, int record_number, int session_count);

// The single texts, as format_slot_record makes them.
[[nodiscard]] std::string whole_number_text(long value, std::size_t room);
[[nodiscard]] std::string amount_text(double amount);
[[nodiscard]] std::string change_text(double change);

// The kind letter of a slot: "I" for income (any non-zero code), else "E".
[[nodiscard]] const char* kind_letter(const QRVREC& slot);
