// WholeNumber.cpp - whole numbers typed into the prompts.
#include "app/WholeNumber.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

std::int16_t read_whole_number(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Blanks alone, or a sign with nothing after it, count as 0.
    if (i == text.size()) {
        return 0;
    }
    std::int32_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // Trailing blanks are refused as well: "12 " gives 0.
        if (c < '0' || c > '9') {
            return 0;
        }
        value = value * 10 + (c - '0');
        // Checked at each digit, so value cannot overflow however long the text is. 32768 passes
        // here only for the sake of "-32768"; without a minus the later check refuses it.
        if (value > 32768) {
            return 0;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > std::numeric_limits<std::int16_t>::max()) {
        return 0;
    }
    return static_cast<std::int16_t>(value);
}

// 50 becomes two blanks and "50"; 12345 keeps all five digits.
std::string four_character_number(int value) {
    std::string digits = std::to_string(value);
    if (digits.size() < 4) {
        digits.insert(0, 4 - digits.size(), ' ');
    }
    return digits;
}

void copy_cut(char* buffer, std::size_t size, std::string_view text) {
    if (buffer == nullptr || size == 0) {
        return;
    }
    // One byte is kept back for the terminator.
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}
