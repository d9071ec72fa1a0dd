// Sorting.h - the list commands and the sort commands: all incomes before all expenses, deleted
// items dropped, each group ordered by name, start year or start amount.
#pragma once

#include <cstdint>

// The key of the last sort command: 4 separate only, 1 item name, 2 start
// year, 3 start amount (largest first).
extern std::int16_t SORTCODE;

// Swaps SORTLIST[j] and SORTLIST[j + 1], every field, through EXCHG.
void EXCHANGE(int j);

// Rebuilds the working plan in the order of SORTCODE and marks it changed;
// the window then projects the plan again.
void SORTING();

// The list commands 202 to 204: select the incomes, expenses or all-items
// list; the window then repaints.
void LISTI();
void LISTE();
void LISTA();

// The command handlers 205 to 208: set SORTCODE to 4, 1, 2 or 3 and sort.
void SORT();
void SORT1();
void SORT2();
void SORT3();
