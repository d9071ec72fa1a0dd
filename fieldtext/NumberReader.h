// NumberReader.h - the standard reader for numbers typed into dialog fields.
//
// A field text is first taken as GETTEXT hands it over (the first
// buffer size - 1 characters). The reader then skips leading blanks (space,
// tab) and accepts the rest only if it is entirely a number:
//
//   whole number:   [+|-] digit {digit}                 within -32768 .. 32767
//   decimal number: [+|-] digit {digit} [. {digit}]
//                   [+|-] . digit {digit}
//
// Nothing may follow the number: no blank, no letter, no second point, no
// exponent, no currency sign, no thousands separator. A decimal point makes a
// text not a whole number. Anything else - an empty text, a sign alone, a
// point alone - is not a number and reads as 0, without a message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The text a GETTEXT with a buffer of buffer_size characters (terminator
// included) copies out of a field holding text.
[[nodiscard]] std::string_view text_as_read(std::string_view text, std::size_t buffer_size);

// The number the text stands for, or nothing when it is not entirely a number.
[[nodiscard]] std::optional<double> parse_real(std::string_view text);
[[nodiscard]] std::optional<std::int16_t> parse_integer(std::string_view text);

// The standard reading: a text that is not entirely a number reads as 0.
[[nodiscard]] double read_real(std::string_view text);
[[nodiscard]] std::int16_t read_integer(std::string_view text);
