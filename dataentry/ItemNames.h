// ItemNames.h - the constant item-name lists offered by the data-entry
// dialog's two combo boxes, in table order (the boxes sort them).
#pragma once

#include <array>

constexpr int NUMINCOMES = 21;
constexpr int NUMEXPENSES = 36;

extern const std::array<const char*, NUMINCOMES> INCOMES;
extern const std::array<const char*, NUMEXPENSES> EXPENSES;
