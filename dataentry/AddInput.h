// AddInput.h - everything one Add of the data-entry dialog decides from:
// the field texts as read, the combo box's text, the cursor, the plan's
// counters and facts, the Income/Expense choice, and the slot as the dialog
// showed it.
#pragma once

#include "plan/QRVREC.h"

#include <cstdint>
#include <optional>
#include <string>

// The slot a dialog showed and the texts it put into the four characteristic
// fields. A field whose text is still the one shown was not changed by the
// user: the stored value, which the text may show rounded or cut, is kept.
// A text given as nothing counts as changed (the compound interest tool's
// amount put into the field, for instance).
struct ShownSlot {
    QRVREC slot{};
    std::optional<std::string> year, amount, change, years;
};

struct AddInput {
    std::string name_field;                // field 103 as read (buffer 17)
    std::optional<std::string> combo_text; // what GETCOMBO gave for the chosen kind; nothing = no text
    std::string year;                      // EYLINE as read (buffer 5)
    std::string amount;                    // SALINE as read (buffer 7)
    std::string change;                    // ACLINE as read (buffer 6)
    std::string years;                     // NYLINE as read (buffer 4)

    bool income = true;         // INCOME
    int cursor = 1;             // CURRECORD
    int session_count = 0;      // SESSIONCOUNT
    bool slot_is_income = true; // IN_EXCODE of slot CURRECORD is non-zero
    std::int16_t birth_year = 0;
    std::int16_t current_year = 0;

    std::optional<ShownSlot> shown; // nothing: every field counts as typed
};
