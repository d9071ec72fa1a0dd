// AddInput.h - everything one Add of the data-entry dialog decides from:
// the field texts as read, the combo box's text, the cursor, the plan's
// counters and facts, and the Income/Expense choice.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
};
