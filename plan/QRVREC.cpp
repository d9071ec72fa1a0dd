// QRVREC.cpp - name-field helpers of the plan record.
#include "plan/QRVREC.h"

#include <algorithm>
#include <cstring>

// Both helpers stop at 16 characters, which leaves index 16 for the terminator.
std::string_view name_text(const char (&field)[NAME_FIELD_SIZE]) {
    const auto* end = static_cast<const char*>(std::memchr(field, 0, NAME_MAX_LENGTH));
    return {field, end != nullptr ? static_cast<std::size_t>(end - field) : NAME_MAX_LENGTH};
}

void set_name_text(char (&field)[NAME_FIELD_SIZE], std::string_view text) {
    const std::size_t n = std::min(text.size(), NAME_MAX_LENGTH);
    // The text may be a view into this same field, so the copy must tolerate overlap.
    std::memmove(field, text.data(), n);
    field[n] = '\0';
}
