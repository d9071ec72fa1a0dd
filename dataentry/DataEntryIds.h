// DataEntryIds.h - the control identifiers of the data-entry dialog
// "Dialog_1" and its help context. The dialog's layout itself lives in the
// resource script; these are the numbers the handlers are bound to.
#pragma once

constexpr int ID_DROPDOWNI = 101;  // combo box of income item names
constexpr int ID_DROPDOWNE = 102;  // combo box of expense item names
constexpr int ID_ITNAME = 103;     // item name of the shown slot
constexpr int ID_EFFECTYEAR = 104; // start year
constexpr int ID_STARTAMT = 105;   // start amount
constexpr int ID_ANNUALCHG = 106;  // annual change
constexpr int ID_NOYREFFECT = 107; // years in effect
constexpr int ID_RB1 = 108;        // "&Income"
constexpr int ID_RB2 = 109;        // "&Expense"
constexpr int ID_BEGINFIRST = 110; // "&First"
constexpr int ID_LAST = 111;       // "La&st"
constexpr int ID_INCREASE = 112;   // "For&ward"
constexpr int ID_BACK = 113;       // "&Back"
constexpr int ID_GOT = 114;        // "&Go To..."
constexpr int ID_FIND = 115;       // "Fi&nd..."
constexpr int ID_SHOWIE = 116;     // kind of the shown slot
constexpr int ID_DELETE = 117;     // "&Delete Record"
constexpr int ID_RECORDNUM = 118;  // record number
constexpr int ID_LASTRECORD = 119; // last record number
constexpr int ID_DEHELP = 154;     // "&Help"

// Help context of the data-entry topic.
constexpr unsigned HC_DEHELP = 154;
