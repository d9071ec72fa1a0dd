// QRVREC.h - the 34-byte plan record, identical in memory and in the plan
// file, and the helpers that read and write its zero-terminated name fields.
#pragma once

#include "plan/Real6.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

static_assert(std::endian::native == std::endian::little,
              "plan records hold little-endian integers and are used as they stand in memory");

// Length of a name field: at most 16 characters and the terminating zero.
constexpr std::size_t NAME_FIELD_SIZE = 17;
constexpr std::size_t NAME_MAX_LENGTH = NAME_FIELD_SIZE - 1;

struct __attribute__((packed)) QRVREC {
    char ITEMNAME[NAME_FIELD_SIZE]; // Windows-1252, zero-terminated
    std::int16_t STARTYEAR;
    std::int16_t NUMYEARS;
    Real6 STARTAMT;         // dollars per month in the first year
    Real6 PERCHG;           // annual change in percent
    std::uint8_t IN_EXCODE; // non-zero = income, 0 = expense
};

static_assert(sizeof(QRVREC) == 34);
static_assert(offsetof(QRVREC, ITEMNAME) == 0);
static_assert(offsetof(QRVREC, STARTYEAR) == 17);
static_assert(offsetof(QRVREC, NUMYEARS) == 19);
static_assert(offsetof(QRVREC, STARTAMT) == 21);
static_assert(offsetof(QRVREC, PERCHG) == 27);
static_assert(offsetof(QRVREC, IN_EXCODE) == 33);

// The text of a 17-byte name field: up to its terminator, or its first 16
// characters when it has none. Never reads past the field.
[[nodiscard]] std::string_view name_text(const char (&field)[NAME_FIELD_SIZE]);

// Writes text (cut to 16 characters) and its terminator at the start of the
// field; the bytes after the terminator keep what they held.
void set_name_text(char (&field)[NAME_FIELD_SIZE], std::string_view text);
