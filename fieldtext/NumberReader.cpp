// NumberReader.cpp - the standard reader for numbers typed into dialog fields.
#include "fieldtext/NumberReader.h"

#include <charconv>
#include <string>

namespace {

// Turns typed text into numbers in two layers: the parse functions answer nothing for a text that
// is not a number, and the read functions turn that into 0. Both parsers skip leading blanks, take
// off the sign and then check each remaining character themselves.
bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view skip_blanks(std::string_view text) {
    std::size_t k = 0;
    while (k < text.size() && is_blank(text[k]))
        ++k;
    return text.substr(k);
}

// Splits off a leading sign; answers whether it was a minus.
bool take_sign(std::string_view& text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        const bool negative = text.front() == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

} // namespace

std::string_view text_as_read(std::string_view text, std::size_t buffer_size) {
    if (buffer_size == 0)
        return {};
    // A buffer of 7 gives at most 6 characters, one place being the terminator's.
    return text.substr(0, buffer_size - 1);
}

std::optional<double> parse_real(std::string_view text) {
    text = skip_blanks(text);
    const bool negative = take_sign(text);
    std::size_t digits = 0;
    std::size_t points = 0;
    // This scan comes before from_chars, which by itself would also accept exponents, "inf" or a
    // second minus sign.
    for (const char c : text) {
        if (is_digit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    // from_chars reads "12", "12.", ".5" and "12.5" alike and rounds to nearest.
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for a double also ends here as nothing.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // Adding 0.0 turns a typed "-0" into plain 0, which is shown without a sign.
    return (negative ? -value : value) + 0.0;
}

std::optional<std::int16_t> parse_integer(std::string_view text) {
    text = skip_blanks(text);
    const bool negative = take_sign(text);
    if (text.empty())
        return std::nullopt;
    long value = 0;
    for (const char c : text) {
        if (!is_digit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Checking at each digit keeps value from overflowing on long input. 32768 must pass for
        // now, since "-32768" is valid.
        if (value > 32768)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // Only a positive 32768 is caught here; the negated one fits.
    if (value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

double read_real(std::string_view text) {
    return parse_real(text).value_or(0.0);
}

std::int16_t read_integer(std::string_view text) {
    return parse_integer(text).value_or(0);
}
