// NumberFormat.cpp - the result formats of the tool dialogs.
#include "fieldtext/NumberFormat.h"

#include <cmath>
#include <cstdint>

namespace {

// Beyond this magnitude a double no longer holds every cent, and no tool
// field has room for such a number anyway.
constexpr long double LARGEST_SHOWN = 1e15L;

std::string right_align(std::string text, std::size_t width) {
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

} // namespace

std::string overflow_mark(std::size_t width) {
    return std::string(width, '*');
}

std::string format_whole(long double value, std::size_t width) {
    if (!std::isfinite(value) || std::fabs(value) >= LARGEST_SHOWN)
        return overflow_mark(width);
    // std::llround rounds halves away from zero; a value that rounds to 0 is
    // shown as "0", never "-0".
    const long long whole = std::llround(value);
    return right_align(std::to_string(whole), width);
}

std::string format_cents(long double value, std::size_t width) {
    if (!std::isfinite(value) || std::fabs(value) >= LARGEST_SHOWN)
        return overflow_mark(width);
    const long long cents = std::llround(value * 100.0L);
    const long long magnitude = cents < 0 ? -cents : cents;
    std::string text = std::to_string(magnitude / 100);
    text += '.';
    const long long fraction = magnitude % 100;
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    if (cents < 0)
        text.insert(0, 1, '-');
    return right_align(text, width);
}

std::string fit_field(const std::string& text, std::size_t width, std::size_t room) {
    if (text.size() > room)
        return overflow_mark(width);
    return text;
}
