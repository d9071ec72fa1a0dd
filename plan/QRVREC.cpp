// QRVREC.cpp - name-field helpers of the plan record.
#include "plan/QRVREC.h"

#include <algorithm>
#include <cstring>

std::string_view name_text(const char (&field)[name_field_size]) {
    const auto* end = static_cast<const char*>(std::memchr(field, 0, name_max_length));
    return {field, end != nullptr ? static_cast<std::size_t>(end - field) : name_max_length};
}

void set_name_text(char (&field)[name_field_size], std::string_view text) {
    const std::size_t n = std::min(text.size(), name_max_length);
    std::memmove(field, text.data(), n);
    field[n] = '\0';
}
