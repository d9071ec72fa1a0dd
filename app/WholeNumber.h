// WholeNumber.h - reading a whole number typed into a prompt: leading blanks
// are skipped; a text that is not entirely a whole number of the 16-bit
// range (an optional sign and digits), or is empty, counts as 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

[[nodiscard]] std::int16_t read_whole_number(std::string_view text);

// A number written right-aligned in a field of at least four characters.
[[nodiscard]] std::string four_character_number(int value);

// Copies text into a buffer of size bytes, cut to size - 1 characters.
void copy_cut(char* buffer, std::size_t size, std::string_view text);
